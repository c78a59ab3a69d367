#include "picked_image.h"

#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/pasted_images.h"
#include "core/storage/picture_claims.h"
#include "core/storage/template_listing.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace quillbox {
namespace {

// Two picks in the same microsecond, or a clock set back, must not reuse a name.
constexpr int freeNameAttempts = 1000;

} // namespace

QString pickedImageFileName(const QString &chosenPath, std::int64_t nowUs)
{
    // "photo.png." or "photo.png " (possible on Linux) would end the copy's name in a dot or a
    // space, which Windows cannot keep; such an ending is dropped first.
    QString fileName = baseNameOfPath(chosenPath);
    while (fileName.endsWith(QLatin1Char('.')) || fileName.endsWith(QLatin1Char(' ')))
        fileName.chop(1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    return QStringLiteral("img_") + QString::number(nowUs) + extension;
}

Result<QString> copyPickedImage(const QString &assetFolder, const QString &chosenPath,
                                std::int64_t nowUs, PictureClaim *claim)
{
    const QFileInfo chosen(chosenPath);
    if (!chosen.isFile())
        return fail(QStringLiteral("Cannot read %1: no such file").arg(chosenPath));
    QB_TRY(checkPictureSize(chosen.fileName(), chosen.size()));
    if (!QDir().mkpath(assetFolder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(assetFolder));
    const QDir folder(assetFolder);
    for (int attempt = 0; attempt < freeNameAttempts; ++attempt) {
        const QString name = pickedImageFileName(chosenPath, nowUs + attempt);
        // The extension comes from outside: it must keep the name one plain file name.
        if (Result<void> valid = validateFolderName(name); !valid)
            return fail(valid.error());
        const QString target = folder.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        if (claim)
            QB_TRY(claim->holdNew(assetFolder, name));
        if (Result<void> copied = copyFileAtomically(chosenPath, target); !copied)
            return fail(copied.error());
        return name;
    }
    return fail(QStringLiteral("No free file name in %1").arg(assetFolder));
}

std::int64_t currentMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace quillbox
