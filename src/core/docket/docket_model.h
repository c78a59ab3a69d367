#pragma once

#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_listing.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillbox {

// How the fill page was opened: on a fresh copy of a template or on a saved draft.
enum class FillDocketMode { newFromTemplate, editDraft };

// The value an input is pre-filled with now: today as yyyy-MM-dd, the time as HH:mm,
// the custom text, or nothing.
QString defaultValueForInput(const FormInputProps &input,
                             const QDateTime &now = QDateTime::currentDateTime());

// Date and time inputs show the current moment again; empty custom inputs get their text.
void applyDateTimeDefaults(FormModel2 &model, const QDateTime &now = QDateTime::currentDateTime());

// A copy of a template (nothing reaches the template) with every default applied.
FormModel2 createDraftFromTemplate(const FormModel2 &templateModel,
                                   const QDateTime &now = QDateTime::currentDateTime());

// A copy with the buttons numbered by position; a model never holds signature images.
FormModel2 cloneModelWithoutSignatures(const FormModel2 &model);

// The file an image widget of a docket shows: the draft's own copy when it has one, else
// the file in the template's asset folder. The file need not exist. Empty when the
// assetPath's file name is not a valid file name ("..").
QString resolveDocketImageFile(const StorageLayout &storage, const QString &assetPath,
                               const std::optional<QString> &draftName, const FormModel2 &model);

// The folders NAME under `parent` that hold NAME/NAME.json (within the definition size limit)
// and whose name is a valid folder name, sorted by UTF-16 code units. A missing parent gives an
// empty list.
Result<QStringList> listNamedFolders(const QString &parent);

// Reads parent/NAME/NAME.json into a model; NAME must be a valid folder name and the file
// within the definition size limit.
Result<FormModel2> readNamedFolderModel(const QString &parent, const QString &name);

// Deletes the files directly inside the folder, then the folder if it is then empty.
// Single failures are skipped: a folder with sub-folders stays, without its files. A folder
// that is a link loses the link only.
Result<void> deleteFilesThenFolder(const QString &folder);

} // namespace quillbox
