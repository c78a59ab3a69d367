#include "page_capture.h"

#include "render/png_encoder.h"

#include <QDebug>
#include <QPainter>

#include <cmath>
#include <limits>

namespace quillbox {
namespace {

// The largest page at twice its size, the submission's ratio: a larger ratio asked for on the
// command line may not take more memory than that. (QImage's own limit, int bytes, is 2 GiB.)
constexpr double maxImageBytes = 4.0 * 4.0 * double(maxRenderablePageArea);
static_assert(maxImageBytes <= double(std::numeric_limits<int>::max()));

} // namespace

Result<QImage> paintPageImage(const PageRenderer &renderer, qreal pixelRatio)
{
    const Result<QSize> pageSize = renderablePageSize(renderer.model());
    if (!pageSize)
        return fail(pageSize.error());
    const QSize page = *pageSize;
    if (!(pixelRatio > 0) || !std::isfinite(pixelRatio))
        return fail(QStringLiteral("invalid pixel ratio %1").arg(pixelRatio));
    const double width = std::round(page.width() * pixelRatio);
    const double height = std::round(page.height() * pixelRatio);
    if (width < 1 || height < 1 || width * 4 > maxImageBytes || width * height * 4 > maxImageBytes)
        return fail(QStringLiteral("the page is too large to render (%1 x %2 pixels)")
                        .arg(width)
                        .arg(height));
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return fail(QStringLiteral("out of memory for %1 x %2 pixels").arg(width).arg(height));
    image.setDevicePixelRatio(pixelRatio);
    // The page is painted opaque from edge to edge; only a ratio that leaves part of a pixel
    // at the edge needs the image cleared first (filling 12 MB twice shows in a cold render).
    if (width != page.width() * pixelRatio || height != page.height() * pixelRatio)
        image.fill(Qt::white);
    QPainter painter(&image);
    renderer.paintPage(painter);
    painter.end();
    return image;
}

QImage renderPageImage(const PageRenderer &renderer, qreal pixelRatio)
{
    Result<QImage> image = paintPageImage(renderer, pixelRatio);
    return image ? std::move(image).value() : QImage();
}

Result<QByteArray> capturePagePng(const PageRenderer &renderer, qreal pixelRatio)
{
    const Result<QImage> image = paintPageImage(renderer, pixelRatio);
    QByteArray png;
    if (image)
        png = encodePng(*image);
    if (png.isEmpty()) {
        qDebug().noquote() << "Docket screenshot capture failed:"
                           << (image ? QStringLiteral("PNG encoding failed") : image.error());
        return fail(captureFailedMessage);
    }
    return png;
}

} // namespace quillbox
