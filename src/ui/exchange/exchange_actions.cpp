#include "exchange_actions.h"

#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "ui/shell/app_context.h"
#include "ui/shell/background_work.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QPointer>

namespace quillbox {
namespace {

const QStringList zipFilters{QStringLiteral("ZIP archives (*.zip)")};

void report(QWidget *page, const QString &message)
{
    if (page->isVisible())
        SnackBar::show(page, message);
}

void exportPlanned(AppContext &context, QWidget *page, const Result<ExportPlan> &plan,
                   const QString &name, const QString &dialogTitle)
{
    QPointer<QWidget> guard(page);
    if (!plan) {
        report(page, plan.error());
        return;
    }
    const std::optional<QString> chosen =
        context.platform->saveFile(page, dialogTitle, name + QStringLiteral(".zip"), zipFilters);
    const std::optional<QString> zipPath = chosen ? zipSavePath(*chosen) : std::nullopt;
    if (!zipPath || !guard)
        return;
    runInBackground(
        page, dialogTitle,
        [entries = *plan, zipPath = *zipPath](const WorkProgress &progress) {
            return writeExportArchive(entries, zipPath, progress);
        },
        [page](const Result<ExportReport> &written) {
            report(page, written ? written->message : written.error());
        });
}

using Import = Result<ImportReport> (*)(const StorageLayout &, const QString &,
                                        const ExchangeProgress &);

void importChosen(AppContext &context, QWidget *page, Import import)
{
    QPointer<QWidget> guard(page);
    const std::optional<QString> zipPath = context.platform->openFile(page, QString(), zipFilters);
    if (!zipPath || zipPath->isEmpty() || !guard)
        return;
    runInBackground(
        page, QString(),
        [import, storage = context.storage, zipPath = *zipPath](const WorkProgress &progress) {
            return import(storage, zipPath, progress);
        },
        [page](const Result<ImportReport> &imported) {
            report(page, imported ? imported->message : imported.error());
        });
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
