// The template designer driven as a user drives it: real mouse presses, drags, wheel turns
// and keys on the canvas, the real size prompt, type picker and leave question.

#include "core/format/definition_file.h"
#include "designer_canvas_fixture.h"
#include "edit/widget_commands.h"
#include "support/app_test.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/placed_widget_item.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/designer/designer_page.h"
#include "ui/designer/new_widget.h"
#include "ui/docket/docket_preview_page.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

using namespace quillbox;

namespace {

// A box given by its centre, as the tests below place them.
FormWidgetModel box(const QString &id, double centerX, double centerY, double width = 120,
                    double height = 80, std::int64_t priority = 4)
{
    // designer_canvas::box takes the top-left corner, so the centre is turned back into it first:
    // box("a", 320, 590) with the default 120 by 80 passes (260, 550), and the box spans x 260 to
    // 380 and y 550 to 630 in every test that uses it.
    FormWidgetModel widget =
        designer_canvas::box(id, centerX - width / 2, centerY - height / 2, width, height);
    widget.priority = priority;
    return widget;
}

// The defaults of 640 by 1180 match the portrait size a new template gets, and the size is set
// after designer_canvas::pageWith so that callers such as pageWith({}, 800, 500) can change it.
FormModel2 pageWith(std::vector<FormWidgetModel> widgets, std::int64_t width = 640,
                    std::int64_t height = 1180)
{
    FormModel2 model = designer_canvas::pageWith(std::move(widgets));
    model.formWidth = width;
    model.formHeight = height;
    return model;
}

// Adds to DesignerPrecisionTest the helpers for opening a new template, turning the wheel and
// finding points inside a placed box.
class DesignerTest : public DesignerPrecisionTest
{
protected:
    // A new template; `answer` handles the size prompt.
    DesignerPage *openNew(std::function<void(QDialog *)> answer)
    {
        // The answer is registered before the page is built, so it is already waiting when the
        // size prompt shows during opening.
        whenDialogShows(std::move(answer));
        return open(new DesignerPage(app->context(), std::nullopt, std::nullopt));
    }

    void wheel(QPoint at, int delta)
    {
        QWidget *viewport = canvas()->viewport();
        // The angle delta is vertical only and the pixel delta is empty; 120 is one wheel notch,
        // and the test below sends 60 for half a notch.
        QWheelEvent event(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    // A point of the box of `id`, relative to its drawn top-left corner, on the screen.
    QPoint inBox(const QString &id, QPointF offset) const
    {
        const PlacedWidgetItem *item = canvas()->itemFor(id);
        // The offset is in page units and is added before the conversion to the screen, so at zoom
        // 2 an offset of 10 lands 20 viewport pixels in.
        return at(item->pos() + offset);
    }
};

} // namespace

TEST_F(DesignerTest, EdgeZonesDecideBetweenResizingAndMoving)
{
    openExisting(pageWith({box("a", 320, 590)}));
    struct Case
    {
        QPointF point;
        placed::ResizeEdges edges;
        bool resizeMode;
    };
    // The edge flags read left, right, top, bottom, as the cases show: 10 in from a side lies in
    // that side's zone, 10 in from two sides grabs the corner, and the centre (60, 40) grabs
    // nothing.
    const Case cases[] = {
        {{10, 40}, {true, false, false, false}, true},
        {{10, 10}, {true, false, true, false}, true},
        {{110, 70}, {false, true, false, true}, true},
        {{60, 40}, {}, false},
    };
    for (const Case &c : cases) {
        // Encodes the point as one number for the failure message, so (110, 70) shows as 110070.
        SCOPED_TRACE(c.point.x() * 1000 + c.point.y());
        // The marker is moved to some other id before each press, so every case shows whether the
        // press takes resize mode for "a" or clears it altogether.
        ResizeModeMarker::instance().set(QStringLiteral("elsewhere"));
        const QPoint at = inBox("a", c.point);
        press(at);
        EXPECT_EQ(canvas()->itemFor("a")->grabbedEdges(), c.edges);
        EXPECT_EQ(ResizeModeMarker::instance().holds("a"), c.resizeMode);
        EXPECT_EQ(ResizeModeMarker::instance().widgetId().has_value(), c.resizeMode)
            << "a press inside ends resize mode everywhere";
        release(at);
        EXPECT_FALSE(canvas()->itemFor("a")->grabbedEdges().any());
    }
    // Presses in edge zones only grab edges; with no movement between press and release, no
    // command reaches the undo stack.
    EXPECT_EQ(undo().count(), 0) << "presses without movement change nothing";

    // The cursor says what a press will do.
    const struct
    {
        QPointF point;
        Qt::CursorShape shape;
    } cursors[] = {{{10, 40}, Qt::SizeHorCursor},
                   {{60, 75}, Qt::SizeVerCursor},
                   {{10, 10}, Qt::SizeFDiagCursor},
                   {{115, 5}, Qt::SizeBDiagCursor},
                   {{60, 40}, Qt::SizeAllCursor}};
    for (const auto &c : cursors) {
        // No button is held, so this is plain hovering, which only updates the cursor.
        send(QEvent::MouseMove, inBox("a", c.point), Qt::NoButton, {});
        EXPECT_EQ(canvas()->viewport()->cursor().shape(), c.shape);
    }

    // A tap on the empty page ends resize mode.
    press(inBox("a", {10, 40}));
    release(inBox("a", {10, 40}));
    ASSERT_TRUE(ResizeModeMarker::instance().holds("a"));
    press(at({100, 100}));
    release(at({100, 100}));
    EXPECT_FALSE(ResizeModeMarker::instance().widgetId());
}

TEST_F(DesignerTest, DoubleClickOpensTheWidgetMenuAndRightClickItsContextMenu)
{
    openExisting(pageWith({box("a", 320, 590), box("b", 100, 100)}));
    QSignalSpy menus(canvas(), &DesignerCanvas::widgetMenuRequested);
    QString shown;
    whenDialogShows([&shown](QDialog *dialog) {
        shown = dialog->objectName();
        pressButton(dialog, "closeButton");
    });
    const QPoint inside = inBox("a", {60, 40});
    press(inside);
    release(inside);
    // Press, release, double-click, release is the order in which Qt delivers a real double click,
    // so the canvas sees the same sequence a user produces.
    send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    release(inside);
    EXPECT_EQ(shown, "widgetMenuDialog");
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus.at(0).at(0).toString(), "a");
    // The signal carries the widget id, a global point and a flag; the flag is false when the menu
    // is opened by a double click.
    EXPECT_FALSE(menus.at(0).at(2).toBool());

