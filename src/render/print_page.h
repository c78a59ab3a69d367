#pragma once

#include "core/result.h"
#include "render/page_renderer.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

namespace quillbox {

// `content` scaled to fill as much of `area` as it can without changing its proportions,
// centred in it; larger or smaller than the content as the paper needs. Empty when either
// has no area.
QRectF fittedRect(const QSizeF &content, const QRectF &area);

// Paints the page scaled into `target`, keeping its proportions and centring it there.
void paintPageFitted(QPainter &painter, const PageRenderer &renderer, const QRectF &target);

// One sheet on a paged device (a printer, a PDF writer): the paper turned to the page's
// orientation (landscape for a wide page, portrait for a tall one), the page fitted to its
// printable area (the device's paint rectangle), centred. Fails on a page the renderer refuses or
// when the device cannot be painted on (a printer that went away, a file that cannot be
// written).
Result<void> printPage(QPagedPaintDevice &device, const PageRenderer &renderer);
// The same for a stored image of a page: a submitted docket's PNG.
Result<void> printImage(QPagedPaintDevice &device, const QImage &image);

} // namespace quillbox
