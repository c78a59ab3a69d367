#pragma once

#include "core/exchange/exchange_progress.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QString>

#include <optional>

namespace quillbox {

struct ImportReport
{
    QString folderName; // the resolved name B
    QString folderPath; // the folder the archive was unpacked into
    QString message;    // "Imported template into \"B\"." or "Imported draft docket into \"B\"."
};

// Where an archive would be unpacked, found with all the checks of an import and without
// writing anything, so the program can ask before it merges into an existing folder.
struct ImportDestination
{
    QString folderName;
    QString folderPath;
};

// Unpacks the template archive at `zipPath` into templates/B, merging into an existing folder.
// B is `intoFolder` when given (a name from `templateImportDestination`), else the name the
// archive resolves to. A built-in template is never merged into: an archive named like one goes
// to the next free name, "zInvoice 2", "zInvoice 3" and so on.
// The archive is untrusted: its size, entry count, declared sizes and every entry's path are
// checked before anything is written, and each entry is held to its declared size and CRC while
// it streams. Everything is unpacked into a staging folder beside the destination first and then
// moved into place, the definition last; a failed import leaves the destination as it was. The
// error is the user's message: "ZIP file not found: " + zipPath, "ZIP file is too large to
// import.", "ZIP failed safety checks." (followed by the file's name when a definition at the top
// is over its size limit), "ZIP contains invalid paths. Import blocked." or "Error importing
// template.". No UI and no shared state: safe to run on a worker thread.
Result<ImportReport> importTemplateFromZip(const StorageLayout &layout, const QString &zipPath,
                                           const ExchangeProgress &progress = {},
                                           const std::optional<QString> &intoFolder = {});
Result<ImportDestination> templateImportDestination(const StorageLayout &layout,
                                                    const QString &zipPath);

// The same for a draft archive, into inuseforms/B, with two messages of its own:
// "ZIP not found: " + zipPath and "Import failed." for any other failure.
Result<ImportReport> importDraftDocketFromZip(const StorageLayout &layout, const QString &zipPath,
                                              const ExchangeProgress &progress = {},
                                              const std::optional<QString> &intoFolder = {});
Result<ImportDestination> draftImportDestination(const StorageLayout &layout,
                                                 const QString &zipPath);

} // namespace quillbox
