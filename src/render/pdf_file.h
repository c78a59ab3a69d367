#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace quillbox {

// The cross-reference table of a PDF as QPdfWriter writes it: one classic table with one
// subsection from object 0, no incremental updates.
struct PdfXref
{
    qsizetype tableAt = 0;   // where "xref" starts
    qsizetype trailerAt = 0; // just past the last entry
    qsizetype startxrefAt = 0;
    QList<QByteArray> entries; // "oooooooooo ggggg n" and its two-byte end, by object number
};

// The table of `pdf`, or nothing when the file is laid out any other way.
std::optional<PdfXref> readPdfXref(const QByteArray &pdf);

// Where an in-use object starts, or -1.
qsizetype pdfObjectOffset(const PdfXref &xref, qsizetype object);

// One stream object whose dictionary holds no nested dictionary.
struct PdfStream
{
    qsizetype start = 0;   // "N 0 obj"
    qsizetype end = 0;     // past "endobj" and its end of line
    QByteArray dictionary; // "<< ... >>"
    QByteArray data;
};

// The stream object `object` of `pdf` (its length read from the dictionary or from the object
// it names), or nothing when it is no such stream or runs past the table.
std::optional<PdfStream> readPdfStream(const QByteArray &pdf, const PdfXref &xref,
                                       qsizetype object);

// Where the value of "/Key" starts in `text` (past the key and its space) and ends (past a
// number, or a reference "N 0 R" when `reference` allows one), or nothing when the key is not
// followed by a number.
struct PdfValueSpan
{
    qsizetype start = 0;
    qsizetype end = 0;
    qint64 number = 0;
    bool reference = false;
};
std::optional<PdfValueSpan> findPdfNumber(QByteArrayView text, QByteArrayView key,
                                          bool reference = false);

// "/Name N" of a dictionary, or 0.
int pdfDictionaryNumber(const QByteArray &dictionary, const char *key);

// `dictionary` with the number of `key` (direct, or an indirect /Length) set to `value`.
QByteArray withPdfNumber(const QByteArray &dictionary, QByteArrayView key, qint64 value);

// `dictionary` with its /Length (direct or indirect) set to `length`.
QByteArray withPdfLength(const QByteArray &dictionary, qsizetype length);

// The text of a stream object.
QByteArray pdfStreamObject(qsizetype object, const QByteArray &dictionary, const QByteArray &data);

struct PdfReplacement
{
    qsizetype start = 0; // the old object's bytes
    qsizetype end = 0;
    QByteArray object; // the new object's text
};

// `pdf` with each replaced object's bytes swapped and the table's offsets moved to match, or
// `pdf` unchanged when two replacements overlap.
QByteArray replacePdfObjects(const QByteArray &pdf, const PdfXref &xref,
                             QList<PdfReplacement> replacements);

} // namespace quillbox
