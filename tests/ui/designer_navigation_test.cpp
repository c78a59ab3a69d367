// Finding one's way around the designer's page: scroll bars, panning with Space or the middle
// button, scrolling at the view's edge during a drag, selection frames from beside the page,
// pages placed whole, new widgets in view; and drags that land on whole units.

#include "designer_canvas_fixture.h"
#include "ui/designer/canvas/edge_scroll.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

using namespace quillbox;
using namespace designer_canvas;

namespace {

// Adds view-geometry and scroll-bar helpers on top of the canvas fixture; all rectangles are in
// viewport pixels.
class DesignerNavigationTest : public DesignerPrecisionTest
{
protected:
    QRectF pageInView() const { return canvas()->pageViewportRect(); }
    QRectF view() const { return QRectF(canvas()->viewport()->rect()); }
    // Looks the bar up by object name anywhere under the workspace and returns null if there is
    // none, which the first test checks.
    QScrollBar *scrollBar(const char *name) const
    {
        return designer()->workspace()->findChild<QScrollBar *>(name);
    }
    WidgetGeometry geometry(const QString &id) const
    {
        return designer()->document().geometryOf(id);
    }
    // A single move, so the pan distance is exactly to - from.
    void middleDrag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton, {});
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::MiddleButton, {});
        send(QEvent::MouseButtonRelease, to, Qt::MiddleButton, {}, {});
    }
    // True only with no fractional part: 100.0 passes and 100.5 does not.
    static bool whole(double value) { return value == std::round(value); }
};

} // namespace

TEST_F(DesignerNavigationTest, ScrollBarsFollowTheViewAndPanIt)
{
    openExisting(pageWith({box("a", 40, 40)}));
    QScrollBar *across = scrollBar("canvasHorizontalScrollBar");
    QScrollBar *down = scrollBar("canvasVerticalScrollBar");
    ASSERT_TRUE(across && down);
    EXPECT_TRUE(across->isVisible() && down->isVisible());
    // The page is taller than the view: there is room to scroll down, none across.
    EXPECT_EQ(down->value(), 0);
    // The vertical range must be larger than 1180 less the view height, and the horizontal range
    // must be zero.
    EXPECT_GT(down->maximum(), 1180 - view().height());
    EXPECT_EQ(across->maximum(), 0);

    const QRectF before = pageInView();
    down->setValue(100);
    // Scroll-bar values are viewport pixels: a value of 100 shifts the page up by exactly 100.
    EXPECT_EQ(pageInView().topLeft(), before.topLeft() - QPointF(0, 100));
    down->setValue(down->maximum());
    EXPECT_NEAR(pageInView().bottom() + DesignerCanvas::pageMargin, view().bottom(), 1);

    // Panned another way, the bars show where the view went.
    middleDrag(at({300, 600}), at({300, 600}) + QPoint(0, 250));
    EXPECT_NEAR(down->value(), down->maximum() - 250, 1);
    EXPECT_EQ(undo().count(), 0);
}

TEST_F(DesignerNavigationTest, SpaceAndDragPansInsteadOfResizing)
{
    openExisting(pageWith({box("a", 40, 40)}));
    const WidgetGeometry start = geometry("a");
    // Box a spans x 40..160 and y 40..120, so (155, 80) is just inside its right edge, halfway
    // down.
    const QPoint rightEdge = at({155, 80});

    // Space is only pressed here and is held through the whole drag; it is released after the
    // checks.
    QTest::keyPress(canvas(), Qt::Key_Space);
    const QRectF before = pageInView();
    drag(rightEdge, rightEdge + QPoint(60, 30));
    EXPECT_EQ(pageInView().topLeft(), before.topLeft() + QPointF(60, 30));
    EXPECT_EQ(geometry("a"), start);
    EXPECT_EQ(undo().count(), 0);
    QTest::keyRelease(canvas(), Qt::Key_Space);

    // Without Space the same drag resizes, as before.
    drag(at({155, 80}), at({155, 80}) + QPoint(60, 0));
    // Going from 120 to 180 means 60 pixels were 60 page units at the page's opening zoom.
    EXPECT_EQ(geometry("a").style->width, 180);
    EXPECT_EQ(undo().count(), 1);
}

TEST_F(DesignerNavigationTest, DraggingAWidgetToTheViewsEdgeScrolls)
{
    openExisting(pageWith({box("a", 40, 40)}));
    const QRectF before = pageInView();
    const QPoint grab = at({100, 80});
    // Two pixels above the view's bottom, inside the band where holding the pointer scrolls.
    const QPoint bottom(grab.x(), int(view().bottom()) - 2);
    press(grab);
    // A short first move starts the widget drag before the pointer reaches the edge.
    moveTo(grab + QPoint(0, 20));
    moveTo(bottom);
    // Held at the edge, the view moves on and the widget with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageInView().top() < before.top() - 200; }));
    release(bottom);
    // Where the centre would land from pointer travel alone; for example, at zoom 1 a grab at y
    // 200 held at 700 gives 80 + 500 = 580.
    const double pointerOnly = 80 + (bottom.y() - grab.y()) / canvas()->zoom();
    EXPECT_GT(widget("a").centerY, pointerOnly + 150);
    EXPECT_EQ(undo().count(), 1) << "one drag, one step";
    EXPECT_FALSE(canvas()->findChild<EdgeScroll *>()->isScrolling())
        << "the scrolling ends with the drag";
}

