#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace quillbox {

// What a JPEG's frame header says, for one a PDF can carry as it is: 8-bit samples, one (grey)
// or three (colour) components, Huffman-coded (baseline, extended or progressive).
struct JpegFrame
{
    int width = 0;
    int height = 0;
    int components = 0;
};

// The frame of `jpeg`, or nothing when it is no JPEG or one a PDF reader may not decode
// (arithmetic coding, 12-bit or CMYK samples).
std::optional<JpegFrame> embeddableJpegFrame(const QByteArray &jpeg);

// `pdf`, as QPdfWriter writes it (one classic cross-reference table), with each deflated
// picture whose pixels are exactly the decoded pixels of one of `jpegs` stored as that JPEG's
// own bytes, and the cross-reference offsets moved to match. A picture that differs in any
// pixel (cut, rotated, given transparency, from another file) keeps its lossless copy, and a
// PDF laid out any other way comes back unchanged.
QByteArray embedSourceJpegs(const QByteArray &pdf, const QList<QByteArray> &jpegs);

} // namespace quillbox
