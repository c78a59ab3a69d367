#pragma once

#include "core/result.h"

#include <QString>

#include <optional>

namespace quillbox {

// Why a name cannot be one folder or file name; the interface words each in its language.
enum class FolderNameProblem {
    empty,
    dotOrDotDot,
    tooLong,
    controlCharacter,
    directionCharacter,
    forbiddenCharacter,
    trailingDotOrSpace,
    reservedByWindows,
};

// The first reason `name` fails validateFolderName, or nothing when it passes.
std::optional<FolderNameProblem> folderNameProblem(const QString &name);

// Accepts `name` only if it is one valid folder (or file) name on both Windows and Linux, so a
// name typed by the user or found in an archive can never turn into another path: no
// separators, not "." or "..", none of < > : " / \ | ? * or control characters, no trailing dot
// or space, not a Windows device name (also with an extension), no bidirectional control
// characters (which disguise the real name), at most 255 bytes. The error says why in plain
// English.
Result<void> validateFolderName(const QString &name);

// U+202A-202E, U+2066-2069, U+200E, U+200F and U+061C: they reorder how a name is shown.
bool isBidiControl(char32_t c);

// The length of the Windows device name ("CON", "lpt1", ...) that `name` starts with, before
// its first dot and any spaces there; 0 when it is none. Windows opens the device for such a
// name whatever its extension.
qsizetype windowsDeviceStemLength(const QString &name);

} // namespace quillbox
