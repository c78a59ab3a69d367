#include "docket_submission.h"

#include "core/storage/atomic_file.h"
#include "render/page_capture.h"
#include "render/page_pdf.h"
#include "render/png_encoder.h"

#include <QDebug>

namespace quillbox {

DocketSubmission::DocketSubmission(const StorageLayout &layout, FormModel2 model,
                                   RenderOptions options)
    : m_model(std::move(model))
    , m_renderer(layout, m_model, std::move(options))
{}

void DocketSubmission::render(const WorkProgress &progress)
{
    constexpr qint64 steps = 3;
    progress(0, steps);
    m_problems = m_renderer.problems();
    progress(1, steps);
    const Result<QImage> image = paintPageImage(m_renderer, 2);
    progress(2, steps);
    if (image)
        m_png = encodePng(*image);
    progress(steps, steps);
    if (m_png.isEmpty()) {
        qDebug().noquote() << "Docket screenshot capture failed:"
                           << (image ? QStringLiteral("PNG encoding failed") : image.error());
        // A page too large to draw says so; anything else is the capture's own message.
        m_error = image ? captureFailedMessage : image.error();
    }
}

Result<QByteArray> DocketSubmission::png() const
{
    if (m_png.isEmpty())
        return fail(m_error.isEmpty() ? captureFailedMessage : m_error);
    return m_png;
}

Result<void> DocketSubmission::write(const QString &pngTarget,
                                     const std::optional<QString> &pdfTarget,
                                     const QString &title) const
{
    QB_TRY(writeFileAtomically(pngTarget, m_png));
    if (pdfTarget)
        QB_TRY(writePagePdf(m_renderer, title, *pdfTarget));
    return {};
}

} // namespace quillbox
