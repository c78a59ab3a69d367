#pragma once

#include "core/result.h"
#include "render/page_renderer.h"

#include <QByteArray>
#include <QImage>

namespace quillbox {

// The error the submission reports when the docket image could not be made.
inline const QString captureFailedMessage =
    QStringLiteral("Could not capture docket image (screenshot capture returned null)");

// The page painted off screen at `pixelRatio` device pixels per logical pixel, on white:
// formWidth x formHeight times the ratio, rounded, or why it cannot be made (a page size the
// renderer refuses, too many pixels to allocate).
Result<QImage> paintPageImage(const PageRenderer &renderer, qreal pixelRatio);
// The same, or a null image.
QImage renderPageImage(const PageRenderer &renderer, qreal pixelRatio);

// The PNG of a page at `pixelRatio` (the submission stores dockets at 2), or the capture
// error above. Images that cannot be drawn are not an error here: ask the renderer's
// problems() first when they matter.
Result<QByteArray> capturePagePng(const PageRenderer &renderer, qreal pixelRatio = 2);

} // namespace quillbox
