/*
 * Works out each widget's box from the model. The style starts from its kind's defaults and is
 * overridden by the widget's own style, the size comes from the style or a default, and the
 * position is kept on the page. It also gives the order in which widgets are painted, lowest
 * priority first.
 */
#include "page_layout.h"

#include <algorithm>

namespace quillbox {

QColor colorFromArgb(std::int64_t argb)
{
    // Only the low 32 bits are kept: 0x1FF000000 becomes 0xFF000000, opaque black.
    return QColor::fromRgba(QRgb(std::uint32_t(argb)));
}

WidgetBoxStyle widgetBoxStyle(const FormWidgetModel &widget)
{
    WidgetBoxStyle box;
    switch (widget.type) {
    case FormWidgetType::text:
    case FormWidgetType::image:
        box = {QColor(Qt::white), 0, QColor(Qt::transparent), 4};
        break;
    case FormWidgetType::input:
        box = {QColor(Qt::white), 1, QColor::fromRgba(defaultTextColor), 6};
        break;
    case FormWidgetType::signature:
        box = {QColor(Qt::white), 1.5, QColor(Qt::black), 6};
        break;
    }
    // A widget's style replaces the background and border, but the corner radius stays the default
    // of its kind.
    if (widget.style) {
        box.background = colorFromArgb(widget.style->backgroundColor);
        box.borderWidth = widget.style->borderWidth;
        box.borderColor = colorFromArgb(widget.style->borderColor);
    }
    return box;
}

QSizeF widgetBoxSize(const FormWidgetModel &widget)
{
    return widget.style ? QSizeF(widget.style->width, widget.style->height) : QSizeF(120, 80);
}

QRectF widgetBoxRect(const FormWidgetModel &widget, const FormModel2 &form)
{
    const QSizeF size = widgetBoxSize(widget);
    // max() after min(): when the box is wider than the page the range is empty and the box
    // starts at the edge instead of being pushed off the page to the left.
    const qreal left = std::max(
        0.0, std::min(widget.centerX - size.width() / 2, qreal(form.formWidth) - size.width()));
    const qreal top = std::max(
        0.0, std::min(widget.centerY - size.height() / 2, qreal(form.formHeight) - size.height()));
    return {QPointF(left, top), size};
}

std::vector<const FormWidgetModel *> widgetsInPaintOrder(const FormModel2 &form)
{
    std::vector<const FormWidgetModel *> order;
    order.reserve(form.widgets.size());
    for (const FormWidgetModel &widget : form.widgets)
        order.push_back(&widget);
    // stable_sort keeps list order among equal priorities; the pointers are into `form` and stay
    // valid only while its widget list is unchanged.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto *a, const auto *b) { return a->priority < b->priority; });
    return order;
}

} // namespace quillbox
