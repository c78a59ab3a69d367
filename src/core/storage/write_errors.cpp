/*
 * Turns failures of the open, write, flush and commit steps of a QSaveFile into Result errors,
 * with one fixed English form for a full disk that findDiskFullMessage can find again in longer
 * text. Each step clears errno just before its Qt call, so the errno read afterwards belongs to
 * that call alone. Failed writes and flushes take their message before cancelling the temporary
 * file, since cancelling loses the reason; commitSaveFile flushes first so a full disk is caught
 * before the target is replaced.
 */
#include "write_errors.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace quillbox {
namespace {

// Shared by diskFullMessage and findDiskFullMessage: a change of wording here must still match
// messages written earlier.
const QString prefix = QStringLiteral("Disk full: could not write ");

Error failedAndDropped(QSaveFile &file, const QString &path, int errnoAfter)
{
    const QString reason = writeFailure(file, path, errnoAfter);
    file.cancelWriting();
    return fail(reason);
}

} // namespace

QString diskFullMessage(const QString &path)
{
    return prefix + path + QLatin1Char('.');
}

bool isDiskFull(const QFileDevice &file, int errnoAfter)
{
    // An open that hits a full disk reports it only as text, so the system's ENOSPC wording is
    // compared in the local encoding.
    static const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    return errnoAfter == ENOSPC || file.error() == QFileDevice::ResourceError ||
           file.errorString() == noSpace;
}

QString writeFailure(const QFileDevice &file, const QString &path, int errnoAfter)
{
    if (isDiskFull(file, errnoAfter))
        return diskFullMessage(path);
    return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
}

Result<void> openForWriting(QSaveFile &file, const QString &path)
{
    errno = 0;
    if (file.open(QIODevice::WriteOnly))
        return {};
    return fail(writeFailure(file, path, errno));
}

Result<void> writeAll(QSaveFile &file, const char *data, qint64 size, const QString &path)
{
    errno = 0;
    if (file.write(data, size) == size)
        return {};
    return failedAndDropped(file, path, errno);
}

Result<void> flushSaveFile(QSaveFile &file, const QString &path)
{
    errno = 0;
    if (file.flush())
        return {};
    return failedAndDropped(file, path, errno);
}

Result<void> commitSaveFile(QSaveFile &file, const QString &path)
{
    QB_TRY(flushSaveFile(file, path));
    errno = 0;
    if (!file.commit())
        return fail(writeFailure(file, path, errno));
    return {};
}

std::optional<DiskFullMention> findDiskFullMessage(const QString &text)
{
    const qsizetype start = text.indexOf(prefix);
    if (start < 0)
        return std::nullopt;
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0)
        end = text.size();
    const qsizetype pathStart = start + prefix.size();
    // At least one path character and the final dot are needed. Example: in "Save failed. Disk
    // full: could not write /t/x.json." start is 13, the 27-character prefix is skipped, length is
    // 37 and path is "/t/x.json".
    if (end - pathStart < 2 || text.at(end - 1) != QLatin1Char('.'))
        return std::nullopt;
    return DiskFullMention{start, end - start, text.mid(pathStart, end - 1 - pathStart)};
}

} // namespace quillbox
