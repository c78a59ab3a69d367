/*
 * Builds the help page's icons by running a drawing callback on a transparent 48 by 48 pixmap
 * marked as double density, so each callback works in 24 by 24 logical units. Each public function
 * draws its shape in the caller's colour, with the outline icons sharing one round-capped pen.
 */
#include "help_icons.h"

#include "ui/shell/palette.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace quillbox {
namespace {

// Drawn on a 24 by 24 grid at twice the pixel density, so the icon stays sharp on
// high-density screens.
QIcon drawIcon(const std::function<void(QPainter &)> &draw)
{
    // 48 device pixels at ratio 2 give the 24 logical units that every callback's coordinates
    // assume.
    QPixmap pixmap(48, 48);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

QPen linePen(const QColor &colour)
{
    // A 2.6-unit stroke on the 24-unit grid; round caps soften the ends of open lines such as the
    // magnifier handle.
    QPen pen(colour, 2.6);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

} // namespace

QIcon helpSearchIcon(const QColor &colour)
{
    return drawIcon([&](QPainter &painter) {
        painter.setPen(linePen(colour));
        // The lens edge along the diagonal is at about 9.5 + 7 × 0.707 ≈ 14.45, so the handle
        // starts just beyond it.
        painter.drawEllipse(QPointF(9.5, 9.5), 7, 7);
        painter.drawLine(QPointF(14.8, 14.8), QPointF(22, 22));
    });
}

QIcon helpMenuIcon(const QColor &colour)
{
    return drawIcon([&](QPainter &painter) {
        painter.setPen(linePen(colour));
        for (const qreal y : {6.0, 12.0, 18.0})
            painter.drawLine(QPointF(4, y), QPointF(20, y));
    });
}

QIcon helpQuestionIcon(const QColor &colour)
{
    return drawIcon([&](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(12, 12), 10, 10);
        QFont font;
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        // The mark is drawn in the on-primary colour so it stands out against the filled disc in
        // any caller colour.
        painter.setPen(palette::onPrimary);
        painter.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    });
}

} // namespace quillbox
