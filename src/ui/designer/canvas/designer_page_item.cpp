/*
 * Paints the designer's page in page units: a fill, grid lines every gridStep units, a centre
 * cross and a frame, all scaled with the item when the canvas zooms. Its bounding rectangle
 * reaches one unit past the page so the frame's outer edge repaints, while its shape is the page
 * alone and clips the widget items parented to it. It accepts no mouse buttons, so presses pass to
 * the items beneath or to the view.
 */
#include "designer_page_item.h"

#include "ui/shell/palette.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace quillbox {

namespace {

constexpr QColor pageFill = palette::designerPage;
constexpr QColor pageFrame = palette::designerPageBorder;
constexpr QColor gridColour = palette::designerGrid;
constexpr QColor crossColour = palette::designerCentreCross;
constexpr qreal gridOpacity = palette::designerGridOpacity;
constexpr qreal crossOpacity = palette::designerCentreCrossOpacity;

} // namespace

DesignerPageItem::DesignerPageItem(QSizeF pageSize)
    : m_size(pageSize)
{
    // Children reaching outside the page are cut at its edge, because shape is the page rectangle.
    setFlag(ItemClipsChildrenToShape);
    // With this flag exposedRect holds only the part being repainted, which paint uses to skip the
    // grid lines outside it.
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
}

void DesignerPageItem::setPageSize(QSizeF pageSize)
{
    // An unchanged size returns early, so no geometry change is signalled.
    if (pageSize == m_size)
        return;
    // This must come before the size changes, so the scene can let go of the old bounds.
    prepareGeometryChange();
    m_size = pageSize;
}

QRectF DesignerPageItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size).adjusted(-1, -1, 1, 1);
}

QPainterPath DesignerPageItem::shape() const
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), m_size));
    return path;
}

void DesignerPageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF page(QPointF(0, 0), m_size);
    // Only the exposed part of the page is filled; the one-unit rim outside the page gets only the
    // frame.
    const QRectF exposed = option->exposedRect.intersected(page);
    painter->fillRect(exposed, pageFill);

    QColor grid = gridColour;
    grid.setAlphaF(gridOpacity);
    painter->setPen(QPen(grid, 1));
    const double width = m_size.width();
    const double height = m_size.height();
    // Only the lines of the exposed part: a moved widget repaints a small region.
    const double firstX = std::max(0.0, std::floor(exposed.left() / gridStep) * gridStep);
    for (double x = firstX; x <= width && x <= exposed.right() + 1; x += gridStep)
        painter->drawLine(QPointF(x, 0), QPointF(x, height));
    const double firstY = std::max(0.0, std::floor(exposed.top() / gridStep) * gridStep);
    for (double y = firstY; y <= height && y <= exposed.bottom() + 1; y += gridStep)
        painter->drawLine(QPointF(0, y), QPointF(width, y));

    QColor cross = crossColour;
    cross.setAlphaF(crossOpacity);
    painter->setPen(QPen(cross, 2));
    painter->drawLine(QPointF(width / 2, 0), QPointF(width / 2, height));
    painter->drawLine(QPointF(0, height / 2), QPointF(width, height / 2));

    painter->setPen(QPen(pageFrame, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(page);
}

} // namespace quillbox
