#pragma once

#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"
#include "render/page_renderer.h"
#include "ui/shell/background_work.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillbox {

// A submitted docket on its way to the completed dockets. Rendering and writing take seconds on
// a large page, so they run on a worker thread (one step at a time, never two at once), while
// the questions in between are asked on the interface thread. It holds its own copy of the
// docket, which the renderer reads.
class DocketSubmission
{
public:
    DocketSubmission(const StorageLayout &layout, FormModel2 model, RenderOptions options);
    DocketSubmission(const DocketSubmission &) = delete;
    DocketSubmission &operator=(const DocketSubmission &) = delete;

    // Worker thread: loads the pictures, paints the page at twice its size and encodes it.
    void render(const WorkProgress &progress);
    // The pictures that exist but cannot be drawn, once rendered.
    const QStringList &problems() const { return m_problems; }
    // The PNG, or why it could not be made, once rendered.
    Result<QByteArray> png() const;

    // Worker thread: writes the PNG to `pngTarget` and, when given, the PDF to `pdfTarget`.
    Result<void> write(const QString &pngTarget, const std::optional<QString> &pdfTarget,
                       const QString &title) const;

private:
    FormModel2 m_model;
    PageRenderer m_renderer;
    QStringList m_problems;
    QByteArray m_png;
    QString m_error;
};

} // namespace quillbox
