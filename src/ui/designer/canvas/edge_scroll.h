#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

namespace quillbox {

class DesignerCanvas;

// Scrolls the designer's canvas while a dragged widget is held near an edge of the view, as
// long as the page (and its margin) reaches on beyond that edge; each step replays the pointer
// so the widget follows the page under it.
class EdgeScroll : public QObject
{
    Q_OBJECT

public:
    // How near an edge (in pixels) the pointer starts the scrolling, and the fastest step.
    static constexpr double edgeBand = 24;
    static constexpr double fastestStep = 16;
    static constexpr int stepMs = 16;

    explicit EdgeScroll(DesignerCanvas &canvas);

    // The pointer is at `viewportPoint` during a widget drag.
    void pointerAt(QPointF viewportPoint);
    void stop();
    bool isScrolling() const { return m_timer.isActive(); }
    // How far the view moves in one step for the pointer at `viewportPoint`, in pixels.
    QPointF stepAt(QPointF viewportPoint) const;

private:
    void step();

    DesignerCanvas &m_canvas;
    QTimer m_timer;
    QPointF m_point;
};

} // namespace quillbox