    // The same menu pops up where the right click was.
    QString popup;
    QPoint popupAt;
    // The context menu runs its own event loop inside sendEvent, so a 10 ms timer polls for the
    // open popup, records it and closes it; only then can sendEvent return.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            popup = menu->objectName();
            popupAt = menu->pos();
            menu->close();
        }
    });
    closer.start();
    const QPoint other = inBox("b", {30, 30});
    QContextMenuEvent context(QContextMenuEvent::Mouse, other,
                              canvas()->viewport()->mapToGlobal(other));
    QApplication::sendEvent(canvas()->viewport(), &context);
    // Stopped at once, so the timer cannot close a popup in a later part of the test.
    closer.stop();
    EXPECT_EQ(popup, "widgetContextMenu");
    ASSERT_EQ(menus.count(), 2);
    EXPECT_EQ(menus.at(1).at(0).toString(), "b");
    EXPECT_TRUE(menus.at(1).at(2).toBool());
    // The second argument is the global point of the right click, which is where the menu pops up.
    EXPECT_EQ(menus.at(1).at(1).toPoint(), canvas()->viewport()->mapToGlobal(other));
    EXPECT_EQ(undo().count(), 0);
}

// A business puts its name on a built-in invoice: double-click the placeholder, Edit Content,
// type, and Ctrl+Enter; the placeholder is selected, so typing replaces it.
TEST_F(DesignerTest, RenamingTheBusinessOnTheInvoiceTakesEditContentTypingAndCtrlEnter)
{
    // The built-in invoice is read from the templates folder, and the placeholder is found by its
    // text rather than by a fixed id.
    Result<FormModel2> invoice =
        readFormModelFile(storage.formTemplatesDir + "/zInvoice/zInvoice.json");
    ASSERT_TRUE(invoice.ok()) << invoice.error().toStdString();
    openExisting(std::move(invoice).value());
    QString id;
    for (const FormWidgetModel &widget : model().widgets) {
        if (widget.text && widget.text->content == "Your Business Name")
            id = widget.id;
    }
    ASSERT_FALSE(id.isEmpty());
    // The copy taken here is what the whole widget is compared against after the edit and after
    // undo.
    const FormWidgetModel before = widget(id);

    QString typedInto;
    const auto typeTheName = [&typedInto](QDialog *dialog) {
        // The offscreen platform leaves the main window active; a desktop activates the dialog.
        QApplication::setActiveWindow(dialog);
        // The editor must put the keyboard focus in its content field itself; the test types into
        // whatever has focus.
        QWidget *field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        typedInto = field->objectName();
        QTest::keyClicks(field, "Harbour Lights Bakery");
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        // If Ctrl+Enter left the editor open, it is rejected so the nested dialog loop returns and
        // the test can go on.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "Ctrl+Enter did not save";
            dialog->reject();
        }
    };
    // The first dialog is the widget menu; the editor it opens is answered by typeTheName, which
    // is registered just before Edit Content is pressed.
    whenDialogShows([&typeTheName](QDialog *menu) {
        whenDialogShows(typeTheName);
        pressButton(menu, "editContentItem");
    });
    // The placeholder may lie outside the visible part of the page, and presses there would not
    // reach it.
    canvas()->centerOn(canvas()->itemFor(id));
    const QPoint inside = at({before.centerX, before.centerY});
    press(inside);
    release(inside);
    send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    release(inside);

    EXPECT_EQ(typedInto, "contentField");
    EXPECT_EQ(widget(id).text->content, "Harbour Lights Bakery");
    FormWidgetModel expected = before;
    expected.text->content = "Harbour Lights Bakery";
    // Comparing the whole widget against the original with only the content changed proves that
    // nothing else moved or restyled.
    EXPECT_EQ(widget(id), expected) << "only the text changed";
    EXPECT_EQ(undo().count(), 1);
    undo().undo();
    EXPECT_EQ(widget(id), before);

    // From the keyboard: Enter on the selected widget opens its editor straight away.
    typedInto.clear();
    whenDialogShows(typeTheName);
    // This selects through the selection rather than the resize-mode marker, and the canvas needs
    // focus so that Return reaches it.
    canvas()->selection().select(id);
    canvas()->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(typedInto, "contentField");
    EXPECT_EQ(widget(id).text->content, "Harbour Lights Bakery");
}

