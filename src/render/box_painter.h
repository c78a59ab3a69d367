#pragma once

#include "render/page_layout.h"

#include <QMarginsF>
#include <QRectF>

class QPainter;

namespace quillbox {

// How a border of width 0 or less is drawn: the docket renderer shows it as the thinnest
// line the device has, the template preview leaves it out.
enum class ThinBorder { hairline, none };

void paintBoxBackground(QPainter &painter, const QRectF &box, const WidgetBoxStyle &style);
// The border lies inside the box, following its rounded corners.
void paintBoxBorder(QPainter &painter, const QRectF &box, const WidgetBoxStyle &style,
                    ThinBorder thin);
// The box less its border (a hairline takes no room).
QRectF insideBorder(const QRectF &box, const WidgetBoxStyle &style);
// Where content goes: inside the border and the padding.
QRectF contentRect(const QRectF &box, const WidgetBoxStyle &style, const QMarginsF &padding);

// One device pixel in the painter's logical units, for lines that must stay sharp.
qreal devicePixel(const QPainter &painter);
// Device scale of the painter: logical units to device pixels.
qreal deviceScale(const QPainter &painter);

} // namespace quillbox
