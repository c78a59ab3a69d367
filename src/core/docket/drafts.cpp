/*
 * Saves and lists drafts. Each draft is a folder under usedFormsDir holding NAME.json and the
 * images it refers to. writeDraft validates the name and refuses linked paths. It copies the model
 * without signatures, copies that copy's images in with bare names, and writes the JSON
 * atomically. cleanupDraftFolder then rereads the written file and deletes what it no longer
 * references. listDraftSummaries reads only each definition's top-level "name" and sorts the
 * drafts newest first.
 */
#include "drafts.h"

#include "core/storage/replica_names.h"

#include "core/docket/docket_model.h"
#include "core/format/definition_file.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/link_free_path.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quillbox {

QString draftFolderPath(const StorageLayout &storage, const QString &name)
{
    // An invalid name yields an empty path, which draftPathHasLink reads as no folder.
    if (!validateFolderName(name).ok())
        return {};
    return QDir(storage.usedFormsDir).filePath(name);
}

Result<void> copyReferencedDocketImagesToDraftDir(const StorageLayout &storage, FormModel2 &model,
                                                  const std::optional<QString> &sourceDraftName,
                                                  const QString &draftFolder)
{
    for (FormWidgetModel &widget : model.widgets) {
        if (!widget.image || widget.image->assetPath.isEmpty())
            continue;
        const QString base = baseNameOfPath(widget.image->assetPath);
        // The source is resolved from the bare name and the draft being copied from. assetPath is
        // cut to that bare name whether or not a file is found.
        const QString source = resolveDocketImageFile(storage, base, sourceDraftName, model);
        widget.image->assetPath = base;
        // A name like ".." names no file; the draft then shows the image as missing.
        if (source.isEmpty())
            continue;
        const QString target = QDir(draftFolder).filePath(base);
        // Saving a draft over itself resolves the source to the target file; copying a file onto
        // itself is skipped.
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            continue;
        // A link's target may be any file of the user's: it is never copied in (and exported).
        const QFileInfo sourceInfo(source);
        // A missing source is skipped silently. The first failing copy aborts the save, and the
        // images copied before it stay in the folder.
        if (sourceInfo.exists() && !isLinkOrJunction(sourceInfo))
            QB_TRY(copyFileAtomically(source, target));
    }
    return {};
}

void cleanupDraftFolder(const QString &draftFolder, const QString &jsonName)
{
    // The definition itself is always kept, whatever it references.
    QSet<QString> keep{jsonName};
    const Result<FormModel2> saved = readFormModelFile(QDir(draftFolder).filePath(jsonName));
    // A draft that cannot be read back says nothing about its images: keep them all.
    if (!saved) {
        qDebug().noquote() << "Draft folder left as it is:" << saved.error();
        return;
    }
    for (const FormWidgetModel &widget : saved->widgets) {
        // Only base names are compared, matching the bare names written on save; for example,
        // "a/b/logo.png" keeps "logo.png".
        if (widget.image && !widget.image->assetPath.isEmpty())
            keep.insert(baseNameOfPath(widget.image->assetPath));
    }
    const QDir dir(draftFolder);
    // Hidden and system files are listed too, so leftovers of those kinds are also removed. A file
    // that cannot be removed is only logged.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A replicating tool's files (a transfer under way, the other computer's version of
        // the draft) are not ours to remove.
        if (!keep.contains(entry.fileName()) && !isReplicaArtifact(entry.fileName()) &&
            !QFile::remove(entry.filePath()))
            qDebug().noquote() << "Could not remove stale draft file" << entry.filePath();
    }
}

bool draftPathHasLink(const StorageLayout &storage, const QString &name)
{
    const QString folder = draftFolderPath(storage, name);
    // For name "x" this checks ".../x/x.json" against the folder ".../x". An invalid name gives an
    // empty folder and false.
    return !folder.isEmpty() &&
           !staysInside(folder, folder + QLatin1Char('/') + name + QStringLiteral(".json"));
}

Result<FormModel2> writeDraft(const StorageLayout &storage, FormModel2 &model, const QString &name,
                              const std::optional<QString> &sourceDraftName)
{
    // Checked here too: the name is about to become a folder and a file.
    QB_TRY(validateFolderName(name));
    if (!QDir().mkpath(storage.usedFormsDir))
        return fail(QStringLiteral("Cannot create folder %1").arg(storage.usedFormsDir));
    const QString folder = draftFolderPath(storage, name);
    // Checked before the folder is created, so no folder is made through a link.
    if (draftPathHasLink(storage, name))
        return fail(
            QStringLiteral("%1 is a link; a draft is never saved through a link").arg(folder));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create folder %1").arg(folder));
    // The caller's model keeps its paths; the clone, with bare asset names, is what gets saved and
    // returned.
    FormModel2 clone = cloneModelWithoutSignatures(model);
    QB_TRY(copyReferencedDocketImagesToDraftDir(storage, clone, sourceDraftName, folder));
    const QString jsonName = name + QStringLiteral(".json");
    QB_TRY(writeFileAtomically(QDir(folder).filePath(jsonName), clone.toJsonString().toUtf8()));
    // Cleanup runs after the atomic write so that it reads the new definition. Its failures never
    // fail the save.
    cleanupDraftFolder(folder, jsonName);
    return clone;
}

Result<std::vector<DraftSummary>> listDraftSummaries(const QString &usedFormsDir)
{
    QStringList names;
    QB_TRY_ASSIGN(names, listNamedFolders(usedFormsDir));
    std::vector<DraftSummary> drafts;
    drafts.reserve(std::size_t(names.size()));
    const QDir parent(usedFormsDir);
    for (const QString &name : names) {
        const QString path =
            parent.filePath(name + QLatin1Char('/') + name + QStringLiteral(".json"));
        // A missing definition gives an invalid file time, and the template name then stays empty.
        DraftSummary draft{name, {}, QFileInfo(path).lastModified()};
        // The definition is bounded in size by its reader; only its top-level name is looked at.
        if (const Result<QByteArray> bytes = readDefinitionFile(path)) {
            // With exceptions off, bad JSON parses to a discarded value, which is not an object,
            // so a broken definition still lists with no template name.
            const nlohmann::json json =
                nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
            if (json.is_object()) {
                const auto found = json.find("name");
                if (found != json.end() && found->is_string())
                    draft.templateName =
                        QString::fromStdString(found->get<std::string>()).trimmed();
            }
        }
        drafts.push_back(std::move(draft));
    }
    // stable_sort keeps listNamedFolders' order among drafts saved at the same time.
    std::stable_sort(
        drafts.begin(), drafts.end(),
        [](const DraftSummary &a, const DraftSummary &b) { return a.saved > b.saved; });
    return drafts;
}

} // namespace quillbox
