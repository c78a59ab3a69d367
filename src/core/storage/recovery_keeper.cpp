/*
 * Keeps a recovery copy of an editor's unsaved state. Each keeper owns a session, named by the
 * prefix and a fresh UUID, with a copy "SESSION.json" and a lock "SESSION.lock" held while the
 * keeper lives. changed() restarts a single-shot timer whose timeout writes a snapshot, but a
 * snapshot equal to the saved baseline removes the copy instead. A later start calls
 * pendingRecoveryFiles, which offers only the copies whose lock nobody holds.
 */
#include "recovery_keeper.h"

#include "core/storage/atomic_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace quillbox {
namespace {

constexpr char copySuffix[] = ".json";
constexpr char lockSuffix[] = ".lock";

// The session a file belongs to: "PREFIX-ID.json", "PREFIX-ID.lock" or a temporary file
// "PREFIX-ID.json.XXXXXX" left by a write that was cut off.
QString sessionOf(const QString &fileName, const QString &prefix)
{
    // With prefix "form-", "form-ab12.json.Xy9z" gives "form-ab12"; a name without a dot gives an
    // empty session.
    if (!fileName.startsWith(prefix))
        return {};
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.left(dot);
}

QString lockPathFor(const QString &folder, const QString &session)
{
    return folder + QLatin1Char('/') + session + QLatin1String(lockSuffix);
}

bool sessionIsRunning(const QString &folder, const QString &session)
{
    QLockFile lock(lockPathFor(folder, session));
    // Only a running owner counts, however old its lock: an editor may stay open for hours.
    lock.setStaleLockTime(0);
    // A lock that cannot be taken counts as running; one that can be taken is released at once,
    // which removes its file.
    if (!lock.tryLock(0))
        return true;
    lock.unlock();
    return false;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(const QString &folder, const QString &prefix, Snapshot snapshot,
                               QObject *parent)
    : QObject(parent)
    , m_snapshot(std::move(snapshot))
    , m_folder(folder)
{
    const QString session = prefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_filePath = folder + QLatin1Char('/') + session + QLatin1String(copySuffix);
    m_lock = std::make_unique<QLockFile>(lockPathFor(folder, session));
    // A failed lock is only logged and copies are still written, but another session's scan can
    // then treat this one as ended.
    if (!QDir().mkpath(folder) || !m_lock->tryLock(0))
        qDebug().noquote() << "Recovery copies cannot be locked in" << folder;
    // The snapshot taken at construction is the safe baseline, so an editor whose edits are all
    // undone leaves no copy.
    m_safe = m_snapshot();
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (const Result<void> written = writeNow(); !written)
            qDebug().noquote() << "Recovery copy not written:" << written.error();
    });
}

RecoveryKeeper::~RecoveryKeeper()
{
    if (!m_keep)
        remove();
}

void RecoveryKeeper::changed()
{
    // Each call restarts the timer, so a burst of changes is written once, debounceMs after the
    // last one.
    m_debounce.start();
}

Result<void> RecoveryKeeper::writeNow(bool evenIfSafe)
{
    // Stopping the timer keeps a pending timeout from writing the same state a second time.
    m_debounce.stop();
    const QByteArray bytes = m_snapshot();
    if (!evenIfSafe && bytes == m_safe) {
        // Back to the safe state (changed and undone): nothing to recover.
        remove();
        return {};
    }
    if (!QDir().mkpath(m_folder))
        return fail(QStringLiteral("Cannot create folder ") + m_folder);
    QB_TRY(writeFileAtomically(m_filePath, bytes));
    m_written = true;
    return {};
}

void RecoveryKeeper::saved()
{
    m_debounce.stop();
    remove();
    // The baseline is taken after the removal, so later edits are compared against what was just
    // saved.
    m_safe = m_snapshot();
}

void RecoveryKeeper::remove()
{
    if (m_written || QFileInfo::exists(m_filePath))
        QFile::remove(m_filePath);
    m_written = false;
}

std::vector<PendingRecoveryFile> pendingRecoveryFiles(const QString &folder, const QString &prefix,
                                                      qint64 maxBytes)
{
    std::vector<PendingRecoveryFile> pending;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    QStringList ended;
    for (const QFileInfo &file : files) {
        const QString session = sessionOf(file.fileName(), prefix);
        // A session already found ended is not probed again; a running session is probed once for
        // each of its files.
        if (session.isEmpty() || ended.contains(session))
            continue;
        if (!sessionIsRunning(folder, session))
            ended.append(session);
    }
    for (const QFileInfo &file : files) {
        const QString session = sessionOf(file.fileName(), prefix);
        if (!ended.contains(session))
            continue;
        if (file.fileName() != session + QLatin1String(copySuffix)) {
            QFile::remove(file.filePath()); // its lock, or a write cut off half-way
            continue;
        }
        // The size is checked before reading so an oversized copy is never loaded, and checked
        // again afterwards in case the file grew meanwhile.
        const Result<QByteArray> bytes =
            file.size() <= maxBytes ? readWholeFile(file.filePath())
                                    : Result<QByteArray>(fail(QStringLiteral("too large")));
        if (!bytes || bytes->size() > maxBytes) {
            qDebug().noquote() << "Removing recovery copy" << file.filePath();
            QFile::remove(file.filePath());
            continue;
        }
        pending.push_back({file.filePath(), *bytes, file.lastModified()});
    }
    // Newest copy first; copies with equal times keep the name order of the listing.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto &a, const auto &b) { return a.writtenAt > b.writtenAt; });
    return pending;
}

void discardRecoveryFile(const QString &filePath)
{
    QFile::remove(filePath);
}

} // namespace quillbox
