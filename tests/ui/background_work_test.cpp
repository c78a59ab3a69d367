// Work off the interface thread: the result comes back on the interface thread, the progress
// window follows the work, and an owner that goes away first takes the result with it.

#include "support/ui_test_support.h"
#include "ui/shell/background_work.h"

#include <QDialog>
#include <QProgressBar>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

namespace {

// Work that reports half its progress, then waits until the test lets it finish.
struct HeldWork
{
    std::shared_ptr<QSemaphore> halfway = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> release = std::make_shared<QSemaphore>();

    auto operator()() const
    {
        return [halfway = halfway, release = release](const WorkProgress &progress) {
            progress(50, 100);
            halfway->release();
            release->acquire();
            return QThread::currentThread() != qApp->thread();
        };
    }
};

} // namespace

TEST(BackgroundWorkTest, ResultArrivesOnTheInterfaceThreadWithProgressShownMeanwhile)
{
    QWidget owner;
    owner.show();
    HeldWork work;
    std::optional<bool> ranOffThread;
    bool finishedOnInterfaceThread = false;
    runInBackground(owner.window(), QStringLiteral("Working…"), work(), [&](bool offThread) {
        ranOffThread = offThread;
        finishedOnInterfaceThread = QThread::currentThread() == qApp->thread();
    });
    EXPECT_FALSE(ranOffThread) << "the call returns before the work ends";

    work.halfway->acquire();
    auto *window = owner.findChild<QDialog *>("progressWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    saveScreenshot(window, "progress_window");
    auto *bar = window->findChild<QProgressBar *>("progressBar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }));
    EXPECT_EQ(bar->value(), bar->maximum() / 2);

    work.release->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranOffThread.has_value(); }));
    EXPECT_TRUE(*ranOffThread);
    EXPECT_TRUE(finishedOnInterfaceThread);
    EXPECT_EQ(owner.findChild<QDialog *>("progressWindow"), nullptr);
}

TEST(BackgroundWorkTest, OwnerDestroyedDuringTheWorkDropsTheResult)
{
    auto owner = std::make_unique<QWidget>();
    owner->show();
    HeldWork work;
    bool finished = false;
    runInBackground(owner.get(), QString(), work(), [&](bool) { finished = true; });
    work.halfway->acquire();
    // Long enough for the progress window to be on screen when its owner goes.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *window = owner->findChild<QDialog *>("progressWindow");
        return window && window->isVisible();
    }));
    owner.reset();

    work.release->release();
    backgroundWorkPool()->waitForDone();
    handlePostedEvents(); // the work's end was posted before waitForDone returned
    EXPECT_FALSE(finished);
}

TEST(BackgroundWorkTest, QuickWorkShowsNoWindowAndWorkWithoutResultCompletes)
{
    QWidget owner;
    owner.show();
    bool finished = false;
    runInBackground(
        &owner, QString(), [](const WorkProgress &) {}, [&] { finished = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }));
    EXPECT_EQ(owner.findChild<QDialog *>("progressWindow"), nullptr);
}
