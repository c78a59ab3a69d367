#include "png_encoder.h"

#include "render/png_rows.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <vector>

namespace quillbox {
namespace {

// IDAT chunks must stay below 2^31 bytes; smaller chunks keep readers' buffers modest.
constexpr qsizetype maxChunkData = 1 << 30;
constexpr std::uint64_t adlerModulus = 65521;

bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(pixels[x]) != 255)
                return false;
        }
    }
    return true;
}

// Adler-32 of a run of zero bytes: the first sum stays, the second grows by n times it.
std::uint32_t adlerOfZeros(std::uint32_t adler, qsizetype count)
{
    const std::uint64_t a = adler & 0xffff;
    const std::uint64_t b =
        ((adler >> 16) + (std::uint64_t(count) % adlerModulus) * a) % adlerModulus;
    return std::uint32_t((b << 16) | a);
}

// One Up-filtered PNG row into `out` (filter type, then the bytes). Returns false for a row
// equal to the one above, whose filtered bytes are all zero and left unwritten.
bool filterRow(const QImage &image, int y, bool withAlpha, uchar *out)
{
    const auto *current = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
    const auto *above =
        y > 0 ? reinterpret_cast<const std::uint32_t *>(image.constScanLine(y - 1)) : nullptr;
    out[0] = 2; // Up
    if (above && std::memcmp(current, above, std::size_t(image.width()) * 4) == 0)
        return false;
    filterRowUp(current, above, image.width(), withAlpha, out + 1);
    return true;
}

// One run of rows, filtered and deflated (raw deflate) at the fastest level, with the
// Adler-32 of its filtered bytes. The checksum is computed here, with a shortcut for
// unchanged rows, rather than by zlib. A run that is not the last ends on a byte boundary
// without closing the stream, so that the next run's blocks follow it.
struct DeflatedRows
{
    QByteArray data;
    std::uint32_t adler = 1;
    qsizetype rawSize = 0;
    bool ok = false;
};

DeflatedRows deflateRowRun(const QImage &image, bool withAlpha, int firstRow, int endRow, bool last)
{
    DeflatedRows result;
    const qsizetype rowBytes = 1 + qsizetype(image.width()) * (withAlpha ? 4 : 3);
    std::vector<uchar> row(std::size_t(rowBytes) + filterRowSlack);
    std::vector<uchar> zeros(std::size_t(rowBytes), 0);
    zeros[0] = 2;

    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return result;
    result.rawSize = rowBytes * (endRow - firstRow);
    QByteArray &out = result.data;
    // Pages shrink twenty-fold and more; start small rather than at the worst-case bound.
    out.resize(std::min(qsizetype(deflateBound(&stream, uLong(result.rawSize))) + 64,
                        result.rawSize / 16 + (1 << 16)));
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // Grows the buffer when less than `room` is left.
    const auto keepRoom = [&](qsizetype room) {
        if (qsizetype(stream.avail_out) >= room)
            return;
        const qsizetype used = qsizetype(stream.total_out);
        out.resize(std::max(out.size() * 3 / 2, used + room));
        stream.next_out = reinterpret_cast<Bytef *>(out.data()) + used;
        stream.avail_out = uInt(out.size() - used);
    };

    std::uint32_t adler = 1;
    bool ok = true;
    for (int y = firstRow; y < endRow && ok; ++y) {
        const uchar *filtered = row.data();
        if (filterRow(image, y, withAlpha, row.data())) {
            adler = adler32Update(adler, filtered, std::size_t(rowBytes));
        } else {
            filtered = zeros.data();
            adler = adlerOfZeros(adler32Update(adler, filtered, 1), rowBytes - 1);
        }
        stream.next_in = const_cast<Bytef *>(filtered);
        stream.avail_in = uInt(rowBytes);
        while (stream.avail_in > 0 && ok) {
            keepRoom(rowBytes + 1024);
            ok = deflate(&stream, Z_NO_FLUSH) == Z_OK;
        }
    }
    while (ok) {
        keepRoom(1 << 16);
        const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
        // A flush is complete when it leaves output room unused, or has nothing left to add.
        if (last ? status == Z_STREAM_END
                 : status == Z_BUF_ERROR || (status == Z_OK && stream.avail_out > 0))
            break;
        ok = status == Z_OK;
    }
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    result.adler = adler;
    result.ok = ok;
    return result;
}

// Pages of at least this many filtered bytes are deflated as two halves on two cores: the
// encoder, not the painting, takes most of a submission's time.
constexpr qsizetype splitRawBytes = qsizetype(1) << 20;

// The zlib stream of the filtered rows.
bool deflateRows(const QImage &image, bool withAlpha, QByteArray &out)
{
    const qsizetype rowBytes = 1 + qsizetype(image.width()) * (withAlpha ? 4 : 3);
    const int height = image.height();
    const int middle = rowBytes * height >= splitRawBytes && height >= 2 ? height / 2 : height;
    std::future<DeflatedRows> lower;
    if (middle < height)
        lower = std::async(std::launch::async, deflateRowRun, std::cref(image), withAlpha, middle,
                           height, true);
    const DeflatedRows upper = deflateRowRun(image, withAlpha, 0, middle, middle == height);
    // Header for a 32 KiB window at the fastest level; the raw blocks follow it.
    out = QByteArray("\x78\x01", 2);
    out += upper.data;
    std::uint32_t adler = upper.adler;
    bool ok = upper.ok;
    if (lower.valid()) {
        const DeflatedRows rest = lower.get();
        out += rest.data;
        adler = std::uint32_t(adler32_combine(adler, rest.adler, z_off_t(rest.rawSize)));
        ok = ok && rest.ok;
    }
    uchar trailer[4];
    qToBigEndian(adler, trailer);
    out.append(reinterpret_cast<const char *>(trailer), 4);
    return ok;
}

void appendChunk(QByteArray &png, const char type[4], const char *data, qsizetype size)
{
    uchar length[4];
    qToBigEndian(quint32(size), length);
    png.append(reinterpret_cast<const char *>(length), 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data, size);
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef *>(png.constData() + start), uInt(size + 4));
    uchar crcBytes[4];
    qToBigEndian(quint32(crc), crcBytes);
    png.append(reinterpret_cast<const char *>(crcBytes), 4);
}

} // namespace

QByteArray encodePng(const QImage &source)
{
    if (source.isNull())
        return {};
    QImage image = source;
    const bool withAlpha = !isOpaque(image);
    if (withAlpha) {
        if (image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_ARGB32);
    } else if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
               image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }

    QByteArray stream;
    if (!deflateRows(image, withAlpha, stream))
        return {};

    QByteArray png;
    png.reserve(stream.size() + 128);
    png.append("\x89PNG\r\n\x1a\n", 8);
    uchar header[13];
    qToBigEndian(quint32(image.width()), header);
    qToBigEndian(quint32(image.height()), header + 4);
    header[8] = 8;                 // bits per sample
    header[9] = withAlpha ? 6 : 2; // truecolour, with alpha or without
    header[10] = header[11] = 0;   // deflate, adaptive filters
    header[12] = 0;                // no interlace
    appendChunk(png, "IHDR", reinterpret_cast<const char *>(header), 13);
    for (qsizetype offset = 0; offset < stream.size(); offset += maxChunkData) {
        appendChunk(png, "IDAT", stream.constData() + offset,
                    std::min(maxChunkData, stream.size() - offset));
    }
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace quillbox
