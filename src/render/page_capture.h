#pragma once

#include "core/result.h"
#include "render/page_canvas.h"

#include <QByteArray>
#include <QImage>

namespace quillbox {

// The error the submission reports when the docket image could not be made.
inline const QString captureFailedMessage =
    QStringLiteral("Could not capture docket image (screenshot capture returned null)");

// The page painted off screen at `pixelRatio` device pixels per logical pixel, on white:
// formWidth x formHeight times the ratio, rounded. A null image when the page is empty or too
// large to allocate.
QImage renderPageImage(const PageCanvas &canvas, qreal pixelRatio);

// The PNG of a page at `pixelRatio` (the submission stores dockets at 2), or the capture
// error above. Images are read while the canvas is built, so one paint is complete.
Result<QByteArray> capturePagePng(const PageCanvas &canvas, qreal pixelRatio = 2);

} // namespace quillbox
