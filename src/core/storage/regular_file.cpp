#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillbox {
namespace {

Error notRegular(const QString &path)
{
    return fail(QStringLiteral("Cannot read %1: it is not a regular file").arg(path));
}

} // namespace

bool isRegularFile(const QString &path)
{
    // QFileInfo::isFile() is true for regular files only (FIFOs, devices and sockets are not).
    return !path.isEmpty() && QFileInfo(path).isFile();
}

Result<void> openRegularFile(QFile &file, const QString &path)
{
    if (!isRegularFile(path)) {
        if (!QFileInfo::exists(path))
            return fail(QStringLiteral("Cannot read %1: no such file").arg(path));
        return notRegular(path);
    }
#ifdef Q_OS_WIN
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return {};
#else
    // The check above can be outrun by a rename; a non-blocking open never waits for a writer,
    // and the open file itself is checked again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QStringLiteral("Cannot read %1: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return notRegular(path);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    return {};
#endif
}

} // namespace quillbox
