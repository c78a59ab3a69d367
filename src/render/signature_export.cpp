/*
 * Renders signature strokes into a tight transparent image and encodes it as PNG.
 * renderSignatureImage takes the bounding box of every point, pads it by the margin, shifts the
 * painter so that box starts at the margin, and draws each stroke with a flat-capped pen.
 * exportSignaturePng turns a null image into an empty optional and otherwise hands the image to
 * encodePng.
 */
#include "signature_export.h"

#include "render/png_encoder.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbox {
namespace {

constexpr qreal strokeWidth = 2;
// The margin around the points: one stroke width.
constexpr qreal margin = 2;

} // namespace

QImage renderSignatureImage(std::span<const SignatureStroke> strokes, const QColor &penColor)
{
    // The bounds start at plus and minus infinity so the first point sets them; with no points,
    // left stays above right and the check below returns a null image.
    qreal left = std::numeric_limits<qreal>::infinity();
    qreal top = left;
    qreal right = -left;
    qreal bottom = -left;
    for (const SignatureStroke &stroke : strokes) {
        for (const QPointF &point : stroke.points) {
            left = std::min(left, point.x());
            top = std::min(top, point.y());
            right = std::max(right, point.x());
            bottom = std::max(bottom, point.y());
        }
    }
    if (left > right)
        return {};
    // Points spanning x 10 to 110 give width floor(100 + 4) = 104, and the translation below moves
    // x 10 to 2.
    const double width = std::floor(right - left + 2 * margin);
    const double height = std::floor(bottom - top + 2 * margin);
    // Four bytes per pixel must stay under the int limit; the negated comparison also rejects NaN
    // sizes.
    if (!(width * height * 4 < double(std::numeric_limits<int>::max())))
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margin - left, margin - top);
    QPen pen(penColor, strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    for (const SignatureStroke &stroke : strokes) {
        if (stroke.points.empty())
            continue;
        // A one-point stroke becomes a filled dot of diameter strokeWidth; the pen is put back
        // afterwards for the strokes that follow.
        if (stroke.points.size() == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(penColor);
            painter.drawEllipse(stroke.points.front(), strokeWidth / 2, strokeWidth / 2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(pen);
            continue;
        }
        painter.drawPolyline(stroke.points.data(), int(stroke.points.size()));
    }
    painter.end();
    return image;
}

std::optional<QByteArray> exportSignaturePng(std::span<const SignatureStroke> strokes,
                                             const QColor &penColor)
{
    const QImage image = renderSignatureImage(strokes, penColor);
    if (image.isNull())
        return std::nullopt;
    return encodePng(image);
}

} // namespace quillbox
