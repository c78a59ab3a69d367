#pragma once

#include <QFutureWatcher>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtConcurrent>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QDialog;
class QThreadPool;

namespace quillbox {

// The threads background work runs on: a pool of its own, so long imports never hold up the
// threads Qt itself paints with. It lives as long as the application object.
QThreadPool *backgroundWorkPool();

// How far a piece of background work has come; called on the worker thread, as often as it
// likes (only the latest values are shown).
using WorkProgress = std::function<void(qint64 done, qint64 total)>;

namespace detail {

struct WorkCounters
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
};

// A window-modal progress window over `owner`'s window that appears only when the work takes
// longer than a moment and follows `counters`. It is the owner's child, so it goes with it.
QPointer<QDialog> progressWindowFor(QWidget *owner, const QString &label,
                                    std::shared_ptr<const WorkCounters> counters);
void closeProgressWindow(const QPointer<QDialog> &window);

} // namespace detail

// Runs `work(progress)` on a worker thread and hands its result to `onFinished` on the
// interface thread. There is no nested event loop: the call returns at once and the owner
// stays fully alive meanwhile (the user may go back, close the window, start more work).
// Everything on the interface side belongs to `owner`: when the owner is destroyed first, the
// work still runs to its end but its result is dropped and `onFinished` is never called. So
// `work` must own copies of everything it uses, and `onFinished` may use the owner freely.
template<typename Work, typename Done>
void runInBackground(QWidget *owner, const QString &label, Work work, Done onFinished)
{
    using T = std::invoke_result_t<Work &, const WorkProgress &>;
    auto counters = std::make_shared<detail::WorkCounters>();
    auto *watcher = new QFutureWatcher<T>(owner);
    const QPointer<QDialog> progress = detail::progressWindowFor(owner, label, counters);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                     [watcher, progress, onFinished = std::move(onFinished)]() mutable {
                         detail::closeProgressWindow(progress);
                         watcher->deleteLater();
                         if constexpr (std::is_void_v<T>)
                             onFinished();
                         else
                             onFinished(watcher->future().takeResult());
                     });
    watcher->setFuture(
        QtConcurrent::run(backgroundWorkPool(), [work = std::move(work), counters]() mutable {
            const WorkProgress progress = [counters](qint64 done, qint64 total) {
                counters->done = done;
                counters->total = total;
            };
            return work(progress);
        }));
}

} // namespace quillbox
