// Saved signatures: the strokes' bounding box plus a margin of 2, on a transparent ground.

#include "render/signature_export.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Each inner point list becomes one stroke, and an empty list becomes an empty stroke.
std::vector<SignatureStroke> strokes(std::initializer_list<std::vector<QPointF>> lists)
{
    std::vector<SignatureStroke> result;
    for (const auto &points : lists)
        result.push_back({points});
    return result;
}

// The size is the strokes' span plus 2 on each side, truncated. For example, (0.5, 0.5) to (10.2,
// 3.7) gives 9.7 + 4 = 13.7, so 13, and 3.2 + 4 = 7.2, so 7. The empty stroke is ignored: 40 - 5 +
// 4 = 39 and 6 - 2 + 4 = 8.
TEST(SignatureExportTest, ImageIsTheBoundingBoxWithAMarginOfTwo)
{
    struct Case
    {
        const char *name;
        std::vector<SignatureStroke> strokes;
        QSize size;
    };
    const Case cases[] = {
        {"a single tap", strokes({{{50, 60}}}), {4, 4}},
        {"one line", strokes({{{10, 10}, {30, 20}}}), {24, 14}},
        {"fractions are cut off", strokes({{{0.5, 0.5}, {10.2, 3.7}}}), {13, 7}},
        {"all strokes count", strokes({{{5, 5}, {6, 6}}, {{40, 2}}, {}}), {39, 8}},
    };
    for (const Case &c : cases) {
        const std::optional<QByteArray> png = exportSignaturePng(c.strokes, Qt::black);
        ASSERT_TRUE(png) << c.name;
        EXPECT_EQ(QImage::fromData(*png, "PNG").size(), c.size) << c.name;
    }
    // No strokes, or only empty ones, give no image at all.
    EXPECT_FALSE(exportSignaturePng({}, Qt::black));
    EXPECT_FALSE(exportSignaturePng(strokes({{}, {}}), Qt::black));
}

TEST(SignatureExportTest, StrokesArePenColouredOnATransparentGround)
{
    const QColor pen(0x10, 0x30, 0x7a);
    const QImage line =
        QImage::fromData(*exportSignaturePng(strokes({{{0, 0}, {40, 0}}}), pen), "PNG")
            .convertToFormat(QImage::Format_ARGB32);
    // 40 + 4 wide and 0 + 4 high. The line runs along y = 2, with x = 0 on the page becoming x = 2
    // in the image.
    ASSERT_EQ(line.size(), QSize(44, 4));
    EXPECT_EQ(line.pixel(0, 1), 0u) << "flat ends: nothing before the first point";
    EXPECT_EQ(line.pixel(20, 0), 0u);
    EXPECT_EQ(line.pixel(20, 1), pen.rgba()) << "width 2: the two rows around the line";
    EXPECT_EQ(line.pixel(20, 2), pen.rgba());
    EXPECT_EQ(line.pixel(20, 3), 0u);

    // A single point at (7, 7) becomes a 4 x 4 image with the point at (2, 2). The corner (0, 0)
    // lies outside the dot.
    const QImage dot = QImage::fromData(*exportSignaturePng(strokes({{{7, 7}}}), pen), "PNG")
                           .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(dot.pixel(0, 0)), 0);
    for (const QPoint centre : {QPoint(1, 1), QPoint(2, 2)}) {
        const QRgb pixel = dot.pixel(centre);
        EXPECT_GT(qAlpha(pixel), 128);
        // Straight alpha from a premultiplied drawing: the colour is kept to rounding.
        EXPECT_NEAR(qRed(pixel), pen.red(), 2);
        EXPECT_NEAR(qGreen(pixel), pen.green(), 2);
        EXPECT_NEAR(qBlue(pixel), pen.blue(), 2);
    }
}

} // namespace
