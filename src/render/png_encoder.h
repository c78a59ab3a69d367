#pragma once

#include <QByteArray>
#include <QImage>

namespace quillbox {

// Encodes an image as PNG, fast enough to store a docket page without a wait: every row is
// Up-filtered and deflated at the fastest level. Opaque images are written as 8-bit RGB,
// others as 8-bit RGBA with straight alpha, so the file decodes to exactly the image's pixels
// (a premultiplied image decodes to its straight-alpha form). A null image, or one zlib
// cannot compress for want of memory, gives empty bytes.
QByteArray encodePng(const QImage &image);

} // namespace quillbox
