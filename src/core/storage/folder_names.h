#pragma once

#include "core/result.h"

#include <QString>

namespace quillbox {

// Accepts `name` only if it is one valid folder (or file) name on both Windows and Linux, so a
// name typed by the user or found in an archive can never turn into another path: no
// separators, not "." or "..", none of < > : " / \ | ? * or control characters, no trailing dot
// or space, not a Windows device name (also with an extension), at most 255 bytes. The error
// says why in plain English.
Result<void> validateFolderName(const QString &name);

} // namespace quillbox
