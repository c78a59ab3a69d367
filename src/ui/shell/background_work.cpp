#include "background_work.h"

#include "ui/shell/palette.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace quillbox {

QThreadPool *backgroundWorkPool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(qApp);
        pool->setObjectName(QStringLiteral("backgroundWorkPool"));
    }
    return pool;
}

namespace detail {
namespace {

// Quick work never flashes a window.
constexpr int showAfterMs = 400;
constexpr int refreshMs = 50;
constexpr int barSteps = 1000;

} // namespace

QPointer<QDialog> progressWindowFor(QWidget *owner, const QString &label,
                                    std::shared_ptr<const WorkCounters> counters)
{
    auto *window = new QDialog(owner);
    window->setObjectName(QStringLiteral("progressWindow"));
    window->setWindowModality(Qt::WindowModal);
    window->setWindowTitle(label.isEmpty() ? QApplication::applicationDisplayName() : label);
    window->setMinimumWidth(metrics::dialogNarrowMinWidth);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(metrics::progressDialogMargins);
    layout->setSpacing(metrics::spacingLarge);
    if (!label.isEmpty()) {
        auto *text = new QLabel(label, window);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    auto *bar = new QProgressBar(window);
    bar->setObjectName(QStringLiteral("progressBar"));
    // Busy until the work says how much there is.
    bar->setRange(0, 0);
    layout->addWidget(bar);

    // The bar is set, never the dialog's own value: nothing here processes events.
    auto *ticker = new QTimer(window);
    QObject::connect(ticker, &QTimer::timeout, bar, [bar, counters] {
        const qint64 total = counters->total.load();
        if (total <= 0)
            return;
        bar->setRange(0, barSteps);
        bar->setValue(int(barSteps * std::min(counters->done.load(), total) / total));
    });
    ticker->start(refreshMs);
    QTimer::singleShot(showAfterMs, window, [window] { window->show(); });
    return window;
}

void closeProgressWindow(const QPointer<QDialog> &window)
{
    if (!window)
        return;
    // At once: a pending show must not bring it back.
    delete window.data();
}

} // namespace detail
} // namespace quillbox
