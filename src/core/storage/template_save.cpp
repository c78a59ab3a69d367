#include "template_save.h"

#include "core/format/definition_file.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/link_free_path.h"
#include "core/storage/picture_claims.h"
#include "core/storage/replica_names.h"
#include "core/storage/stored_pictures.h"
#include "core/storage/template_listing.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace quillbox {
namespace {

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// A link inside the templates folder could carry a write anywhere: such a target is refused.
Result<void> refuseLink(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        return fail(QStringLiteral("Cannot write %1: it is a link").arg(path));
    return {};
}

QSet<QString> referencedFileNames(const FormModel2 &model)
{
    QSet<QString> names;
    for (const FormWidgetModel &widget : model.widgets) {
        if (widget.image && !widget.image->assetPath.isEmpty())
            names.insert(baseNameOfPath(widget.image->assetPath));
    }
    return names;
}

// Best effort: a file that cannot be deleted only stays behind.
void removeFile(const QFileInfo &entry)
{
    if (!QFile::remove(entry.filePath()))
        qDebug().noquote() << "saveTemplate: cannot delete" << entry.filePath();
}

// Plain files of the template's folder that neither the definition nor an image widget names.
void removeUnreferencedFiles(const TemplateSaveTarget &target, const QSet<QString> &references,
                             const QSet<QString> &kept)
{
    for (const QFileInfo &entry : entriesOf(target.folderPath)) {
        // A replicating tool's files (a transfer under way, the other computer's version) are
        // not ours to remove.
        if (entry.isDir() || entry.fileName() == target.fileName ||
            references.contains(entry.fileName()) || kept.contains(entry.fileName()) ||
            isReplicaArtifact(entry.fileName()))
            continue;
        removeFile(entry);
    }
}

// After a first save the picked images lying loose in the templates folder have their copies
// in the template's folder; those the template does not refer to are left over from editing.
// Pictures that another designer (in this or another running copy) claims stay.
void removeLooseImages(const QString &formTemplatesDir, const QSet<QString> &references,
                       const QString &ownClaim, const QSet<QString> &kept)
{
    if (!QFileInfo(formTemplatesDir).isDir())
        return;
    // Only pictures this computer stored: one that arrived from elsewhere may belong to a
    // template whose definition is still on its way.
    const QSet<QString> stored = storedPictures(formTemplatesDir);
    if (stored.isEmpty())
        return;
    const QSet<QString> claimed = claimedPictures(formTemplatesDir, ownClaim);
    QSet<QString> removed;
    for (const QFileInfo &entry : entriesOf(formTemplatesDir)) {
        if (entry.isDir() || !stored.contains(entry.fileName()) ||
            !isImageFileName(entry.fileName()) || references.contains(entry.fileName()) ||
            claimed.contains(entry.fileName()) || kept.contains(entry.fileName()))
            continue;
        if (QFile::remove(entry.filePath()))
            removed.insert(entry.fileName());
        else
            qDebug().noquote() << "saveTemplate: cannot delete" << entry.filePath();
    }
    forgetStoredPictures(formTemplatesDir, removed);
}

// Copies `fileName` from the old asset folder into the template's folder, unless it is not one
// plain file name, is the definition's own name, is missing or a link (its target may be any
// file of the user's), or is the same file already. False when it is not a name to refer to.
Result<bool> copyImage(const QString &fileName, const QString &oldFolder,
                       const TemplateSaveTarget &target)
{
    if (!validateFolderName(fileName).ok() ||
        fileName.compare(target.fileName, Qt::CaseInsensitive) == 0)
        return false;
    const QString source = QDir(oldFolder).filePath(fileName);
    const QString copy = QDir(target.folderPath).filePath(fileName);
    const QFileInfo sourceInfo(source);
    if (sourceInfo.isFile() && !isLinkOrJunction(sourceInfo) && !samePath(source, copy)) {
        QB_TRY(refuseLink(copy));
        QB_TRY(copyFileAtomically(source, copy));
    }
    return true;
}

// Copies the images from the old asset folder and makes every reference a bare file name.
// The `kept` pictures (an undo step can bring them back) come along as well.
Result<void> gatherImages(FormModel2 &model, const QString &oldFolder,
                          const TemplateSaveTarget &target, const QSet<QString> &kept)
{
    std::vector<FormWidgetModel> widgets = model.widgets;
    for (FormWidgetModel &widget : widgets) {
        if (!widget.image || widget.image->assetPath.isEmpty())
            continue;
        const QString fileName = baseNameOfPath(widget.image->assetPath);
        Result<bool> copied = copyImage(fileName, oldFolder, target);
        if (!copied)
            return Error{copied.error()};
        if (*copied)
            widget.image->assetPath = fileName;
    }
    for (const QString &fileName : kept) {
        if (Result<bool> copied = copyImage(fileName, oldFolder, target); !copied)
            return Error{copied.error()};
    }
    model.widgets = std::move(widgets);
    return {};
}

} // namespace

