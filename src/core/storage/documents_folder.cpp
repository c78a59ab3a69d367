/*
 * Points the program at another documents folder by moving, copying or adopting the "quillbox"
 * tree there. transferDocuments checks the new folder, copies the current tree with copyTree into
 * a hidden staging folder beside the target, and renames it into place. It then records which
 * stored pictures arrived and removes the old tree on a move. In every case it ends with
 * initAppDirectories on the new folder. copyTree recurses, skips links and files of running
 * programs, and stops at the first failed copy.
 */
#include "documents_folder.h"

#include "core/storage/atomic_file.h"
#include "core/storage/link_free_path.h"
#include "core/storage/stored_pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUuid>

namespace quillbox {
namespace {

const QString treeName = QStringLiteral("quillbox");

// Files of a running program, not documents: they would only hold a lock that is not there.
bool belongsToARunningProgram(const QFileInfo &entry)
{
    return entry.fileName().endsWith(QStringLiteral(".lock")) ||
           entry.fileName() == QStringLiteral(".quillbox-claims");
}

Result<void> copyTree(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return fail(QStringLiteral("Cannot create folder ") + target);
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (isLinkOrJunction(entry) || belongsToARunningProgram(entry))
            continue;
        const QString to = target + QLatin1Char('/') + entry.fileName();
        // Entries that are neither folders nor regular files are skipped.
        if (entry.isDir()) {
            if (Result<void> copied = copyTree(entry.absoluteFilePath(), to); !copied)
                return copied;
        } else if (entry.isFile()) {
            if (Result<void> copied = copyFileAtomically(entry.absoluteFilePath(), to); !copied)
                return copied;
        }
    }
    return {};
}

bool isWithin(const QString &inner, const QString &outer)
{
    // Both paths are cleaned and made absolute, and '/' is added to the outer one, so
    // "/d/quillbox2" does not count as inside "/d/quillbox" while "/d/quillbox/x" does.
    const QString a = QDir::cleanPath(QFileInfo(inner).absoluteFilePath());
    const QString b = QDir::cleanPath(QFileInfo(outer).absoluteFilePath());
    return a == b || a.startsWith(b + QLatin1Char('/'));
}

} // namespace

bool holdsDocuments(const QString &documentsDir)
{
    return QFileInfo(documentsDir + QLatin1Char('/') + treeName).isDir();
}

Result<TransferredDocuments> transferDocuments(const StorageLayout &from,
                                               const QString &documentsDir, DocumentsTransfer how)
{
    const QFileInfo folder(documentsDir);
    if (documentsDir.isEmpty() || !folder.isDir())
        return fail(QStringLiteral("The folder %1 cannot be found.").arg(documentsDir));
    const QString target = QDir(folder.absoluteFilePath()).filePath(treeName);
    bool oldTreeLeft = false;
    // useExisting skips all copying and only completes the tree found there.
    if (how != DocumentsTransfer::useExisting) {
        if (QFileInfo::exists(target))
            return fail(QStringLiteral("%1 holds Quillbox documents already.").arg(documentsDir));
        if (isWithin(target, from.quillboxDir) || isWithin(from.quillboxDir, target))
            return fail(QStringLiteral("The new folder cannot lie inside the old one, nor the "
                                       "old one inside the new one."));
        // Made beside its place under a name no list shows, then renamed into place whole.
        const QString staging = QDir(folder.absoluteFilePath())
                                    .filePath(QStringLiteral(".quillbox-moving-") +
                                              QUuid::createUuid().toString(QUuid::WithoutBraces));
        // On failure the partial copy is removed, so the new folder is left as it was.
        if (Result<void> copied = copyTree(from.quillboxDir, staging); !copied) {
            QDir(staging).removeRecursively();
            return fail(copied.error());
        }
        if (!QDir().rename(staging, target)) {
            QDir(staging).removeRecursively();
            return fail(QStringLiteral("Cannot create folder ") + target);
        }
        // The loose pictures this computer stored are still its own where they went, so the
        // clean-up there may remove them once unused, as it could here.
        const QString movedTemplates =
            StorageLayout::forDocumentsDir(folder.absoluteFilePath()).formTemplatesDir;
        // These are the names recorded as stored pictures in the old templates folder; only those
        // present as files in the moved templates are noted there.
        const QSet<QString> stored = storedPictures(from.formTemplatesDir);
        QSet<QString> arrived;
        for (const QString &name : stored) {
            if (QFileInfo(movedTemplates + QLatin1Char('/') + name).isFile())
                arrived.insert(name);
        }
        if (!arrived.isEmpty())
            (void)noteStoredPictures(movedTemplates, arrived);
        // The copy is whole: what a failed removal leaves of the old tree is a second copy.
        if (how == DocumentsTransfer::move) {
            // removeRecursively reports false when anything stayed behind; the transfer still
            // succeeds and returns that flag.
            oldTreeLeft = !QDir(from.quillboxDir).removeRecursively();
            forgetStoredPictures(from.formTemplatesDir, stored);
        }
    }
    // This runs for every choice, so the tree at the new place is completed even when it was only
    // adopted.
    Result<StorageLayout> layout = initAppDirectories(folder.absoluteFilePath());
    if (!layout)
        return fail(layout.error());
    return TransferredDocuments{std::move(*layout), oldTreeLeft};
}

} // namespace quillbox
