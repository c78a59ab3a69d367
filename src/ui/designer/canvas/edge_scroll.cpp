/*
 * Scrolls the view while a widget drag holds the pointer near a viewport edge, driven by a QTimer
 * that fires every stepMs. pointerAt stores the viewport point and starts or stops the timer by
 * whether stepAt gives a nonzero step. Each tick asks the canvas to replay the drag with the
 * negated step. stepAt combines a speed ramp within edgeBand of each edge with a limit from how
 * far the page, plus pageMargin, still reaches past that edge.
 */
#include "edge_scroll.h"

#include "ui/designer/canvas/designer_canvas.h"

#include <algorithm>

namespace quillbox {

namespace {

// The speed along one axis: faster the nearer the edge (or beyond it).
double speedAlong(double position, double length)
{
    // For example, a pointer 12 pixels from the left edge gives -16 × 12/24 = -8; at the edge or
    // beyond it, the speed reaches the full -16.
    if (position < EdgeScroll::edgeBand)
        return -EdgeScroll::fastestStep *
               std::min(1.0, (EdgeScroll::edgeBand - position) / EdgeScroll::edgeBand);
    if (position > length - EdgeScroll::edgeBand)
        return EdgeScroll::fastestStep *
               std::min(1.0, (position - (length - EdgeScroll::edgeBand)) / EdgeScroll::edgeBand);
    return 0;
}

// No further than the page and its margin reach beyond the view's edge.
double limitedTo(double speed, double low, double high, double length)
{
    // low is the reach's viewport position: for example, low -5 with speed -8 gives -5, and a low
    // at or past 0 gives no step.
    if (speed < 0)
        return std::max(speed, std::min(0.0, low));
    if (speed > 0)
        return std::min(speed, std::max(0.0, high - length));
    return 0;
}

} // namespace

EdgeScroll::EdgeScroll(DesignerCanvas &canvas)
    : QObject(&canvas)
    , m_canvas(canvas)
{
    m_timer.setInterval(stepMs);
    connect(&m_timer, &QTimer::timeout, this, &EdgeScroll::step);
}

QPointF EdgeScroll::stepAt(QPointF viewportPoint) const
{
    const QSizeF view = m_canvas.viewport()->size();
    const QRectF reach = m_canvas.pageViewportRect().adjusted(
        -DesignerCanvas::pageMargin, -DesignerCanvas::pageMargin, DesignerCanvas::pageMargin,
        DesignerCanvas::pageMargin);
    return {limitedTo(speedAlong(viewportPoint.x(), view.width()), reach.left(), reach.right(),
                      view.width()),
            limitedTo(speedAlong(viewportPoint.y(), view.height()), reach.top(), reach.bottom(),
                      view.height())};
}

void EdgeScroll::pointerAt(QPointF viewportPoint)
{
    m_point = viewportPoint;
    if (stepAt(viewportPoint).isNull())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void EdgeScroll::stop()
{
    m_timer.stop();
}

void EdgeScroll::step()
{
    const QPointF movement = stepAt(m_point);
    // The timer stops when the step vanishes or the canvas's replayDrag returns false.
    if (movement.isNull() || !m_canvas.replayDrag(m_point, -movement))
        m_timer.stop();
}

} // namespace quillbox
