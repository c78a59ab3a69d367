#include "template_removal.h"

#include "core/storage/folder_names.h"
#include "core/storage/link_free_path.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillbox {

Result<void> deleteFolderWithoutFollowingLinks(const QString &folder)
{
    // An empty path would mean the working folder.
    if (folder.isEmpty())
        return fail(QStringLiteral("No folder to delete"));
    const QFileInfo info(folder);
    if (isLinkOrJunction(info)) {
        // A link to a folder is removed by unlink on Linux and by rmdir on Windows; neither
        // touches what it points to.
        if (!QFile::remove(folder) && !QDir().rmdir(folder))
            return fail(QStringLiteral("Cannot delete %1").arg(folder));
        return {};
    }
    if (!info.isDir())
        return {};
    if (!info.isReadable())
        return fail(QStringLiteral("Cannot list %1").arg(folder));
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!QFile::remove(entry.filePath()))
            qDebug().noquote() << "Cannot delete" << entry.filePath();
    }
    QDir().rmdir(folder);
    return {};
}

Result<void> deleteTemplate(const StorageLayout &layout, const QString &name)
{
    QB_TRY(validateFolderName(name));
    if (isPrecedentTemplateName(name))
        return fail(QStringLiteral("\"%1\" is a built-in template.").arg(name));
    return deleteFolderWithoutFollowingLinks(layout.formTemplatesDir + QLatin1Char('/') + name);
}

} // namespace quillbox
