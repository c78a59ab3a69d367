#pragma once

#include "core/model/template_document.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace quillbox {

// The rules by which a placed widget is drawn, grabbed, moved and resized on the designer's
// page. All values are form units; nothing is snapped here.
namespace placed {

// How deep the edge zones reach into a box, whatever the zoom.
inline constexpr double edgeZone = 24;
// The smallest box an edge drag leaves.
inline constexpr double minimumSide = 40;
// The box of a widget without a style.
inline constexpr QSizeF unstyledBox{120, 80};

// Which edges a press grabbed; a point near a corner grabs two.
struct ResizeEdges
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;

    bool any() const { return left || right || top || bottom; }
    bool operator==(const ResizeEdges &) const = default;
};

// Like std::clamp, but defined when the bounds cross (a box larger than its page): the lower
// bound wins, which keeps such a box at the page's top-left corner.
double clampTo(double value, double low, double high);

QSizeF boxSize(const FormWidgetModel &widget);
// Where the box is drawn: clamped to the page; the model keeps its centre.
QRectF drawnBox(const FormWidgetModel &widget, double pageWidth, double pageHeight);
// `point` is relative to the box's top-left corner.
ResizeEdges hitTestEdges(QPointF point, QSizeF size);

// The geometry after moving the inside by `movement`: the box stays on the page.
WidgetGeometry moved(const FormWidgetModel &widget, QPointF movement, double pageWidth,
                     double pageHeight);
// The geometry after dragging the grabbed edges by `movement`: the opposite edges stay, the
// box keeps at least 40 by 40 and no edge leaves the page. An axis without a grabbed edge keeps
// its centre and size exactly; along the `wholeUnits` axes the new size is rounded to a whole
// number of units. A widget without a style gets the default style with the new size.
WidgetGeometry resized(const FormWidgetModel &widget, ResizeEdges edges, QPointF movement,
                       double pageWidth, double pageHeight,
                       Qt::Orientations wholeUnits = Qt::Horizontal | Qt::Vertical);

} // namespace placed
} // namespace quillbox
