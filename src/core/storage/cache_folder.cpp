/*
 * Removes files from a flat cache folder and writes copies there for other programs. removeFilesIn
 * lists only the folder's own files, skips links, asks the predicate about each one, and counts
 * the removals that succeed. pruneCacheFolder keeps the names in a set, and writeHandOverCopy
 * clears stale copies before it writes the new one.
 */
#include "cache_folder.h"

#include "core/storage/atomic_file.h"
#include "core/storage/link_free_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillbox {
namespace {

template<typename Drop>
int removeFilesIn(const QString &folder, Drop drop)
{
    int removed = 0;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (isLinkOrJunction(file) || !drop(file))
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace

int pruneCacheFolder(const QString &folder, const QSet<QString> &keep)
{
    return removeFilesIn(
        folder, [&keep](const QFileInfo &file) { return !keep.contains(file.fileName()); });
}

Result<QString> writeHandOverCopy(const QString &folder, const QString &fileName,
                                  const QByteArray &bytes, const QDateTime &staleBefore)
{
    // A name with a separator, or a dot name, could reach outside the folder, so only a single
    // entry name passes.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')) || fileName == QStringLiteral(".") ||
        fileName == QStringLiteral(".."))
        return fail(QStringLiteral("'%1' is not a file name").arg(fileName));
    removeFilesIn(folder, [&](const QFileInfo &file) {
        // A stale copy with the same name is left for the atomic write to replace.
        return file.lastModified() < staleBefore && file.fileName() != fileName;
    });
    const QString path = QDir(folder).filePath(fileName);
    if (!staysInside(folder, path))
        return fail(QStringLiteral("'%1' is not a plain folder").arg(folder));
    if (Result<void> written = writeFileInNewFolder(path, bytes); !written)
        return fail(written.error());
    return path;
}

} // namespace quillbox
