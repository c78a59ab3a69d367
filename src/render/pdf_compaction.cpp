/*
 * Shrinks a written PDF by deflating its streams again and then packing objects into object
 * streams. compactPdf reads the cross-reference table, notes which objects the pages name as
 * contents, and passes each stream object to compactStream. compactStream inflates a plain or
 * Flate stream up to a size limit, tidies content streams, strips the name table from embedded
 * TrueType programs, and deflates again with one shared Deflater. A stream is replaced only when
 * the result is smaller than the stored data; the replacements are spliced in before the object
 * streams are made, and an unreadable cross-reference table returns the input unchanged.
 */
#include "pdf_compaction.h"

#include "render/pdf_content.h"
#include "render/pdf_file.h"
#include "render/pdf_object_streams.h"

#include <QSet>

#include <libdeflate.h>
#include <zlib.h>

#include <optional>

namespace quillbox {
namespace {

// Streams larger than this when inflated keep the writer's deflate (and are not read into
// memory whole).
constexpr qsizetype maxRecompressedBytes = 4 * 1024 * 1024;

// Levels past 9 would gain a few per cent at many times the time.
constexpr int deflateLevel = 9;

// Grows the output by at least 64 KiB and otherwise doubles it (64, 128, 256 KiB and so on) but
// never past limit + 1 bytes; that one extra byte shows the data exceeds limit, which returns
// nothing, as does any stream that does not end cleanly.
std::optional<QByteArray> inflated(const QByteArray &deflated, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype had = out.size();
        const qsizetype grow = std::max<qsizetype>(64 * 1024, had);
        // With a 4 MiB limit, once doubling would pass 4 MiB + 1 the buffer is set to exactly
        // that; if it is already larger, the loop stops with status still Z_OK, which is then
        // rejected.
        if (had + grow > limit + 1) {
            if (had > limit)
                break;
            out.resize(limit + 1);
        } else {
            out.resize(had + grow);
        }
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + had);
        stream.avail_out = uInt(out.size() - had);
        status = inflate(&stream, Z_NO_FLUSH);
        // Trims the unfilled tail so out holds only inflated bytes.
        out.resize(out.size() - stream.avail_out);
        if (status == Z_OK && stream.avail_out != 0 && stream.avail_in == 0)
            status = Z_BUF_ERROR; // truncated
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || out.size() > limit)
        return std::nullopt;
    return out;
}

// One compressor, made on first use and kept for the next stream.
class Deflater
{
public:
    Deflater() = default;
    // Copying is deleted because the destructor frees the compressor, and two copies would free it
    // twice.
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;
    ~Deflater()
    {
        if (m_compressor)
            libdeflate_free_compressor(m_compressor);
    }

    // The zlib stream of `raw`, or an empty array when it cannot be made.
    QByteArray deflated(const QByteArray &raw)
    {
        if (!m_compressor)
            m_compressor = libdeflate_alloc_compressor(deflateLevel);
        if (!m_compressor)
            return {};
        // Sized to libdeflate's bound for the input, then trimmed to what was written; a failed
        // compress returns 0 and leaves an empty array, which compactStream treats as no gain.
        QByteArray out(qsizetype(libdeflate_zlib_compress_bound(m_compressor, size_t(raw.size()))),
                       Qt::Uninitialized);
        const size_t size = libdeflate_zlib_compress(
            m_compressor, raw.constData(), size_t(raw.size()), out.data(), size_t(out.size()));
        out.resize(qsizetype(size));
        return out;
    }

private:
    libdeflate_compressor *m_compressor = nullptr;
};

// Reads four bytes at `at` as one big-endian number, the byte order of TrueType tables.
quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16) |
           (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
}

void putBigEndian32(QByteArray &bytes, qsizetype at, quint32 value)
{
    bytes[at] = char(value >> 24);
    bytes[at + 1] = char(value >> 16);
    bytes[at + 2] = char(value >> 8);
    bytes[at + 3] = char(value);
}

void putBigEndian16(QByteArray &bytes, qsizetype at, quint32 value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value);
}

// Sums the table as big-endian 32-bit words, padding the last word with zeros; a 6-byte table
// counts as two words, the second ending in two zero bytes.
quint32 tableChecksum(const QByteArray &bytes, qsizetype at, qsizetype length)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < length; i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (at + i + k < at + length ? uchar(bytes[at + i + k]) : 0);
        sum += word;
    }
    return sum;
}