TEST_F(DesignerNavigationTest, ASelectionFrameStartsBesideThePage)
{
    openExisting(pageWith({box("a", 40, 40), box("b", 400, 400)}));
    // The page must start more than 10 pixels in, so x = 5 lies in the grey margin.
    ASSERT_GT(pageInView().left(), 10);
    const QPoint grey(5, at({0, 20}).y());
    ASSERT_FALSE(pageInView().contains(QPointF(grey)));
    // The frame reaches page (200, 150), enclosing a (40..160, 40..120) but not b, which starts at
    // (400, 400).
    drag(grey, at({200, 150}));
    EXPECT_EQ(selected(), QStringList{"a"});
}

TEST_F(DesignerNavigationTest, NewAndResizedPagesArePlacedWholeInView)
{
    // A new template chosen landscape.
    whenDialogShows([](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton *>("sizePreset_landscape"),
                          Qt::LeftButton);
        pressButton(dialog, "selectButton");
    });
    auto *created = new DesignerPage(app->context(), std::nullopt, std::nullopt);
    QSignalSpy done(created, &DesignerPage::openingPromptsDone);
    app->pages()->push(created);
    ASSERT_TRUE(done.count() > 0 || done.wait(5000));
    // Choosing the landscape preset gives a page 1180 wide.
    EXPECT_EQ(model().formWidth, 1180);
    EXPECT_TRUE(view().contains(pageInView()))
        << "fitted, not under the panel: " << pageInView().left() << ".." << pageInView().right()
        << " in " << view().width();
    saveScreenshot(app.get(), "landscape_new");
    app->pages()->pop();

    // An existing landscape template opens whole too; at 800 pixels wide the same.
    FormModel2 landscape = pageWith({box("a", 40, 40)});
    landscape.formWidth = 1180;
    landscape.formHeight = 640;
    openExisting(landscape);
    EXPECT_TRUE(view().contains(pageInView()));
    app->resize(800, 720);
    // Waits until the resize has actually narrowed the viewport before checking the fit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().width() < 700; }));
    EXPECT_TRUE(view().contains(pageInView())) << "a fitted page stays fitted";
    saveScreenshot(app.get(), "designer_800");
}

TEST_F(DesignerNavigationTest, AnAddedWidgetLandsInViewAndIsSelected)
{
    openExisting(pageWith({box("a", 40, 40)}));
    // Zoomed in around a point low on the page, so the view shows only a small area far from the
    // top.
    canvas()->setZoom(3, at({560, 1100}));
    designer()->addWidget(FormWidgetType::text);
    ASSERT_EQ(model().widgets.size(), 2u);
    const FormWidgetModel &added = model().widgets.back();
    EXPECT_EQ(selected(), QStringList{added.id});
    EXPECT_TRUE(view().contains(at({added.centerX, added.centerY})));

    // Text pasted from elsewhere makes a new widget as well.
    QGuiApplication::clipboard()->setText("Total due");
    // The key goes to the canvas with the clipboard holding plain text rather than copied widgets.
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 3u);
    const FormWidgetModel &pasted = model().widgets.back();
    EXPECT_EQ(selected(), QStringList{pasted.id});
    EXPECT_TRUE(view().contains(at({pasted.centerX, pasted.centerY})));
}

TEST_F(DesignerNavigationTest, AGestureChangesOnlyWhatItMovesAndLandsOnWholeUnits)
{
    // A top of 10.1 and a height of 60 do not survive "bottom minus top" exactly.
    const struct
    {
        const char *label;
        QPointF grab; // page units
        bool moves;   // the inside, or the right edge
    } gestures[] = {{"width only", {216, 40}, false}, {"move", {160, 40}, true}};
    for (const auto &gesture : gestures) {
        SCOPED_TRACE(gesture.label);
        openExisting(pageWith({box("a", 100.5, 10.1, 120, 60)}));
        // At 1.37, 47 pixels is about 34.3 page units, so whole results have to come from rounding
        // in the gesture itself.
        canvas()->setZoom(1.37, {0, 0});
        const WidgetGeometry start = geometry("a");
        const QPoint from = at(gesture.grab);
        drag(from, from + QPoint(47, gesture.moves ? 33 : 0));
        const WidgetGeometry after = geometry("a");
        ASSERT_NE(after, start);
        const double afterLeft = after.centerX - after.style->width / 2;
        const double afterTop = after.centerY - after.style->height / 2;
        if (gesture.moves) {
            EXPECT_TRUE(whole(afterLeft) && whole(afterTop)) << afterLeft << ", " << afterTop;
            EXPECT_EQ(after.style, start.style);
        } else {
            EXPECT_TRUE(whole(after.style->width)) << after.style->width;
            // Compared exactly: the resize rounds only the width and leaves the untouched left
            // edge at its typed fraction.
            EXPECT_EQ(afterLeft, 100.5) << "the edge that stays, stays as typed";
            EXPECT_EQ(after.centerY, start.centerY);
            EXPECT_EQ(after.style->height, 60);
        }
        // Closes the page so the next gesture opens a fresh copy of the same template.
        app->pages()->pop();
    }
}
