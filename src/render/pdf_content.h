#pragma once

#include <QByteArray>

namespace quillbox {

// A page's content stream (uncompressed) as the PDF writer makes it, written smaller for the
// same page: numbers lose their trailing zeros, and each filled or stroked path is drawn from
// its own first point under a translation, so boxes of one size come out as the same text
// wherever they stand and deflate to little. Text, clips and state are written as they were.
// A stream holding what this does not read (strings in parentheses, inline images, comments,
// dictionaries) comes back unchanged.
QByteArray compactContentStream(const QByteArray &content);

} // namespace quillbox