TEST_F(DesignerTest, MovingStopsAtThePageEdgeAndIsOneUndoStep)
{
    openExisting(pageWith({box("a", 320, 590)}));
    // The drag of 900 right and 30 down is split into 12 moves, and all of them together make one
    // command.
    drag(inBox("a", {60, 40}), inBox("a", {60, 40}) + QPoint(900, 30), {}, 12);
    // A 120-wide box stops with its centre at 640 − 60 = 580; the vertical part of the drag is not
    // clamped, so 590 + 30 = 620.
    EXPECT_EQ(widget("a").centerX, 640 - 60) << "the box touches the right edge";
    EXPECT_EQ(widget("a").centerY, 620);
    EXPECT_EQ(undo().count(), 1) << "the whole drag is one step";

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(widget("a").centerX, 320);
    EXPECT_EQ(widget("a").centerY, 590);
    // Ctrl+Shift+Z and Ctrl+Y both redo; each redo brings the centre back to 580.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(widget("a").centerX, 580);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(widget("a").centerX, 580);

    // Dragging towards the top-left corner stops there too; the drawn box follows the model.
    drag(inBox("a", {60, 40}), at({-500, -500}), {}, 10);
    EXPECT_EQ(widget("a").centerX, 60);
    EXPECT_EQ(widget("a").centerY, 40);
    EXPECT_EQ(canvas()->itemFor("a")->pos(), QPointF(0, 0));
    EXPECT_EQ(undo().count(), 2);
}

