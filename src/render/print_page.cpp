#include "print_page.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <functional>

namespace quillbox {
namespace {

// The printable area in the painter's coordinates: a paged device puts the painter's
// origin at the top-left corner of its paint rectangle, inside the paper's margins.
QRectF printableArea(const QPagedPaintDevice &device)
{
    return QRectF(0, 0, device.width(), device.height());
}

Result<void> paintOneSheet(QPagedPaintDevice &device, const QSizeF &content,
                           const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // The paper turns with the page: a landscape page fills a landscape sheet instead of
    // shrinking onto a portrait one. A square page leaves the paper as it was chosen.
    if (content.width() != content.height()) {
        const QPageLayout::Orientation wanted =
            content.width() > content.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        if (device.pageLayout().orientation() != wanted)
            device.setPageOrientation(wanted);
    }
    const QRectF area = printableArea(device);
    if (area.isEmpty())
        return fail(QStringLiteral("the paper has no printable area"));
    QPainter painter;
    if (!painter.begin(&device))
        return fail(QStringLiteral("cannot start printing"));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, area);
    if (!painter.end())
        return fail(QStringLiteral("cannot finish printing"));
    return {};
}

} // namespace

QRectF fittedRect(const QSizeF &content, const QRectF &area)
{
    if (content.isEmpty() || area.isEmpty())
        return {};
    const QSizeF size = content.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(), size);
    fitted.moveCenter(area.center());
    return fitted;
}

void paintPageFitted(QPainter &painter, const PageRenderer &renderer, const QRectF &target)
{
    const QSize page = renderer.pageSize();
    const QRectF fitted = fittedRect(QSizeF(page), target);
    if (fitted.isEmpty())
        return;
    painter.save();
    painter.translate(fitted.topLeft());
    painter.scale(fitted.width() / page.width(), fitted.height() / page.height());
    painter.setClipRect(QRectF(QPointF(), QSizeF(page)), Qt::IntersectClip);
    renderer.paintPage(painter);
    painter.restore();
}

Result<void> printPage(QPagedPaintDevice &device, const PageRenderer &renderer)
{
    if (const Result<QSize> size = renderablePageSize(renderer.model()); !size)
        return fail(size.error());
    return paintOneSheet(
        device, QSizeF(renderer.pageSize()),
        [&](QPainter &painter, const QRectF &area) { paintPageFitted(painter, renderer, area); });
}

Result<void> printImage(QPagedPaintDevice &device, const QImage &image)
{
    if (image.isNull())
        return fail(QStringLiteral("the image could not be read"));
    return paintOneSheet(device, QSizeF(image.size()), [&](QPainter &painter, const QRectF &area) {
        painter.drawImage(fittedRect(QSizeF(image.size()), area), image);
    });
}

} // namespace quillbox
