#include "template_listing.h"

#include "core/format/definition_file.h"
#include "core/model/form_model.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/merge_journal.h"
#include "core/storage/picture_claims.h"
#include "core/storage/replica_names.h"
#include "core/storage/stored_pictures.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace quillbox {
namespace {

QFileInfoList entriesWithoutFollowingLinks(const QString &folder)
{
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool isRegularFile(const QFileInfo &info)
{
    return info.isFile() && !info.isSymLink();
}

// The first regular ".json" file directly inside `folder` within the definition size limit, if
// any: a larger one is never parsed and makes no template.
QString firstJsonFile(const QString &folder)
{
    for (const QFileInfo &entry : entriesWithoutFollowingLinks(folder)) {
        if (isRegularFile(entry) && lowerCaseExtension(entry.fileName()) == ".json" &&
            !isReplicaArtifact(entry.fileName()) && isDefinitionSizeAllowed(entry))
            return entry.filePath();
    }
    return {};
}

// False when the file could not be read as a definition at all.
bool collectImageRefsFromJsonFile(const QString &path, QSet<QString> &references)
{
    const Result<QByteArray> bytes = readDefinitionFile(path);
    if (!bytes)
        return false;
    const nlohmann::json document =
        nlohmann::json::parse(bytes->cbegin(), bytes->cend(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return false;

    if (const Result<FormModel2> model = FormModel2::fromJson(document); model.ok()) {
        for (const FormWidgetModel &widget : model->widgets) {
            if (widget.image && !widget.image->assetPath.isEmpty())
                references.insert(baseNameOfPath(widget.image->assetPath));
        }
        return true;
    }

    // A definition the model rejects still protects the images its raw widgets name.
    const auto widgets = document.find("widgets");
    if (widgets == document.end() || !widgets->is_array())
        return true;
    for (const nlohmann::json &widget : *widgets) {
        if (!widget.is_object())
            continue;
        const auto image = widget.find("image");
        if (image == widget.end() || !image->is_object())
            continue;
        const auto assetPath = image->find("assetPath");
        if (assetPath == image->end() || !assetPath->is_string())
            continue;
        const QString trimmed =
            QString::fromStdString(assetPath->get_ref<const std::string &>()).trimmed();
        if (!trimmed.isEmpty())
            references.insert(baseNameOfPath(trimmed));
    }
    return true;
}

// Windows opens a file under any case of its name: a definition naming "LOGO.PNG" shows
// "logo.png" there, so the picture is in use.
QString nameAsTheFileSystemMatches(const QString &name)
{
#ifdef Q_OS_WIN
    return name.toCaseFolded();
#else
    return name;
#endif
}

QSet<QString> namesAsTheFileSystemMatches(QSet<QString> names)
{
#ifdef Q_OS_WIN
    QSet<QString> matched;
    for (const QString &name : std::as_const(names))
        matched.insert(nameAsTheFileSystemMatches(name));
    return matched;
#else
    return names;
#endif
}

// The template's own definition ("NAME/NAME.json"), else the first one in its folder.
QString definitionOf(const QFileInfo &folder)
{
    const QString ownFile =
        folder.filePath() + QLatin1Char('/') + folder.fileName() + QStringLiteral(".json");
    return QFileInfo::exists(ownFile) ? ownFile : firstJsonFile(folder.filePath());
}

} // namespace

bool isImageFileName(const QString &fileName)
{
    static const QStringList extensions{".png", ".jpg", ".jpeg", ".gif", ".bmp", ".webp"};
    return extensions.contains(lowerCaseExtension(fileName));
}

QString baseNameOfPath(const QString &path)
{
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString lowerCaseExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    return fileName.mid(dot).toLower();
}

void cleanupTemplatesOrphans(const QString &formTemplatesDir, const QString &recordFolder)
{
    if (!QFileInfo(formTemplatesDir).isDir())
        return;
    // Only what this computer stored is its to remove; nothing else is even looked at.
    const QSet<QString> stored = storedPictures(formTemplatesDir, recordFolder);
    if (stored.isEmpty())
        return;

    QSet<QString> references;
    for (const QFileInfo &entry : entriesWithoutFollowingLinks(formTemplatesDir)) {
        if (!entry.isDir())
            continue;
        if (const QString definition = definitionOf(entry); !definition.isEmpty())
            (void)collectImageRefsFromJsonFile(definition, references);
    }

    // Read after the references: a picture claimed meanwhile is then seen as claimed.
    const QSet<QString> claimed = namesAsTheFileSystemMatches(claimedPictures(formTemplatesDir));
    references = namesAsTheFileSystemMatches(std::move(references));
    QSet<QString> gone = stored;
    for (const QFileInfo &entry : entriesWithoutFollowingLinks(formTemplatesDir)) {
        const QString name = entry.fileName();
        if (!isRegularFile(entry) || !stored.contains(name))
            continue;
        const QString matched = nameAsTheFileSystemMatches(name);
        if (!isImageFileName(name) || isReplicaArtifact(name) || references.contains(matched) ||
            claimed.contains(matched)) {
            gone.remove(name);
            continue;
        }
        if (!QFile::remove(entry.filePath())) {
            gone.remove(name);
            qDebug().noquote() << "cleanupTemplatesOrphans error: cannot delete"
                               << entry.filePath();
        }
    }
    // Names whose picture went (here or by hand) leave the list: a file of that name that
    // arrives later is not this computer's.
    forgetStoredPictures(formTemplatesDir, gone, recordFolder);
}

std::optional<QSet<QString>> storedImageReferences(const QString &templateFolder)
{
    const QFileInfo folder(templateFolder);
    if (!folder.isDir())
        return QSet<QString>();
    const QString definition = definitionOf(folder);
    if (definition.isEmpty())
        return QSet<QString>();
    QSet<QString> references;
    if (!collectImageRefsFromJsonFile(definition, references))
        return std::nullopt;
    return references;
}

Result<QStringList> listValidTemplateNames(const QString &formTemplatesDir)
{
    // A merge import cut off by a crash is finished first, so no list shows a mixed template.
    finishInterruptedImports(formTemplatesDir);
    cleanupTemplatesOrphans(formTemplatesDir);
    const QFileInfo root(formTemplatesDir);
    if (!root.exists())
        return QStringList{};
    if (!root.isDir() || !root.isReadable())
        return fail(QStringLiteral("Cannot list %1").arg(formTemplatesDir));

    QStringList names;
    for (const QFileInfo &entry : entriesWithoutFollowingLinks(formTemplatesDir)) {
        // A name the readers would refuse is not offered.
        if (entry.isDir() && validateFolderName(entry.fileName()).ok() &&
            !isPictureClaimsFolderName(entry.fileName()) &&
            !isReplicaArtifact(entry.fileName(), EntryKind::folder) &&
            !firstJsonFile(entry.filePath()).isEmpty())
            names.append(entry.fileName());
    }
    // QString's operator< compares UTF-16 code units, case-sensitively.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace quillbox
