#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quillbox {

// A stored page image as a one-page PDF of the page's size, the picture filling it unchanged
// (no lossy recompression): the PDF of a docket kept without one. `scale` is how many image
// pixels make one form unit (2 for a stored docket).
Result<QByteArray> imagePagePdf(const QImage &image, int scale, const QString &title);

} // namespace quillbox
