#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>

#include <optional>
#include <span>
#include <vector>

namespace quillbox {

// One pen stroke of a signature pad, in pad coordinates (logical pixels).
struct SignatureStroke
{
    std::vector<QPointF> points;
};

// The strokes drawn into a transparent image at one pixel per logical pixel: the bounding box
// of all points with a margin of 2 on every side (the size is the whole-number part), lines of
// width 2 with flat ends and mitred joins, a stroke of one point as a dot of diameter 2.
// A null image when there are no points.
QImage renderSignatureImage(std::span<const SignatureStroke> strokes, const QColor &penColor);

// The same image as PNG bytes, or nothing when there are no points.
std::optional<QByteArray> exportSignaturePng(std::span<const SignatureStroke> strokes,
                                             const QColor &penColor);

} // namespace quillbox
