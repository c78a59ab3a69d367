#include "import_staging.h"

#include "core/storage/template_listing.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <vector>

namespace quillbox {
namespace {

namespace fs = std::filesystem;

// Older than this, a staging folder belongs to no running import.
constexpr qint64 staleAfterSeconds = 24 * 60 * 60;

fs::path nativePath(const QString &path)
{
    return fs::path(path.toStdU16String());
}

// Renames `from` to `to`, replacing a file there in one step.
Result<void> replaceByRename(const QString &from, const QString &to)
{
    std::error_code error;
    fs::rename(nativePath(from), nativePath(to), error);
    if (error)
        return fail(QStringLiteral("cannot move %1 to %2: %3")
                        .arg(from, to, QString::fromLocal8Bit(error.message())));
    return {};
}

// Keeps the file at `path` under `backup` while it stays in place: a hard link where the file
// system has them, else a copy.
Result<void> keepCopy(const QString &path, const QString &backup)
{
    if (!QDir().mkpath(QFileInfo(backup).path()))
        return fail(QStringLiteral("cannot create folder ") + QFileInfo(backup).path());
    std::error_code error;
    fs::create_hard_link(nativePath(path), nativePath(backup), error);
    if (!error || QFile::copy(path, backup))
        return {};
    return fail(QStringLiteral("cannot keep a copy of ") + path);
}

bool isLinkOrJunction(const QFileInfo &info)
{
    return info.isSymbolicLink() || info.isJunction();
}

// What one merge did, so that it can be undone.
struct MergeLog
{
    struct Placed
    {
        QString target;
        QString backup; // empty: the target was new
    };
    std::vector<Placed> placed;
    QStringList createdFolders;

    void undo() const
    {
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
            if (it->backup.isEmpty())
                QFile::remove(it->target);
            else
                (void)replaceByRename(it->backup, it->target);
        }
        for (auto it = createdFolders.crbegin(); it != createdFolders.crend(); ++it)
            QDir().rmdir(*it);
    }
};

Result<void> ensureFolderLogged(const QString &path, MergeLog &log)
{
    if (QFileInfo(path).isDir())
        return {};
    if (!QFileInfo::exists(QFileInfo(path).path()))
        QB_TRY(ensureFolderLogged(QFileInfo(path).path(), log));
    if (!QDir().mkdir(path))
        return fail(QStringLiteral("cannot create folder ") + path);
    log.createdFolders.append(path);
    return {};
}

} // namespace

bool staysInside(const QString &destination, const QString &path)
{
    QString walked = destination;
    const QStringList parts =
        path.mid(destination.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = -1; i < parts.size(); ++i) {
        if (i >= 0)
            walked += QLatin1Char('/') + parts[i];
        const QFileInfo info(walked);
        if (isLinkOrJunction(info))
            return false;
        if (!info.exists())
            return true;
    }
    return true;
}

Result<ImportStaging> ImportStaging::create(const QString &parent)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList stale =
        QDir(parent).entryInfoList({QString::fromLatin1(importStagingPrefix) + QLatin1Char('*')},
                                   QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : stale) {
        if (!isLinkOrJunction(folder) && folder.lastModified().secsTo(now) > staleAfterSeconds)
            QDir(folder.filePath()).removeRecursively();
    }

    auto dir = std::make_unique<QTemporaryDir>(parent + QLatin1Char('/') +
                                               QString::fromLatin1(importStagingPrefix) +
                                               QStringLiteral("XXXXXX"));
    if (!dir->isValid())
        return fail(QStringLiteral("cannot create a staging folder in %1: %2")
                        .arg(parent, dir->errorString()));
    ImportStaging staging(std::move(dir));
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
        return replaceByRename(unpacked, destination);
    }
    if (!QFileInfo(destination).isDir() || isLinkOrJunction(QFileInfo(destination)))
        return fail(destination + QStringLiteral(" is not a folder"));

    // Folders first (also empty ones), then files, the definitions at the top last.
    QStringList folders;
    QStringList files;
    QStringList definitions;
    QDirIterator it(unpacked, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = info.filePath().mid(unpacked.size());
        if (info.isDir())
            folders.append(relative);
        else if (info.path() == unpacked &&
                 lowerCaseExtension(info.fileName()) == QLatin1String(".json"))
            definitions.append(relative);
        else
            files.append(relative);
    }
    folders.sort();

    MergeLog log;
    const auto undoOnFailure = [&log](const Result<void> &step) {
        if (!step)
            log.undo();
        return step;
    };
    for (const QString &relative : folders) {
        const QString target = destination + relative;
        if (!staysInside(destination, target))
            return undoOnFailure(fail(target + QStringLiteral(" lies behind a link")));
        QB_TRY(undoOnFailure(ensureFolderLogged(target, log)));
    }
    for (const QString &relative : files + definitions) {
        const QString target = destination + relative;
        if (!staysInside(destination, target))
            return undoOnFailure(fail(target + QStringLiteral(" lies behind a link")));
        QString backup;
        if (QFileInfo::exists(target)) {
            backup = replacedRoot() + relative;
            QB_TRY(undoOnFailure(keepCopy(target, backup)));
        }
        QB_TRY(undoOnFailure(replaceByRename(unpacked + relative, target)));
        log.placed.push_back({target, backup});
    }
    return {};
}

} // namespace quillbox
