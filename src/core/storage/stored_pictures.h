#pragma once

#include "core/result.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace quillbox {

// The loose pictures this computer itself stored in a templates folder (picked or pasted for a
// template not named yet), recorded outside the documents folder: in the user's data folder
// (`storedPicturesFolder()`), one list per templates folder, named after a hash of its path.
// The orphan clean-up removes only pictures on this list. A documents folder may be replicated
// to other computers, and there a picture can arrive before the definition that uses it; since
// the list is never replicated, such a picture is never this computer's to remove.
QString storedPicturesFolder();

// Adds `fileName` to the list of `formTemplatesDir` before the picture is written. Concurrent
// programs take turns through a lock; the list is written atomically.
Result<void> noteStoredPicture(const QString &formTemplatesDir, const QString &fileName,
                               const QString &recordFolder = storedPicturesFolder());

// Adds several names at once: the pictures of a templates folder copied elsewhere.
Result<void> noteStoredPictures(const QString &formTemplatesDir, const QSet<QString> &fileNames,
                                const QString &recordFolder = storedPicturesFolder());

// The names on the list of `formTemplatesDir`; none when there is no list or it cannot be read.
QSet<QString> storedPictures(const QString &formTemplatesDir,
                             const QString &recordFolder = storedPicturesFolder());

// Drops `names` from the list (the pictures are gone); the list goes with its last name.
// Best effort.
void forgetStoredPictures(const QString &formTemplatesDir, const QSet<QString> &names,
                          const QString &recordFolder = storedPicturesFolder());

// A list of picture file names, one a line, as both this list and the designers' claims keep
// them: read only from a plain file (no link) of at most `maxBytes`, and only the lines that are
// plain file names. Empty when it cannot be read.
QStringList readPictureNameList(const QString &path, qint64 maxBytes);

} // namespace quillbox
