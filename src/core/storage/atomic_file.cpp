/*
 * Whole-file reads and writes over QSaveFile, which writes a temporary file and puts it in place
 * only on commit, so the target keeps its old content or gets all of the new. copyFileAtomically
 * streams the source in and cancels the write when reading fails.
 */
#include "atomic_file.h"

#include "core/storage/regular_file.h"
#include "core/storage/write_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillbox {

Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    QB_TRY(openForWriting(file, path));
    QB_TRY(writeAll(file, bytes.constData(), bytes.size(), path));
    return commitSaveFile(file, path);
}

Result<QByteArray> readWholeFile(const QString &path)
{
    QFile file;
    QB_TRY(openRegularFile(file, path));
    return file.readAll();
}

Result<void> writeFileInNewFolder(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create folder ") + folder);
    return writeFileAtomically(path, bytes);
}

} // namespace quillbox

namespace quillbox {

Result<void> copyFileAtomically(const QString &source, const QString &target)
{
    QFile input;
    QB_TRY(openRegularFile(input, source));
    QSaveFile output(target);
    QB_TRY(openForWriting(output, target));
    // Streamed: an image may be large.
    QByteArray chunk;
    // read returns an empty array at end of file and on a read error alike, so the loop stops
    // either way and the check below tells the two apart.
    while (!(chunk = input.read(1 << 20)).isEmpty())
        QB_TRY(writeAll(output, chunk.constData(), chunk.size(), target));
    if (input.error() != QFileDevice::NoError) {
        output.cancelWriting();
        return fail(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));
    }
    return commitSaveFile(output, target);
}

} // namespace quillbox
