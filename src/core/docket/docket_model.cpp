/*
 * Prepares dockets from templates and locates their files. createDraftFromTemplate copies a
 * template through cloneModelWithoutSignatures, applies date, time and custom defaults, then gives
 * every still-empty input its default value. resolveDocketImageFile prefers a draft's own copy of
 * an image over the template's asset folder. listNamedFolders and readNamedFolderModel work on
 * folders NAME that hold NAME/NAME.json, and deleteFilesThenFolder hands deletion to the storage
 * helper.
 */
#include "docket_model.h"

#include "core/format/definition_file.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/replica_names.h"
#include "core/storage/template_removal.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillbox {

QString defaultValueForInput(const FormInputProps &input, const QDateTime &now)
{
    switch (input.defaultMode) {
    case DefaultTextMode::none:
        return {};
    case DefaultTextMode::date:
        // Formats `now` in whatever time spec the caller passed; the header's defaults use the
        // local current time.
        return now.toString(QStringLiteral("yyyy-MM-dd"));
    case DefaultTextMode::time:
        return now.toString(QStringLiteral("HH:mm"));
    case DefaultTextMode::custom:
        return input.defaultCustomText;
    }
    // Reached only when defaultMode holds a value outside the enumerators.
    return {};
}

void applyDateTimeDefaults(FormModel2 &model, const QDateTime &now)
{
    for (FormWidgetModel &widget : model.widgets) {
        if (widget.type != FormWidgetType::input || !widget.input)
            continue;
        FormInputProps &input = *widget.input;
        // Date and time inputs are overwritten even when they hold a value; custom text only fills
        // an empty input.
        if (input.defaultMode == DefaultTextMode::date ||
            input.defaultMode == DefaultTextMode::time) {
            input.editableValue = defaultValueForInput(input, now);
        } else if (input.editableValue.isEmpty() && input.defaultMode == DefaultTextMode::custom &&
                   !input.defaultCustomText.isEmpty()) {
            input.editableValue = input.defaultCustomText;
        }
    }
}

FormModel2 cloneModelWithoutSignatures(const FormModel2 &model)
{
    // Signature images never live in the model, so a plain copy is the whole clone; its
    // buttons are numbered by position, as the writer numbers them.
    FormModel2 clone = model;
    // Buttons are renumbered 0, 1, 2… in their list order, whatever order values they held.
    std::int64_t position = 0;
    for (FormButtonModel &button : clone.buttons)
        button.order = position++;
    return clone;
}

FormModel2 createDraftFromTemplate(const FormModel2 &templateModel, const QDateTime &now)
{
    FormModel2 docket = cloneModelWithoutSignatures(templateModel);
    applyDateTimeDefaults(docket, now);
    // Any input still empty after the pass above takes its default value, which is empty for an
    // input without a default.
    for (FormWidgetModel &widget : docket.widgets) {
        if (widget.type == FormWidgetType::input && widget.input &&
            widget.input->editableValue.isEmpty())
            widget.input->editableValue = defaultValueForInput(*widget.input, now);
    }
    return docket;
}

QString resolveDocketImageFile(const StorageLayout &storage, const QString &assetPath,
                               const std::optional<QString> &draftName, const FormModel2 &model)
{
    const QString base = baseNameOfPath(assetPath);
    // An assetPath of "..", or a draft name that is no folder name, leads to no file at all.
    if (!validateFolderName(base).ok())
        return {};
    // The draft is consulted only for a non-empty, valid draft name; otherwise, or when the draft
    // lacks the file, the template's asset path is returned whether or not it exists.
    if (draftName && !draftName->isEmpty() && validateFolderName(*draftName).ok()) {
        const QString inDraft =
            QDir(QDir(storage.usedFormsDir).filePath(*draftName)).filePath(base);
        if (QFileInfo::exists(inDraft))
            return inDraft;
    }
    return QDir(templateAssetDirectory(storage.formTemplatesDir, model)).filePath(base);
}

Result<QStringList> listNamedFolders(const QString &parent)
{
    const QFileInfo info(parent);
    // A missing parent is an empty list, not an error; a parent that is a file is an error.
    if (!info.exists())
        return QStringList{};
    if (!info.isDir())
        return fail(QStringLiteral("%1 is not a folder").arg(parent));
    QStringList names;
    const QDir dir(parent);
    // Hidden folders are included, but each must still pass the name, replica and definition
    // checks below.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Only names the readers accept are listed.
        const QFileInfo definition(
            dir.filePath(name + QLatin1Char('/') + name + QStringLiteral(".json")));
        if (validateFolderName(name).ok() && !isReplicaArtifact(name, EntryKind::folder) &&
            definition.isFile() && isDefinitionSizeAllowed(definition))
            names.append(name);
    }
    // QString comparison orders by UTF-16 code units, so upper-case names sort before lower-case
    // ones.
    std::sort(names.begin(), names.end());
    return names;
}

Result<FormModel2> readNamedFolderModel(const QString &parent, const QString &name)
{
    // Validated before the path is built, so the name cannot reach outside `parent`.
    QB_TRY(validateFolderName(name));
    return readFormModelFile(
        QDir(QDir(parent).filePath(name)).filePath(name + QStringLiteral(".json")));
}

Result<void> deleteFilesThenFolder(const QString &folder)
{
    return deleteFolderWithoutFollowingLinks(folder);
}

} // namespace quillbox
