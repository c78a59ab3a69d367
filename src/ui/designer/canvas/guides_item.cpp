/*
 * Paints the snap guides and equal-gap marks handed to show, keeping its bounding rectangle to the
 * lines plus a margin, so a change repaints only that area. show ignores identical input.
 * Otherwise it stores the lines, calls prepareGeometryChange before replacing m_bounds, and
 * schedules a repaint. clear is show with nothing.
 */
#include "guides_item.h"

#include "ui/shell/palette.h"

#include <QPainter>

namespace quillbox {

namespace {

// Room around the lines for the gap marks' ticks and antialiasing.
constexpr double tick = 4;
// Gap marks sit beside the centre line a guide may take, not on it.
constexpr double gapMarkOffset = 10;
// The offset plus a tick on either side: 10 + 2 × 4 = 18 units around the lines.
constexpr double margin = gapMarkOffset + 2 * tick;

} // namespace

GuidesItem::GuidesItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    // Accepting no buttons lets presses reach the items beneath the guides.
    setAcceptedMouseButtons(Qt::NoButton);
    // The very large z value keeps the guides above their sibling items.
    setZValue(1e9);
}

QRectF GuidesItem::extent() const
{
    QRectF area;
    for (const layout::Guide &guide : m_guides) {
        const QRectF line =
            guide.orientation == Qt::Vertical
                ? QRectF(QPointF(guide.at, guide.from), QPointF(guide.at, guide.to))
                : QRectF(QPointF(guide.from, guide.at), QPointF(guide.to, guide.at));
        // The first line starts the area; each later line widens it.
        area = area.isNull() ? line : area.united(line);
    }
    for (const layout::GapMarker &gap : m_gaps) {
        const QRectF line = gap.orientation == Qt::Horizontal
                                ? QRectF(QPointF(gap.from, gap.at), QPointF(gap.to, gap.at))
                                : QRectF(QPointF(gap.at, gap.from), QPointF(gap.at, gap.to));
        area = area.isNull() ? line : area.united(line);
    }
    // With no lines, the bounds are an empty rectangle and nothing is painted.
    return area.isNull() ? QRectF() : area.adjusted(-margin, -margin, margin, margin);
}

void GuidesItem::show(std::vector<layout::Guide> guides, std::vector<layout::GapMarker> gaps)
{
    if (guides == m_guides && gaps == m_gaps)
        return;
    m_guides = std::move(guides);
    m_gaps = std::move(gaps);
    // Only the area of the lines repaints, not the page.
    prepareGeometryChange();
    m_bounds = extent();
    update();
}

void GuidesItem::clear()
{
    show({}, {});
}

QRectF GuidesItem::boundingRect() const
{
    return m_bounds;
}

void GuidesItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_guides.empty() && m_gaps.empty())
        return;
    QPen pen(palette::designerGuide, 1);
    // A cosmetic pen stays one pixel wide at any zoom.
    pen.setCosmetic(true);
    painter->setPen(pen);
    for (const layout::Guide &guide : m_guides) {
        if (guide.orientation == Qt::Vertical)
            painter->drawLine(QPointF(guide.at, guide.from), QPointF(guide.at, guide.to));
        else
            painter->drawLine(QPointF(guide.from, guide.at), QPointF(guide.to, guide.at));
    }
    pen.setColor(palette::designerGapMark);
    painter->setPen(pen);
    // Each gap is copied, so shifting it by the offset leaves the stored marks unchanged.
    for (layout::GapMarker gap : m_gaps) {
        gap.at += gapMarkOffset;
        if (gap.orientation == Qt::Horizontal) {
            painter->drawLine(QPointF(gap.from, gap.at), QPointF(gap.to, gap.at));
            // Short ticks across both ends show where the gap starts and stops.
            painter->drawLine(QPointF(gap.from, gap.at - tick), QPointF(gap.from, gap.at + tick));
            painter->drawLine(QPointF(gap.to, gap.at - tick), QPointF(gap.to, gap.at + tick));
        } else {
            painter->drawLine(QPointF(gap.at, gap.from), QPointF(gap.at, gap.to));
            painter->drawLine(QPointF(gap.at - tick, gap.from), QPointF(gap.at + tick, gap.from));
            painter->drawLine(QPointF(gap.at - tick, gap.to), QPointF(gap.at + tick, gap.to));
        }
    }
}

} // namespace quillbox
