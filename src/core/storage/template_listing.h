#pragma once

#include "core/result.h"
#include "core/storage/stored_pictures.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillbox {

// Deletes loose images at the top of the templates folder that this computer stored (see
// noteStoredPicture), that no template refers to by file name and that no running designer
// claims (see PictureClaim). A picture that arrived from elsewhere is never touched: in a
// replicated folder it may belong to a template whose definition has not arrived yet. Best
// effort: failures are written to the debug log and never reported.
void cleanupTemplatesOrphans(const QString &formTemplatesDir,
                             const QString &recordFolder = storedPicturesFolder());

// The image file names that the template stored in `templateFolder` refers to (none when the
// folder or its definition is missing); nothing when its definition cannot be read, so that
// a clean-up then keeps every file.
std::optional<QSet<QString>> storedImageReferences(const QString &templateFolder);

// Finishes the imports that a crash cut off (see finishInterruptedImports) and runs the orphan
// cleanup, then returns the names of the folders that directly hold a
// ".json" file (any letter case) and are valid folder names, sorted by UTF-16 code units.
Result<QStringList> listValidTemplateNames(const QString &formTemplatesDir);

// Last path component; names written on Windows may use either separator.
QString baseNameOfPath(const QString &path);

// File extension in lower case with its dot (".png"); empty when there is none or the
// name only starts with a dot.
QString lowerCaseExtension(const QString &fileName);
// True for the image file names a template folder keeps: .png, .jpg, .jpeg, .gif, .bmp, .webp
// in any letter case.
bool isImageFileName(const QString &fileName);

} // namespace quillbox
