/*
 * Draws a completed docket through one renderer into a PNG at scale 2 and, when asked, into a PDF
 * from the same renderer. Either failure fails the whole result.
 */
#include "docket_files.h"

#include "render/page_capture.h"
#include "render/page_pdf.h"
#include "render/png_encoder.h"

#include <QDebug>

namespace quillbox {

Result<CompletedDocketFiles> paintCompletedDocket(const StorageLayout &layout,
                                                  const FormModel2 &docket, RenderOptions options,
                                                  const ImageCachePtr &cache, bool withPdf,
                                                  const QString &title)
{
    const PageRenderer renderer(layout, docket, std::move(options), cache);
    const Result<QImage> image = paintPageImage(renderer, 2);
    CompletedDocketFiles files;
    if (image)
        files.png = encodePng(*image);
    // An empty PNG covers both a failed capture and a failed encoding; the log line tells which
    // one happened.
    if (files.png.isEmpty()) {
        qDebug().noquote() << "Docket screenshot capture failed:"
                           << (image ? QStringLiteral("PNG encoding failed") : image.error());
        // A page too large to draw says so; anything else is the capture's own message.
        return fail(image ? captureFailedMessage : image.error());
    }
    // The PDF is made only after the PNG succeeded, so a failure here still returns no files at
    // all.
    if (withPdf) {
        Result<QByteArray> pdf = renderPagePdf(renderer, title);
        if (!pdf)
            return fail(pdf.error());
        files.pdf = std::move(*pdf);
    }
    return files;
}

} // namespace quillbox
