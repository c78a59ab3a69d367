#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quillbox {

// A merge of unpacked files into an existing folder, written down before its first rename so
// that a merge cut off by a crash can be finished (or undone) by whoever comes next: the
// folder is then wholly as before or wholly as the merge left it, never a mix.
//
// The staging folder that carries a merge holds:
//   new/         the files still to be put in place, as they will lie in the destination
//   old/         the files they replace, kept (as hard links, or copies) until the end
//   journal      this plan and which way it runs
//   marker       proof that the folder is a staging folder and not a template named like one
//   lock         held by the running import; a stale one means the import was cut off
struct MergePlan
{
    struct File
    {
        QString relative; // "/sub/name.png": below the destination and below new/
        bool hadOld = false;
    };
    struct Folder
    {
        QString relative;
        bool existed = false;
    };

    QString destinationName; // one folder name, inside the staging folder's parent
    std::vector<Folder> folders;
    std::vector<File> files; // in the order they are put in place: the definitions last
};

enum class MergeDirection { forward, back };

// Writes the journal into `stagingDir` (atomically).
Result<void> writeMergeJournal(const QString &stagingDir, const MergePlan &plan,
                               MergeDirection direction);

// Puts every file still in new/ into place, keeping the file it replaces under old/ first.
// Safe to run again after any interruption; stops at the first failure.
Result<void> runMergeForward(const QString &stagingDir, const QString &destination,
                             const MergePlan &plan);
// Puts the kept files back and removes the files and folders the merge added. Safe to run
// again after any interruption; best effort.
void runMergeBack(const QString &stagingDir, const QString &destination, const MergePlan &plan);

// The staging folder's own files, relative to it.
inline constexpr char stagingUnpackedFolder[] = "new";
inline constexpr char stagingReplacedFolder[] = "old";
inline constexpr char stagingJournalFile[] = "journal";
inline constexpr char stagingMarkerFile[] = "marker";
inline constexpr char stagingLockFile[] = "lock";

// The marker's text: a staging folder holds it, a template folder never does by accident.
QByteArray stagingMarkerText();

// The prefix of staging folder names, so they can be told from templates and drafts at a
// glance; only the marker proves one.
inline constexpr char importStagingPrefix[] = ".quillbox-import-";

// Finishes the merges that imports into `parent` left cut off (whose lock is stale) and
// removes their staging folders, as well as those of imports cut off before they merged.
// Only folders that carry the marker and hold no definition directly are touched; a folder a
// running import holds is left alone. Best effort.
void finishInterruptedImports(const QString &parent);

} // namespace quillbox
