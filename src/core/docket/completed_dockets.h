#pragma once

#include "core/result.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace quillbox {

enum class CompletedSort { newestFirst, oldestFirst, aToZ, zToA };

// One submitted docket image in the completed-dockets folder.
struct CompletedItem
{
    QString path;
    QString name; // file name with its extension, e.g. "Job 7.png"
    QDateTime modified;
};

// The ".png" files (any letter case) directly in the folder; sub-folders are ignored. Stores
// cut off by a crash (see storeCompletedDocket) are finished first.
Result<std::vector<CompletedItem>> listCompletedDockets(const QString &folder);
void sortCompletedDockets(std::vector<CompletedItem> &items, CompletedSort order);
// Where the PDF of the docket stored as FOLDER/NAME.png is kept when the user asks for one:
// FOLDER/pdf/NAME.pdf. The list above never shows that folder.
QString completedPdfPath(const QString &pngPath);

// Local time as yyyy-MM-dd HH:mm:ss.zzz.
QString formatSavedTime(const QDateTime &time);

// The path a completed docket is renamed to from the typed text: its folder part and last
// extension dropped, ".png" added. Nothing when no name is left or it names the same file
// (on Windows without regard to letter case).
std::optional<QString> completedRenameTarget(const QString &currentPath, const QString &typed);
// Replaces an existing target in one step; when the rename fails the target stays as it was.
// The docket's PDF (completedPdfPath) follows it; a PDF left at the target belonged to the
// replaced docket and goes.
Result<void> renameCompletedDocket(const QString &from, const QString &to);
// Removes the docket's image, then its PDF when there is one.
Result<void> deleteCompletedDocket(const QString &path);

} // namespace quillbox