TEST_F(DesignerTest, ResizingKeepsTheOppositeEdgeTheMinimumAndThePage)
{
    openExisting(pageWith({box("a", 320, 590)}));
    // Right edge far to the left: 40 wide, the left edge stays at 260.
    drag(inBox("a", {115, 40}), inBox("a", {115, 40}) - QPoint(300, 0));
    EXPECT_EQ(widget("a").style->width, 40);
    EXPECT_EQ(widget("a").centerX, 260 + 20);
    EXPECT_EQ(widget("a").style->height, 80);
    // ...and past the page's right edge: it stops at the page.
    drag(inBox("a", {35, 40}), inBox("a", {35, 40}) + QPoint(800, 0));
    EXPECT_EQ(widget("a").style->width, 640 - 260);
    EXPECT_EQ(widget("a").centerX, 260 + (640 - 260) / 2.0);

    // The left edge moves by the pointer while the right edge stays; the centre moves half.
    undo().undo();
    undo().undo();
    ASSERT_EQ(widget("a").style->width, 120);
    // The left edge moves from 260 to 290 while the right edge stays at 380: the width becomes 90
    // and the centre 335.
    drag(inBox("a", {5, 40}), inBox("a", {5, 40}) + QPoint(30, 0), {}, 3);
    EXPECT_EQ(widget("a").style->width, 90);
    EXPECT_EQ(widget("a").centerX, 320 + 15);
    EXPECT_EQ(widget("a").centerX + widget("a").style->width / 2, 380);

    // A corner drags two edges; the top cannot leave the page.
    drag(inBox("a", {5, 5}), inBox("a", {5, 5}) - QPoint(0, 2000), {}, 4);
    EXPECT_EQ(widget("a").centerY - widget("a").style->height / 2, 0);
    EXPECT_EQ(widget("a").centerY + widget("a").style->height / 2, 630);
}

TEST_F(DesignerTest, ResizingAWidgetWithoutStyleGivesItOne)
{
    FormWidgetModel plain = FormWidgetModel::textWidget("p", 320, 590);
    plain.style.reset();
    openExisting(pageWith({plain}));
    // A widget without a style is drawn at the default 120 by 80.
    EXPECT_EQ(canvas()->itemFor("p")->boundingRect().size(), QSizeF(120, 80));
    // A 20-pixel drag on the right edge gives a width of 140; the resize creates a style, which
    // also gets an opaque black border.
    drag(inBox("p", {115, 40}), inBox("p", {115, 40}) + QPoint(20, 0), {}, 2);
    ASSERT_TRUE(widget("p").style.has_value());
    EXPECT_EQ(widget("p").style->width, 140);
    EXPECT_EQ(widget("p").style->height, 80);
    EXPECT_EQ(widget("p").style->borderColor, opaqueBlack);
}

TEST_F(DesignerTest, WheelZoomsAboutThePointerAndDragsFollowThePointerAtAnyZoom)
{
    openExisting(pageWith({box("a", 320, 590)}));
    DesignerCanvas *view = canvas();
    const QPoint pointer(300, 200);
    const QPointF under = view->pagePoint(pointer);
    // One notch multiplies the zoom by 1.05 and one notch back by 0.95; the page point under the
    // pointer stays fixed within 1e-9.
    wheel(pointer, 120);
    EXPECT_DOUBLE_EQ(view->zoom(), 1.05);
    EXPECT_NEAR(view->pagePoint(pointer).x(), under.x(), 1e-9);
    EXPECT_NEAR(view->pagePoint(pointer).y(), under.y(), 1e-9);
    wheel(pointer, -120);
    EXPECT_DOUBLE_EQ(view->zoom(), 1.05 * 0.95);
    wheel(pointer, -60); // half a notch from a touchpad
    // Partial notches scale by the fraction of a notch: −60 is half of 120, so the factor is 0.95
    // to the power 0.5.
    EXPECT_NEAR(view->zoom(), 1.05 * 0.95 * std::sqrt(0.95), 1e-12);
    EXPECT_NEAR(view->pagePoint(pointer).x(), under.x(), 1e-9);

    // Eighty notches in, or two hundred out, are more than enough to reach the limits, and the
    // zoom stays clamped there.
    for (int i = 0; i < 80; ++i)
        wheel(pointer, 120);
    EXPECT_DOUBLE_EQ(view->zoom(), DesignerCanvas::maximumZoom);
    for (int i = 0; i < 200; ++i)
        wheel(pointer, -120);
    EXPECT_DOUBLE_EQ(view->zoom(), DesignerCanvas::minimumZoom);

    // At zoom 2 the widget follows the pointer exactly and the edge zones are 48 pixels deep.
    view->setZoom(2, QPointF(200, 150));
    const QPoint start = inBox("a", {60, 40});
    // At zoom 2 the 50 by −30 pixel drag moves the centre by 25 by −15 page units, and the centre
    // maps back to the exact pixel where the drag ended.
    drag(start, start + QPoint(50, -30), {}, 5);
    EXPECT_EQ(widget("a").centerX, 320 + 25);
    EXPECT_EQ(widget("a").centerY, 590 - 15);
    EXPECT_EQ(at({widget("a").centerX, widget("a").centerY}), start + QPoint(50, -30));

    const QPoint leftSide = at(canvas()->itemFor("a")->pos());
    // Going 80 pixels down from the item's top-left is 40 page units, mid-height of the box. 47
    // pixels in is inside the 48-pixel left zone and 49 pixels is outside it.
    press(leftSide + QPoint(47, 80));
    EXPECT_TRUE(canvas()->itemFor("a")->grabbedEdges().left);
    release(leftSide + QPoint(47, 80));
    press(leftSide + QPoint(49, 80));
    EXPECT_FALSE(canvas()->itemFor("a")->grabbedEdges().any());
    release(leftSide + QPoint(49, 80));

    // Keyboard zoom: fit, 100 %, in and out.
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->zoom(), 1);
    // Ctrl+= and Ctrl+− zoom by keyZoomStep, so one step in and one out returns to exactly 1.
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->zoom(), DesignerCanvas::keyZoomStep);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->zoom(), 1);
    key(Qt::Key_0, Qt::ControlModifier);
    // After Ctrl+0 the corners (0, 0) and (640, 1180) of the page must both fit inside the
    // viewport, with the page centred horizontally within a pixel.
    const QRectF page(view->viewportPoint({0, 0}), view->viewportPoint({640, 1180}));
    EXPECT_TRUE(QRectF(view->viewport()->rect()).contains(page));
    EXPECT_NEAR(page.center().x(), view->viewport()->width() / 2.0, 1);
}

