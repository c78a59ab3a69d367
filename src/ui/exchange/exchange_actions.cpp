#include "exchange_actions.h"

#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "ui/shell/app_context.h"
#include "ui/shell/background_work.h"
#include "ui/shell/dialogs.h"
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

// The differences between a template and a draft import.
struct ImportKind
{
    Result<ImportDestination> (*destination)(const StorageLayout &, const QString &);
    Result<ImportReport> (*import)(const StorageLayout &, const QString &, const ExchangeProgress &,
                                   const std::optional<QString> &);
    QString overwriteLabel;
};

void importChosen(AppContext &context, QWidget *page, const ImportKind &kind)
{
    QPointer<QWidget> guard(page);
    const std::optional<QString> zipPath = context.platform->openFile(page, QString(), zipFilters);
    if (!zipPath || zipPath->isEmpty() || !guard)
        return;
    // Only the archive's directory is read here; a refused archive is reported before any
    // question, and Cancel imports nothing.
    const Result<ImportDestination> destination = kind.destination(context.storage, *zipPath);
    if (!destination) {
        report(page, destination.error());
        return;
    }
    if (!confirmOverwriteDirectoryIfExists(page, destination->folderPath, kind.overwriteLabel) ||
        !guard)
        return;
    runInBackground(
        page, QString(),
        [import = kind.import, storage = context.storage, zipPath = *zipPath,
         folder = destination->folderName](const WorkProgress &progress) {
            return import(storage, zipPath, progress, folder);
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
    importChosen(context, page,
                 {&templateImportDestination, &importTemplateFromZip, QStringLiteral("template")});
}

void importDraftDocketFromZipFile(AppContext &context, QWidget *page)
{
    importChosen(
        context, page,
        {&draftImportDestination, &importDraftDocketFromZip, QStringLiteral("draft docket")});
}

} // namespace quillbox
