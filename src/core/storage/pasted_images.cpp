/*
 * Names, size-checks and writes pictures into a template's asset folder. Both writers refuse a
 * picture over the archive entry limit first. freeTarget then creates the folder, finds the first
 * unused microsecond name and records it in the optional claim, and only after that are the bytes
 * written atomically, so the claim exists before the file does. isInsideFolder works on its own,
 * comparing canonical paths.
 */
#include "pasted_images.h"

#include "core/exchange/archive_safety.h"
#include "core/storage/atomic_file.h"
#include "core/storage/picture_claims.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace quillbox {

namespace {

// Names are tried for nowUs, nowUs+1 and so on up to nowUs+99; after that freeTarget gives up.
constexpr int maximumAttempts = 100;

// A free name in the folder: the microseconds go up until nothing is in the way.
Result<QString> freeTarget(const QString &assetFolder, const QString &sourceName,
                           std::int64_t nowUs, PictureClaim *claim)
{
    if (!QDir().mkpath(assetFolder))
        return fail(QStringLiteral("cannot create the folder %1").arg(assetFolder));
    const QDir folder(assetFolder);
    // With nowUs 1000 and img_1000.png already present, the loop settles on img_1001.png; an
    // existing file is skipped, never replaced.
    for (int i = 0; i < maximumAttempts; ++i) {
        const QString name = pastedImageFileName(sourceName, nowUs + i);
        if (QFileInfo::exists(folder.filePath(name)))
            continue;
        // The claim is taken before any byte is written, so a clean-up running meanwhile leaves
        // the new file alone; a failing claim ends the call with no file written.
        if (claim)
            QB_TRY(claim->holdNew(assetFolder, name));
        return name;
    }
    return fail(QStringLiteral("no free file name in %1").arg(assetFolder));
}

} // namespace

Result<void> checkPictureSize(const QString &name, qint64 size)
{
    // The limit is inclusive: a picture of exactly maxImportEntryBytes passes.
    if (size <= qint64(maxImportEntryBytes))
        return {};
    return fail(QStringLiteral("\"%1\" is %2 MiB; a template's pictures may be at most %3 MiB, "
                               "or it could not be exported.")
                    .arg(name, mebibytes(quint64(size)))
                    .arg(maxImportEntryBytes / (1024 * 1024)));
}

QString pastedImageFileName(const QString &sourceName, std::int64_t nowUs)
{
    // A suffix "JPEG" becomes "jpeg"; an empty suffix, one over five characters or one with other
    // characters falls back to "png".
    static const QRegularExpression plainExtension(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    const QString suffix = QFileInfo(sourceName).suffix();
    const QString extension =
        plainExtension.match(suffix).hasMatch() ? suffix.toLower() : QStringLiteral("png");
    return QStringLiteral("img_") + QString::number(nowUs) + QLatin1Char('.') + extension;
}

Result<QString> copyImageIntoTemplate(const QString &sourcePath, const QString &assetFolder,
                                      std::int64_t nowUs, PictureClaim *claim)
{
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return fail(QStringLiteral("%1 is missing").arg(sourcePath));
    QB_TRY(checkPictureSize(source.fileName(), source.size()));
    Result<QString> name = freeTarget(assetFolder, QFileInfo(sourcePath).fileName(), nowUs, claim);
    if (!name)
        return name;
    Result<void> copied = copyFileAtomically(sourcePath, QDir(assetFolder).filePath(*name));
    if (!copied)
        return fail(copied.error());
    return name;
}

Result<QString> writeImageIntoTemplate(const QByteArray &png, const QString &assetFolder,
                                       std::int64_t nowUs, PictureClaim *claim)
{
    QB_TRY(checkPictureSize(QStringLiteral("pasted.png"), png.size()));
    Result<QString> name = freeTarget(assetFolder, QStringLiteral("pasted.png"), nowUs, claim);
    if (!name)
        return name;
    Result<void> written = writeFileAtomically(QDir(assetFolder).filePath(*name), png);
    if (!written)
        return fail(written.error());
    return name;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing path or folder is
    // never inside.
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    const QString resolvedPath = QFileInfo(path).canonicalFilePath();
    if (resolvedFolder.isEmpty() || resolvedPath.isEmpty())
        return false;
    // The added separator keeps "/t/forms2/x" from counting as inside "/t/forms"; the folder
    // itself counts as inside.
    return resolvedPath == resolvedFolder ||
           resolvedPath.startsWith(resolvedFolder + QLatin1Char('/'));
}

} // namespace quillbox
