#include "import_staging.h"

#include "core/storage/replica_names.h"
#include "core/storage/template_listing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <filesystem>
#include <system_error>

namespace quillbox {
namespace {

namespace fs = std::filesystem;

QString inside(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}

Result<void> renameWhole(const QString &from, const QString &to)
{
    std::error_code error;
    fs::rename(fs::path(from.toStdU16String()), fs::path(to.toStdU16String()), error);
    if (error)
        return fail(QStringLiteral("cannot move %1 to %2: %3")
                        .arg(from, to, QString::fromLocal8Bit(error.message())));
    return {};
}

} // namespace

ImportStaging::ImportStaging(std::unique_ptr<QTemporaryDir> dir, std::unique_ptr<QLockFile> lock)
    : m_dir(std::move(dir))
    , m_lock(std::move(lock))
{}

ImportStaging::~ImportStaging()
{
    if (!m_dir)
        return;
    // Emptied while still proven and locked, then made unproven before the unlock: a kill at any
    // point leaves a folder the next sweep finishes, or one that holds nothing but its lock.
    QFile::remove(inside(path(), stagingJournalFile));
    for (const char *folder : {stagingUnpackedFolder, stagingReplacedFolder})
        QDir(inside(path(), folder)).removeRecursively();
    QFile::remove(inside(path(), stagingMarkerFile));
    m_lock.reset();
}

QString ImportStaging::unpackedRoot() const
{
    return inside(path(), stagingUnpackedFolder);
}

Result<ImportStaging> ImportStaging::create(const QString &parent)
{
    finishInterruptedImports(parent);

    auto dir = std::make_unique<QTemporaryDir>(parent + QLatin1Char('/') +
                                               QString::fromLatin1(importStagingPrefix) +
                                               QStringLiteral("XXXXXX"));
    if (!dir->isValid())
        return fail(QStringLiteral("cannot create a staging folder in %1: %2")
                        .arg(parent, dir->errorString()));
    auto lock = std::make_unique<QLockFile>(inside(dir->path(), stagingLockFile));
    if (!lock->tryLock(0))
        return fail(QStringLiteral("cannot lock ") + lock->fileName());
    // The marker only once the lock is held: a proven folder without a live lock is stale.
    // Written in place: a marker cut off half-way proves nothing, and the folder then holds
    // nothing of the user's.
    QFile marker(inside(dir->path(), stagingMarkerFile));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        marker.write(stagingMarkerText()) != stagingMarkerText().size() || !marker.flush())
        return fail(QStringLiteral("cannot write ") + marker.fileName());
    marker.close();
    ImportStaging staging(std::move(dir), std::move(lock));
    if (!QDir().mkdir(staging.unpackedRoot()))
        return fail(QStringLiteral("cannot create folder ") + staging.unpackedRoot());
    return staging;
}

Result<void> ImportStaging::moveInto(const QString &destination) const
{
    const QString unpacked = unpackedRoot();
    if (!QFileInfo::exists(destination)) {
        if (isLinkOrJunction(QFileInfo(destination)))
            return fail(destination + QStringLiteral(" is a link"));
        return renameWhole(unpacked, destination);
    }
    if (!QFileInfo(destination).isDir() || isLinkOrJunction(QFileInfo(destination)))
        return fail(destination + QStringLiteral(" is not a folder"));

    // Folders first (also empty ones), then files, the definitions at the top last.
    MergePlan plan;
    plan.destinationName = QFileInfo(destination).fileName();
    QStringList folders;
    QStringList files;
    QStringList definitions;
    QDirIterator it(unpacked, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = info.filePath().mid(unpacked.size());
        // What a replicating tool left in the packed folder is not merged into ours.
        if (pathHasReplicaArtifact(info.isDir() ? relative + QLatin1Char('/') : relative))
            continue;
        if (info.isDir())
            folders.append(relative);
        else if (info.path() == unpacked &&
                 lowerCaseExtension(info.fileName()) == QLatin1String(".json"))
            definitions.append(relative);
        else
            files.append(relative);
    }
    folders.sort();
    for (const QString &relative : folders + files + definitions) {
        if (!staysInside(destination, destination + relative))
            return fail(destination + relative + QStringLiteral(" lies behind a link"));
    }
    for (const QString &relative : std::as_const(folders))
        plan.folders.push_back({relative, QFileInfo(destination + relative).isDir()});
    for (const QString &relative : files + definitions)
        plan.files.push_back({relative, QFileInfo::exists(destination + relative)});

    // Written down before the first rename: a merge cut off from here on is finished later.
    QB_TRY(writeMergeJournal(path(), plan, MergeDirection::forward));
    const Result<void> merged = runMergeForward(path(), destination, plan);
    if (!merged) {
        // Undone here, and by the next import if this process dies while undoing.
        if (!writeMergeJournal(path(), plan, MergeDirection::back))
            QFile::remove(inside(path(), stagingJournalFile)); // never finished forward later
        runMergeBack(path(), destination, plan);
        return merged;
    }
    return {};
}

} // namespace quillbox
