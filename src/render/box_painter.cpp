#include "box_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillbox {

qreal deviceScale(const QPainter &painter)
{
    const QTransform transform = painter.combinedTransform();
    const qreal scale = std::sqrt(std::abs(transform.determinant()));
    return scale > 0 ? scale : 1;
}

qreal devicePixel(const QPainter &painter)
{
    return 1 / deviceScale(painter);
}

void paintBoxBackground(QPainter &painter, const QRectF &box, const WidgetBoxStyle &style)
{
    if (style.background.alpha() == 0)
        return;
    QPainterPath path;
    path.addRoundedRect(box, style.cornerRadius, style.cornerRadius);
    painter.fillPath(path, style.background);
}

void paintBoxBorder(QPainter &painter, const QRectF &box, const WidgetBoxStyle &style,
                    ThinBorder thin)
{
    if (style.borderColor.alpha() == 0)
        return;
    const qreal width = style.borderWidth;
    if (width > 0) {
        // A ring between the outer and the inner rounded rectangle, so the border never
        // spills outside the box and joins the corners cleanly.
        const qreal inner = std::min(width, std::min(box.width(), box.height()) / 2);
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(box, style.cornerRadius, style.cornerRadius);
        const qreal innerRadius = std::max(0.0, style.cornerRadius - inner);
        ring.addRoundedRect(box.adjusted(inner, inner, -inner, -inner), innerRadius, innerRadius);
        painter.fillPath(ring, style.borderColor);
        return;
    }
    if (thin == ThinBorder::none)
        return;
    // A one-device-pixel line: snap the box to whole device pixels and stroke through the
    // centres of its outermost pixels, so the line is neither blurred nor doubled.
    const QTransform toDevice = painter.combinedTransform();
    const QRectF device = toDevice.mapRect(box);
    const QRectF snapped(
        QPointF(std::round(device.left()) + 0.5, std::round(device.top()) + 0.5),
        QPointF(std::round(device.right()) - 0.5, std::round(device.bottom()) - 0.5));
    const QRectF line = toDevice.inverted().mapRect(snapped);
    painter.save();
    QPen pen(style.borderColor, 0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(line, style.cornerRadius, style.cornerRadius);
    painter.restore();
}

QRectF insideBorder(const QRectF &box, const WidgetBoxStyle &style)
{
    const qreal width = std::max(0.0, style.borderWidth);
    return box.adjusted(width, width, -width, -width);
}

QRectF contentRect(const QRectF &box, const WidgetBoxStyle &style, const QMarginsF &padding)
{
    return insideBorder(box, style).marginsRemoved(padding);
}

} // namespace quillbox
