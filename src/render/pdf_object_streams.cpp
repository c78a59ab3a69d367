/*
 * Turns a PDF with one classic cross-reference table into a PDF 1.5 file. Every non-stream object
 * is packed into a single deflated object stream, and the file ends with a deflated
 * cross-reference stream. Objects are cut out in file order using the old table's offsets, and
 * stream objects are copied whole. Two new object numbers past the old table's count are taken for
 * the object stream and the cross-reference stream. Any layout the code does not expect, or a
 * deflate failure, returns the input unchanged.
 */
#include "pdf_object_streams.h"

#include "render/pdf_file.h"

#include <QList>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace quillbox {
namespace {

// One in-use object. A non-stream keeps only its value text, which is packed; a stream keeps its
// whole text from "N 0 obj" through "endobj", which is copied at top level.
struct Body
{
    qsizetype object = 0;
    QByteArrayView text; // between "N 0 obj" and "endobj", or the whole stream object
    bool stream = false;
};

// Bytes that hold `value`.
int bytesFor(quint64 value)
{
    // At least one byte, so 0 takes 1; 70000 takes 3, since 70000 >> 16 is 1 and 70000 >> 24 is 0.
    int bytes = 1;
    while (value >> (8 * bytes))
        ++bytes;
    return bytes;
}

void appendBigEndian(QByteArray &out, quint64 value, int bytes)
{
    // Most significant byte first, the order in which cross-reference stream fields are read.
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

std::optional<QByteArray> deflated(const QByteArray &raw)
{
    // compressBound gives room for the worst case, and the buffer is then cut to what compress2
    // wrote.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;
    out.resize(qsizetype(size));
    return out;
}

// The object the trailer names for `key`, or 0.
qsizetype trailerReference(const QByteArray &trailer, const char *key)
{
    const std::optional<PdfValueSpan> span = findPdfNumber(trailer, key, true);
    // 0 when the key is missing or is not a generation-0 reference.
    return span && span->reference ? qsizetype(span->number) : 0;
}

// True when the trailer holds no key but /Size, /Root and /Info (no /ID, /Encrypt...).
bool plainTrailer(const QByteArray &trailer)
{
    // Checks every '/' in the trailer, so a name inside a value is refused as well; the new
    // cross-reference stream carries only /Size, /Root and /Info.
    for (qsizetype at = trailer.indexOf('/'); at >= 0; at = trailer.indexOf('/', at + 1)) {
        const QByteArrayView rest = QByteArrayView(trailer).sliced(at);
        if (!rest.startsWith("/Size ") && !rest.startsWith("/Root ") && !rest.startsWith("/Info "))
            return false;
    }
    return true;
}

} // namespace

QByteArray withObjectStreams(const QByteArray &pdf)
{
    const std::optional<PdfXref> xref = readPdfXref(pdf);
    // Needs a classic table and a 1.x header, whose first line is replaced below.
    if (!xref || !pdf.startsWith("%PDF-1."))
        return pdf;
    const QByteArray trailer = pdf.mid(xref->trailerAt, xref->startxrefAt - xref->trailerAt);
    const qsizetype root = trailerReference(trailer, "Root");
    const qsizetype info = trailerReference(trailer, "Info");
    if (root <= 0 || !plainTrailer(trailer))
        return pdf;

    // Each object ends where the next begins: the text between holds its "endobj", which
    // is searched from the end (a string may hold those letters too).
    QList<std::pair<qsizetype, qsizetype>> starts; // offset, object
    for (qsizetype object = 1; object < xref->entries.size(); ++object) {
        const qsizetype offset = pdfObjectOffset(*xref, object);
        if (offset >= 0) {
            // Objects in an object stream have generation 0, and every rewritten head is "N 0
            // obj". Any other generation, or an object at or past the table, leaves the file
            // unchanged.
            if (offset >= xref->tableAt || xref->entries[object].mid(11, 5) != "00000")
                return pdf;
            starts.append({offset, object});
        }
    }
    // Sorted into file order, so each object's text runs to the next object's offset, or to the
    // table for the last one.
    std::sort(starts.begin(), starts.end());
    QList<Body> bodies;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const auto [offset, object] = starts[i];
        const qsizetype next = i + 1 < starts.size() ? starts[i + 1].first : xref->tableAt;
        const QByteArray head = QByteArray::number(object) + " 0 obj";
        const QByteArrayView span = QByteArrayView(pdf).sliced(offset, next - offset);
        const qsizetype endobj = span.lastIndexOf("endobj");
        if (!span.startsWith(head) || endobj < head.size())
            return pdf;
        const QByteArrayView text = span.sliced(head.size(), endobj - head.size()).trimmed();
        // PDF allows no stream inside an object stream, so streams are kept whole and copied; any
        // other non-empty body is packed, and an empty one leaves the file unchanged.
        if (text.endsWith("endstream"))
            bodies.append({object, span.first(endobj + 6), true});
        else if (!text.isEmpty())
            bodies.append({object, text, false});
        else
            return pdf;
    }

