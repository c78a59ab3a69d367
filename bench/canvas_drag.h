// Driving the designer canvas the way a mouse does and waiting, for a bounded time only, for
// what each move repaints. Shared by the drag benchmarks.

#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace quillbox::bench {

// Counts paints of a widget, so that a step is timed up to its repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

inline void sendMouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Delivers what a move posted until the viewport has painted, a few rounds at most: a move
// held in place by a snap changes nothing, and no paint ever follows it. Returns whether a
// paint came.
inline bool settleStep(const PaintCounter &counter, int paintsBefore)
{
    constexpr int rounds = 8;
    for (int i = 0; i < rounds && counter.paints == paintsBefore; ++i)
        QApplication::processEvents();
    return counter.paints != paintsBefore;
}

// Waits for the first paint of a window just shown, up to `milliseconds`.
inline bool waitForFirstPaint(const PaintCounter &counter, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (counter.paints == 0 && clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return counter.paints > 0;
}

} // namespace quillbox::bench
