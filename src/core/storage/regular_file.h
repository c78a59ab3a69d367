#pragma once

#include "core/result.h"

#include <QString>

class QFile;

namespace quillbox {

// Opens `path` for reading only when it is a regular file (a link to one counts). A FIFO, a
// device or a socket where a definition, a picture or an archive should be is refused without
// waiting: opening a FIFO for reading would block until some other program writes to it. The
// error names the path.
Result<void> openRegularFile(QFile &file, const QString &path);

// True when `path` is a regular file (or a link to one): the only kind of file read as a
// definition, a picture or an archive.
bool isRegularFile(const QString &path);

} // namespace quillbox
