/*
 * Provides the geometry for arranging widget boxes on a page: alignment, even distribution, equal
 * sizing, and keeping boxes or groups inside the page. The functions take and return plain
 * rectangles in page coordinates. The list functions return a copy in the input order, so callers
 * can map each result back to its widget by index. keptOnPage is the shared last step: it first
 * shrinks a box to fit the page, then clamps its position, and the group and paste helpers build
 * on it.
 */
#include "layout_geometry.h"

#include <algorithm>
#include <numeric>

namespace quillbox::layout {

namespace {

// Like std::clamp, but defined when the bounds cross: the lower bound wins.
double clampTo(double value, double low, double high)
{
    // Example: clampTo(5, 10, 0) gives 10, while std::clamp is undefined for those bounds.
    return std::max(low, std::min(value, high));
}

} // namespace

QRectF widgetBox(const FormWidgetModel &widget)
{
    // A widget without a style gets a 120 by 80 box. centerX and centerY are the box's centre, so
    // the top-left corner is half the size back from them.
    const QSizeF size =
        widget.style ? QSizeF(widget.style->width, widget.style->height) : QSizeF(120, 80);
    return {QPointF(widget.centerX - size.width() / 2, widget.centerY - size.height() / 2), size};
}

QRectF boundsOf(const std::vector<QRectF> &boxes)
{
    // An empty list gives a null rectangle at the origin.
    if (boxes.empty())
        return {};
    // Starting from the first box instead of from 0 keeps the bounds correct when every box lies
    // away from the origin.
    double left = boxes.front().left();
    double top = boxes.front().top();
    double right = boxes.front().right();
    double bottom = boxes.front().bottom();
    for (const QRectF &box : boxes) {
        left = std::min(left, box.left());
        top = std::min(top, box.top());
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    }
    return {QPointF(left, top), QPointF(right, bottom)};
}

std::vector<QRectF> aligned(const std::vector<QRectF> &boxes, Alignment alignment, QSizeF page)
{
    // A single box aligns to the page, while several align to their common bounds, so the
    // outermost box on the chosen side stays where it is.
    const QRectF target = boxes.size() == 1 ? QRectF(QPointF(0, 0), page) : boundsOf(boxes);
    std::vector<QRectF> result = boxes;
    for (QRectF &box : result) {
        switch (alignment) {
        case Alignment::left:
            box.moveLeft(target.left());
            break;
        case Alignment::horizontalCentre:
            box.moveLeft(target.center().x() - box.width() / 2);
            break;
        case Alignment::right:
            box.moveLeft(target.right() - box.width());
            break;
        case Alignment::top:
            box.moveTop(target.top());
            break;
        case Alignment::verticalCentre:
            box.moveTop(target.center().y() - box.height() / 2);
            break;
        case Alignment::bottom:
            box.moveTop(target.bottom() - box.height());
            break;
        }
    }
    return result;
}

std::vector<QRectF> distributed(const std::vector<QRectF> &boxes, Qt::Orientation orientation)
{
    // With fewer than three boxes there is no inner box to space out, so they are returned
    // unchanged.
    if (boxes.size() < 3)
        return boxes;
    const bool across = orientation == Qt::Horizontal;
    const auto start = [across](const QRectF &box) { return across ? box.left() : box.top(); };
    const auto extent = [across](const QRectF &box) { return across ? box.width() : box.height(); };
    // Order along the axis by the leading edge; ties keep the given order.
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return start(boxes[a]) < start(boxes[b]);
    });
    const QRectF &first = boxes[order.front()];
    const QRectF &last = boxes[order.back()];
    double occupied = 0;
    for (const QRectF &box : boxes)
        occupied += extent(box);
    // The span runs from the leading edge of the first box to the far edge of the box that starts
    // last. Example: left 0 width 10, left 50 width 10, left 100 width 20 give occupied 40, span
    // 120 and gap 40, so the boxes are placed at 0, 50 and 100.
    const double span = start(last) + extent(last) - start(first);
    // Boxes wider than their span together get equal overlaps, which is still even.
    const double gap = (span - occupied) / double(boxes.size() - 1);

    std::vector<QRectF> result = boxes;
    double next = start(first);
    // Boxes are placed in axis order, and the first box keeps its position.
    for (std::size_t index : order) {
        QRectF &box = result[index];
        if (across)
            box.moveLeft(next);
        else
            box.moveTop(next);
        next += extent(box) + gap;
    }
    return result;
}

std::vector<QRectF> sameSize(const std::vector<QRectF> &boxes, QSizeF reference,
                             Qt::Orientation orientation, QSizeF page)
{
    std::vector<QRectF> result = boxes;
    for (QRectF &box : result) {
        if (orientation == Qt::Horizontal)
            box.setWidth(reference.width());
        else
            box.setHeight(reference.height());
        // Resizing keeps the top-left corner, so a box made wider can pass the page edge;
        // keptOnPage moves it back, and a reference larger than the page is cut down to the page.
        box = keptOnPage(box, page);
    }
    return result;
}

QRectF keptOnPage(const QRectF &box, QSizeF page)
{
    const double width = std::min(box.width(), page.width());
    const double height = std::min(box.height(), page.height());
    // The width is already capped at the page width, so the upper bound is never below 0 and the
    // box ends up fully on the page.
    const double left = clampTo(box.left(), 0, page.width() - width);
    const double top = clampTo(box.top(), 0, page.height() - height);
    return {left, top, width, height};
}

QRectF typedGeometry(const QRectF &box, QSizeF page)
{
    // The size is held between minimumSide and the page size. On a page smaller than minimumSide
    // the minimum wins, and keptOnPage then shrinks the box to the page.
    const double width = clampTo(box.width(), minimumSide, page.width());
    const double height = clampTo(box.height(), minimumSide, page.height());
    return keptOnPage(QRectF(box.left(), box.top(), width, height), page);
}

std::vector<QRectF> groupKeptOnPage(const std::vector<QRectF> &boxes, QSizeF page)
{
    const QRectF bounds = boundsOf(boxes);
    std::vector<QRectF> result = boxes;
    // A group larger than the page cannot move as one, so each box is clamped on its own, which
    // changes their relative layout.
    if (bounds.width() > page.width() || bounds.height() > page.height()) {
        for (QRectF &box : result)
            box = keptOnPage(box, page);
        return result;
    }
    // Otherwise the whole group moves by the shift that brings its bounds onto the page, so the
    // boxes keep their places relative to each other.
    const QPointF shift = keptOnPage(bounds, page).topLeft() - bounds.topLeft();
    for (QRectF &box : result)
        box.translate(shift);
    return result;
}

std::vector<QRectF> pastedBoxes(const std::vector<QRectF> &boxes, bool sameTemplate, QSizeF page)
{
    std::vector<QRectF> moved = boxes;
    // Copies pasted into the same template move by pasteOffset on both axes, so they do not cover
    // the originals; copies pasted into another template keep their positions before the group is
    // kept on the page.
    if (sameTemplate) {
        for (QRectF &box : moved)
            box.translate(pasteOffset, pasteOffset);
    }
    return groupKeptOnPage(moved, page);
}

} // namespace quillbox::layout
