#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quillbox {

class PictureClaim;

// The name a picture gets in a template's folder: "img_", the microseconds, and the source's
// extension when it is a short plain one (".png" otherwise).
QString pastedImageFileName(const QString &sourceName, std::int64_t nowUs);

// A picture larger than an archive's file limit would make the template impossible to export:
// such a picture is refused when it is picked or pasted. The error names the picture by `name`
// and says the limit.
Result<void> checkPictureSize(const QString &name, qint64 size);

// Copies an image file into a template's asset folder under a new name (see above), atomically;
// returns the new name. The folder is created when missing; an existing file is never replaced.
// A `claim` records the name before the file appears (see PictureClaim).
Result<QString> copyImageIntoTemplate(const QString &sourcePath, const QString &assetFolder,
                                      std::int64_t nowUs, PictureClaim *claim = nullptr);
// Writes PNG bytes (a pasted picture) into a template's asset folder; returns the new name.
Result<QString> writeImageIntoTemplate(const QByteArray &png, const QString &assetFolder,
                                       std::int64_t nowUs, PictureClaim *claim = nullptr);

// True when `path` names something inside `folder` (after resolving "..", links and case
// as the file system does); a copy only ever reads images from the templates folder.
bool isInsideFolder(const QString &path, const QString &folder);

} // namespace quillbox
