/*
 * Keeps two scroll bars in step with the designer canvas, whose own bars are off because it pans
 * its page item directly. follow recomputes both bars from the page rectangle plus margin, united
 * with the viewport, whenever the canvas reports a view change. scrolled turns a bar's value
 * change into the opposite pan of the canvas. m_x and m_y hold the last values the bars were set
 * to or reported, so scrolled pans by the difference, and m_following keeps follow's own setValue
 * calls from being read back as pans.
 */
#include "canvas_scroll_bars.h"

#include "ui/designer/canvas/designer_canvas.h"

#include <QScrollBar>

#include <cmath>

namespace quillbox {

namespace {

constexpr int lineStep = 20;

} // namespace

CanvasScrollBars::CanvasScrollBars(DesignerCanvas &canvas, QWidget *parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_horizontal(new QScrollBar(Qt::Horizontal, parent))
    , m_vertical(new QScrollBar(Qt::Vertical, parent))
{
    m_horizontal->setObjectName(QStringLiteral("canvasHorizontalScrollBar"));
    m_vertical->setObjectName(QStringLiteral("canvasVerticalScrollBar"));
    for (QScrollBar *bar : {m_horizontal, m_vertical}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(lineStep);
        const Qt::Orientation orientation = bar->orientation();
        connect(bar, &QScrollBar::valueChanged, this,
                [this, orientation](int value) { scrolled(orientation, value); });
        // While the slider is held its range stays; it follows the view once let go.
        connect(bar, &QScrollBar::sliderReleased, this, &CanvasScrollBars::follow);
    }
    connect(&m_canvas, &DesignerCanvas::viewChanged, this, &CanvasScrollBars::follow);
    follow();
}

void CanvasScrollBars::follow()
{
    // A held slider keeps its range; sliderReleased runs follow again to catch up.
    if (m_horizontal->isSliderDown() || m_vertical->isSliderDown())
        return;
    const QRectF view(QPointF(0, 0), QSizeF(m_canvas.viewport()->size()));
    const double margin = DesignerCanvas::pageMargin;
    const QRectF content =
        m_canvas.pageViewportRect().adjusted(-margin, -margin, margin, margin).united(view);
    m_following = true;
    // Example: with the page at x -300 and a margin of 20, content.left is -320, so the horizontal
    // bar sits at 320.
    m_x = int(std::lround(view.left() - content.left()));
    m_y = int(std::lround(view.top() - content.top()));
    m_horizontal->setRange(0, int(std::lround(content.width() - view.width())));
    m_horizontal->setPageStep(int(view.width()));
    m_horizontal->setValue(m_x);
    m_vertical->setRange(0, int(std::lround(content.height() - view.height())));
    m_vertical->setPageStep(int(view.height()));
    m_vertical->setValue(m_y);
    m_following = false;
}

void CanvasScrollBars::scrolled(Qt::Orientation orientation, int value)
{
    if (m_following)
        return;
    int &last = orientation == Qt::Horizontal ? m_x : m_y;
    const int delta = value - last;
    last = value;
    // The view moves right over the page: the page moves left in the view.
    m_canvas.panBy(orientation == Qt::Horizontal ? QPointF(-delta, 0) : QPointF(0, -delta));
}

} // namespace quillbox
