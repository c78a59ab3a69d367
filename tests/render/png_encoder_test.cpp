// The PNG writer: every file decodes to exactly the pixels given, in one zlib stream whose
// checksum holds, and the submitted docket comes out at exactly twice the page size.

#include "page_probe.h"

#include "render/page_renderer.h"
#include "render/png_encoder.h"
#include "support/temp_dir.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

// Chunk fields gathered by parsePng. colorType stays -1 when no IHDR chunk is read, so the
// colour-type check then fails. crcsHold starts true and is ANDed with every chunk's result, so a
// single bad CRC anywhere leaves it false.
struct PngParts
{
    int colorType = -1;
    QSize size;
    QByteArray idat; // all IDAT data joined: the zlib stream
    bool crcsHold = true;
};

// Walks the chunks after the 8-byte PNG signature. Each chunk is a big-endian 4-byte length, a
// 4-byte type, the data and a 4-byte CRC, 12 + length bytes in all. For example, an IHDR of length
// 13 fills bytes 8 to 32, and the next chunk starts at 33.
PngParts parsePng(const QByteArray &png)
{
    PngParts parts;
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    // Stops once fewer than 12 bytes remain, the size of a chunk with no data.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qsizetype(qFromBigEndian<quint32>(png.constData() + at));
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, length);
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        // A PNG CRC covers the type and the data but not the length, hence the start at at + 4 and
        // the count of length + 4.
        parts.crcsHold = parts.crcsHold &&
                         crc == crc32(0, reinterpret_cast<const Bytef *>(png.constData() + at + 4),
                                      uInt(length + 4));
        if (type == "IHDR") {
            // IHDR data holds width and height as big-endian 32-bit values, then bit depth at byte
            // 8 and colour type at byte 9: 2 is RGB, 6 is RGBA.
            parts.size = QSize(int(qFromBigEndian<quint32>(data.constData())),
                               int(qFromBigEndian<quint32>(data.constData() + 4)));
            parts.colorType = data.at(9);
        } else if (type == "IDAT") {
            // PNG may split its one zlib stream over several IDAT chunks, so they are joined and
            // checked as a single stream.
            parts.idat += data;
        }
        at += 12 + length;
    }
    return parts;
}

// Inflates with the zlib wrapper, which checks the Adler-32 of the whole stream.
bool inflatesWholly(const QByteArray &stream, qsizetype expectedSize)
{
    // One byte of room over the expected size. A longer stream either fills it and fails the size
    // check or makes uncompress return Z_BUF_ERROR, so too much output fails as surely as too
    // little.
    QByteArray out(expectedSize + 1, '\0');
    uLongf outSize = uLongf(out.size());
    const int status =
        uncompress(reinterpret_cast<Bytef *>(out.data()), &outSize,
                   reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size()));
    return status == Z_OK && qsizetype(outSize) == expectedSize;
}

// The image is drawn as ARGB32 and converted to format only at the end. The seed depends only on
// the size, so each case is reproducible: 37 x 23 seeds with 37 * 7919 + 23 = 293026.
QImage noise(int width, int height, QImage::Format format, bool opaque)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(width * 7919 + height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb pixel = random.generate();
            // Runs of repeated rows and pixels, as pages have, besides noise.
            if (y % 5 == 1)
                pixel = image.pixel(x, y - 1);
            // Without this the alpha is random, which is why the non-opaque ARGB cases expect
            // colour type 6.
            if (opaque)
                pixel |= 0xFF000000;
            image.setPixel(x, y, pixel);
        }
    }
    return image.convertToFormat(format);
}

TEST(PngEncoderTest, DecodesToExactlyThePixelsInOneValidStream)
{
    struct Case
    {
        const char *name;
        QImage image;
        int colorType;
    };
    // The expected colour type is 2 whenever no pixel is transparent, even for ARGB32 and grey
    // input. A filtered row of 3001 RGB pixels is 1 + 3001 * 3 = 9004 bytes, and the 600 x 400
    // image inflates to 400 * 1801 = 720400 bytes.
    const Case cases[] = {
        {"opaque", noise(37, 23, QImage::Format_RGB32, true), 2},
        {"rows longer than a checksum block", noise(3001, 5, QImage::Format_RGB32, true), 2},
        {"more than the first output buffer", noise(600, 400, QImage::Format_RGB32, true), 2},
        {"two halves deflated apart", noise(640, 601, QImage::Format_RGB32, true), 2},
        {"two transparent halves", noise(400, 700, QImage::Format_ARGB32, false), 6},
        {"opaque with an alpha channel", noise(9, 40, QImage::Format_ARGB32, true), 2},
        {"transparent", noise(33, 17, QImage::Format_ARGB32, false), 6},
        {"premultiplied", noise(31, 12, QImage::Format_ARGB32_Premultiplied, false), 6},
        {"grey", noise(13, 11, QImage::Format_Grayscale8, true), 2},
        {"one pixel", noise(1, 1, QImage::Format_ARGB32, false), 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray png = encodePng(c.image);
        const PngParts parts = parsePng(png);
        EXPECT_EQ(parts.colorType, c.colorType);
        EXPECT_EQ(parts.size, c.image.size());
        EXPECT_TRUE(parts.crcsHold);
        // Each filtered row starts with one filter-type byte. For example, 37 x 23 RGB inflates to
        // 23 * (1 + 37 * 3) = 2576 bytes.
        const int channels = c.colorType == 2 ? 3 : 4;
        EXPECT_TRUE(inflatesWholly(parts.idat,
                                   qsizetype(c.image.height()) * (1 + c.image.width() * channels)));
        // Qt's own PNG reader decodes the file. Both sides go to ARGB32 so premultiplied and grey
        // inputs compare by colour.
        const QImage decoded = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(decoded, c.image.convertToFormat(QImage::Format_ARGB32));
    }
    // A null image yields an empty array, not a header-only file.
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}

TEST(PageCaptureTest, DocketPngIsTwiceThePageSizeAndHoldsTheRenderedPixels)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const AppLocale locale{QStringLiteral("en"), QString(), QStringLiteral("US")};
    FormModel2 model = page(333, 217);
    model.widgets = {widget(FormWidgetType::input, QRectF(10, 10, 150, 60), yellow, 1)};
    model.widgets.front().input->editableValue = QStringLiteral("Harbourside Builders");
    RenderOptions options;
    options.locale = locale;
    const PageRenderer renderer(layout, model, options);

    const Result<QByteArray> png = capturePagePng(renderer);
    ASSERT_TRUE(png.ok());
    const QImage decoded = QImage::fromData(*png, "PNG");
    EXPECT_EQ(decoded.size(), QSize(666, 434));
    EXPECT_EQ(parsePng(*png).colorType, 2) << "an opaque page is stored as RGB";
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
              renderPageImage(renderer, 2).convertToFormat(QImage::Format_RGB32));

    model.formWidth = 0;
    const Result<QByteArray> failed = capturePagePng(PageRenderer(layout, model, options));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), captureFailedMessage);
}

} // namespace
