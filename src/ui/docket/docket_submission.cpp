/*
 * Runs the two worker-thread steps of one submission against its own copy of the docket. The first
 * step collects picture problems from the renderer. The second stores the docket, drawing it with
 * the renderer's options and image cache.
 */
#include "docket_submission.h"

#include "render/docket_files.h"

namespace quillbox {

// Members are initialised in declaration order. So m_options copies options before the renderer
// takes it by move, and the renderer is built from m_model rather than from the moved-from
// parameter.
DocketSubmission::DocketSubmission(const StorageLayout &layout, FormModel2 model,
                                   RenderOptions options, DocketOrigin origin)
    : m_layout(layout)
    , m_model(std::move(model))
    , m_options(options)
    , m_origin(std::move(origin))
    , m_renderer(layout, m_model, std::move(options))
{}

void DocketSubmission::checkPictures(const WorkProgress &progress)
{
    progress(0, 1);
    // Kept so that problems() can be read on the interface thread after this step returns.
    m_problems = m_renderer.problems();
    progress(1, 1);
}

Result<DocketSubmission::Submitted> DocketSubmission::store(const QString &name,
                                                            ExistingDocket existing, bool withPdf,
                                                            const WorkProgress &progress) const
{
    constexpr qint64 steps = 2;
    progress(0, steps);
    QByteArray unkeptPdf;
    // storeCompletedDocket calls this to draw the files. A PDF that is not kept is moved into
    // unkeptPdf and cleared from the files, so it goes back to the caller without being stored.
    const auto paint = [&](const FormModel2 &docket, bool keepPdf) {
        Result<CompletedDocketFiles> files =
            paintCompletedDocket(m_layout, docket, m_options, m_renderer.imageCache(), true, name);
        if (files && !keepPdf)
            unkeptPdf = *std::exchange(files->pdf, std::nullopt);
        progress(1, steps);
        return files;
    };
    Result<StoredDocket> stored =
        storeCompletedDocket(m_layout, m_model, name, existing, withPdf, paint, m_origin);
    progress(steps, steps);
    if (!stored)
        return fail(stored.error());
    return Submitted{std::move(*stored), std::move(unkeptPdf)};
}

} // namespace quillbox
