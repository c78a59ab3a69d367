#pragma once

#include "core/model/form_model.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace quillbox {

// Every page is framed by a grey line; widgets are placed from its inner edge.
inline constexpr qreal pageFrameWidth = 1.5;
inline constexpr QRgb pageFrameColor = 0xFF616161;
inline constexpr QRgb pageColor = 0xFFFFFFFF;

// The default colour of texts that carry no colour of their own: black at 87 %.
inline constexpr QRgb defaultTextColor = 0xDD000000;

// Background, border and corner radius of one widget box. Widgets without a style get the
// defaults of their kind.
struct WidgetBoxStyle
{
    QColor background;
    qreal borderWidth = 0;
    QColor borderColor;
    qreal cornerRadius = 0;
};

// A stored ARGB integer (only the low 32 bits count) as a colour.
QColor colorFromArgb(std::int64_t argb);

WidgetBoxStyle widgetBoxStyle(const FormWidgetModel &widget);
// The style's size, or 120 x 80 for a widget without a style.
QSizeF widgetBoxSize(const FormWidgetModel &widget);
// The widget's box, measured from the inner edge of the page frame. The box is kept on the
// page; one larger than the page starts at the page's top-left edge.
QRectF widgetBoxRect(const FormWidgetModel &widget, const FormModel2 &form);
// Ascending priority, so that higher priorities lie on top; equal ones keep list order.
std::vector<const FormWidgetModel *> widgetsInPaintOrder(const FormModel2 &form);

} // namespace quillbox
