#pragma once

#include "core/result.h"

#include <QString>

#include <cstdint>

namespace quillbox {

class PictureClaim;

// The name a picked image gets in the template's asset folder: "img_", the microseconds and
// the chosen file's extension as written ("C:\pictures\Logo.PNG" -> "img_1700000000000000.PNG").
// A name without an extension (or one that only starts with a dot) gets none; dots and spaces
// that would end the name are dropped.
QString pickedImageFileName(const QString &chosenPath, std::int64_t nowUs);

// Copies the file the user chose into `assetFolder` (created with its parents when missing)
// under pickedImageFileName and returns that bare name. The copy is atomic; an existing file
// is never replaced (the microseconds are counted on until the name is free). A picture over
// the size limit (checkPictureSize) is refused. The error text is the one shown after
// "Error picking image: ". A `claim` records the name before the copy appears, so that no
// clean-up removes it as an orphan.
Result<QString> copyPickedImage(const QString &assetFolder, const QString &chosenPath,
                                std::int64_t nowUs, PictureClaim *claim = nullptr);

// The current time in microseconds since 1970 UTC.
std::int64_t currentMicroseconds();

} // namespace quillbox