QString proposedTemplateName(const std::optional<QString> &openedWith, const FormModel2 &model,
                             std::int64_t nowMs)
{
    if (openedWith && !openedWith->isEmpty())
        return *openedWith;
    if (model.name && !model.name->isEmpty())
        return *model.name;
    return QStringLiteral("form_") + QString::number(nowMs);
}

TemplateNameCheck checkTemplateSaveName(const StorageLayout &layout, const QString &typedName)
{
    TemplateNameCheck check;
    QString fileName = typedName.trimmed();
    if (!fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) &&
        !fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".json");
    const QString name = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
    check.fileName = fileName;
    check.name = name;
    if (name.trimmed().isEmpty()) {
        check.refusal = TemplateNameRefusal::empty;
        check.reason = QStringLiteral("The name is empty.");
        return check;
    }
    if (isPrecedentTemplateName(name)) {
        check.refusal = TemplateNameRefusal::precedent;
        check.reason = QStringLiteral("\"%1\" is a built-in precedent template. Please save your "
                                      "changes under a different name.")
                           .arg(name);
        return check;
    }
    for (const QString &part : {name, fileName}) {
        if (Result<void> valid = validateFolderName(part); !valid) {
            check.refusal = TemplateNameRefusal::invalid;
            check.reason = valid.error();
            return check;
        }
    }
    // The folder where designers record their loose pictures is never a template.
    if (isPictureClaimsFolderName(name)) {
        check.refusal = TemplateNameRefusal::invalid;
        check.reason = QStringLiteral("\"%1\" is reserved for the program's own use.").arg(name);
        return check;
    }
    const QString folder = QDir(layout.formTemplatesDir).filePath(name);
    check.target = TemplateSaveTarget{fileName, name, folder, QDir(folder).filePath(fileName)};
    return check;
}

bool templateExists(const TemplateSaveTarget &target)
{
    const QFileInfo info(target.folderPath);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (!info.isDir() || !info.isReadable())
        return true;
    return !QDir(target.folderPath)
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

Result<SavedTemplate> saveTemplate(const StorageLayout &layout, const FormModel2 &model,
                                   const QString &typedName, bool overwriteConfirmed,
                                   const QString &ownClaim, const QSet<QString> &kept)
{
    const TemplateNameCheck check = checkTemplateSaveName(layout, typedName);
    if (!check.target)
        return fail(check.reason);
    const TemplateSaveTarget &target = *check.target;

    const QString oldFolder = templateAssetDirectory(layout.formTemplatesDir, model);
    if (!QDir().mkpath(layout.formTemplatesDir))
        return fail(QStringLiteral("Cannot create %1").arg(layout.formTemplatesDir));
    if (templateExists(target) && !overwriteConfirmed)
        return fail(QStringLiteral("A template named \"%1\" already exists.").arg(target.name));

    FormModel2 saved = model;
    saved.name = target.name;
    for (const QString &path : {target.folderPath, target.filePath}) {
        if (Result<void> link = refuseLink(path); !link)
            return Error{link.error()};
    }
    if (!QDir().mkpath(target.folderPath) || !QFileInfo(target.folderPath).isDir())
        return fail(QStringLiteral("Cannot create %1").arg(target.folderPath));
    if (!samePath(oldFolder, target.folderPath)) {
        if (Result<void> gathered = gatherImages(saved, oldFolder, target, kept); !gathered)
            return Error{gathered.error()};
    }

    // Written only once its images are in place; nothing is deleted before it is written, so a
    // failure up to here leaves the previous save whole.
    if (Result<void> written = writeFileAtomically(target.filePath, saved.toJsonString().toUtf8());
        !written)
        return Error{written.error()};
    Result<FormModel2> readBack = readFormModelFile(target.filePath);
    if (!readBack)
        return Error{readBack.error()};

    const QSet<QString> references = referencedFileNames(saved);
    removeUnreferencedFiles(target, references, kept);
    if (samePath(oldFolder, layout.formTemplatesDir))
        removeLooseImages(layout.formTemplatesDir, references, ownClaim, kept);

    return SavedTemplate{target.name, target.filePath, std::move(readBack).value()};
}

} // namespace quillbox
