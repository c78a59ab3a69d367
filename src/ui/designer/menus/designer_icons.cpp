/*
 * Paints one of a few line icons in the given colour onto a new transparent pixmap and wraps it in
 * a QIcon. Each shape is drawn in 24 by 24 logical coordinates with a round-capped pen 2 units
 * wide; only the tune icon fills any part.
 */
#include "designer_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quillbox {

QIcon designerIcon(DesignerIcon icon, const QColor &colour)
{
    // Drawn at twice the size so they stay sharp on high-density screens.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    // A 48-pixel bitmap at ratio 2 gives 24 logical units, so every coordinate below lies between
    // 0 and 24.
    pixmap.setDevicePixelRatio(2);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (icon) {
    case DesignerIcon::tune:
        // Three lines at y 6, 12 and 18, each with a filled knob: at x 8 on the outer lines and at
        // x 15 on the middle one.
        for (int row = 0; row < 3; ++row) {
            const qreal y = 6 + row * 6;
            painter.drawLine(QPointF(3, y), QPointF(21, y));
            const qreal knob = row == 1 ? 15 : 8;
            // The brush is set only in this case. Each call uses a new painter with no brush, so
            // the other icons stay as outlines.
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(knob, y), 2, 2);
        }
        break;
    case DesignerIcon::textField:
        painter.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 2, 2);
        painter.drawLine(QPointF(6, 10), QPointF(11, 10));
        painter.drawLine(QPointF(8.5, 10), QPointF(8.5, 15));
        break;
    case DesignerIcon::copy:
        painter.drawRoundedRect(QRectF(8.5, 8.5, 12, 13), 2, 2);
        painter.drawPolyline(QPolygonF({QPointF(5.5, 16), QPointF(3.5, 16), QPointF(3.5, 3.5),
                                        QPointF(15, 3.5), QPointF(15, 5.5)}));
        break;
    case DesignerIcon::trash:
        painter.drawLine(QPointF(4, 6), QPointF(20, 6));
        painter.drawLine(QPointF(9.5, 3.5), QPointF(14.5, 3.5));
        painter.drawPolyline(
            QPolygonF({QPointF(6, 6), QPointF(7, 20.5), QPointF(17, 20.5), QPointF(18, 6)}));
        painter.drawLine(QPointF(10, 10), QPointF(10, 17));
        painter.drawLine(QPointF(14, 10), QPointF(14, 17));
        break;
    case DesignerIcon::expand:
        // Two corner brackets with a diagonal from each corner, one at the top left and one at the
        // bottom right.
        painter.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(4, 4), QPointF(10, 4)}));
        painter.drawLine(QPointF(4, 4), QPointF(10, 10));
        painter.drawPolyline(QPolygonF({QPointF(20, 14), QPointF(20, 20), QPointF(14, 20)}));
        painter.drawLine(QPointF(20, 20), QPointF(14, 14));
        break;
    }
    // Painting is ended before the pixmap is handed to QIcon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace quillbox
