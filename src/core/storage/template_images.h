#pragma once

#include "core/model/form_model.h"
#include "core/storage/storage_layout.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quillbox {

class PictureClaim;

// The name of the copy a duplicated image widget gets: the source name without its
// extension, "_copy_", the milliseconds and the extension as written ("logo.png" →
// "logo_copy_1700000000000.png").
QString duplicateImageFileName(const QString &fileName, std::int64_t nowMs);

// Copies the image file of a duplicated widget within the template's asset folder and returns
// the copy's name. Nothing (the copy shares the original's file) when the name is not one
// plain file name, the source is missing or a link, the target exists or the copy fails. A `claim`
// records the copy's name before it appears.
std::optional<QString> copyImageForDuplicate(const QString &assetFolder, const QString &assetPath,
                                             std::int64_t nowMs, PictureClaim *claim = nullptr);

// An asset path that names one file directly inside its folder; anything else is never deleted
// by a clean-up.
bool isPlainFileName(const QString &name);

// The file name an image widget refers to (the last part of its asset path); empty for a
// widget without a picture.
QString imageFileName(const FormWidgetModel &widget);
// The file names the image widgets of `widgets` refer to.
QSet<QString> imageFileNames(const std::vector<FormWidgetModel> &widgets);

// What a designer leaves behind when it is closed: each of `candidates` (the pictures its
// edits referred to) that the template as stored under `templateName` does not refer to is
// removed from that template's folder; for a template never saved (no name), every candidate
// lying loose in the templates folder goes. Nothing is removed when the stored definition
// cannot be read. Best effort.
void removeUnsavedImages(const StorageLayout &layout, const std::optional<QString> &templateName,
                         const QStringList &candidates);

// Removes the loose pictures a designer picked for a template it never saved: each of `names`
// that is a plain file name and a regular file directly in `templatesDir`. Best effort: what
// cannot be removed stays.
void removeUnsavedTemplateImages(const QString &templatesDir, const QStringList &names);

} // namespace quillbox
