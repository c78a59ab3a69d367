/*
 * Helpers for checking a PDF's structure directly. writerPdf paints a PageRenderer's page through
 * QPdfWriter into memory, giving the untouched file that compaction tests compare against.
 * xrefPointsAtObjects reads the last startxref offset. It then parses either a classic xref table,
 * or a cross-reference stream that it inflates with inflatedForTest, and checks each in-use entry
 * against the file's bytes.
 */
#pragma once

// Reading a PDF's structure back, for what poppler's tools hide.

#include "render/page_renderer.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <zlib.h>

namespace quillbox::test {

// The page as QPdfWriter writes it, before anything is done to the file.
inline QByteArray writerPdf(const PageRenderer &renderer)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and writer are destroyed at the end of this block, which finishes the file
        // before pdf is returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        // At 96 dots per inch one page unit is one pixel, so the page size divided by 96 is its
        // size in inches; ExactMatch keeps it from snapping to a standard paper size, and the
        // margins are zero.
        const QSizeF inches = QSizeF(renderer.pageSize()) / 96;
        writer.setPageLayout(
            QPageLayout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        // Asks the writer to keep images lossless rather than recompress them.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        renderer.paintPage(painter);
    }
    return pdf;
}

inline QByteArray inflatedForTest(const QByteArray &deflated)
{
    // Starts at eight times the input plus 1 KiB. Each too-small attempt quadruples the buffer;
    // past 64 MiB, or on any other zlib error, the result is empty.
    QByteArray out(deflated.size() * 8 + 1024, Qt::Uninitialized);
    for (;;) {
        uLongf size = uLongf(out.size());
        const int status = uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
                                      reinterpret_cast<const Bytef *>(deflated.constData()),
                                      uLong(deflated.size()));
        if (status == Z_OK)
            return out.left(qsizetype(size));
        if (status != Z_BUF_ERROR || out.size() > (64 << 20))
            return {};
        out.resize(out.size() * 4);
    }
}

// True when every in-use entry of the PDF's cross-reference table, or of its cross-reference
// stream, points at its own object, and each packed object at an object stream (poppler
// rebuilds a broken table silently, so reading the file back does not show it).
inline bool xrefPointsAtObjects(const QByteArray &pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    // Skips the 9 letters of startxref and reads the offset on the next line.
    const qsizetype table = pdf.mid(startxref + 9, 24).trimmed().split('\n').first().toLongLong();
    if (startxref < 0 || table <= 0)
        return false;
    // An entry is right when the bytes at its offset begin "N 0 obj" for its own number N.
    const auto objectAt = [&](qsizetype offset, qsizetype object) {
        const QByteArray head = QByteArray::number(object) + " 0 obj";
        return pdf.mid(offset, head.size()) == head;
    };
    if (pdf.mid(table).startsWith("xref")) {
        const QList<QByteArray> lines = pdf.mid(table, startxref - table).split('\n');
        int object = 0;
        int inUse = 0;
        // Skips the xref line and one subsection header, so objects are numbered from 0 in one
        // run; free entries still take a number.
        for (const QByteArray &line : lines.mid(2)) {
            if (line.startsWith("trailer"))
                break;
            // Each entry is a 10-digit offset, a space, a 5-digit generation, a space, then n or
            // f, which puts the type at index 17.
            if (line.size() >= 18 && line[17] == 'n') {
                ++inUse;
                if (!objectAt(line.left(10).toLongLong(), object))
                    return false;
            }
            ++object;
        }
        return inUse > 0;
    }
    // A cross-reference stream: "N 0 obj << /Type /XRef /W [a b c] ... >> stream".
    const qsizetype dataAt = pdf.indexOf("stream\n", table) + 7;
    const QString dictionary = QString::fromLatin1(pdf.mid(table, dataAt - table));
    const QRegularExpressionMatch widths =
        QRegularExpression(QStringLiteral("/W \\[(\\d) (\\d) (\\d)\\]")).match(dictionary);
    const qsizetype length = QRegularExpression(QStringLiteral("/Length (\\d+)"))
                                 .match(dictionary)
                                 .captured(1)
                                 .toLongLong();
    if (!dictionary.contains(QStringLiteral("/Type /XRef")) || !widths.hasMatch() || length <= 0)
        return false;
    const int w[3] = {widths.captured(1).toInt(), widths.captured(2).toInt(),
                      widths.captured(3).toInt()};
    const QByteArray entries = inflatedForTest(pdf.mid(dataAt, length));
    const int entrySize = w[0] + w[1] + w[2];
    if (entries.isEmpty() || entries.size() % entrySize != 0)
        return false;
    // Reads field `which` of an entry as a big-endian number of w[which] bytes, found after the
    // widths of the earlier fields.
    const auto field = [&](qsizetype entry, int which) {
        qsizetype at = entry * entrySize;
        for (int i = 0; i < which; ++i)
            at += w[i];
        quint64 value = 0;
        for (int i = 0; i < w[which]; ++i)
            value = (value << 8) | uchar(entries[at + i]);
        return value;
    };
    const qsizetype count = entries.size() / entrySize;
    int inUse = 0;
    for (qsizetype object = 0; object < count; ++object) {
        const quint64 type = field(object, 0);
        if (type == 1) {
            ++inUse;
            if (!objectAt(qsizetype(field(object, 1)), object))
                return false;
        } else if (type == 2) {
            ++inUse;
            const qsizetype stream = qsizetype(field(object, 1));
            if (stream >= count || field(stream, 0) != 1 ||
                !pdf.mid(qsizetype(field(stream, 1)), 200).contains("/Type /ObjStm"))
                return false;
        }
    }
    // A file with no in-use entries fails.
    return inUse > 0;
}

} // namespace quillbox::test
