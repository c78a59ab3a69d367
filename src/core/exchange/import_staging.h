#pragma once

#include "core/result.h"
#include "core/storage/link_free_path.h"
#include "core/storage/merge_journal.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QLockFile;

namespace quillbox {

// A hidden folder beside the destination of an import, on the same file system, that the
// archive is unpacked into first. Lists never show it: it holds no definition directly. It is
// removed when dropped. It carries a marker (so only folders an import made are ever swept) and
// a lock held while the import runs; one left behind by a crash is finished or removed by the
// next import or template listing (see finishInterruptedImports).
class ImportStaging
{
public:
    // Creates the staging folder inside `parent` (which must exist) after finishing the imports
    // that were cut off there.
    static Result<ImportStaging> create(const QString &parent);
    ImportStaging(ImportStaging &&) = default;
    ImportStaging &operator=(ImportStaging &&) = default;
    ~ImportStaging();

    // Where the entries are unpacked, as they will lie in the destination.
    QString unpackedRoot() const;

    // Moves the unpacked tree into `destination`. A new destination appears in one rename, whole.
    // Into an existing one the merge is written down first (see MergePlan), then the files move
    // one by one, each replacing its namesake in one step, the definitions (".json" files at the
    // top) last, so the folder is never listed with a new definition and missing files. When a
    // move fails, everything moved so far is put back and the destination is left as it was;
    // when the process dies half-way, the next import or listing finishes the merge.
    Result<void> moveInto(const QString &destination) const;

private:
    ImportStaging(std::unique_ptr<QTemporaryDir> dir, std::unique_ptr<QLockFile> lock);
    QString path() const { return m_dir->path(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QLockFile> m_lock; // released before the folder goes
};

} // namespace quillbox
