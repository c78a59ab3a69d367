#include "pdf_source_jpegs.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quillbox {
namespace {

// One entry of a classic cross-reference table: "oooooooooo ggggg n" and a two-byte end.
constexpr qsizetype xrefEntrySize = 20;

int bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]);
}

qsizetype skipSpace(const QByteArray &bytes, qsizetype at)
{
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    return at;
}

// `at` past one end of line, or -1 when there is none.
qsizetype pastEndOfLine(const QByteArray &bytes, qsizetype at)
{
    if (bytes.mid(at, 2) == "\r\n")
        return at + 2;
    if (at < bytes.size() && (bytes[at] == '\n' || bytes[at] == '\r'))
        return at + 1;
    return -1;
}

struct Xref
{
    qsizetype tableAt = 0;   // where "xref" starts
    qsizetype trailerAt = 0; // just past the last entry
    qsizetype startxrefAt = 0;
    QList<QByteArray> entries;
};

std::optional<Xref> readXref(const QByteArray &pdf)
{
    Xref xref;
    xref.startxrefAt = pdf.lastIndexOf("startxref");
    if (xref.startxrefAt < 0)
        return {};
    bool ok = false;
    const qsizetype numberAt = skipSpace(pdf, xref.startxrefAt + 9);
    xref.tableAt =
        pdf.mid(numberAt, pdf.indexOf('\n', numberAt) - numberAt).trimmed().toLongLong(&ok);
    if (!ok || xref.tableAt <= 0 || xref.tableAt >= xref.startxrefAt ||
        pdf.mid(xref.tableAt, 4) != "xref")
        return {};
    const qsizetype sectionAt = skipSpace(pdf, xref.tableAt + 4);
    const qsizetype lineEnd = pdf.indexOf('\n', sectionAt);
    const QList<QByteArray> section =
        pdf.mid(sectionAt, lineEnd - sectionAt).simplified().split(' ');
    const qsizetype count = section.size() == 2 ? section[1].toLongLong(&ok) : 0;
    const qsizetype entriesAt = lineEnd + 1;
    // One subsection from object 0, and no earlier table to chain to.
    if (lineEnd < 0 || !ok || section[0] != "0" || count <= 0 ||
        count > (xref.startxrefAt - entriesAt) / xrefEntrySize)
        return {};
    xref.trailerAt = entriesAt + count * xrefEntrySize;
    const QByteArray trailer = pdf.mid(xref.trailerAt, xref.startxrefAt - xref.trailerAt);
    if (!trailer.startsWith("trailer") || trailer.contains("/Prev"))
        return {};
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray entry = pdf.mid(entriesAt + i * xrefEntrySize, xrefEntrySize);
        if (entry[10] != ' ' || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f'))
            return {};
        xref.entries.append(entry);
    }
    return xref;
}

// The offset an in-use entry gives, or -1.
qsizetype entryOffset(const Xref &xref, qsizetype object)
{
    if (object <= 0 || object >= xref.entries.size() || xref.entries[object][17] != 'n')
        return -1;
    return xref.entries[object].left(10).toLongLong();
}

// A deflated RGB picture with no mask, as the writer stores a picture it was told to keep
// lossless.
struct ImageStream
{
    qsizetype start = 0; // "N 0 obj"
    qsizetype end = 0;   // past "endobj" and its end of line
    QByteArray dictionary;
    QByteArray data;
    int width = 0;
    int height = 0;
};

const QRegularExpression &lengthKey()
{
    static const QRegularExpression key(QStringLiteral("/Length (\\d+)( 0 R)?"));
    return key;
}

int dictionaryNumber(const QByteArray &dictionary, const char *key)
{
    const QRegularExpression pattern(QStringLiteral("/%1 (\\d+)").arg(QLatin1String(key)));
    return pattern.match(QString::fromLatin1(dictionary)).captured(1).toInt();
}