TEST_F(DesignerTest, DeleteKeyAndUndoRestoreListOrderAndStacking)
{
    // Priorities are low 2, mid 4, high 7 and mid2 4, so mid and mid2 tie and their list order
    // decides between them.
    openExisting(pageWith({box("low", 200, 200, 120, 80, 2), box("mid", 220, 220),
                           box("high", 240, 240, 120, 80, 7), box("mid2", 260, 260)}));
    const QString before = model().toJsonString();
    const auto stacking = [this] {
        QStringList ids;
        for (const PlacedWidgetItem *item : canvas()->stackedItems())
            ids.append(item->widgetId());
        return ids;
    };
    EXPECT_EQ(stacking(), QStringList({"low", "mid", "mid2", "high"}))
        << "priority first, list order among equals";

    // Delete acts on the widget in resize mode, with no confirmation.
    ResizeModeMarker::instance().set(QStringLiteral("mid"));
    key(Qt::Key_Delete);
    EXPECT_EQ(page<DesignerPage>()->document().widget("mid"), nullptr) << "no question";
    EXPECT_EQ(stacking(), QStringList({"low", "mid2", "high"}));
    key(Qt::Key_Z, Qt::ControlModifier);
    // Undo restores the exact JSON, so mid returns to second place in the list, not to the end,
    // and to its old place in the stacking.
    EXPECT_EQ(model().toJsonString(), before);
    EXPECT_EQ(stacking(), QStringList({"low", "mid", "mid2", "high"}));

    // Delete without a widget in resize mode does nothing.
    ResizeModeMarker::instance().clear();
    key(Qt::Key_Delete);
    EXPECT_EQ(model().widgets.size(), 4u);
}

TEST_F(DesignerTest, KeysNudgeDuplicateAndEndResizeMode)
{
    openExisting(pageWith({box("a", 320, 590)}));
    // The arrow keys act only on the widget in resize mode.
    key(Qt::Key_Right);
    EXPECT_EQ(widget("a").centerX, 320) << "nothing selected, nothing moves";
    ResizeModeMarker::instance().set(QStringLiteral("a"));
    key(Qt::Key_Right);
    // A plain arrow moves 1 and Shift moves 10: 320 becomes 321 and 590 becomes 600.
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(widget("a").centerX, 321);
    EXPECT_EQ(widget("a").centerY, 600);
    // Forty Shift+Left nudges would go 400 left from 321, but the centre stops at 60, the half
    // width.
    for (int i = 0; i < 40; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(widget("a").centerX, 60) << "nudges stay within the page";
    key(Qt::Key_Up);
    EXPECT_EQ(widget("a").centerY, 599);

    // The duplicate is appended after the original, 20 right and 20 down from (60, 599), which
    // gives (80, 619).
    key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 2u);
    EXPECT_EQ(model().widgets[1].centerX, 80);
    EXPECT_EQ(model().widgets[1].centerY, 619);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().widgets.size(), 1u);

    key(Qt::Key_Escape);
    EXPECT_FALSE(ResizeModeMarker::instance().widgetId());
}

