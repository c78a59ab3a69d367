/*
 * Turns one stored page image into a one-page PDF whose page is exactly the image's size at the
 * given scale. The image is drawn once at the origin with no margins and no recompression, and
 * every failure along the way becomes an error message rather than a partial document.
 */
#include "image_pdf.h"

#include "render/page_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace quillbox {

Result<QByteArray> imagePagePdf(const QImage &image, int scale, const QString &title)
{
    if (image.isNull() || scale < 1)
        return fail(QStringLiteral("the page image cannot be read"));
    constexpr int formUnitsPerInch = 96;
    // The page size in inches: a 1600 x 2200 image at scale 2 gives 1600 / 2 / 96 ≈ 8.33 by 2200 /
    // 2 / 96 ≈ 11.46 inches.
    const QSizeF inches = QSizeF(image.size()) / scale / formUnitsPerInch;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot open the PDF buffer"));
    {
        QPdfWriter writer(&buffer);
        // At 96 × scale dots per inch, one image pixel is one device unit, so drawing at the
        // origin fills the page edge to edge.
        writer.setResolution(formUnitsPerInch * scale);
        writer.setTitle(title);
        writer.setCreator(pdfCreator());
        const QPageLayout layout(
            QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch, QMarginsF(0, 0, 0, 0));
        if (!writer.setPageLayout(layout))
            return fail(QStringLiteral("the PDF writer refused a %1 x %2 page")
                            .arg(image.width())
                            .arg(image.height()));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("cannot start the PDF page"));
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QPointF(0, 0), image);
        if (!painter.end())
            return fail(QStringLiteral("cannot finish the PDF page"));
    }
    // The inner scope ends the painter and writer first, so the buffer is closed and checked only
    // after the PDF is written.
    buffer.close();
    if (pdf.isEmpty())
        return fail(QStringLiteral("the PDF writer produced nothing"));
    return pdf;
}

} // namespace quillbox
