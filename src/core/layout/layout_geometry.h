#pragma once

#include "core/model/form_model.h"

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace quillbox::layout {

// The smallest side a box is given by a drag or a typed size.
inline constexpr double minimumSide = 40;
// How far a paste into the template it came from lands from the original.
inline constexpr double pasteOffset = 20;

// The box of a widget in form units (a widget without a style is 120 by 80).
QRectF widgetBox(const FormWidgetModel &widget);
// The smallest rectangle holding all boxes; empty for none.
QRectF boundsOf(const std::vector<QRectF> &boxes);

enum class Alignment { left, horizontalCentre, right, top, verticalCentre, bottom };

// Lines the boxes up on one side or centre of their common bounds; a single box lines up with
// the page instead. The boxes keep their sizes; the result is in the order given.
std::vector<QRectF> aligned(const std::vector<QRectF> &boxes, Alignment alignment, QSizeF page);

// Spreads the boxes so that the gaps between neighbours are equal; the first and the last box
// along the axis stay where they are. Fewer than three boxes come back unchanged.
std::vector<QRectF> distributed(const std::vector<QRectF> &boxes, Qt::Orientation orientation);

// Gives every box the width (or height) of `reference`, keeping its top-left corner, then
// keeps it on the page.
std::vector<QRectF> sameSize(const std::vector<QRectF> &boxes, QSizeF reference,
                             Qt::Orientation orientation, QSizeF page);

// A box moved just enough to lie on the page; a box larger than the page is shrunk to it.
QRectF keptOnPage(const QRectF &box, QSizeF page);

// A typed position and size: at least 40 by 40, no larger than the page, on the page.
QRectF typedGeometry(const QRectF &box, QSizeF page);

// Moves a group as a whole so that its bounds lie on the page, keeping the boxes' relative
// places; a group wider or taller than the page has each box kept on the page on its own.
std::vector<QRectF> groupKeptOnPage(const std::vector<QRectF> &boxes, QSizeF page);

// Where pasted boxes land: 20 right and down of the originals in the same template, at the
// same place in another one; kept on the page either way.
std::vector<QRectF> pastedBoxes(const std::vector<QRectF> &boxes, bool sameTemplate, QSizeF page);

} // namespace quillbox::layout
