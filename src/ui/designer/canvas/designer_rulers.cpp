/*
 * Draws a ruler widget that follows the designer canvas. Each repaint asks the canvas for its zoom
 * and its page-to-viewport mapping, walks the page units visible along the ruler in minor steps,
 * draws ticks with numbers on the major ones, and draws a line at the pointer's page position. The
 * canvas's viewChanged signal triggers a repaint, and its pointerMoved signal stores the pointer
 * before repainting. The thickness comes from the digits' tight bounds in a 7-point copy of the
 * widget font; it is recomputed on font changes and announced through thicknessChanged.
 */
#include "designer_rulers.h"

#include "ui/designer/canvas/designer_canvas.h"
#include "ui/shell/palette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quillbox {

namespace {

// majorStep returns the first step whose on-screen spacing reaches this many pixels.
constexpr double fewestPixelsPerNumber = 50;
// Each major step is split into this many intervals; a major step of 50 puts minor ticks every 10
// units.
constexpr int minorTicks = 5;
// The long tick also counts in the ruler's thickness, below the numbers.
constexpr int majorTickLength = 8;
constexpr int minorTickLength = 4;
constexpr int labelInset = 2;
// Between the numbers and the ruler's outer edge.
constexpr int labelPadding = 1;
constexpr qreal labelPointSize = 7;

} // namespace

// The canvas is held by reference, so it must outlive the ruler.
DesignerRuler::DesignerRuler(DesignerCanvas &canvas, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_canvas(canvas)
    , m_orientation(orientation)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("horizontalRuler")
                                                : QStringLiteral("verticalRuler"));
    // Numbers of a drawing: never mirrored.
    setLayoutDirection(Qt::LeftToRight);
    // m_thickness starts at 0 and the computed value is at least 10, so this first call always
    // sets the fixed size and emits thicknessChanged.
    updateThickness();
    // qOverload picks the argument-free overload of update, which the signal can connect to.
    connect(&canvas, &DesignerCanvas::viewChanged, this, qOverload<>(&QWidget::update));
    // A nullopt point hides the pointer mark at the next paint.
    connect(&canvas, &DesignerCanvas::pointerMoved, this, [this](std::optional<QPointF> point) {
        m_pointer = point;
        update();
    });
}

QSize DesignerRuler::sizeHint() const
{
    return {m_thickness, m_thickness};
}

void DesignerRuler::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only a font change alters the label metrics the thickness depends on.
    if (event->type() == QEvent::FontChange)
        updateThickness();
}

void DesignerRuler::updateThickness()
{
    m_labelFont = font();
    m_labelFont.setPointSizeF(labelPointSize);
    // The digits' own extent, not the line height: a script's tall line would waste room, and
    // a fixed size cuts the tops off where the font's digits stand tall.
    const QRectF digits =
        QFontMetricsF(m_labelFont).tightBoundingRect(QStringLiteral("-0123456789"));
    // The tight rectangle's top is negative above the baseline, so negating it gives the height of
    // the digits above the baseline.
    m_digitsAscent = -digits.top();
    // For example, digits 9.3 units tall give 10 + 2 × 1 + 8 = 20 pixels.
    const int thickness = int(std::ceil(digits.height())) + 2 * labelPadding + majorTickLength;
    // An unchanged thickness skips the resize and the signal.
    if (thickness == m_thickness)
        return;
    m_thickness = thickness;
    if (m_orientation == Qt::Horizontal)
        setFixedHeight(thickness);
    else
        setFixedWidth(thickness);
    emit thicknessChanged();
}

// At zoom 1.5, 10 and 20 map to 15 and 30 pixels, and 50 maps to 75, so 50 is returned.
double DesignerRuler::majorStep(double zoom)
{
    // 10, 20, 50, 100, 200, 500... form units.
    static const double steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    for (double step : steps) {
        if (step * zoom >= fewestPixelsPerNumber)
            return step;
    }
    // At very small zooms even the largest step may fall under 50 pixels; it is used anyway.
    return steps[std::size(steps) - 1];
}

void DesignerRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Numbers read left to right in every language ("-300", not "300-").
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.fillRect(rect(), palette::rulerBackground);
    const bool across = m_orientation == Qt::Horizontal;
    const double zoom = m_canvas.zoom();
    // Page units map to this widget along its length as they map to the canvas's viewport.
    const QPoint offset = m_canvas.viewport()->mapTo(parentWidget(), QPoint(0, 0)) -
                          mapTo(parentWidget(), QPoint(0, 0));
    // offset is the viewport's origin relative to this ruler in their common parent's coordinates,
    // so toPixel turns a page unit into a position along the ruler.
    const auto toPixel = [&](double unit) {
        const QPointF point = m_canvas.viewportPoint(across ? QPointF(unit, 0) : QPointF(0, unit));
        return across ? point.x() + offset.x() : point.y() + offset.y();
    };
    const double length = across ? width() : height();
    // The ruler's two ends are shifted into viewport coordinates and then mapped to page units;
    // only one axis of each is used.
    const QPointF first = m_canvas.pagePoint(QPointF(-offset.x(), -offset.y()));
    const QPointF last = m_canvas.pagePoint(QPointF(width() - offset.x(), height() - offset.y()));
    const double from = across ? first.x() : first.y();
    const double to = across ? last.x() : last.y();

    const double step = majorStep(zoom);
    const double minor = step / minorTicks;
    const int thickness = m_thickness;
    painter.setFont(m_labelFont);
    const double baseline = labelPadding + m_digitsAscent;
    const QFontMetricsF metrics(m_labelFont);
    painter.setPen(palette::rulerInk);
    // The walk starts at the multiple of minor at or below from; for example, from -37 with minor
    // 10 starts at -40.
    for (double unit = std::floor(from / minor) * minor; unit <= to; unit += minor) {
        const double pixel = toPixel(unit);
        // Ticks that map outside the ruler's length are skipped.
        if (pixel < 0 || pixel > length)
            continue;
        // remainder measures the distance to the nearest multiple of step, so the drift from
        // repeated += minor still finds the major ticks within half a minor step.
        const bool major = std::abs(std::remainder(unit, step)) < minor / 2;
        const int tick = major ? majorTickLength : minorTickLength;
        if (across)
            painter.drawLine(QPointF(pixel, thickness - tick), QPointF(pixel, thickness));
        else
            painter.drawLine(QPointF(thickness - tick, pixel), QPointF(thickness, pixel));
        if (!major)
            continue;
        // Rounding prints values such as 99.9999 from accumulated drift as 100.
        const QString label = QString::number(std::lround(unit));
        if (across) {
            painter.drawText(QPointF(pixel + labelInset, baseline), label);
        } else {
            // Read upward, ending just below the tick; the tops of the digits face outward.
            painter.save();
            // After this translation, the rotation makes text run upward with the digits' tops
            // facing the outer edge, and baseline becomes the distance from that edge.
            painter.translate(baseline, pixel + labelInset);
            painter.rotate(-90);
            // Starting at minus the label's advance makes the label end at the origin, just past
            // the tick along the ruler.
            painter.drawText(QPointF(-metrics.horizontalAdvance(label), 0), label);
            painter.restore();
        }
    }
    // The inner edge line is drawn after the ticks, along the side facing the canvas.
    painter.setPen(QPen(palette::rulerInk, 1));
    if (across)
        painter.drawLine(0, thickness - 1, width(), thickness - 1);
    else
        painter.drawLine(thickness - 1, 0, thickness - 1, height());

    // The pointer line is painted last, so it shows over the ticks.
    if (m_pointer) {
        const double pixel = toPixel(across ? m_pointer->x() : m_pointer->y());
        painter.setPen(QPen(palette::rulerPointer, 1));
        if (across)
            painter.drawLine(QPointF(pixel, 0), QPointF(pixel, thickness));
        else
            painter.drawLine(QPointF(0, pixel), QPointF(thickness, pixel));
    }
}

} // namespace quillbox
