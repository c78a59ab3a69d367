#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillbox {

// The normalised form of a file or folder base name: trimmed, a trailing counter such as " (2)"
// removed, inner runs of two or more white-space characters reduced to one space.
// "  Site  Report (3) " becomes "Site Report"; "Report (draft)" stays as it is.
QString normaliseFolderBaseName(const QString &text);

// The name of the folder an archive unpacks into. `entryNames` are the archive's entry names in
// order (directory entries end in "/"). When the archive's ".json" files all normalise to one
// valid folder name, that name wins; otherwise the normalised name of the ZIP file itself. Nothing
// when the chosen name is not a valid folder name ("", "..", "CON"), so an import can never land
// in the parent folder or beside it.
std::optional<QString> resolveImportBaseName(const QStringList &entryNames, const QString &zipPath);

// The path at which the entry `entryName` is written inside `destination`, or nothing when the
// name is unsafe: blank, absolute, stepping above the destination at any point, or holding a
// component that is not a valid folder name on Windows and Linux (which also refuses
// backslashes, drive letters, NUL and device names). "a/../x.png" gives destination/x.png.
std::optional<QString> safeExtractPath(const QString &entryName, const QString &destination);

} // namespace quillbox
