#include "cli_io.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace quillbox::cli {
namespace {

void cliMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug notes and Qt's warnings are not the command's output; scripts read standard error.
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    writeErrLine(QStringLiteral("error: ") + message.simplified());
    if (type == QtFatalMsg) {
        // A failure exit like any other error of the command, instead of an abort.
        std::fflush(stdout);
        std::_Exit(1);
    }
}

} // namespace

void writeOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeBinaryOut(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // Text mode would turn every "\n" byte of a picture or PDF into "\r\n".
    std::fflush(stdout);
    const int previous = _setmode(_fileno(stdout), _O_BINARY);
#endif
    writeOut(bytes);
#ifdef Q_OS_WIN
    if (previous != -1)
        _setmode(_fileno(stdout), previous);
#endif
}

void writeOutLine(const QString &line)
{
    writeOut(line.toUtf8() + '\n');
}

void writeErrLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int reportError(const QString &reason)
{
    writeErrLine(QStringLiteral("error: ") + reason);
    return 1;
}

void installCliMessageHandler()
{
    qInstallMessageHandler(cliMessageHandler);
}

bool readInput(const QString &path, QByteArray &bytes, QString &error)
{
    QFile file;
    const bool opened = path == QStringLiteral("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

} // namespace quillbox::cli
