/*
 * Runs the export and import of templates and draft dockets as zip archives. An export takes a
 * plan made by the caller, asks for a save path that starts in the remembered folder, then writes
 * the archive in the background. An import asks for a file, works out where it would go, asks
 * before overwriting an existing folder, then imports in the background. Both remember the chosen
 * folder and report the outcome as a snack bar only while the page is visible.
 */
#include "exchange_actions.h"

#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "ui/shell/app_context.h"
#include "ui/shell/background_work.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QFileInfo>
#include <QPointer>

namespace quillbox {
namespace {

const QStringList zipFilters{QStringLiteral("ZIP archives (*.zip)")};
const QString lastFolderKey = QStringLiteral("exchange_last_folder");

// Where the file dialogs start: the folder an archive was last saved to or opened from, while it
// exists, else the documents folder (never the program's working folder).
QString startFolder(AppContext &context)
{
    const std::optional<QString> last = context.platform->preferences().string(lastFolderKey);
    if (last && !last->isEmpty() && QFileInfo(*last).isDir())
        return *last;
    // The fallback is the parent folder of the quillbox storage directory.
    return QFileInfo(context.storage.quillboxDir).path();
}

void rememberFolderOf(AppContext &context, const QString &chosenPath)
{
    // Only a convenience: a store that cannot be written changes nothing else.
    (void)context.platform->preferences().setString(lastFolderKey,
                                                    QFileInfo(chosenPath).absolutePath());
}

void report(QWidget *page, const QString &message)
{
    // A hidden page gets no message; the outcome is simply dropped.
    if (page->isVisible())
        SnackBar::show(page, message);
}

void exportPlanned(AppContext &context, QWidget *page, const Result<ExportPlan> &plan,
                   const QString &name, const QString &dialogTitle)
{
    // The guard notices a page that was destroyed while the modal save dialog was open.
    QPointer<QWidget> guard(page);
    if (!plan) {
        report(page, plan.error());
        return;
    }
    const std::optional<QString> chosen = context.platform->saveFile(
        page, dialogTitle, startFolder(context) + QLatin1Char('/') + name + QStringLiteral(".zip"),
        zipFilters);
    // A name that zipSavePath does not accept ends the export just as Cancel in the dialog does.
    const std::optional<QString> zipPath = chosen ? zipSavePath(*chosen) : std::nullopt;
    if (!zipPath || !guard)
        return;
    // The folder is remembered only once a path is accepted and the page still exists.
    rememberFolderOf(context, *zipPath);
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
    // Reads only the archive's directory and gives the folder path and name the import would use.
    Result<ImportDestination> (*destination)(const StorageLayout &, const QString &);
    Result<ImportReport> (*import)(const StorageLayout &, const QString &, const ExchangeProgress &,
                                   const std::optional<QString> &);
    QString overwriteLabel;
};

void importChosen(AppContext &context, QWidget *page, const ImportKind &kind)
{
    QPointer<QWidget> guard(page);
    const std::optional<QString> zipPath =
        context.platform->openFile(page, QString(), zipFilters, startFolder(context));
    // An empty path is treated like Cancel.
    if (!zipPath || zipPath->isEmpty() || !guard)
        return;
    rememberFolderOf(context, *zipPath);
    // Only the archive's directory is read here; a refused archive is reported before any
    // question, and Cancel imports nothing.
    const Result<ImportDestination> destination = kind.destination(context.storage, *zipPath);
    if (!destination) {
        report(page, destination.error());
        return;
    }
    // Cancel in the overwrite question, or a page destroyed while it was open, stops the import
    // before any work starts.
    if (!confirmOverwriteDirectoryIfExists(page, destination->folderPath, kind.overwriteLabel) ||
        !guard)
        return;
    runInBackground(
        page, QString(),
        [import = kind.import, storage = context.storage, zipPath = *zipPath,
         folder = destination->folderName](const WorkProgress &progress) {
            // The confirmed folder name is passed on, so the import writes into the folder the
            // question was about.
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
    // The label names the kind of item in the overwrite question.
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
