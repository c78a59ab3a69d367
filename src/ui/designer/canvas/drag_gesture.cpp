/*
 * Computes the geometry changes of one drag. The constructor records the starting models of the
 * dragged widgets, their joint bounds, and a SnapIndex over every other widget and the page size.
 * Each step derives new geometries from that fixed start plus the pointer's total movement. A move
 * translates the group's bounds, rounds them to whole units, snaps, clamps to the page and applies
 * one offset to every centre; a resize goes through placed::resized on the first widget only. With
 * snapping, a second snap at a near-zero tolerance records the guides and gaps the final box
 * actually meets.
 */
#include "drag_gesture.h"

#include "core/layout/layout_geometry.h"
#include "edit/geometry_command.h"

#include <QSet>

#include <cmath>

namespace quillbox {

namespace {

// Lines that count as met once a step has snapped (or happened to land on them).
constexpr double onTheLine = 1e-6;

// Only the grabbed edges become snap lines, so during a resize the fixed edges never snap.
layout::SnapLines linesOf(placed::ResizeEdges edges)
{
    layout::SnapLines lines;
    lines.left = edges.left;
    lines.right = edges.right;
    lines.top = edges.top;
    lines.bottom = edges.bottom;
    return lines;
}

} // namespace

DragGesture::DragGesture(const TemplateDocument &document, const QStringList &ids,
                         placed::ResizeEdges edges, QPointF startPoint)
    : m_edges(edges)
    , m_startPoint(startPoint)
    , m_pageWidth(double(document.model().formWidth))
    , m_pageHeight(double(document.model().formHeight))
{
    // Every listed id is left out of the snap targets, including ids the document no longer has.
    const QSet<QString> moving(ids.begin(), ids.end());
    std::vector<QRectF> others;
    std::vector<QRectF> boxes;
    for (const FormWidgetModel &widget : document.model().widgets) {
        if (moving.contains(widget.id))
            continue;
        others.push_back(layout::widgetBox(widget));
    }
    // Ids without a widget in the document are skipped; for a resize, only the first widget found
    // is kept.
    for (const QString &id : ids) {
        if (const FormWidgetModel *widget = document.widget(id)) {
            m_ids.append(id);
            m_start.push_back(*widget);
            boxes.push_back(layout::widgetBox(*widget));
            if (edges.any())
                break;
        }
    }
    // The group is moved as its joint bounds, so snapping and page limits apply to the group as
    // one box.
    m_startBounds = layout::boundsOf(boxes);
    m_index = layout::SnapIndex(std::move(others), QSizeF(m_pageWidth, m_pageHeight));
}

std::vector<GeometryCommand::Change> DragGesture::step(QPointF point, bool snap, double tolerance)
{
    // Guides and gaps are cleared on every step, so a step without snapping shows none.
    m_guides.clear();
    m_gaps.clear();
    if (m_start.empty())
        return {};
    const QPointF movement = point - m_startPoint;
    return m_edges.any() ? resizeStep(movement, snap, tolerance)
                         : moveStep(movement, snap, tolerance);
}

std::vector<GeometryCommand::Change> DragGesture::moveStep(QPointF movement, bool snap,
                                                           double tolerance)
{
    QRectF box = m_startBounds.translated(movement);
    // A dragged box lands on whole units, unless it snaps onto a line.
    box.moveTopLeft(QPointF(std::round(box.left()), std::round(box.top())));
    if (snap)
        box.translate(m_index.snap(box, layout::SnapLines::all(), tolerance).offset);
    // The group stays on the page as a whole, as one widget does.
    box.moveLeft(placed::clampTo(box.left(), 0, m_pageWidth - box.width()));
    box.moveTop(placed::clampTo(box.top(), 0, m_pageHeight - box.height()));
    if (snap) {
        // The near-zero tolerance reports only the lines the clamped box lies on, so a snap undone
        // by the clamp shows no guide.
        layout::SnapResult shown = m_index.snap(box, layout::SnapLines::all(), onTheLine);
        m_guides = std::move(shown.guides);
        m_gaps = std::move(shown.gaps);
    }
    // One offset from the start bounds moves every widget, so their relative positions and styles
    // are kept.
    const QPointF offset = box.topLeft() - m_startBounds.topLeft();
    std::vector<GeometryCommand::Change> changes;
    changes.reserve(m_start.size());
    for (const FormWidgetModel &widget : m_start) {
        changes.push_back(
            {widget.id, {widget.centerX + offset.x(), widget.centerY + offset.y(), widget.style}});
    }
    return changes;
}

std::vector<GeometryCommand::Change> DragGesture::resizeStep(QPointF movement, bool snap,
                                                             double tolerance)
{
    const FormWidgetModel &widget = m_start.front();
    // The unsnapped resize is computed first; its box is what gets snapped.
    WidgetGeometry after = placed::resized(widget, m_edges, movement, m_pageWidth, m_pageHeight);
    const auto boxOf = [](const WidgetGeometry &geometry) {
        // A geometry without a style uses the unstyled box size, as boxSize does for a model.
        const double width = geometry.style ? geometry.style->width : placed::unstyledBox.width();
        const double height =
            geometry.style ? geometry.style->height : placed::unstyledBox.height();
        return QRectF(geometry.centerX - width / 2, geometry.centerY - height / 2, width, height);
    };
    if (snap) {
        const layout::SnapResult snapped = m_index.snap(boxOf(after), linesOf(m_edges), tolerance);
        if (snapped.snappedX || snapped.snappedY) {
            // The edge moves onto the line exactly; the size and page limits still apply after.
            Qt::Orientations whole;
            // A snapped axis is not rounded, so its edge stays exactly on the line; an unsnapped
            // axis is still rounded.
            whole.setFlag(Qt::Horizontal, !snapped.snappedX);
            whole.setFlag(Qt::Vertical, !snapped.snappedY);
            // The resize is redone from the start with the snap offset added, so the minimum size
            // and page limits still hold.
            after = placed::resized(widget, m_edges, movement + snapped.offset, m_pageWidth,
                                    m_pageHeight, whole);
        }
        // A resize reports guides only; gaps stay empty.
        m_guides = m_index.snap(boxOf(after), linesOf(m_edges), onTheLine).guides;
    }
    return {{widget.id, after}};
}

} // namespace quillbox
