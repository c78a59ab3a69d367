/*
 * Reads and rewrites PDF files laid out with one classic cross-reference table. readPdfXref finds
 * the table through the last startxref and keeps each 20-byte entry. pdfObjectOffset and
 * readPdfStream use those entries to locate objects, and findPdfNumber locates "/Key N" or "/Key N
 * 0 R" values, which withPdfNumber edits in place. replacePdfObjects splices new object texts over
 * old byte ranges, writes a fresh table whose offsets are shifted by the size changes and copies
 * the old trailer.
 */
#include "pdf_file.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace quillbox {
namespace {

// One entry of a classic cross-reference table: "oooooooooo ggggg n" and a two-byte end.
constexpr qsizetype xrefEntrySize = 20;

// Skips only spaces, CR and LF.
qsizetype skipSpace(const QByteArray &bytes, qsizetype at)
{
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    return at;
}

// `at` past one end of line, or -1 when there is none.
qsizetype pastEndOfLine(const QByteArray &bytes, qsizetype at)
{
    // CRLF is checked first, so that it counts as one end of line.
    if (bytes.mid(at, 2) == "\r\n")
        return at + 2;
    if (at < bytes.size() && (bytes[at] == '\n' || bytes[at] == '\r'))
        return at + 1;
    return -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<PdfXref> readPdfXref(const QByteArray &pdf)
{
    PdfXref xref;
    // The last startxref is the one a reader uses; the number after it must point at "xref"
    // somewhere before it.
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
    // The subsection header, such as "0 12": the first object number and a count.
    const QList<QByteArray> section =
        pdf.mid(sectionAt, lineEnd - sectionAt).simplified().split(' ');
    // A header that is not two fields gives a count of 0, which is refused below. The count must
    // also fit between the entries and startxref at 20 bytes each, so a huge count cannot run past
    // the file.
    const qsizetype count = section.size() == 2 ? section[1].toLongLong(&ok) : 0;
    const qsizetype entriesAt = lineEnd + 1;
    // One subsection from object 0, and no earlier table to chain to.
    if (lineEnd < 0 || !ok || section[0] != "0" || count <= 0 ||
        count > (xref.startxrefAt - entriesAt) / xrefEntrySize)
        return {};
    // The trailer follows the last entry directly: with 3 entries starting at 100, it starts at
    // 160.
    xref.trailerAt = entriesAt + count * xrefEntrySize;
    const QByteArray trailer = pdf.mid(xref.trailerAt, xref.startxrefAt - xref.trailerAt);
    if (!trailer.startsWith("trailer") || trailer.contains("/Prev"))
        return {};
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray entry = pdf.mid(entriesAt + i * xrefEntrySize, xrefEntrySize);
        // Columns 10 and 16 hold spaces and column 17 the type letter; anything else is refused,
        // so later reads of these columns hold.
        if (entry[10] != ' ' || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f'))
            return {};
        xref.entries.append(entry);
    }
    return xref;
}

qsizetype pdfObjectOffset(const PdfXref &xref, qsizetype object)
{
    // Object 0 heads the free list and is never a real object; a number outside the table or
    // marked free gives -1.
    if (object <= 0 || object >= xref.entries.size() || xref.entries[object][17] != 'n')
        return -1;
    return xref.entries[object].left(10).toLongLong();
}

std::optional<PdfValueSpan> findPdfNumber(QByteArrayView text, QByteArrayView key, bool reference)
{
    // The space after the key keeps "/Length" from matching "/Length1 "; a key followed by
    // anything but a space is never found.
    const QByteArray name = "/" + key.toByteArray() + " ";
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        PdfValueSpan span;
        span.start = at + name.size();
        qsizetype end = span.start;
        // At most 18 digits, which always fit in qint64; a longer run of digits, or none at all,
        // moves the search to the key's next occurrence.
        while (end < text.size() && isDigit(text[end]) && end - span.start < 18)
            ++end;
        if (end == span.start || (end < text.size() && isDigit(text[end])))
            continue;
        span.number = text.sliced(span.start, end - span.start).toLongLong();
        // Only a generation-0 reference " 0 R" is taken, and only when asked for; otherwise the
        // span ends after the first number.
        if (reference && text.sliced(end).startsWith(" 0 R")) {
            end += 4;
            span.reference = true;
        }
        span.end = end;
        return span;
    }
    return std::nullopt;
}

int pdfDictionaryNumber(const QByteArray &dictionary, const char *key)
{
    const std::optional<PdfValueSpan> span = findPdfNumber(dictionary, key);
    // Also 0 when the key is missing, names a reference, or is too large for int.
    return span && !span->reference && span->number <= std::numeric_limits<int>::max()
               ? int(span->number)
               : 0;
}

QByteArray withPdfNumber(const QByteArray &dictionary, QByteArrayView key, qint64 value)
{
    // Only /Length may be a reference here, and then the whole "N 0 R" is replaced: "/Length 12 0
    // R" becomes "/Length 345", and the stream no longer depends on object 12.
    const std::optional<PdfValueSpan> span = findPdfNumber(dictionary, key, key == "Length");
    if (!span)
        return dictionary;
    QByteArray out = dictionary;
    out.replace(span->start, span->end - span->start, QByteArray::number(value));
    return out;
}

QByteArray withPdfLength(const QByteArray &dictionary, qsizetype length)
{
    return withPdfNumber(dictionary, "Length", length);
}

QByteArray pdfStreamObject(qsizetype object, const QByteArray &dictionary, const QByteArray &data)
{
    // One line feed is written after the data and before endstream, so /Length must equal data's
    // size for readPdfStream to find endstream again.
    return QByteArray::number(object) + " 0 obj\n" + dictionary + "\nstream\n" + data +
           "\nendstream\nendobj\n";
}

std::optional<PdfStream> readPdfStream(const QByteArray &pdf, const PdfXref &xref, qsizetype object)
{
    // The object and its data must lie before the table.
    const qsizetype limit = xref.tableAt;
    const qsizetype start = pdfObjectOffset(xref, object);
    const QByteArray head = QByteArray::number(object) + " 0 obj";
    if (start < 0 || start >= limit || pdf.mid(start, head.size()) != head)
        return {};
    PdfStream stream;
    stream.start = start;
    const qsizetype dictionaryAt = skipSpace(pdf, start + head.size());
    // The dictionary runs to the first ">>", so a nested dictionary would end it early; that case
    // is refused below.
    const qsizetype dictionaryEnd = pdf.indexOf(">>", dictionaryAt);
    if (pdf.mid(dictionaryAt, 2) != "<<" || dictionaryEnd < 0 || dictionaryEnd >= limit)
        return {};
    stream.dictionary = pdf.mid(dictionaryAt, dictionaryEnd + 2 - dictionaryAt);
    if (stream.dictionary.indexOf("<<", 2) >= 0)
        return {};
    const std::optional<PdfValueSpan> length = findPdfNumber(stream.dictionary, "Length", true);
    if (!length)
        return {};
    qsizetype size = length->number;
    if (length->reference) {
        // The writer puts a stream's length in an object of its own after the stream.
        const qsizetype lengthObject = pdfObjectOffset(xref, size);
        const QByteArray lengthHead = QByteArray::number(size) + " 0 obj";
        if (lengthObject < 0 || pdf.mid(lengthObject, lengthHead.size()) != lengthHead)
            return {};
        // The length object's value is the run of digits after its head.
        const qsizetype numberAt = skipSpace(pdf, lengthObject + lengthHead.size());
        qsizetype numberEnd = numberAt;
        while (numberEnd < pdf.size() && std::isdigit(uchar(pdf[numberEnd])))
            ++numberEnd;
        size = pdf.mid(numberAt, numberEnd - numberAt).toLongLong();
    }
    const qsizetype streamAt = skipSpace(pdf, dictionaryEnd + 2);
    // The data starts after "stream" and one end of line: CRLF, LF or CR.
    const qsizetype dataAt =
        pdf.mid(streamAt, 6) == "stream" ? pastEndOfLine(pdf, streamAt + 6) : -1;
    // The size must fit between the start of the data and the table.
    if (dataAt < 0 || size < 0 || size > limit - dataAt)
        return {};
    stream.data = pdf.mid(dataAt, size);
    // White space may stand between the data and endstream, and between endstream and endobj.
    const qsizetype endstreamAt = skipSpace(pdf, dataAt + size);
    const qsizetype endobjAt = skipSpace(pdf, endstreamAt + 9);
    if (pdf.mid(endstreamAt, 9) != "endstream" || pdf.mid(endobjAt, 6) != "endobj" ||
        endobjAt + 6 > limit)
        return {};
    const qsizetype lineEnd = pastEndOfLine(pdf, endobjAt + 6);
    // The end includes the line break after endobj when there is one, so a replacement covers the
    // whole line.
    stream.end = lineEnd < 0 ? endobjAt + 6 : lineEnd;
    return stream;
}

QByteArray replacePdfObjects(const QByteArray &pdf, const PdfXref &xref,
                             QList<PdfReplacement> replacements)
{
    if (replacements.isEmpty())
        return pdf;
    // Sorted by start so that the body can be copied in one pass. A replacement starting before
    // the previous one ends is an overlap and leaves the file unchanged. Every replacement must
    // lie before the table.
    std::sort(replacements.begin(), replacements.end(),
              [](const PdfReplacement &a, const PdfReplacement &b) { return a.start < b.start; });
    for (qsizetype i = 1; i < replacements.size(); ++i) {
        if (replacements[i].start < replacements[i - 1].end)
            return pdf;
    }

    // Where a byte of the old body stands in the new one.
    const auto moved = [&](qsizetype offset) {
        // Each replacement that starts before `offset` shifts it by its change in size. With one
        // replacement of bytes 100 to 300 by 150 bytes, offset 500 moves to 450, while offset 100,
        // the replaced object's own start, stays at 100, where its new text begins.
        qsizetype shift = 0;
        for (const PdfReplacement &r : replacements) {
            if (r.start < offset)
                shift += r.object.size() - (r.end - r.start);
        }
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size());
    qsizetype copied = 0;
    for (const PdfReplacement &r : replacements) {
        out += QByteArrayView(pdf).sliced(copied, r.start - copied);
        out += r.object;
        copied = r.end;
    }
    // The rest of the body, up to the old table, which is rebuilt below.
    out += QByteArrayView(pdf).sliced(copied, xref.tableAt - copied);
    const qsizetype tableAt = out.size();
    out += "xref\n0 " + QByteArray::number(xref.entries.size()) + "\n";
    for (const QByteArray &entry : xref.entries) {
        // Offsets are written back as ten zero-padded digits and the rest of each entry is kept,
        // so every entry stays 20 bytes; free entries are copied as they were.
        if (entry[17] == 'n')
            out += QByteArray::number(moved(entry.left(10).toLongLong())).rightJustified(10, '0') +
                   entry.mid(10);
        else
            out += entry;
    }
    // The old trailer is copied as it is; the table keeps the same number of entries.
    out += QByteArrayView(pdf).sliced(xref.trailerAt, xref.startxrefAt - xref.trailerAt);
    // startxref now points at the new table, and anything after the old startxref is dropped.
    out += "startxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    return out;
}

} // namespace quillbox
