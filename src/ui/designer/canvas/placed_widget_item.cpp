#include "placed_widget_item.h"

#include "edit/geometry_command.h"
#include "edit/widget_commands.h"
#include "render/page_renderer.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/drag_gesture.h"
#include "ui/designer/canvas/guides_item.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/shell/palette.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QUndoStack>

#include <algorithm>

namespace quillbox {

namespace {

constexpr QColor resizeFrameColour = palette::selectionHandle;
constexpr qreal resizeFrameWidth = metrics::selectionFrameWidth;
// A selected widget that is not in resize mode: a thin dashed frame in the same blue.
constexpr qreal selectionFrameWidth = 1;

} // namespace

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

PlacedWidgetItem::~PlacedWidgetItem() = default;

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
        const qreal inset = resizeFrameWidth / 2;
        painter->setPen(QPen(resizeFrameColour, resizeFrameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect().adjusted(inset, inset, -inset, -inset));
    } else if (m_canvas.selection().contains(m_widgetId)) {
        QPen pen(palette::selectionHandle, selectionFrameWidth, Qt::DashLine);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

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
    m_canvas.setFocus(Qt::MouseFocusReason);
    event->accept();
    DesignerSelection &selection = m_canvas.selection();
    DesignerSelection::Batch batch(selection);
    m_selectAloneOnRelease = false;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // Adds or removes this widget; the rest of the selection stays as it is.
        selection.toggle(m_widgetId);
        m_edges = {};
        m_gesture = -1;
        return;
    }
    const bool inGroup = selection.contains(m_widgetId) && selection.size() > 1;
    // A member of a larger selection drags the whole group, wherever it is grabbed.
    m_edges = inGroup ? placed::ResizeEdges{} : placed::hitTestEdges(event->pos(), m_boxSize);
    // An edge takes the blue frame; a press inside ends resize mode everywhere.
    if (m_edges.any())
        ResizeModeMarker::instance().set(m_widgetId);
    else
        ResizeModeMarker::instance().clear();
    if (inGroup) {
        selection.set(selection.ids(), m_widgetId);
        m_selectAloneOnRelease = true;
    } else {
        selection.select(m_widgetId);
    }
    const QStringList moving = m_edges.any() ? QStringList{m_widgetId} : selection.ids();
    m_drag = std::make_unique<DragGesture>(m_canvas.document(), moving, m_edges,
                                           pagePoint(event->scenePos()));
    m_gesture = GeometryCommand::newGesture();
}

void PlacedWidgetItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_gesture < 0 || !m_drag)
        return;
    m_selectAloneOnRelease = false;
    const bool snap = m_canvas.snapEnabled() && !(event->modifiers() & Qt::AltModifier);
    std::vector<GeometryCommand::Change> changes =
        m_drag->step(pagePoint(event->scenePos()), snap, m_canvas.snapTolerance());
    m_canvas.guidesItem()->show(m_drag->guides(), m_drag->gaps());
    TemplateDocument &document = m_canvas.document();
    const bool moves = std::any_of(changes.begin(), changes.end(), [&document](const auto &c) {
        return document.widget(c.widgetId) && document.geometryOf(c.widgetId) != c.after;
    });
    if (!moves)
        return;
    // Every step of one drag merges into a single undo step.
    if (changes.size() == 1) {
        m_canvas.undoStack().push(new GeometryCommand(&document, changes.front().widgetId,
                                                      changes.front().after, m_gesture));
    } else {
        m_canvas.undoStack().push(new GeometryCommand(&document, std::move(changes), m_gesture));
    }
}

void PlacedWidgetItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_selectAloneOnRelease) {
        DesignerSelection::Batch batch(m_canvas.selection());
        m_canvas.selection().select(m_widgetId);
    }
    endGesture();
    event->accept();
}

void PlacedWidgetItem::endGesture()
{
    m_edges = {};
    m_gesture = -1;
    m_drag.reset();
    m_selectAloneOnRelease = false;
    m_canvas.guidesItem()->clear();
}

void PlacedWidgetItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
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
    setCursor(cursorForEdges(placed::hitTestEdges(event->pos(), m_boxSize)));
}

void PlacedWidgetItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setCursor(Qt::SizeAllCursor);
}

} // namespace quillbox
