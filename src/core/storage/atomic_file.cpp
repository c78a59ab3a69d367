#include "atomic_file.h"

#include "core/storage/regular_file.h"

#include <QFile>
#include <QSaveFile>

namespace quillbox {

Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(QStringLiteral("Cannot write %1: %2").arg(path, reason));
    }
    if (!file.commit())
        return fail(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return {};
}

Result<QByteArray> readWholeFile(const QString &path)
{
    QFile file;
    QB_TRY(openRegularFile(file, path));
    return file.readAll();
}

} // namespace quillbox

namespace quillbox {

Result<void> copyFileAtomically(const QString &source, const QString &target)
{
    QFile input;
    QB_TRY(openRegularFile(input, source));
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Cannot write %1: %2").arg(target, output.errorString()));
    // Streamed: an image may be large.
    QByteArray chunk;
    while (!(chunk = input.read(1 << 20)).isEmpty()) {
        if (output.write(chunk) != chunk.size()) {
            const QString reason = output.errorString();
            output.cancelWriting();
            return fail(QStringLiteral("Cannot write %1: %2").arg(target, reason));
        }
    }
    if (input.error() != QFileDevice::NoError) {
        output.cancelWriting();
        return fail(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));
    }
    if (!output.commit())
        return fail(QStringLiteral("Cannot write %1: %2").arg(target, output.errorString()));
    return {};
}

} // namespace quillbox