// A TrueType program without its 'name' table, its directory and checksums made anew; the
// program unchanged when it has none or cannot be read.
QByteArray withoutNameTable(const QByteArray &font)
{
    if (font.size() < 12)
        return font;
    // The table count sits at bytes 4 and 5; each directory record is 16 bytes, after a 12-byte
    // header.
    const int count = (uchar(font[4]) << 8) | uchar(font[5]);
    if (count <= 0 || 12 + qsizetype(count) * 16 > font.size())
        return font;
    struct Table
    {
        QByteArray tag;
        qsizetype offset;
        qsizetype length;
    };
    QList<Table> kept;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + qsizetype(i) * 16;
        const Table table{font.mid(record, 4), qsizetype(bigEndian32(font, record + 8)),
                          qsizetype(bigEndian32(font, record + 12))};
        // Any table running past the end of the data leaves the font as it was.
        if (table.offset < 0 || table.length < 0 || table.offset > font.size() ||
            table.length > font.size() - table.offset)
            return font;
        if (table.tag == "name")
            found = true;
        else
            kept.append(table);
    }
    // Without a name table, or with no other table left, nothing changes.
    if (!found || kept.isEmpty())
        return font;
    const int tables = int(kept.size());
    // Finds the largest power of two not above the table count: for 11 tables power is 8 and log
    // 3, so the header gets 128, 3 and 48.
    int power = 1;
    int log = 0;
    while (power * 2 <= tables) {
        power *= 2;
        ++log;
    }
    // The directory keeps the original tables' order, and each table is copied 4-byte aligned
    // after it.
    QByteArray out = font.left(4);
    out.resize(12 + qsizetype(tables) * 16);
    putBigEndian16(out, 4, quint32(tables));
    putBigEndian16(out, 6, quint32(power * 16));
    putBigEndian16(out, 8, quint32(log));
    putBigEndian16(out, 10, quint32(tables * 16 - power * 16));
    qsizetype headAt = -1;
    for (int i = 0; i < tables; ++i) {
        const Table &table = kept[i];
        const qsizetype at = out.size();
        out += font.mid(table.offset, table.length);
        while (out.size() % 4)
            out += '\0';
        if (table.tag == "head" && table.length >= 12) {
            headAt = at;
            putBigEndian32(out, at + 8, 0); // the font's checksum adjustment, set below
        }
        const qsizetype record = 12 + qsizetype(i) * 16;
        out.replace(record, 4, table.tag);
        // The checksum covers the table's length, with the head adjustment already zeroed.
        putBigEndian32(out, record + 4, tableChecksum(out, at, table.length));
        putBigEndian32(out, record + 8, quint32(at));
        putBigEndian32(out, record + 12, quint32(table.length));
    }
    if (headAt >= 0)
        putBigEndian32(out, headAt + 8, 0xB1B0AFBAu - tableChecksum(out, 0, out.size()));
    return out;
}

// The content streams the pages name.
QSet<qsizetype> contentObjects(const QByteArray &pdf, qsizetype limit)
{
    QSet<qsizetype> objects;
    // Only the part before the cross-reference table is searched.
    const QByteArrayView body = QByteArrayView(pdf).first(limit);
    for (qsizetype at = 0; at < body.size();) {
        const std::optional<PdfValueSpan> contents =
            findPdfNumber(body.sliced(at), "Contents", true);
        if (!contents)
            break;
        // Only indirect references are kept; each search resumes after the previous match.
        if (contents->reference)
            objects.insert(contents->number);
        at += contents->end;
    }
    return objects;
}

// The stream object made smaller, or nothing when it stays as it is.
std::optional<QByteArray> compactStream(qsizetype object, const PdfStream &stream, bool content,
                                        Deflater &deflater)
{
    const QByteArray &dictionary = stream.dictionary;
    const bool flate = dictionary.contains("/Filter /FlateDecode");
    // Streams with decode parameters, or with any filter other than Flate, are left as they are.
    if (dictionary.contains("/DecodeParms") || (!flate && dictionary.contains("/Filter")))
        return std::nullopt;
    // Pictures keep the writer's deflate: deflating their pixels again costs more time than
    // the little it saves.
    if (dictionary.contains("/Subtype /Image"))
        return std::nullopt;
    std::optional<QByteArray> raw =
        flate ? inflated(stream.data, maxRecompressedBytes) : std::optional(stream.data);
    if (!raw)
        return std::nullopt;
    QByteArray newDictionary = dictionary;
    if (content)
        *raw = compactContentStream(*raw);
    // A /Length1 key marks an embedded TrueType program; its Length1 is rewritten only when the
    // name table was removed.
    if (dictionary.contains("/Length1 ")) {
        const qsizetype before = raw->size();
        *raw = withoutNameTable(*raw);
        if (raw->size() != before)
            newDictionary = withPdfNumber(newDictionary, "Length1", raw->size());
    }
    const QByteArray packed = deflater.deflated(*raw);
    // The result must be strictly smaller than the stored bytes, otherwise the original stays.
    if (packed.isEmpty() || packed.size() >= stream.data.size())
        return std::nullopt;
    // An unfiltered stream gains a Flate filter entry before the dictionary's last two bytes.
    if (!flate)
        newDictionary.insert(newDictionary.size() - 2, "/Filter /FlateDecode ");
    return pdfStreamObject(object, withPdfLength(newDictionary, packed.size()), packed);
}

} // namespace

QByteArray compactPdf(const QByteArray &pdf)
{
    const std::optional<PdfXref> xref = readPdfXref(pdf);
    if (!xref)
        return pdf;
    const QSet<qsizetype> contents = contentObjects(pdf, xref->tableAt);
    QList<PdfReplacement> replacements;
    Deflater deflater;
    // Object 0 heads the table's free list, so the scan starts at 1.
    for (qsizetype object = 1; object < xref->entries.size(); ++object) {
        const std::optional<PdfStream> stream = readPdfStream(pdf, *xref, object);
        if (!stream)
            continue;
        // Each replacement records the byte span of the old object and its new text.
        if (std::optional<QByteArray> smaller =
                compactStream(object, *stream, contents.contains(object), deflater))
            replacements.append({stream->start, stream->end, *smaller});
    }
    // Replacements are spliced in first, then the objects are packed into object streams.
    return withObjectStreams(replacePdfObjects(pdf, *xref, replacements));
}

} // namespace quillbox
