// Keys pressed in the middle of a drag: undo, redo, delete, copy, paste and duplicate while
// the mouse still holds a widget. Whatever they do to the widget being dragged, the drag ends
// cleanly, no guide stays on the canvas, the canvas shows exactly the model, and the undo
// history still walks back to the start and forward again.

#include "core/layout/layout_geometry.h"
#include "support/app_test.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/guides_item.h"
#include "ui/designer/canvas/placed_widget_item.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/designer/designer_page.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

FormWidgetModel box(const QString &id, double left, double top)
{
    FormWidgetModel widget = FormWidgetModel::textWidget(id, left + 60, top + 40);
    widget.style = FormWidgetStyle{};
    widget.style->width = 120;
    widget.style->height = 80;
    return widget;
}

// A key by its name in the scenarios below.
struct Key
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
};
const Key undoKey{"undo", Qt::Key_Z, Qt::ControlModifier};
const Key redoKey{"redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
const Key deleteKey{"delete", Qt::Key_Delete, Qt::NoModifier};
const Key copyKey{"copy", Qt::Key_C, Qt::ControlModifier};
const Key pasteKey{"paste", Qt::Key_V, Qt::ControlModifier};
const Key duplicateKey{"duplicate", Qt::Key_D, Qt::ControlModifier};

struct Scenario
{
    const char *name;
    // Before the press: the widget pressed is the last one these leave selected.
    std::vector<Key> before;
    // Between moves of the drag, one key after each move.
    std::vector<Key> during;
};

class DesignerGestureTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, true).ok());
        ResizeModeMarker::instance().clear();
        FormModel2 model = FormModel2::defaultForm(QStringLiteral("Drag"));
        model.widgets = {box("a", 40, 40), box("b", 300, 40), box("c", 40, 300)};
        auto *designer = new DesignerPage(app->context(), model, model.name);
        QSignalSpy done(designer, &DesignerPage::openingPromptsDone);
        app->pages()->push(designer);
        ASSERT_TRUE(done.count() > 0 || done.wait(5000));
    }

    void TearDown() override
    {
        ResizeModeMarker::instance().clear();
        AppTest::TearDown();
    }

    DesignerPage *designer() const { return page<DesignerPage>(); }
    DesignerCanvas *canvas() const { return designer()->canvas(); }
    const FormModel2 &model() const { return designer()->document().model(); }
    QPoint at(QPointF pagePoint) const { return canvas()->viewportPoint(pagePoint).toPoint(); }

    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = canvas()->viewport();
        QMouseEvent event(type, QPointF(point), viewport->mapToGlobal(QPointF(point)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    void press(const Key &key)
    {
        if (QApplication::activeWindow() != app.get()) {
            app->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        }
        QTest::keyClick(canvas(), Qt::Key(key.key), key.modifiers);
    }

    // The widget a drag grabs: the primary selection, else the first widget.
    QString grabbed() const
    {
        return canvas()->selection().primary().value_or(model().widgets.front().id);
    }
};

} // namespace

TEST_F(DesignerGestureTest, KeysMidDragEndItCleanlyAndKeepTheHistoryWhole)
{
    const std::vector<Scenario> scenarios = {
        {"undo, delete, paste, undo", {copyKey}, {undoKey, deleteKey, pasteKey, undoKey}},
        {"delete the widget being dragged", {}, {deleteKey}},
        {"undo the duplicate being dragged", {duplicateKey}, {undoKey, undoKey, redoKey}},
        {"undo and redo the drag itself", {}, {undoKey, redoKey, undoKey, undoKey, redoKey}},
        {"paste over, delete the paste, undo twice",
         {copyKey},
         {pasteKey, deleteKey, undoKey, undoKey, redoKey, deleteKey}},
        {"duplicate and delete in turns", {}, {duplicateKey, deleteKey, duplicateKey, undoKey}},
    };
    for (const Scenario &scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        designer()->undoStack().clear();
        canvas()->selection().clear();
        const FormModel2 origin = model();
        for (const Key &key : scenario.before)
            press(key);
        const FormModel2 before = model();
        const int stepsBefore = designer()->undoStack().index();

        const QString id = grabbed();
        const QPointF from = layout::widgetBox(*designer()->document().widget(id)).center();
        QPoint point = at(from);
        send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        // Toward b's row, so guides show as the drag goes.
        const QPoint step = (at(from + QPointF(255, 3)) - point) / int(scenario.during.size() + 1);
        for (const Key &key : scenario.during) {
            point += step;
            send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
            press(key);
        }
        point += step;
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, point, Qt::LeftButton, {});

        EXPECT_TRUE(canvas()->guidesItem()->guides().empty());
        EXPECT_TRUE(canvas()->guidesItem()->gaps().empty());
        // The canvas shows exactly the model's widgets.
        QStringList shown;
        for (PlacedWidgetItem *item : canvas()->stackedItems())
            shown.append(item->widgetId());
        QStringList ids;
        for (const FormWidgetModel &widget : model().widgets)
            ids.append(widget.id);
        shown.sort();
        ids.sort();
        EXPECT_EQ(shown, ids);
        for (const QString &selected : canvas()->selection().ids())
            EXPECT_NE(designer()->document().widget(selected), nullptr) << selected.toStdString();

        // The whole history walks back to before the drag and forward again.
        const FormModel2 after = model();
        QUndoStack &stack = designer()->undoStack();
        const int end = stack.index();
        stack.setIndex(stepsBefore);
        EXPECT_EQ(model(), before);
        stack.setIndex(end);
        EXPECT_EQ(model(), after);
        stack.setIndex(0);
        EXPECT_EQ(model(), origin);
        stack.setIndex(end);
        const Result<FormModel2> reread = FormModel2::fromJsonString(model().toJsonString());
        ASSERT_TRUE(reread.ok());
        EXPECT_EQ(reread.value(), model());
        // A fresh drag still works afterwards.
        const QString next = model().widgets.back().id;
        const double x = designer()->document().widget(next)->centerX;
        const QPoint grab = at(layout::widgetBox(*designer()->document().widget(next)).center());
        send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, grab + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, grab + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, grab + QPoint(30, 0), Qt::LeftButton, {});
        EXPECT_GT(designer()->document().widget(next)->centerX, x);
        EXPECT_TRUE(canvas()->guidesItem()->guides().empty());
    }
}
