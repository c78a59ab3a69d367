#pragma once

#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

namespace quillbox {

// The name the save dialog offers: the name the designer was opened with, else the model's
// name, else "form_" and the milliseconds since 1970.
QString proposedTemplateName(const std::optional<QString> &openedWith, const FormModel2 &model,
                             std::int64_t nowMs);

// Where a typed name saves: `fileName` is the trimmed name with ".json" appended unless it
// already ends with ".json" or ".txt" (any case); `name` is that without its extension.
struct TemplateSaveTarget
{
    QString fileName;
    QString name;
    QString folderPath; // templates/<name>
    QString filePath;   // templates/<name>/<fileName>
};

enum class TemplateNameRefusal { none, empty, precedent, invalid };

struct TemplateNameCheck
{
    std::optional<TemplateSaveTarget> target; // set when the name is accepted
    TemplateNameRefusal refusal = TemplateNameRefusal::none;
    QString reason;   // plain English, for an invalid name
    QString fileName; // the typed name as the file's name, also when refused
    QString name;     // that without its extension
};

// Checks a typed name before anything is written. A built-in template's name is refused in
// any letter case; a name that is not one plain file name (separators, "..", device names...)
// is refused rather than cleaned, so the file always lands directly inside its own folder.
TemplateNameCheck checkTemplateSaveName(const StorageLayout &layout, const QString &typedName);

// True when saving as `target` would replace something: its folder holds anything or cannot
// be listed. The page asks before overwriting in that case.
bool templateExists(const TemplateSaveTarget &target);

struct SavedTemplate
{
    QString name;
    QString filePath;
    FormModel2 model; // as read back from the written file
};

// Saves `model` under the typed name: gathers its images from the old asset folder into the
// template's folder, writes the definition last (atomically, so a failure leaves the previous
// save readable), reads it back, then removes files the template no longer refers to (and,
// after a first save, the loose images of the templates folder that no other designer claims:
// `ownClaim` is the id of the saving designer's PictureClaim). The `kept` pictures are those an
// undo step can still bring back: they move with the template and no save removes them. An
// existing template is only replaced when `overwriteConfirmed`.
Result<SavedTemplate> saveTemplate(const StorageLayout &layout, const FormModel2 &model,
                                   const QString &typedName, bool overwriteConfirmed,
                                   const QString &ownClaim = {}, const QSet<QString> &kept = {});

} // namespace quillbox
