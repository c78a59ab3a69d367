/*
 * Keeps one claim per designer in the claims folder: a lock file "claim-ID.lock" held by the
 * owning process and a list file "claim-ID.list" of picture names. hold takes the lock on the
 * first loose picture and rewrites the list after each addition. The destructor removes the list
 * before unlocking. claimedPictures works from the other side: it removes any claim whose lock it
 * can take, because that owner is gone, and merges the lists of held locks into one set.
 */
#include "picture_claims.h"

#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/regular_file.h"
#include "core/storage/replica_names.h"
#include "core/storage/stored_pictures.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

namespace quillbox {
namespace {

constexpr char lockSuffix[] = ".lock";
constexpr char listSuffix[] = ".list";
constexpr char idPrefix[] = "claim-";
// A designer picks a few pictures; a list beyond this is not ours and holds nothing.
constexpr qint64 maxListBytes = 256 * 1024;

QString claimsFolder(const QString &formTemplatesDir)
{
    return formTemplatesDir + QLatin1Char('/') + QLatin1String(pictureClaimsFolderName);
}

bool samePath(const QString &a, const QString &b)
{
    // Paths are made absolute and cleaned, so "forms/./x" and "forms/x" match; symbolic links are
    // not resolved.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The claim a file of the claims folder belongs to: "claim-ID" from "claim-ID.lock" or
// "claim-ID.list"; empty for anything else.
QString claimIdOf(const QString &fileName)
{
    // "claim-42.list" gives "claim-42"; "notes.list" or "claim-42.tmp" give an empty id, which the
    // caller ignores.
    if (!fileName.startsWith(QLatin1String(idPrefix)))
        return {};
    for (const char *suffix : {lockSuffix, listSuffix}) {
        if (fileName.endsWith(QLatin1String(suffix)))
            return fileName.chopped(qsizetype(qstrlen(suffix)));
    }
    return {};
}

} // namespace

bool isPictureClaimsFolderName(const QString &name)
{
    return name.compare(QLatin1String(pictureClaimsFolderName), Qt::CaseInsensitive) == 0;
}

PictureClaim::PictureClaim(const QString &formTemplatesDir)
    : m_templatesDir(formTemplatesDir)
    , m_id(QLatin1String(idPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces))
{}

PictureClaim::~PictureClaim()
{
    if (!m_lock)
        return;
    QFile::remove(claimsFolder(m_templatesDir) + QLatin1Char('/') + m_id +
                  QLatin1String(listSuffix));
    m_lock->unlock(); // removes the lock file
}

Result<void> PictureClaim::hold(const QString &folder, const QString &fileName)
{
    // A picture outside the templates folder, or one already held, returns success without
    // touching any file.
    if (!samePath(folder, m_templatesDir) || m_pictures.contains(fileName))
        return {};
    QB_TRY(validateFolderName(fileName));
    const QString claims = claimsFolder(m_templatesDir);
    // The lock is created lazily, so a claim that never holds a picture leaves no files;
    // tryLock(0) fails at once rather than waiting.
    if (!m_lock) {
        if (!QDir().mkpath(claims))
            return fail(QStringLiteral("Cannot create folder %1").arg(claims));
        auto lock = std::make_unique<QLockFile>(claims + QLatin1Char('/') + m_id +
                                                QLatin1String(lockSuffix));
        if (!lock->tryLock(0))
            return fail(QStringLiteral("Cannot write %1").arg(lock->fileName()));
        m_lock = std::move(lock);
    }
    m_pictures.append(fileName);
    // On a failed write the name is taken back out, so the list in memory keeps matching the list
    // on disk.
    if (Result<void> written = writeList(); !written) {
        m_pictures.removeLast();
        return written;
    }
    return {};
}

Result<void> PictureClaim::holdNew(const QString &folder, const QString &fileName)
{
    QB_TRY(hold(folder, fileName));
    // Pictures in a template's own folder are neither claimed nor noted.
    if (!samePath(folder, m_templatesDir))
        return {};
    // Without the note the picture only outlives its use: never a reason to refuse it.
    if (const Result<void> noted = noteStoredPicture(m_templatesDir, fileName); !noted)
        qDebug().noquote() << "Stored picture not noted:" << noted.error();
    return {};
}

void PictureClaim::releaseAll()
{
    // Nothing is written when no picture is held, and this also covers a claim whose lock was
    // never taken.
    if (m_pictures.isEmpty())
        return;
    m_pictures.clear();
    if (const Result<void> written = writeList(); !written)
        qDebug().noquote() << "Picture claim not updated:" << written.error();
}

Result<void> PictureClaim::writeList() const
{
    // One name per line in UTF-8; an empty list is written as an empty file.
    return writeFileAtomically(claimsFolder(m_templatesDir) + QLatin1Char('/') + m_id +
                                   QLatin1String(listSuffix),
                               m_pictures.join(QLatin1Char('\n')).toUtf8());
}

QSet<QString> claimedPictures(const QString &formTemplatesDir, const QString &exceptId)
{
    QSet<QString> claimed;
    const QString claims = claimsFolder(formTemplatesDir);
    const QFileInfo folder(claims);
    // A missing claims folder, or one that is a symbolic link, yields no claimed pictures.
    if (!folder.isDir() || folder.isSymLink())
        return claimed;
    QSet<QString> ids;
    // A lock and a list of the same claim give one id, so each claim is probed once; exceptId is
    // skipped, so the caller's own claim is neither probed nor read.
    for (const QString &name : QDir(claims).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isReplicaArtifact(name))
            continue;
        if (const QString id = claimIdOf(name); !id.isEmpty() && id != exceptId)
            ids.insert(id);
    }
    for (const QString &id : std::as_const(ids)) {
        const QString list = claims + QLatin1Char('/') + id + QLatin1String(listSuffix);
        QLockFile lock(claims + QLatin1Char('/') + id + QLatin1String(lockSuffix));
        // Only a running owner counts, however old its claim: a design may take all day.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            // The designer's process is gone: its claim expires.
            QFile::remove(list);
            // Unlocking removes the lock file just taken, so the ended claim leaves nothing
            // behind.
            lock.unlock();
            continue;
        }
        // Held, or not ours to take: either way the pictures stay.
        if (isRegularFile(list)) {
            for (const QString &picture : readPictureNameList(list, maxListBytes))
                claimed.insert(picture);
        }
    }
    return claimed;
}

} // namespace quillbox
