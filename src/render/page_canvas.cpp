/*
 * Paints a page as a white sheet with a grey frame, then paints every widget in priority order
 * inside the frame. Each widget is passed to the subclass's painter for its kind, and its painter
 * state is saved and restored around it so settings made for one widget never reach the next.
 */
#include "page_canvas.h"

#include "render/page_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace quillbox {

PageCanvas::PageCanvas(FormModel2 model)
    : m_model(std::move(model))
{}

void PageCanvas::paint(QPainter &painter) const
{
    // A page with no width or no height paints nothing, not even the frame.
    if (m_model.formWidth <= 0 || m_model.formHeight <= 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QRectF page(0, 0, qreal(m_model.formWidth), qreal(m_model.formHeight));
    const QRectF inner =
        page.adjusted(pageFrameWidth, pageFrameWidth, -pageFrameWidth, -pageFrameWidth);
    painter.fillRect(page, QColor::fromRgba(pageColor));
    // With odd-even filling, the outer and inner rectangles leave only the ring between them, so
    // the frame does not cover the page.
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(page);
    frame.addRect(inner);
    painter.fillPath(frame, QColor::fromRgba(pageFrameColor));

    // Clipping to the inner edge keeps widgets off the frame, and the translation makes the boxes
    // from widgetBoxRect, measured from that edge, land in place.
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.translate(inner.topLeft());
    for (const FormWidgetModel *widget : widgetsInPaintOrder(m_model)) {
        painter.save();
        paintWidget(painter, *widget, widgetBoxRect(*widget, m_model));
        painter.restore();
    }
    painter.restore();
}

void PageCanvas::paintWidget(QPainter &painter, const FormWidgetModel &widget,
                             const QRectF &box) const
{
    // A widget type not listed here paints nothing.
    switch (widget.type) {
    case FormWidgetType::text:
        paintText(painter, widget, box);
        break;
    case FormWidgetType::image:
        paintImage(painter, widget, box);
        break;
    case FormWidgetType::input:
        paintInput(painter, widget, box);
        break;
    case FormWidgetType::signature:
        paintSignature(painter, widget, box);
        break;
    }
}

} // namespace quillbox