std::optional<ImageStream> readImageStream(const QByteArray &pdf, const Xref &xref,
                                           qsizetype object, qsizetype limit)
{
    const qsizetype start = entryOffset(xref, object);
    const QByteArray head = QByteArray::number(object) + " 0 obj";
    if (start < 0 || start >= limit || pdf.mid(start, head.size()) != head)
        return {};
    ImageStream image;
    image.start = start;
    const qsizetype dictionaryAt = skipSpace(pdf, start + head.size());
    const qsizetype dictionaryEnd = pdf.indexOf(">>", dictionaryAt);
    if (pdf.mid(dictionaryAt, 2) != "<<" || dictionaryEnd < 0 || dictionaryEnd >= limit)
        return {};
    image.dictionary = pdf.mid(dictionaryAt, dictionaryEnd + 2 - dictionaryAt);
    const QByteArray &d = image.dictionary;
    if (d.indexOf("<<", 2) >= 0 || !d.contains("/Subtype /Image") ||
        !d.contains("/Filter /FlateDecode") || !d.contains("/ColorSpace /DeviceRGB") ||
        !d.contains("/BitsPerComponent 8") || d.contains("/Mask") || d.contains("/SMask") ||
        d.contains("/Decode"))
        return {};
    image.width = dictionaryNumber(d, "Width");
    image.height = dictionaryNumber(d, "Height");
    const QRegularExpressionMatch length = lengthKey().match(QString::fromLatin1(d));
    if (image.width <= 0 || image.height <= 0 || !length.hasMatch())
        return {};
    qsizetype size = length.captured(1).toLongLong();
    if (length.hasCaptured(2)) {
        // The writer puts a stream's length in an object of its own after the stream.
        const qsizetype lengthObject = entryOffset(xref, size);
        const QByteArray lengthHead = length.captured(1).toLatin1() + " 0 obj";
        if (lengthObject < 0 || pdf.mid(lengthObject, lengthHead.size()) != lengthHead)
            return {};
        const qsizetype numberAt = skipSpace(pdf, lengthObject + lengthHead.size());
        qsizetype numberEnd = numberAt;
        while (numberEnd < pdf.size() && std::isdigit(uchar(pdf[numberEnd])))
            ++numberEnd;
        size = pdf.mid(numberAt, numberEnd - numberAt).toLongLong();
    }
    const qsizetype streamAt = skipSpace(pdf, dictionaryEnd + 2);
    const qsizetype dataAt =
        pdf.mid(streamAt, 6) == "stream" ? pastEndOfLine(pdf, streamAt + 6) : -1;
    if (dataAt < 0 || size <= 0 || size > limit - dataAt)
        return {};
    image.data = pdf.mid(dataAt, size);
    const qsizetype endstreamAt = skipSpace(pdf, dataAt + size);
    const qsizetype endobjAt = skipSpace(pdf, endstreamAt + 9);
    if (pdf.mid(endstreamAt, 9) != "endstream" || pdf.mid(endobjAt, 6) != "endobj" ||
        endobjAt + 6 > limit)
        return {};
    const qsizetype lineEnd = pastEndOfLine(pdf, endobjAt + 6);
    image.end = lineEnd < 0 ? endobjAt + 6 : lineEnd;
    return image;
}

// True when `deflated` holds exactly the 8-bit RGB rows of `picture`.
bool holdsPixels(const QByteArray &deflated, const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qsizetype row = qsizetype(rgb.width()) * 3;
    QByteArray raw(row * rgb.height(), Qt::Uninitialized);
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef *>(raw.data()), &rawSize,
                   reinterpret_cast<const Bytef *>(deflated.constData()),
                   uLong(deflated.size())) != Z_OK ||
        rawSize != uLongf(raw.size()))
        return false;
    for (int y = 0; y < rgb.height(); ++y) {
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

struct Replacement
{
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray object;
};

} // namespace

std::optional<JpegFrame> embeddableJpegFrame(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return {};
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (uchar(jpeg[at]) != 0xFF)
            return {};
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // image end or scan before any frame
            return {};
        const int length = bigEndian16(jpeg, at + 2);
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
    const std::optional<Xref> xref = sources.isEmpty() ? std::nullopt : readXref(pdf);
    if (!xref)
        return pdf;

    QList<Replacement> replacements;
    for (qsizetype object = 1; object < xref->entries.size(); ++object) {
        const std::optional<ImageStream> image = readImageStream(pdf, *xref, object, xref->tableAt);
        if (!image)
            continue;
        for (SourceJpeg &source : sources) {
            if (source.frame.width != image->width || source.frame.height != image->height)
                continue;
            const QImage &pixels = decodedPixels(source);
            if (pixels.isNull() || !holdsPixels(image->data, pixels))
                continue;
            QString dictionary = QString::fromLatin1(image->dictionary);
            dictionary.replace(lengthKey(), QStringLiteral("/Length %1").arg(source.bytes.size()));
            dictionary.replace(QStringLiteral("/FlateDecode"), QStringLiteral("/DCTDecode"));
            if (source.frame.components == 1)
                dictionary.replace(QStringLiteral("/DeviceRGB"), QStringLiteral("/DeviceGray"));
            const QByteArray text = QByteArray::number(object) + " 0 obj\n" +
                                    dictionary.toLatin1() + "\nstream\n" + source.bytes +
                                    "\nendstream\nendobj\n";
            replacements.append({image->start, image->end, text});
            break;
        }
    }
    if (replacements.isEmpty())
        return pdf;
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.start < b.start; });
    for (qsizetype i = 1; i < replacements.size(); ++i) {
        if (replacements[i].start < replacements[i - 1].end)
            return pdf;
    }

    // Where a byte of the old body stands in the new one.
    const auto moved = [&](qsizetype offset) {
        qsizetype shift = 0;
        for (const Replacement &r : replacements) {
            if (r.start < offset)
                shift += r.object.size() - (r.end - r.start);
        }
        return offset + shift;
    };
    QByteArray out;
    qsizetype copied = 0;
    for (const Replacement &r : replacements) {
        out += QByteArrayView(pdf).sliced(copied, r.start - copied);
        out += r.object;
        copied = r.end;
    }
    out += QByteArrayView(pdf).sliced(copied, xref->tableAt - copied);
    const qsizetype tableAt = out.size();
    out += "xref\n0 " + QByteArray::number(xref->entries.size()) + "\n";
    for (const QByteArray &entry : xref->entries) {
        if (entry[17] == 'n')
            out += QByteArray::number(moved(entry.left(10).toLongLong())).rightJustified(10, '0') +
                   entry.mid(10);
        else
            out += entry;
    }
    out += QByteArrayView(pdf).sliced(xref->trailerAt, xref->startxrefAt - xref->trailerAt);
    out += "startxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    return out;
}

} // namespace quillbox
