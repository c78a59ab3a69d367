#include "template_images.h"

#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/link_free_path.h"
#include "core/storage/picture_claims.h"
#include "core/storage/template_listing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillbox {

QString duplicateImageFileName(const QString &fileName, std::int64_t nowMs)
{
    // The extension is what follows the last dot, unless the name only starts with one.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0;
    const QString stem = hasExtension ? fileName.left(dot) : fileName;
    const QString extension = hasExtension ? fileName.mid(dot) : QString();
    return stem + QStringLiteral("_copy_") + QString::number(nowMs) + extension;
}

std::optional<QString> copyImageForDuplicate(const QString &assetFolder, const QString &assetPath,
                                             std::int64_t nowMs, PictureClaim *claim)
{
    // Only the base name counts: a path in the file never reaches outside the folder.
    const QString sourceName = baseNameOfPath(assetPath.trimmed());
    if (sourceName.isEmpty() || !validateFolderName(sourceName))
        return std::nullopt;
    const QString targetName = duplicateImageFileName(sourceName, nowMs);
    if (!validateFolderName(targetName))
        return std::nullopt;
    const QDir folder(assetFolder);
    const QString source = folder.filePath(sourceName);
    const QString target = folder.filePath(targetName);
    // A picture that is a link is shared, not copied: its target may be any file of the user's.
    if (!QFileInfo(source).isFile() || isLinkOrJunction(QFileInfo(source)) ||
        QFileInfo::exists(target))
        return std::nullopt;
    if (claim && !claim->hold(assetFolder, targetName))
        return std::nullopt;
    if (!copyFileAtomically(source, target))
        return std::nullopt;
    return targetName;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

void removeUnsavedTemplateImages(const QString &templatesDir, const QStringList &names)
{
    const QDir folder(templatesDir);
    for (const QString &name : names) {
        if (!isPlainFileName(name))
            continue;
        const QString path = folder.filePath(name);
        if (QFileInfo(path).isFile())
            QFile::remove(path);
    }
}

} // namespace quillbox
