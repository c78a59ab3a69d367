#include "exchange_actions.h"

#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "ui/shell/app_context.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QProgressDialog>
#include <QtConcurrent>

#include <atomic>

namespace quillbox {
namespace {

const QStringList zipFilters{QStringLiteral("ZIP archives (*.zip)")};

// Runs `work` on a worker thread while the interface stays responsive; a progress window
// appears when the work takes longer than a moment.
template<typename T>
T runWithProgress(QWidget *page, const QString &label,
                  std::function<T(const ExchangeProgress &)> work)
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    QFutureWatcher<T> watcher;
    QProgressDialog progress(label, QString(), 0, 1000, page);
    progress.setObjectName(QStringLiteral("exchangeProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setCancelButton(nullptr);
    progress.setValue(0);
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &progress, [&] {
        const qint64 all = total.load();
        if (all > 0)
            progress.setValue(int(1000 * std::min(done.load(), all) / all));
    });
    ticker.start(50);
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&work, &done, &total] {
        return work([&done, &total](qint64 doneBytes, qint64 totalBytes) {
            done = doneBytes;
            total = totalBytes;
        });
    }));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

void report(const QPointer<QWidget> &page, const QString &message)
{
    if (page && page->isVisible())
        SnackBar::show(page, message);
}

void exportPlanned(AppContext &context, QWidget *page, const Result<ExportPlan> &plan,
                   const QString &name, const QString &dialogTitle)
{
    QPointer<QWidget> guard(page);
    if (!plan) {
        report(guard, plan.error());
        return;
    }
    const std::optional<QString> chosen =
        context.platform->saveFile(page, dialogTitle, name + QStringLiteral(".zip"), zipFilters);
    const std::optional<QString> zipPath = chosen ? zipSavePath(*chosen) : std::nullopt;
    if (!zipPath || !guard)
        return;
    const ExportPlan entries = *plan;
    const Result<ExportReport> written = runWithProgress<Result<ExportReport>>(
        page, dialogTitle, [&](const ExchangeProgress &progress) {
            return writeExportArchive(entries, *zipPath, progress);
        });
    report(guard, written ? written->message : written.error());
}

void importChosen(AppContext &context, QWidget *page,
                  Result<ImportReport> (*import)(const StorageLayout &, const QString &,
                                                 const ExchangeProgress &))
{
    QPointer<QWidget> guard(page);
    const std::optional<QString> zipPath = context.platform->openFile(page, QString(), zipFilters);
    if (!zipPath || zipPath->isEmpty() || !guard)
        return;
    const StorageLayout storage = context.storage;
    const Result<ImportReport> imported = runWithProgress<Result<ImportReport>>(
        page, QString(),
        [&](const ExchangeProgress &progress) { return import(storage, *zipPath, progress); });
    report(guard, imported ? imported->message : imported.error());
}

} // namespace

void exportTemplateToZip(AppContext &context, QWidget *page, const QString &templateName)
{
    exportPlanned(context, page, planTemplateExport(context.storage, templateName), templateName,
                  QStringLiteral("Save template zip as…"));
}

void exportDraftDocketToZip(AppContext &context, QWidget *page, const QString &draftName)
{
    exportPlanned(context, page, planDraftExport(context.storage, draftName), draftName,
                  QStringLiteral("Save draft docket zip as…"));
}

void importTemplateFromZipFile(AppContext &context, QWidget *page)
{
    importChosen(context, page, &importTemplateFromZip);
}

void importDraftDocketFromZipFile(AppContext &context, QWidget *page)
{
    importChosen(context, page, &importDraftDocketFromZip);
}

} // namespace quillbox