    // The packed objects: "object offset ..." pairs, then the objects themselves.
    QByteArray index;
    QByteArray packed;
    qsizetype packedCount = 0;
    for (const Body &body : bodies) {
        if (body.stream)
            continue;
        // Offsets in the index count from the first packed object, which begins right after the
        // index (/First). Objects 3 "<< /A 1 >>" and 5 "42" give the ten-byte index "3 0 5 11 "
        // plus a line feed, followed by each body and its line feed.
        index += QByteArray::number(body.object) + ' ' + QByteArray::number(packed.size()) + ' ';
        packed += body.text;
        packed += '\n';
        ++packedCount;
    }
    if (packedCount == 0)
        return pdf;
    index += '\n';
    const std::optional<QByteArray> packedData = deflated(index + packed);
    if (!packedData)
        return pdf;

    // The first two numbers the old table does not use go to the object stream and the
    // cross-reference stream.
    const qsizetype objectStream = xref->entries.size();
    const qsizetype xrefStream = objectStream + 1;
    const qsizetype size = xrefStream + 1;
    // Type 1: at an offset; type 2: the index-th object of the object stream.
    QList<std::pair<int, quint64>> entries(size, {0, 0});
    // Each packed object's position inside the object stream, written as the third field of its
    // type-2 entry.
    QList<quint64> indexInStream(size, 0);

    // The first line becomes "%PDF-1.5", the version that brought object and cross-reference
    // streams, and the second line is copied as it was; both must end before the first object.
    const qsizetype firstLine = pdf.indexOf('\n');
    const qsizetype headerEnd = firstLine < 0 ? -1 : pdf.indexOf('\n', firstLine + 1);
    if (headerEnd < 0 || headerEnd > starts.first().first)
        return pdf;
    QByteArray out = "%PDF-1.5" + pdf.mid(firstLine, headerEnd + 1 - firstLine);
    qsizetype position = 0;
    for (const Body &body : bodies) {
        if (body.stream) {
            // A stream's entry is its offset in the new file. Its head is written again, and the
            // rest of its text, from just past "N 0 obj" through "endobj", is copied.
            entries[body.object] = {1, quint64(out.size())};
            out += QByteArray::number(body.object) + " 0 obj";
            out += body.text.sliced(QByteArray::number(body.object).size() + 6);
            out += '\n';
        } else {
            entries[body.object] = {2, quint64(objectStream)};
            indexInStream[body.object] = quint64(position++);
        }
    }
    entries[objectStream] = {1, quint64(out.size())};
    // /N counts the packed objects, and /First is the size of the index that precedes them.
    out += QByteArray::number(objectStream) + " 0 obj\n<< /Type /ObjStm /N " +
           QByteArray::number(packedCount) + " /First " + QByteArray::number(index.size()) +
           " /Filter /FlateDecode /Length " + QByteArray::number(packedData->size()) +
           " >>\nstream\n" + *packedData + "\nendstream\nendobj\n";
    const qsizetype xrefAt = out.size();
    // The cross-reference stream lists itself, at the offset where it starts.
    entries[xrefStream] = {1, quint64(xrefAt)};

    // The largest offset or object-stream number sets the width of the second field, and the
    // highest index sets the width of the third.
    quint64 widest = 0;
    quint64 widestIndex = 0;
    for (qsizetype object = 0; object < size; ++object) {
        widest = std::max(widest, entries[object].second);
        widestIndex = std::max(widestIndex, indexInStream[object]);
    }
    const int second = bytesFor(widest);
    const int third = bytesFor(widestIndex);
    QByteArray table;
    for (qsizetype object = 0; object < size; ++object) {
        // Each row is the type byte followed by the two fields big-endian; free and unused
        // numbers, object 0 among them, are all zeros.
        table += char(entries[object].first);
        appendBigEndian(table, entries[object].second, second);
        appendBigEndian(table, entries[object].first == 2 ? indexInStream[object] : 0, third);
    }
    const std::optional<QByteArray> tableData = deflated(table);
    if (!tableData)
        return pdf;
    // The dictionary takes /Root and, when there is one, /Info from the old trailer; startxref
    // points at this stream, and the file ends after it.
    out += QByteArray::number(xrefStream) + " 0 obj\n<< /Type /XRef /Size " +
           QByteArray::number(size) + " /W [1 " + QByteArray::number(second) + ' ' +
           QByteArray::number(third) + "] /Root " + QByteArray::number(root) + " 0 R" +
           (info > 0 ? " /Info " + QByteArray::number(info) + " 0 R" : QByteArray()) +
           " /Filter /FlateDecode /Length " + QByteArray::number(tableData->size()) +
           " >>\nstream\n" + *tableData + "\nendstream\nendobj\nstartxref\n" +
           QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

} // namespace quillbox
