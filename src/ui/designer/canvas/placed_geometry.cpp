/*
 * Implements the placement arithmetic for widgets in form units: clamping, box size with a
 * fallback for widgets without a style, the clamped drawn box, edge hit-testing, moves that keep
 * the whole box on the page, and resizes worked out one axis at a time. resized turns the centre
 * and size into a start and length for each grabbed axis, lets resizedSpan move the grabbed edges
 * within the page and minimum-size limits, and turns the span back into a centre and a style size.
 */
#include "placed_geometry.h"

#include <algorithm>
#include <cmath>

namespace quillbox::placed {

double clampTo(double value, double low, double high)
{
    // When the bounds cross, for example low 0 and high -50, the result is low.
    return std::max(low, std::min(value, high));
}

QSizeF boxSize(const FormWidgetModel &widget)
{
    return widget.style ? QSizeF(widget.style->width, widget.style->height) : unstyledBox;
}

QRectF drawnBox(const FormWidgetModel &widget, double pageWidth, double pageHeight)
{
    const QSizeF size = boxSize(widget);
    // For example, on a 600-unit page a 200-wide box centred at 650 would start at 550 and is
    // drawn at 400.
    const double left = clampTo(widget.centerX - size.width() / 2, 0, pageWidth - size.width());
    const double top = clampTo(widget.centerY - size.height() / 2, 0, pageHeight - size.height());
    return {QPointF(left, top), size};
}

ResizeEdges hitTestEdges(QPointF point, QSizeF size)
{
    // In a box narrower than two edge zones (48 units), a point can fall in both the left and
    // right zones.
    return {point.x() <= edgeZone, point.x() >= size.width() - edgeZone, point.y() <= edgeZone,
            point.y() >= size.height() - edgeZone};
}

WidgetGeometry moved(const FormWidgetModel &widget, QPointF movement, double pageWidth,
                     double pageHeight)
{
    const QSizeF size = boxSize(widget);
    const double halfW = size.width() / 2;
    const double halfH = size.height() / 2;
    // The centre is clamped half a box inside each page edge, so the whole box stays on the page.
    return {clampTo(widget.centerX + movement.x(), halfW, pageWidth - halfW),
            clampTo(widget.centerY + movement.y(), halfH, pageHeight - halfH), widget.style};
}

namespace {

struct Span
{
    double start;
    double length;
};

// One axis of a resize: `low` and `high` tell which of its edges moved by `movement`.
Span resizedSpan(Span span, bool low, bool high, double movement, double limit, bool whole)
{
    if (!low && !high)
        return span;
    double start = span.start;
    double end = span.start + span.length;
    if (low)
        start = clampTo(start + movement, 0, end - minimumSide);
    // The high edge is limited against the start already moved, keeping the minimum size.
    if (high)
        end = clampTo(end + movement, start + minimumSide, limit);
    double length = end - start;
    // Both edges grabbed (a box narrower than two edge zones) move together: no new size.
    if (whole && low != high) {
        // The moving edge stays on the page: its room is up to the page's far edge or its start.
        const double room = high ? limit - start : end;
        // For example, a length of 83.6 becomes 84, or is floored to the room when it would pass
        // the page.
        length = std::round(length);
        if (length > room)
            length = std::floor(room);
    }
    // The final clamp keeps the length between 40 and the page's extent along the axis.
    length = clampTo(length, minimumSide, limit);
    // When only the low edge moved, the far edge stays fixed and the start is measured back from
    // it.
    return {low && !high ? end - length : start, length};
}

} // namespace

WidgetGeometry resized(const FormWidgetModel &widget, ResizeEdges edges, QPointF movement,
                       double pageWidth, double pageHeight, Qt::Orientations wholeUnits)
{
    const QSizeF size = boxSize(widget);
    WidgetGeometry after{widget.centerX, widget.centerY, widget.style};
    // A widget without a style starts from a default style, which then takes the current box size.
    FormWidgetStyle style = widget.style.value_or(FormWidgetStyle{});
    style.width = size.width();
    style.height = size.height();
    if (edges.left || edges.right) {
        const Span span =
            resizedSpan({widget.centerX - size.width() / 2, size.width()}, edges.left, edges.right,
                        movement.x(), pageWidth, wholeUnits.testFlag(Qt::Horizontal));
        after.centerX = span.start + span.length / 2;
        style.width = span.length;
    }
    if (edges.top || edges.bottom) {
        const Span span =
            resizedSpan({widget.centerY - size.height() / 2, size.height()}, edges.top,
                        edges.bottom, movement.y(), pageHeight, wholeUnits.testFlag(Qt::Vertical));
        after.centerY = span.start + span.length / 2;
        style.height = span.length;
    }
    // The returned geometry always carries a style, even for a widget that had none.
    after.style = style;
    return after;
}

} // namespace quillbox::placed
