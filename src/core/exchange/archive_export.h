#pragma once

#include "core/exchange/exchange_progress.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quillbox {

// One file an export packs: its name in the archive ("/"-separated) and where it is read from.
struct ExportEntry
{
    QString name;
    QString sourcePath;
    qint64 size = 0;
};

// What an export will pack, worked out before the save dialog opens: first every regular file
// of the folder (links not followed; each folder's entries in name order, sub-folders where they
// sort), then the images its widgets use that live elsewhere, at the archive's root.
// Files whose names our own import would refuse (such as "shot 10:30.png", or a name whose
// bytes are not valid UTF-8) are not packed but listed in `leftOut`, by their path in the
// folder (a folder as "name/"; undecodable bytes shown as U+FFFD).
struct ExportPlan
{
    std::vector<ExportEntry> entries;
    QStringList leftOut;
};

struct ExportReport
{
    QString archivePath;
    // "Exported: " + archivePath, and when files were left out, a second line naming them all:
    // "Left out (names that cannot be imported): " + the names, separated by ", ".
    QString message;
    QStringList leftOut;
};

// Errors of the plans are the user's messages: "Template folder not found: " + folder (or
// "Draft folder not found: "), "Missing " + name + ".json in " + folder, "Export failed.", or
// "Export failed: " + the import limit the archive would break, naming the file.
Result<ExportPlan> planTemplateExport(const StorageLayout &layout, const QString &templateName);
// A draft's images are looked up in its folder, then its template's folder, then the templates
// folder.
Result<ExportPlan> planDraftExport(const StorageLayout &layout, const QString &draftName);

// Writes the archive to `zipPath` (deflate, mode 0644, the export moment as time stamp),
// replacing the file there only once the archive is complete. Nothing is written when the
// archive would break a limit of the import (see archiveLimitBreach; each definition at the root
// is also read within the reader's limits, and the ZIP file must stay within maxImportFileBytes):
// the error is then "Export failed: " + the limit. A full disk gives the disk-full message
// naming `zipPath`; any other failure "Export failed.".
// No UI and no shared state: safe to run on a worker thread.
Result<ExportReport> writeExportArchive(const ExportPlan &plan, const QString &zipPath,
                                        const ExchangeProgress &progress = {});

// The plan and the write in one step, for callers without a save dialog in between.
Result<ExportReport> exportTemplate(const StorageLayout &layout, const QString &templateName,
                                    const QString &zipPath, const ExchangeProgress &progress = {});
Result<ExportReport> exportDraftDocketSaveAs(const StorageLayout &layout, const QString &draftName,
                                             const QString &zipPath,
                                             const ExchangeProgress &progress = {});

// The path a save dialog's answer stands for: trimmed, with ".zip" appended unless it already
// ends so in any letter case. Nothing for a blank answer, which ends the export without a message.
std::optional<QString> zipSavePath(const QString &chosenPath);

} // namespace quillbox
