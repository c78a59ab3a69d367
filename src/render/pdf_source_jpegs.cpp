/*
 * Replaces lossless pictures in a QPdfWriter PDF with the source JPEGs they were drawn from.
 * embedSourceJpegs keeps only the JPEGs whose frame embeddableJpegFrame accepts, then reads the
 * cross-reference table and visits every object. readImageStream admits only deflated 8-bit RGB
 * pictures with no mask or decode array. For each one, a source of the same size is decoded once
 * and cached in its SourceJpeg, then compared byte for byte with the inflated stream by
 * holdsPixels. A match becomes a DCTDecode stream holding the JPEG's bytes, and replacePdfObjects
 * rewrites the file with all replacements together.
 */
#include "pdf_source_jpegs.h"

#include "render/pdf_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <zlib.h>

#include <cstring>

namespace quillbox {
namespace {

// Reads two bytes high first, so 0x01 0x2C gives 300. The caller must have checked that `at + 1`
// is in range.
int bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]);
}

// A deflated RGB picture with no mask, as the writer stores a picture it was told to keep
// lossless.
struct ImageStream
{
    PdfStream stream;
    int width = 0;
    int height = 0;
};

std::optional<ImageStream> readImageStream(const QByteArray &pdf, const PdfXref &xref,
                                           qsizetype object)
{
    std::optional<PdfStream> stream = readPdfStream(pdf, xref, object);
    if (!stream)
        return {};
    const QByteArray &d = stream->dictionary;
    // These are exact substring tests, so a dictionary written with other spacing is skipped and
    // left lossless.
    if (!d.contains("/Subtype /Image") || !d.contains("/Filter /FlateDecode") ||
        !d.contains("/ColorSpace /DeviceRGB") || !d.contains("/BitsPerComponent 8") ||
        d.contains("/Mask") || d.contains("/SMask") || d.contains("/Decode"))
        return {};
    const int width = pdfDictionaryNumber(d, "Width");
    const int height = pdfDictionaryNumber(d, "Height");
    ImageStream image{std::move(*stream), width, height};
    if (image.width <= 0 || image.height <= 0 || image.stream.data.isEmpty())
        return {};
    return image;
}

// True when `deflated` holds exactly the 8-bit RGB rows of `picture`.
bool holdsPixels(const QByteArray &deflated, const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qsizetype row = qsizetype(rgb.width()) * 3;
    // The buffer is sized for exactly `height` packed rows with no filter bytes, so 2×2 pixels
    // need 12 bytes. A longer stream fails uncompress, and a shorter one fails the size check.
    QByteArray raw(row * rgb.height(), Qt::Uninitialized);
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef *>(raw.data()), &rawSize,
                   reinterpret_cast<const Bytef *>(deflated.constData()),
                   uLong(deflated.size())) != Z_OK ||
        rawSize != uLongf(raw.size()))
        return false;
    for (int y = 0; y < rgb.height(); ++y) {
        // Compares one row at a time because QImage pads each scan line to 4 bytes. At width 3, a
        // line holds 9 bytes of RGB in 12.
        if (std::memcmp(raw.constData() + y * row, rgb.constScanLine(y), size_t(row)) != 0)
            return false;
    }
    return true;
}

struct SourceJpeg
{
    QByteArray bytes;
    JpegFrame frame;
    std::optional<QImage> pixels; // decoded on first use
};

// Decodes only when a picture of the same size turns up. A failed decode is cached as a null
// image, so it is not tried again.
const QImage &decodedPixels(SourceJpeg &jpeg)
{
    if (!jpeg.pixels) {
        QBuffer buffer(&jpeg.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        // The pixels as stored: a PDF reader applies no orientation tag either.
        reader.setAutoTransform(false);
        jpeg.pixels =
            reader.size() == QSize(jpeg.frame.width, jpeg.frame.height) ? reader.read() : QImage();
    }
    return *jpeg.pixels;
}

} // namespace

std::optional<JpegFrame> embeddableJpegFrame(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return {};
    qsizetype at = 2;
    // Four bytes are needed to read a marker and its length.
    while (at + 4 <= jpeg.size()) {
        if (uchar(jpeg[at]) != 0xFF)
            return {};
        const uchar marker = uchar(jpeg[at + 1]);
        // A 0xFF fill byte advances by one, so the next 0xFF is read as the start of the marker.
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // TEM and RST markers carry no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // image end or scan before any frame
            return {};
        const int length = bigEndian16(jpeg, at + 2);
        // The length counts its own two bytes, so the segment ends at `at + 2 + length`.
        if (length < 2 || at + 2 + length > jpeg.size())
            return {};
        const bool huffmanFrame = marker >= 0xC0 && marker <= 0xC2;
        const bool otherFrame =
            marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (otherFrame)
            return {};
        if (huffmanFrame) {
            if (length < 8)
                return {};
            // A frame header holds precision at +4, height at +5, width at +7 and component count
            // at +9. A length of at least 8 keeps +9 inside the segment.
            JpegFrame frame{bigEndian16(jpeg, at + 7), bigEndian16(jpeg, at + 5),
                            uchar(jpeg[at + 9])};
            if (uchar(jpeg[at + 4]) != 8 || frame.width == 0 || frame.height == 0 ||
                (frame.components != 1 && frame.components != 3))
                return {};
            return frame;
        }
        at += 2 + length;
    }
    return {};
}

QByteArray embedSourceJpegs(const QByteArray &pdf, const QList<QByteArray> &jpegs)
{
    QList<SourceJpeg> sources;
    for (const QByteArray &bytes : jpegs) {
        if (const std::optional<JpegFrame> frame = embeddableJpegFrame(bytes))
            sources.append({bytes, *frame, std::nullopt});
    }
    const std::optional<PdfXref> xref = sources.isEmpty() ? std::nullopt : readPdfXref(pdf);
    if (!xref)
        return pdf;

    QList<PdfReplacement> replacements;
    // Object 0 heads the free list of a classic table, so the walk starts at 1.
    for (qsizetype object = 1; object < xref->entries.size(); ++object) {
        const std::optional<ImageStream> image = readImageStream(pdf, *xref, object);
        if (!image)
            continue;
        for (SourceJpeg &source : sources) {
            if (source.frame.width != image->width || source.frame.height != image->height)
                continue;
            const QImage &pixels = decodedPixels(source);
            if (pixels.isNull() || !holdsPixels(image->stream.data, pixels))
                continue;
            QByteArray dictionary = withPdfLength(image->stream.dictionary, source.bytes.size());
            // Width, height and bit depth are kept as they are. A grey JPEG matched because RGB888
            // conversion repeats its grey value in all three channels.
            dictionary.replace("/FlateDecode", "/DCTDecode");
            if (source.frame.components == 1)
                dictionary.replace("/DeviceRGB", "/DeviceGray");
            replacements.append({image->stream.start, image->stream.end,
                                 pdfStreamObject(object, dictionary, source.bytes)});
            // The first matching source wins this object. The same JPEG can still replace later
            // objects.
            break;
        }
    }
    return replacePdfObjects(pdf, *xref, replacements);
}

} // namespace quillbox
