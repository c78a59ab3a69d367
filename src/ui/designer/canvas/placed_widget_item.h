#pragma once

#include "ui/designer/canvas/placed_geometry.h"

#include <QGraphicsItem>
#include <QString>

#include <memory>

namespace quillbox {

class DesignerCanvas;
class DragGesture;

// One widget of the template on the designer's page: draws the widget's designer look at its
// box (clamped to the page), and turns the pointer into edits. A press within 24 units of an
// edge grabs that edge and puts the widget in resize mode; dragging then resizes, dragging
// the inside moves. Each drag is one undo step. The item keeps no copy of the model: it reads
// its widget from the document whenever it draws or handles the pointer.
class PlacedWidgetItem : public QGraphicsItem
{
public:
    PlacedWidgetItem(DesignerCanvas &canvas, QString widgetId, QGraphicsItem *parent);
    ~PlacedWidgetItem() override;

    const QString &widgetId() const { return m_widgetId; }
    // Takes the box from the model (after a move, a resize or a new style).
    void syncGeometry();
    // The box size the pointer handlers use, taken at the last sync.
    QSizeF boxSize() const { return m_boxSize; }
    placed::ResizeEdges grabbedEdges() const { return m_edges; }
    bool inGesture() const { return m_gesture >= 0; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // The pointer in page units (the parent is the page).
    QPointF pagePoint(const QPointF &scenePoint) const;
    void endGesture();

    DesignerCanvas &m_canvas;
    QString m_widgetId;
    QSizeF m_boxSize;
    QSizeF m_drawnSize;
    placed::ResizeEdges m_edges;
    std::unique_ptr<DragGesture> m_drag;
    int m_gesture = -1;
    // A plain click on a member of a larger selection selects it alone, unless it drags.
    bool m_selectAloneOnRelease = false;
};

// The cursor that tells what a press at these edges will do: move, or resize that way.
Qt::CursorShape cursorForEdges(placed::ResizeEdges edges);

} // namespace quillbox
