#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

namespace quillbox {

// Writes the whole file through a temporary file that replaces the old one only when
// complete and flushed, so a crash or a full disk never leaves half a file behind.
Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes);

// The same, making the file's folder first when it is missing.
Result<void> writeFileInNewFolder(const QString &path, const QByteArray &bytes);

// Reads a whole file; the error names the path.
Result<QByteArray> readWholeFile(const QString &path);

} // namespace quillbox

namespace quillbox {

// Copies a file so that the target is either the old file or the whole new one.
Result<void> copyFileAtomically(const QString &source, const QString &target);

} // namespace quillbox
