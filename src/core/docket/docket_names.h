#pragma once

#include <QString>

#include <optional>

namespace quillbox {

// A typed docket name made a valid file name stem on Windows and Linux: forbidden characters
// and control characters become "_", bidirectional controls are dropped, runs of any Unicode
// white space become one space, ends are trimmed, the length is capped at 120 characters and
// 240 UTF-8 bytes (cut where a character ends), and a Windows device name gets "_" ("CON_").
// An empty result becomes "docket_" and the milliseconds since 1970.
QString sanitizeDocketName(const QString &typed, qint64 nowMs);

// "docket_1700000000000", "draft_1700000000000": default names with the time in ms.
QString timestampedName(const QString &prefix, qint64 nowMs);

// The number keyboard's filter: keeps digits, decimal marks ("." and ",") and line breaks;
// refuses the edit (nothing) when a line would hold two decimal marks.
std::optional<QString> filterNumericInput(const QString &edited);

} // namespace quillbox
