/*
 * Computes a placed widget's box on the page from its stored centre and its style's size, or a
 * fixed default size when it has no style. It also finds which edges a point falls near and the
 * new centre and style after a drag. Moves clamp the centre so the whole box stays on the page.
 * Resizes move the chosen edges within the page, keep each side at least minimumSide long, and
 * then rebuild the centre from the edges.
 */
#include "placed_geometry.h"

#include <algorithm>

namespace quillbox::placed {

// When `low` is greater than `high`, `low` wins. For example, clampTo(5, 10, 3) is 10.
double clampTo(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

QSizeF boxSize(const FormWidgetModel &widget)
{
    return widget.style ? QSizeF(widget.style->width, widget.style->height) : unstyledBox;
}

QRectF drawnBox(const FormWidgetModel &widget, double pageWidth, double pageHeight)
{
    const QSizeF size = boxSize(widget);
    // The box keeps its size and only its position is clamped. A box wider than the page gets a
    // negative upper bound, so it is drawn from 0.
    const double left = clampTo(widget.centerX - size.width() / 2, 0, pageWidth - size.width());
    const double top = clampTo(widget.centerY - size.height() / 2, 0, pageHeight - size.height());
    return {QPointF(left, top), size};
}

// Each flag is set when the point lies within edgeZone of that side. On a box narrower than twice
// edgeZone, both opposite flags can be set at once.
ResizeEdges hitTestEdges(QPointF point, QSizeF size)
{
    return {point.x() <= edgeZone, point.x() >= size.width() - edgeZone, point.y() <= edgeZone,
            point.y() >= size.height() - edgeZone};
}

WidgetGeometry moved(const FormWidgetModel &widget, QPointF movement, double pageWidth,
                     double pageHeight)
{
    const QSizeF size = boxSize(widget);
    const double halfW = size.width() / 2;
    const double halfH = size.height() / 2;
    return {clampTo(widget.centerX + movement.x(), halfW, pageWidth - halfW),
            clampTo(widget.centerY + movement.y(), halfH, pageHeight - halfH), widget.style};
}

// Example: a box 100 wide with its centre at 100 spans 50 to 150. Dragging its left edge by +30
// moves that edge to 80, giving a width of 70 and a new centre of 115. The left edge can move no
// closer than minimumSide to the right edge.
WidgetGeometry resized(const FormWidgetModel &widget, ResizeEdges edges, QPointF movement,
                       double pageWidth, double pageHeight)
{
    const QSizeF size = boxSize(widget);
    double left = widget.centerX - size.width() / 2;
    double right = left + size.width();
    if (edges.left)
        left = clampTo(left + movement.x(), 0, right - minimumSide);
    if (edges.right)
        right = clampTo(right + movement.x(), left + minimumSide, pageWidth);
    double top = widget.centerY - size.height() / 2;
    double bottom = top + size.height();
    if (edges.top)
        top = clampTo(top + movement.y(), 0, bottom - minimumSide);
    if (edges.bottom)
        bottom = clampTo(bottom + movement.y(), top + minimumSide, pageHeight);
    // A final clamp keeps each side between minimumSide and the page's size.
    const double width = clampTo(right - left, minimumSide, pageWidth);
    const double height = clampTo(bottom - top, minimumSide, pageHeight);

    FormWidgetStyle style = widget.style.value_or(FormWidgetStyle{});
    style.width = width;
    style.height = height;
    return {left + width / 2, top + height / 2, style};
}

} // namespace quillbox::placed
