/*
 * Draws one placed widget on the canvas and turns left-button drags on it into move or resize
 * gestures. A press finds which edges it hit, sets or clears the shared resize-mode marker, and
 * takes a new gesture number. Each mouse move computes new geometry with the placed helpers and
 * pushes a WidgetGeometryCommand carrying that number. A release or double click ends the gesture.
 * The item holds only the widget's id and looks the widget up in the canvas's document on every
 * paint and move, doing nothing once the widget is gone.
 */
#include "placed_widget_item.h"

#include "render/page_renderer.h"
#include "ui/designer/designer_canvas.h"
#include "ui/designer/designer_commands.h"
#include "ui/designer/resize_mode.h"
#include "ui/shell/palette.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QUndoStack>

namespace quillbox {

namespace {

constexpr QColor resizeFrameColour = palette::selectionHandle;
constexpr qreal resizeFrameWidth = metrics::selectionFrameWidth;

} // namespace

// Both directions together give a diagonal cursor: left with top, or right with bottom, gives the
// falling diagonal, and right with top gives the rising one. No edge at all gives the move cursor.
Qt::CursorShape cursorForEdges(placed::ResizeEdges edges)
{
    const bool horizontal = edges.left || edges.right;
    const bool vertical = edges.top || edges.bottom;
    if (horizontal && vertical) {
        const bool falling = (edges.left && edges.top) || (edges.right && edges.bottom);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::SizeAllCursor;
}

PlacedWidgetItem::PlacedWidgetItem(DesignerCanvas &canvas, QString widgetId, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_canvas(canvas)
    , m_widgetId(std::move(widgetId))
{
    // Photos are scaled down on every drawing; a cached drawing makes a neighbour's move a
    // copy of pixels. update() throws the cache away when the widget itself changes.
    setCacheMode(DeviceCoordinateCache);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::SizeAllCursor);
    syncGeometry();
}

// A change of size goes through prepareGeometryChange before the bounding rectangle changes, as
// QGraphicsItem requires. The update() call also throws away the cached drawing.
void PlacedWidgetItem::syncGeometry()
{
    const FormWidgetModel *widget = m_canvas.document().widget(m_widgetId);
    if (!widget)
        return;
    const FormModel2 &model = m_canvas.document().model();
    const QRectF box = placed::drawnBox(*widget, double(model.formWidth), double(model.formHeight));
    m_boxSize = placed::boxSize(*widget);
    if (box.size() != m_drawnSize) {
        prepareGeometryChange();
        m_drawnSize = box.size();
        update();
    }
    // A move alone keeps the cached drawing: the view only repaints the two areas.
    setPos(box.topLeft());
}

QRectF PlacedWidgetItem::boundingRect() const
{
    return {QPointF(0, 0), m_drawnSize};
}

// The renderer draws in page coordinates, and the translation puts the widget's top-left corner at
// the item's origin.
void PlacedWidgetItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const FormWidgetModel *widget = m_canvas.document().widget(m_widgetId);
    if (!widget)
        return;
    const PageRenderer &renderer = m_canvas.renderer();
    painter->save();
    // A template reads the same in every interface language; the cached drawing's painter
    // would otherwise take the application's direction.
    painter->setLayoutDirection(Qt::LeftToRight);
    // The renderer draws in page units; this item sits at the widget's drawn box.
    painter->translate(-renderer.widgetRect(*widget).topLeft());
    renderer.paintWidget(*painter, *widget);
    painter->restore();

    if (ResizeModeMarker::instance().holds(m_widgetId)) {
        // The frame is inset by half the pen width so its stroke stays inside boundingRect and the
        // cached drawing.
        const qreal inset = resizeFrameWidth / 2;
        painter->setPen(QPen(resizeFrameColour, resizeFrameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect().adjusted(inset, inset, -inset, -inset));
    }
}

// Maps a scene point into the parent page's coordinates, so that movements are in page units at
// any zoom. An item without a parent uses scene coordinates as they are.
QPointF PlacedWidgetItem::pagePoint(const QPointF &scenePoint) const
{
    return parentItem() ? parentItem()->mapFromScene(scenePoint) : scenePoint;
}

void PlacedWidgetItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Edges are tested in item coordinates against the stored box size.
    m_edges = placed::hitTestEdges(event->pos(), m_boxSize);
    // An edge takes the blue frame; a press inside ends resize mode everywhere.
    if (m_edges.any())
        ResizeModeMarker::instance().set(m_widgetId);
    else
        ResizeModeMarker::instance().clear();
    m_lastPagePoint = pagePoint(event->scenePos());
    // Every move of this press carries this number, which lets its commands merge into one step.
    m_gesture = WidgetGeometryCommand::newGesture();
    m_canvas.setFocus(Qt::MouseFocusReason);
    event->accept();
}

void PlacedWidgetItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A negative gesture number means no press is in progress.
    if (m_gesture < 0)
        return;
    const FormWidgetModel *widget = m_canvas.document().widget(m_widgetId);
    if (!widget)
        return;
    const QPointF point = pagePoint(event->scenePos());
    // The movement is the step since the last event, not since the press. A pointer dragged past
    // the page's edge and back therefore moves the box again straight away.
    const QPointF movement = point - m_lastPagePoint;
    m_lastPagePoint = point;
    const FormModel2 &model = m_canvas.document().model();
    const double pageWidth = double(model.formWidth);
    const double pageHeight = double(model.formHeight);
    const WidgetGeometry after =
        m_edges.any() ? placed::resized(*widget, m_edges, movement, pageWidth, pageHeight)
                      : placed::moved(*widget, movement, pageWidth, pageHeight);
    // A step that changes nothing, such as one pressed against the page's edge, pushes no command.
    if (after == m_canvas.document().geometryOf(m_widgetId))
        return;
    // Every step of one drag merges into a single undo step.
    m_canvas.undoStack().push(
        new WidgetGeometryCommand(&m_canvas.document(), m_widgetId, after, m_gesture));
}

void PlacedWidgetItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    endGesture();
    event->accept();
}

void PlacedWidgetItem::endGesture()
{
    m_edges = {};
    m_gesture = -1;
}

void PlacedWidgetItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A double click ends any gesture before it asks for the widget's menu, with false for the
    // last argument. The context menu passes true instead.
    endGesture();
    event->accept();
    m_canvas.requestWidgetMenu(m_widgetId, event->screenPos(), false);
}

void PlacedWidgetItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
    m_canvas.requestWidgetMenu(m_widgetId, event->screenPos(), true);
}

void PlacedWidgetItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The cursor shows what a press at this point would do: resize along the edges hit, or move.
    setCursor(cursorForEdges(placed::hitTestEdges(event->pos(), m_boxSize)));
}

void PlacedWidgetItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setCursor(Qt::SizeAllCursor);
}

} // namespace quillbox
