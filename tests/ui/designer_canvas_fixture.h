/*
 * Helpers and a test fixture that open the designer on a given template and drive its canvas with
 * synthesized mouse events and key clicks. box and pageWith build the template, and open pushes
 * the page and waits for openingPromptsDone. The accessors then re-fetch the current designer,
 * canvas, selection and model on every call. Pointer positions are written in page units and
 * turned into viewport pixels by at, so they follow the canvas's current zoom and scroll.
 * ResizeModeMarker is a process-wide instance, so it is cleared before and after each test.
 */
#pragma once

// The designer opened on an existing template, driven with the real mouse and keys.

#include "core/storage/picture_claims.h"
#include "core/storage/template_listing.h"
#include "support/app_test.h"
#include "support/fifo_guard.h"
#include "support/temp_dir.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_rulers.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/guides_item.h"
#include "ui/designer/canvas/placed_widget_item.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/designer/designer_page.h"
#include "ui/designer/designer_workspace.h"
#include "ui/designer/menus/arrange_actions.h"
#include "ui/designer/panels/geometry_panel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace designer_canvas {

using namespace quillbox;

// Takes the top-left corner and the size, while textWidget takes a centre; for example, box("a",
// 40, 40) gives a centre of (100, 80), a width of 120 and a height of 80.
inline FormWidgetModel box(const QString &id, double left, double top, double width = 120,
                           double height = 80)
{
    FormWidgetModel widget = FormWidgetModel::textWidget(id, left + width / 2, top + height / 2);
    // Replaces whatever style textWidget set with a default one, so width and height are the only
    // style values this helper sets.
    widget.style = FormWidgetStyle{};
    widget.style->width = width;
    widget.style->height = height;
    return widget;
}

inline FormModel2 pageWith(std::vector<FormWidgetModel> widgets, const QString &name = "Shop")
{
    FormModel2 model = FormModel2::defaultForm(name);
    model.widgets = std::move(widgets);
    return model;
}

class DesignerPrecisionTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Writes the store flag under controlsDismissedKey before any page opens, and stops the
        // test if the write fails.
        ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, true).ok());
        ResizeModeMarker::instance().clear();
    }

    void TearDown() override
    {
        ResizeModeMarker::instance().clear();
        AppTest::TearDown();
    }

    // Pushes the designer and waits until its opening prompts are over.
    DesignerPage *open(DesignerPage *designer)
    {
        // The spy exists before the push, so a signal sent during push is already counted;
        // otherwise it waits up to five seconds.
        QSignalSpy done(designer, &DesignerPage::openingPromptsDone);
        app->pages()->push(designer);
        EXPECT_TRUE(done.count() > 0 || done.wait(5000));
        return designer;
    }

    DesignerPage *openExisting(FormModel2 model)
    {
        // Copied out first because the model is moved into the constructor in the same call, and
        // argument evaluation order is unspecified.
        const std::optional<QString> name = model.name;
        return open(new DesignerPage(app->context(), std::move(model), name));
    }

    DesignerPage *designer() const { return page<DesignerPage>(); }
    DesignerCanvas *canvas() const { return designer()->canvas(); }
    DesignerSelection &selection() const { return canvas()->selection(); }
    const FormModel2 &model() const { return designer()->document().model(); }
    const FormWidgetModel &widget(const QString &id) const
    {
        // Dereferences without a check, so the id must exist in the current document.
        return *designer()->document().widget(id);
    }
    double left(const QString &id) const
    {
        // Needs a style to be set; for box("a", 40, 40) this gives 100 - 120/2 = 40.
        return widget(id).centerX - widget(id).style->width / 2;
    }
    QUndoStack &undo() const { return designer()->undoStack(); }
    QAction *arrange(const char *name) const
    {
        return designer()->arrangeActions()->action(QLatin1String(name));
    }

    // Rounds to whole viewport pixels using the zoom and scroll in effect at call time, so compute
    // points after any zoom change.
    QPoint at(QPointF pagePoint) const { return canvas()->viewportPoint(pagePoint).toPoint(); }

    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *viewport = canvas()->viewport();
        // The local position is in viewport coordinates, and the event goes synchronously to the
        // viewport, not to the canvas widget.
        QMouseEvent event(type, QPointF(point), viewport->mapToGlobal(QPointF(point)), button, held,
                          modifiers);
        QApplication::sendEvent(viewport, &event);
    }
    void press(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void moveTo(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // No button changes state, but the left one is reported held, which the canvas sees as a
        // drag in progress.
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void release(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, point, Qt::LeftButton, {}, modifiers);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              int steps = 6)
    {
        press(from, modifiers);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps, modifiers);
        release(to, modifiers);
    }
    // A click on the canvas; AppTest's click names a button.
    using AppTest::click;
    void click(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(point, modifiers);
        release(point, modifiers);
    }
    void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The offscreen platform does not hand activation back after a dialog; a desktop does.
        if (QApplication::activeWindow() != app.get()) {
            app->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(app.get()));
        }
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // this-> is needed because the int parameter named key hides the member function.
        this->key(canvas(), key, modifiers);
    }
    QStringList selected() const
    {
        QStringList ids = selection().ids();
        // Sorted so comparisons with list literals do not depend on the order of selection.
        ids.sort();
        return ids;
    }
};

} // namespace designer_canvas

using designer_canvas::DesignerPrecisionTest;
