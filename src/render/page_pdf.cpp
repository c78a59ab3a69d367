#include "page_pdf.h"

#include "core/storage/atomic_file.h"
#include "render/pdf_compaction.h"
#include "render/pdf_source_jpegs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace quillbox {
namespace {

// Form units are CSS pixels; at this resolution the painter works in them directly and text
// is laid out exactly as on the 96 dpi image the PNG is made from.
constexpr int formUnitsPerInch = 96;
// A JPEG larger than this is left to the writer's lossless copy rather than read again.
constexpr qint64 maxSourceJpegBytes = qint64(64) * 1024 * 1024;

// The bytes of each JPEG file the page shows, for the PDF to carry as they are.
QList<QByteArray> sourceJpegs(const PageRenderer &renderer)
{
    QList<QByteArray> jpegs;
    for (const QString &path : renderer.pictureFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > maxSourceJpegBytes ||
            file.peek(3) != QByteArrayLiteral("\xFF\xD8\xFF"))
            continue;
        const QByteArray bytes = file.read(maxSourceJpegBytes);
        if (embeddableJpegFrame(bytes))
            jpegs.append(bytes);
    }
    return jpegs;
}

} // namespace

QString pdfCreator()
{
    return QStringLiteral("Quillbox ") + QStringLiteral(QUILLBOX_VERSION);
}

namespace {

// One page of `inches` at `dotsPerInch`, without margins, drawn by `paint`. Pictures go in
// deflated, not as JPEGs the writer would make of them: a logo, a signature or a stored page
// stays sharp, and flat colours deflate smaller than they JPEG.
Result<QByteArray> onePagePdf(const QSizeF &inches, int dotsPerInch, const QString &title,
                              const std::function<void(QPainter &)> &paint)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot open the PDF buffer"));
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dotsPerInch);
        writer.setTitle(title);
        writer.setCreator(pdfCreator());
        const QPageLayout layout(
            QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch, QMarginsF(0, 0, 0, 0));
        if (!writer.setPageLayout(layout))
            return fail(QStringLiteral("the PDF writer refused a %1 x %2 page")
                            .arg(qRound(inches.width() * dotsPerInch))
                            .arg(qRound(inches.height() * dotsPerInch)));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("cannot start the PDF page"));
        painter.setRenderHint(QPainter::LosslessImageRendering);
        paint(painter);
        if (!painter.end())
            return fail(QStringLiteral("cannot finish the PDF page"));
    }
    buffer.close();
    if (pdf.isEmpty())
        return fail(QStringLiteral("the PDF writer produced nothing"));
    return pdf;
}

} // namespace

Result<QByteArray> renderPagePdf(const PageRenderer &renderer, const QString &title)
{
    const Result<QSize> pageSize = renderablePageSize(renderer.model());
    if (!pageSize)
        return fail(pageSize.error());
    const Result<QByteArray> pdf =
        onePagePdf(QSizeF(*pageSize) / formUnitsPerInch, formUnitsPerInch, title,
                   [&](QPainter &painter) { renderer.paintPage(painter); });
    if (!pdf)
        return pdf;
    // The writer has no way to take a JPEG as it is: each one it stored pixel for pixel goes
    // back to the file's own bytes, smaller and exactly what the customer gave.
    const QList<QByteArray> jpegs = sourceJpegs(renderer);
    return compactPdf(jpegs.isEmpty() ? *pdf : embedSourceJpegs(*pdf, jpegs));
}

Result<QByteArray> imagePagePdf(const QImage &image, int scale, const QString &title)
{
    if (image.isNull() || scale < 1)
        return fail(QStringLiteral("the page image cannot be read"));
    const Result<QByteArray> pdf =
        onePagePdf(QSizeF(image.size()) / scale / formUnitsPerInch, formUnitsPerInch * scale, title,
                   [&](QPainter &painter) { painter.drawImage(QPointF(0, 0), image); });
    if (!pdf)
        return pdf;
    return compactPdf(*pdf);
}

Result<void> writePagePdf(const PageRenderer &renderer, const QString &title, const QString &path)
{
    const Result<QByteArray> pdf = renderPagePdf(renderer, title);
    if (!pdf)
        return fail(pdf.error());
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create folder ") + folder);
    return writeFileAtomically(path, *pdf);
}

} // namespace quillbox
