#include "exchange_commands.h"

#include "cli/cli_io.h"
#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "core/storage/storage_layout.h"

#include <QDir>

namespace quillbox::cli {
namespace {

StorageLayout layoutOf(const CliArgs &args)
{
    // Absolute, so that the messages name the full path as the application shows it.
    return StorageLayout::forDocumentsDir(QDir(args.option("--documents")).absolutePath());
}

// The user's message for the outcome: on standard output when it succeeded, else on standard
// error.
template<typename Report>
int report(const Result<Report> &result)
{
    if (!result) {
        writeErrLine(result.error());
        return 1;
    }
    writeOutLine(result->message);
    return 0;
}

using Export = Result<ExportReport> (*)(const StorageLayout &, const QString &, const QString &,
                                        const ExchangeProgress &);

int runExport(const CliArgs &args, Export exportFolder)
{
    const std::optional<QString> zipPath = zipSavePath(args.option("--out"));
    if (!zipPath)
        return reportError(QStringLiteral("--out is blank"));
    return report(exportFolder(layoutOf(args), args.positional.value(0), *zipPath, {}));
}

} // namespace

int runExportTemplate(const CliArgs &args)
{
    return runExport(args, exportTemplate);
}

int runImportTemplate(const CliArgs &args)
{
    return report(importTemplateFromZip(layoutOf(args), args.positional.value(0)));
}

int runExportDraft(const CliArgs &args)
{
    return runExport(args, exportDraftDocketSaveAs);
}

int runImportDraft(const CliArgs &args)
{
    return report(importDraftDocketFromZip(layoutOf(args), args.positional.value(0)));
}

} // namespace quillbox::cli
