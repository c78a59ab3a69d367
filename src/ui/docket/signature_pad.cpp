/*
 * Records signature strokes from mouse, tablet and touch input through one begin, extend and end
 * path, and paints them. A press starts a new stroke in m_strokes, moves append points only while
 * m_drawing is set, and a release clears the flag and emits strokeFinished. clear and setStrokes
 * also reset m_drawing, so a stroke in progress is never extended into replaced strokes. The PNG
 * comes from the stored points, not from the smoothed curves drawn on screen.
 */
#include "signature_pad.h"

#include "ui/shell/palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>

namespace quillbox {

SignaturePad::SignaturePad(const QColor &penColor, QWidget *parent)
    : QWidget(parent)
    , m_penColor(penColor)
{
    setObjectName(QStringLiteral("signaturePad"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_StaticContents);
    setFixedHeight(metrics::signaturePadHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::NoFocus);
}

bool SignaturePad::isEmpty() const
{
    // Strokes without points do not count, and a pad with no strokes at all is empty because
    // all_of over an empty range is true.
    return std::all_of(m_strokes.begin(), m_strokes.end(),
                       [](const SignatureStroke &stroke) { return stroke.points.empty(); });
}

void SignaturePad::clear()
{
    m_strokes.clear();
    m_drawing = false;
    update();
}

void SignaturePad::setStrokes(std::vector<SignatureStroke> strokes)
{
    m_strokes = std::move(strokes);
    m_drawing = false;
    update();
}

std::optional<QByteArray> SignaturePad::exportPng() const
{
    return exportSignaturePng(m_strokes, m_penColor);
}

void SignaturePad::beginStroke(const QPointF &point)
{
    m_drawing = true;
    // A stroke starts with the press point, so a tap with no movement leaves a one-point stroke
    // that paints as a dot.
    m_strokes.push_back({{point}});
    update();
}

void SignaturePad::extendStroke(const QPointF &point)
{
    // A move without an earlier press is ignored.
    if (!m_drawing || m_strokes.empty())
        return;
    std::vector<QPointF> &points = m_strokes.back().points;
    // Points closer than half a pixel add nothing but weight.
    if (!points.empty() && QLineF(points.back(), point).length() < 0.5)
        return;
    points.push_back(point);
    update();
}

void SignaturePad::endStroke()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    // A release without a press emits nothing, so strokeFinished comes at most once per stroke.
    emit strokeFinished();
}

void SignaturePad::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        beginStroke(event->position());
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        extendStroke(event->position());
}

void SignaturePad::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endStroke();
}

void SignaturePad::tabletEvent(QTabletEvent *event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
        beginStroke(event->position());
        break;
    case QEvent::TabletMove:
        // A move extends the stroke when a button is down or the tip has pressure; hovering adds
        // no points.
        if (event->buttons() != Qt::NoButton || event->pressure() > 0)
            extendStroke(event->position());
        break;
    case QEvent::TabletRelease:
        endStroke();
        break;
    default:
        break;
    }
    // Accepting the tablet event keeps Qt from sending a synthesised mouse event for it, which
    // would add the same points a second time.
    event->accept();
}

bool SignaturePad::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            return true;
        // Only the first touch point draws; any further fingers are ignored.
        const QPointF point = touch->points().first().position();
        if (event->type() == QEvent::TouchBegin)
            beginStroke(point);
        else if (event->type() == QEvent::TouchUpdate)
            extendStroke(point);
        else
            endStroke();
        // Touch events are consumed here and never reach QWidget::event.
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void SignaturePad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_penColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    for (const SignatureStroke &stroke : m_strokes) {
        const std::vector<QPointF> &points = stroke.points;
        // A single point is drawn as a filled circle of radius 1, the same size as the 2-pixel
        // pen.
        if (points.size() == 1) {
            painter.setBrush(m_penColor);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(points.front(), 1.0, 1.0);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            continue;
        }
        // Through the midpoints with the samples as control points: smooth on screen.
        QPainterPath path(points.front());
        // With points p0..p3 the path runs quadTo(p1, mid(p1,p2)), quadTo(p2, mid(p2,p3)), then
        // lineTo(p3). With two points the loop does nothing and the stroke is a straight line.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const QPointF middle = (points[i] + points[i + 1]) / 2;
            path.quadTo(points[i], middle);
        }
        path.lineTo(points.back());
        painter.drawPath(path);
    }
}

} // namespace quillbox
