#pragma once

#include "core/result.h"

#include <QString>

#include <optional>

class QFileDevice;
class QSaveFile;

namespace quillbox {

// A write that fails for want of space says so in one fixed English form, which the interface
// recognises and shows in its own language; any other failure keeps the system's reason.

// "Disk full: could not write <path>."
QString diskFullMessage(const QString &path);

// True when the failure of `file` was a full disk. `errnoAfter` is errno as the failing call
// left it: Qt reports ENOSPC from a write as a resource error, but a write that got part of its
// bytes onto the disk returns that part with no error at all, and an open tells it only in text.
bool isDiskFull(const QFileDevice &file, int errnoAfter);

// The error of a failed open, write or flush of `file`, naming `path`: the disk-full message,
// or "Cannot write <path>: <reason>". Take it before the file is cancelled or committed, which
// forget the reason.
QString writeFailure(const QFileDevice &file, const QString &path, int errnoAfter);

// The steps of writing a QSaveFile, each failing with writeFailure (named `path`). A failed
// write or commit drops the temporary file.
Result<void> openForWriting(QSaveFile &file, const QString &path);
Result<void> writeAll(QSaveFile &file, const char *data, qint64 size, const QString &path);
Result<void> flushSaveFile(QSaveFile &file, const QString &path);
// Flushes, then commits: a commit alone replaces the target even when flushing its last
// buffered bytes found the disk full, leaving a cut-off file.
Result<void> commitSaveFile(QSaveFile &file, const QString &path);

// Where a disk-full message sits in `text` (a page may have put its own words in front) and
// the file it names; it runs to the end of its line.
struct DiskFullMention
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString path;
};
std::optional<DiskFullMention> findDiskFullMessage(const QString &text);

} // namespace quillbox
