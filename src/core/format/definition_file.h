#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

class QFileInfo;

namespace quillbox {

// The largest template or draft definition read or imported. A real one with hundreds of
// widgets is a few hundred kilobytes; the JSON decoder needs many times a file's size in memory,
// so a file full of empty objects must be refused before it is parsed.
inline constexpr qint64 maxDefinitionFileBytes = 4 * 1024 * 1024;

// True when the file is no larger than the limit (measured, not read).
bool isDefinitionSizeAllowed(const QFileInfo &file);

// The bytes of a definition file; a file over the limit is refused before reading, with an error
// that names it.
Result<QByteArray> readDefinitionFile(const QString &path);

// Whether the definition file at `path` stays within what the reader takes: its size and its
// number of widgets (maxFormWidgets). A file that is not a definition at all passes: the
// reader refuses it cheaply. The error says which limit it breaks.
Result<void> checkDefinitionLimits(const QString &path);

// Reads and parses a definition file within the limit.
Result<FormModel2> readFormModelFile(const QString &path);

} // namespace quillbox
