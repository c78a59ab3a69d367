// The window at its edges: narrow sizes, menus at the border, the docket viewer's first
// keys and its fitted look, and the completed list in a right-to-left language.

#include "support/app_test.h"
#include "ui/completed/completed_dockets_page.h"
#include "ui/completed/completed_list_view.h"
#include "ui/completed/image_viewer.h"
#include "ui/home/home_page_menu.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Fixture helpers that seed completed dockets on disk and reach into the app bar by object name.
class WindowTest : public AppTest
{
protected:
    CompletedDocketsPage *openCompleted()
    {
        return openListFromDocketsMenu<CompletedDocketsPage>("viewCompletedDocketsButton");
    }

    // Writes a PNG into the completed forms folder, creating the folder first, so the completed
    // page has a card to list.
    void storeDocket(const QString &name, const QImage &image)
    {
        ASSERT_TRUE(QDir().mkpath(storage.completeFormsDir));
        ASSERT_TRUE(image.save(storage.completeFormsDir + "/" + name, "PNG"));
    }

    QLabel *title() const { return app->appBar()->findChild<QLabel *>("appBarTitle"); }
};

} // namespace

TEST_F(WindowTest, ANarrowWindowKeepsItsTitleAndItsMenuInside)
{
    // 200x200 is asked for on purpose: the window is expected to refuse it and stay at its minimum
    // size.
    app->resize(200, 200);
    EXPECT_EQ(app->size(), QuillboxApp::minimumWindowSize);
    storeDocket("A.png", QImage(40, 20, QImage::Format_RGB32));
    openCompleted();
    const QString full = current()->title();
    ASSERT_FALSE(title()->text().isEmpty()) << "the title is never squeezed away";
    // The title may be shortened at this width; when it is, it must end in an ellipsis and keep
    // the full text as its tooltip.
    if (title()->text() != full) {
        EXPECT_TRUE(title()->text().endsWith(QChar(0x2026)));
        EXPECT_EQ(title()->toolTip(), full);
    }
    saveScreenshot(app.get(), "narrow_completed");

    auto *button = app->appBar()->findChild<QToolButton *>("appTopMenuButton");
    QRect shown;
    // The timer is set before the click so it fires while the popup is open, records its screen
    // geometry and closes it, letting the click return.
    QTimer::singleShot(50, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = menu->geometry();
            menu->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // Menu geometry is in screen coordinates, so the window rectangle is mapped to global
    // coordinates before comparing.
    const QRect window(app->mapToGlobal(QPoint(0, 0)), app->size());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(window.contains(shown)) << "menu " << shown.x() << "," << shown.y() << " "
                                        << shown.width() << "x" << shown.height();
}

TEST_F(WindowTest, TheViewerTakesKeysAtOnceAndShrinksSmoothly)
{
    // Thin lines at every phase of a quarter-size view: sampling would drop some of them.
    QImage image(1600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // Lines fall at x = 400, 501, …, 1107, eight in all; a step of 101 is not a multiple of 4,
        // so each lands at a different phase of a quarter-size view.
        for (int x = 400; x < 1200; x += 101)
            painter.drawLine(x, 0, x, 399);
    }
    storeDocket("lines.png", image);
    app->resize(600, 500);
    auto *completed = openCompleted();
    ASSERT_NE(completed, nullptr);
    auto *list = completed->findChild<CompletedListView *>();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->buttonRect(0, CompletedListView::Action::view).center());
    auto *viewer = current()->findChild<ImageViewer *>();
    ASSERT_NE(viewer, nullptr);
    // The 1600-wide image in a 600-wide window must start fitted below half size, or the shrink
    // check proves nothing.
    ASSERT_LT(viewer->zoom(), 0.5);
    ASSERT_EQ(app->focusWidget(), viewer) << "zoom keys work without a click first";
    const double fitted = viewer->zoom();

    const QImage view = viewer->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Row 200 is the middle of the 400-tall image, where every line crosses.
    const QPoint origin = viewer->mapFromScene(QPointF(0, 200));
    int visible = 0;
    for (int x = 400; x < 1200; x += 101) {
        const int column = viewer->mapFromScene(QPointF(x + 0.5, 200)).x();
        int darkest = 255;
        // The columns on either side are checked too, since the mapped column can land one pixel
        // away from where the line is drawn.
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(view.pixel(column + dx, origin.y())));
        // A smoothed line only needs to be a little darker than white, below 235, to count.
        visible += darkest < 235;
    }
    EXPECT_EQ(visible, 8) << "every thin line stays visible when shrunk";

    // The key goes to whatever has focus, with no click beforehand.
    QTest::keyClick(app->focusWidget(), Qt::Key_Plus);
    EXPECT_GT(viewer->zoom(), fitted);
}

TEST_F(WindowTest, UrduCompletedCardsMakeRoomForTheScript)
{
    storeDocket("Docket غ ی.png", QImage(40, 20, QImage::Format_RGB32));
    auto *completed = openCompleted();
    // Card height is measured in the default locale so the Urdu height can be compared against it.
    const int latin = completed->findChild<CompletedListView *>()->cardHeight();
    ASSERT_TRUE(settings->setLocale({"ur", "", "PK"}).ok());
    auto *list = completed->findChild<CompletedListView *>();
    QFont name = list->font();
    name.setPixelSize(16);
    EXPECT_GE(list->cardHeight(), latin);
    // Name and saved line fit above the buttons (the first card starts 16 below the top).
    const QRect button = list->buttonRect(0, CompletedListView::Action::view);
    // The card needs 10 top padding, the name line, a 4 gap and the saved line; with heights 20
    // and 15 the button must start at least 49 below the card, 65 from the top.
    EXPECT_GE(button.top() - 16,
              10 + QFontMetrics(name).height() + 4 + list->fontMetrics().height());
    saveScreenshot(app.get(), "completed_list_ur");
}
