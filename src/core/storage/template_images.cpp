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
    if (claim && !claim->holdNew(assetFolder, targetName))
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

QString imageFileName(const FormWidgetModel &widget)
{
    if (!widget.image)
        return {};
    return baseNameOfPath(widget.image->assetPath.trimmed());
}

QSet<QString> imageFileNames(const std::vector<FormWidgetModel> &widgets)
{
    QSet<QString> names;
    for (const FormWidgetModel &widget : widgets) {
        if (const QString name = imageFileName(widget); !name.isEmpty())
            names.insert(name);
    }
    return names;
}

void removeUnsavedImages(const StorageLayout &layout, const std::optional<QString> &templateName,
                         const QStringList &candidates)
{
    FormModel2 named;
    named.name = templateName;
    const QString folder = templateAssetDirectory(layout.formTemplatesDir, named);
    if (folder == layout.formTemplatesDir) {
        // A name that makes no folder of its own leaves the loose pictures to the orphan
        // clean-up: they may belong to whatever stored the name.
        if (!templateName)
            removeUnsavedTemplateImages(folder, candidates);
        return;
    }
    const std::optional<QSet<QString>> stored = storedImageReferences(folder);
    if (!stored)
        return;
    QStringList strays;
    for (const QString &name : candidates) {
        if (!stored->contains(name))
            strays.append(name);
    }
    removeUnsavedTemplateImages(folder, strays);
}

void removeUnsavedTemplateImages(const QString &templatesDir, const QStringList &names)
{
    const QDir folder(templatesDir);
    for (const QString &name : names) {
        if (!isPlainFileName(name))
            continue;
        const QString path = folder.filePath(name);
        // A link is left alone as well: the clean-up only ever removes the pictures it copied.
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
            QFile::remove(path);
    }
}

} // namespace quillbox