TEST_F(DesignerTest, NewTemplateAsksForTheSize)
{
    struct Case
    {
        const char *choice; // none: Cancel
        QSize size;
    };
    // Cancel keeps the default portrait size of 640 by 1180; the other presets swap the sides or
    // make a square of either length.
    const Case cases[] = {{nullptr, {640, 1180}},
                          {"sizePreset_landscape", {1180, 640}},
                          {"sizePreset_squareSmall", {640, 640}},
                          {"sizePreset_squareLarge", {1180, 1180}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice ? c.choice : "cancel");
        QString title;
        DesignerPage *designer = openNew([&title, c](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *portrait = dialog->findChild<QRadioButton *>("sizePreset_portrait");
            EXPECT_TRUE(portrait && portrait->isChecked());
            if (!c.choice) {
                pressButton(dialog, "cancelButton");
                return;
            }
            QTest::mouseClick(dialog->findChild<QRadioButton *>(c.choice), Qt::LeftButton);
            pressButton(dialog, "selectButton");
        });
        EXPECT_EQ(title, "Select form size");
        EXPECT_EQ(QSize(int(model().formWidth), int(model().formHeight)), c.size);
        EXPECT_EQ(canvas()->pageItem()->pageSize(), QSizeF(c.size));
        // The prompt's answer alone does not make the template dirty.
        EXPECT_TRUE(designer->canLeave()) << "an empty new template leaves without a question";
        // Each case pops its page so that the next case opens a fresh one.
        app->pages()->pop();
    }

    // An existing template: no prompt, its own size.
    bool asked = false;
    whenDialogShows([&asked](QDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    // Opening waits for the prompts to be done: none came.
    openExisting(pageWith({}, 800, 500));
    EXPECT_FALSE(asked);
    // Withdraws the unused answer so that it cannot answer a dialog in a later test.
    cancelDialogAnswers();
    EXPECT_EQ(model().formWidth, 800);
}

TEST_F(DesignerTest, AddWidgetPlacesA120By80BoxAtThePageCentre)
{
    // Cancel at the size prompt keeps the 640 by 1180 page, whose centre is (320, 590), where
    // every added box goes.
    openNew([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
    const struct
    {
        const char *button;
        FormWidgetType type;
        const char *content;
    } cases[] = {{"addWidgetTypeText", FormWidgetType::text, "Text"},
                 {"addWidgetTypeImage", FormWidgetType::image, "Image"},
                 {"addWidgetTypeInput", FormWidgetType::input, "Input"},
                 {"addWidgetTypeSignature", FormWidgetType::signature, "Signature"}};
    for (const auto &c : cases) {
        // Each type button in the picker adds one widget whose text is the label of its type, and
        // each addition is its own undo step, four in all.
        whenDialogShows([&c](QDialog *dialog) { pressButton(dialog, c.button); });
        click(current(), "addWidgetButton");
        const FormWidgetModel &added = model().widgets.back();
        EXPECT_EQ(added.type, c.type);
        EXPECT_EQ(added.centerX, 320);
        EXPECT_EQ(added.centerY, 590);
        EXPECT_EQ(added.style->width, 120);
        EXPECT_EQ(added.style->height, 80);
        EXPECT_EQ(added.priority, 4);
        ASSERT_TRUE(added.text.has_value());
        EXPECT_EQ(added.text->content, c.content);
        EXPECT_NE(canvas()->itemFor(added.id), nullptr);
    }
    EXPECT_EQ(model().widgets.size(), 4u);
    EXPECT_EQ(undo().count(), 4);

    // Dismissing the picker adds nothing.
    whenDialogShows([](QDialog *dialog) { dialog->reject(); });
    click(current(), "addWidgetButton");
    EXPECT_EQ(model().widgets.size(), 4u);

    // Labels are in the current language.
    chooseLocale(QStringLiteral("اردو (پاکستان)"));
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "addWidgetTypeText"); });
    click(current(), "addWidgetButton");
    EXPECT_EQ(model().widgets.back().text->content, app->context().texts().textWidgetType());
    EXPECT_NE(model().widgets.back().text->content, "Text");
}

TEST_F(DesignerTest, LeavingAsksAndCleansUpImagesOfANeverSavedTemplate)
{
    // A never-saved template with an image brought into the templates folder.
    const QString image = storage.formTemplatesDir + "/img_1.png";
    const QString kept = storage.formTemplatesDir + "/img_other.png";
    for (const QString &path : {image, kept}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    openNew([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
    DesignerPage *designer = page<DesignerPage>();
    FormWidgetModel picture = newWidget(designer->env(), FormWidgetType::image);
    picture.image = FormImageProps{};
    picture.image->assetPath = "img_1.png";
    // The widget is added through the document's undo stack, as the canvas's own commands do, so
    // the page counts it as unsaved work.
    designer->undoStack().push(new AddWidgetCommand(&designer->document(), picture));

    // Cancel is the default answer and keeps the page and the file.
    QString message;
    whenDialogShows([&message](QDialog *dialog) {
        message = dialog->findChild<QLabel *>("questionMessage")->text();
        auto *cancel = dialog->findChild<QPushButton *>("cancelButton");
        EXPECT_TRUE(cancel->isDefault());
        // Return presses the default button, which must be Cancel, so requestPop returns false,
        // the designer stays current and the image stays.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_FALSE(app->pages()->requestPop());
    EXPECT_EQ(message, "Any unsaved work will be lost. Any images loaded into the temporary "
                       "folder and not saved will be deleted.");
    EXPECT_EQ(current(), designer);
    EXPECT_TRUE(QFile::exists(image));

    // Even an image whose widget was deleted (undo could bring it back) goes.
    ResizeModeMarker::instance().set(picture.id);
    // Deleting the widget leaves the new template empty, so leaving asks nothing, yet the image it
    // brought in is still removed while img_other.png stays.
    key(Qt::Key_Delete);
    ASSERT_TRUE(model().widgets.empty());
    EXPECT_TRUE(app->pages()->requestPop()) << "no widgets and no name: no question";
    EXPECT_FALSE(QFile::exists(image));
    EXPECT_TRUE(QFile::exists(kept));

    // A named template asks even without changes, and Leave deletes nothing of it.
    FormModel2 named = pageWith({});
    FormWidgetModel logo = box("logo", 100, 100);
    logo.type = FormWidgetType::image;
    logo.image = FormImageProps{};
    logo.image->assetPath = "img_other.png";
    named.widgets.push_back(logo);
    // The named template refers to img_other.png, and leaving it with Leave must not delete that
    // file.
    openExisting(named);
    bool asked = false;
    whenDialogShows([&asked](QDialog *dialog) {
        asked = true;
        pressButton(dialog, "confirmButton");
    });
    EXPECT_TRUE(app->pages()->requestPop());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QFile::exists(kept));
}

TEST_F(DesignerTest, ControlsOverlayAndThePageMenu)
{
    // The flag is cleared first so the overlay shows on opening, whatever earlier tests stored.
    ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, false).ok());
    openExisting(pageWith({box("a", 320, 590)}));
    auto *overlay = current()->findChild<QWidget *>("controlsOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    auto *dontShow = overlay->findChild<QCheckBox *>("dontShowAgainCheckBox");
    EXPECT_TRUE(dontShow->isVisibleTo(overlay));
    // With the box ticked, dismissing stores the flag as true and shows a snack that points to the
    // menu.
    dontShow->setChecked(true);
    click(overlay, "tipDismissButton");
    EXPECT_EQ(platform.store.boolean(DesignerPage::controlsDismissedKey), true);
    EXPECT_EQ(snack(), "Template Editor controls can be accessed from the top right menu when "
                       "needed");
    // The overlay goes away some time after dismissal, so the test waits for it to be gone rather
    // than checking at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return current()->findChild<QWidget *>("controlsOverlay") == nullptr; }));

    // The menu: undo and redo with their keys, Order Inputs, Controls without the box.
    QAction *undoEntry = menuAction("menuUndo");
    ASSERT_NE(undoEntry, nullptr);
    EXPECT_EQ(undoEntry->shortcut(), QKeySequence(QKeySequence::Undo));
    // Undo is disabled while the stack is empty; one nudge enables it, undoing that nudge restores
    // 320 and enables Redo.
    EXPECT_FALSE(undoEntry->isEnabled());
    EXPECT_TRUE(menuAction("menuOrderInputs")->isEnabled());
    ResizeModeMarker::instance().set(QStringLiteral("a"));
    key(Qt::Key_Right);
    EXPECT_TRUE(menuAction("menuUndo")->isEnabled());
    menuAction("menuUndo")->trigger();
    EXPECT_EQ(widget("a").centerX, 320);
    EXPECT_TRUE(menuAction("menuRedo")->isEnabled());
    EXPECT_EQ(menuEntries().mid(0, 4), QStringList({"Undo", "Redo", "Order Inputs", "Controls"}));

    // When reopened from the menu, the overlay has no "don't show again" box.
    menuAction("menuControls")->trigger();
    overlay = current()->findChild<QWidget *>("controlsOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->findChild<QCheckBox *>("dontShowAgainCheckBox")->isVisibleTo(overlay));
}

// Pictures for people to look at (written only when QUILLBOX_SCREENSHOT_DIR is set): a new
// template, the invoice, and the invoice zoomed in with a widget in resize mode, in English
// and in Urdu.
TEST_F(DesignerTest, Screenshots)
{
    const FormModel2 invoice =
        readFormModelFile(storage.formTemplatesDir + "/zInvoice/zInvoice.json").value();
    // English runs first because chooseLocale switches the application for the rest of the test.
    for (const char *language : {"en", "ur"}) {
        if (QLatin1String(language) == QLatin1String("ur"))
            chooseLocale(QStringLiteral("اردو (پاکستان)"));
        const QString suffix = QLatin1String("_") + QLatin1String(language);
        openNew([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
        saveScreenshot(app.get(), "designer_new" + suffix);
        app->pages()->pop();

        openExisting(invoice);
        saveScreenshot(app.get(), "designer_invoice" + suffix);
        // The middle widget of the invoice is put in resize mode, and the zoom to 2 keeps its
        // centre at the same viewport point.
        const FormWidgetModel &chosen = model().widgets.at(model().widgets.size() / 2);
        ResizeModeMarker::instance().set(chosen.id);
        canvas()->setZoom(2, canvas()->viewportPoint({chosen.centerX, chosen.centerY}));
        saveScreenshot(app.get(), "designer_zoomed_resize_mode" + suffix);
        app->pages()->pop();
    }
}

TEST_F(DesignerTest, PreviewShowsTheTemplateBeingEdited)
{
    DesignerPage *designer = openExisting(pageWith({box("a", 320, 590)}));
    ResizeModeMarker::instance().set(QStringLiteral("a"));
    key(Qt::Key_Right);
    // The preview page opens on top of the designer; after popping it, a second Right nudge must
    // reach the canvas again, making 320 then 321 then 322.
    designer->findChild<QAction *>("previewAction")->trigger();
    auto *preview = page<FormPreviewPage>();
    ASSERT_NE(preview, nullptr);
    app->pages()->pop();
    EXPECT_EQ(current(), designer);
    key(Qt::Key_Right);
    EXPECT_EQ(widget("a").centerX, 322) << "the keys reach the canvas again";
}

TEST_F(DesignerTest, CtrlDDuplicatesAnImageWithItsOwnFile)
{
    QDir().mkpath(storage.formTemplatesDir + "/Shop");
    QFile logoFile(storage.formTemplatesDir + "/Shop/logo.png");
    ASSERT_TRUE(logoFile.open(QIODevice::WriteOnly));
    logoFile.write("png");
    logoFile.close();
    FormWidgetModel logo = box("logo", 200, 200);
    logo.type = FormWidgetType::image;
    logo.image = FormImageProps{};
    logo.image->assetPath = "logo.png";
    openExisting(pageWith({logo}));

    ResizeModeMarker::instance().set(QStringLiteral("logo"));
    // The duplicated image gets its own file, logo_copy_ followed by a suffix and .png, written
    // next to the original in Shop, while the copy and the file together stay a single undo step.
    key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 2u);
    const QString copyName = model().widgets[1].image->assetPath;
    EXPECT_TRUE(copyName.startsWith("logo_copy_") && copyName.endsWith(".png"))
        << copyName.toStdString();
    EXPECT_TRUE(QFile::exists(storage.formTemplatesDir + "/Shop/" + copyName));
    EXPECT_EQ(undo().count(), 1);
}
