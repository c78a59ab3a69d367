#pragma once

#include "core/result.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quillbox {

// A hidden folder beside the destination of an import, on the same file system, that the
// archive is unpacked into first. Lists never show it: it holds no definition directly. It is
// removed when dropped; one left behind by a crash is removed by a later import.
class ImportStaging
{
public:
    // Creates the staging folder inside `parent` (which must exist) after removing stale ones.
    static Result<ImportStaging> create(const QString &parent);

    // Where the entries are unpacked, as they will lie in the destination.
    QString unpackedRoot() const { return m_dir->path() + QStringLiteral("/new"); }

    // Moves the unpacked tree into `destination`. A new destination appears in one rename, whole.
    // Into an existing one the files move one by one, each replacing its namesake in one step,
    // the definitions (".json" files at the top) last, so the folder is never listed with a new
    // definition and missing files. When a move fails, everything moved so far is put back and
    // the destination is left as it was.
    Result<void> moveInto(const QString &destination) const;

private:
    explicit ImportStaging(std::unique_ptr<QTemporaryDir> dir)
        : m_dir(std::move(dir))
    {}
    QString replacedRoot() const { return m_dir->path() + QStringLiteral("/old"); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// True when no folder from `destination` down to `path` (both included) is a link, so writing
// `path` stays inside the destination even where folders exist already.
bool staysInside(const QString &destination, const QString &path);

// The prefix of staging folder names, so stale ones can be told from templates and drafts.
inline constexpr char importStagingPrefix[] = ".quillbox-import-";

} // namespace quillbox
