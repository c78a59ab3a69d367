#pragma once

#include "core/docket/computer_series.h"
#include "core/docket/docket_store.h"
#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"
#include "render/page_renderer.h"
#include "ui/shell/background_work.h"

#include <QString>
#include <QStringList>

namespace quillbox {

// A submitted docket on its way to the completed dockets. Checking its pictures and then
// numbering, drawing and storing it take seconds on a large page, so they run on a worker
// thread (one step at a time, never two at once), while the questions in between are asked on
// the interface thread. It holds its own copy of the docket.
class DocketSubmission
{
public:
    DocketSubmission(const StorageLayout &layout, FormModel2 model, RenderOptions options,
                     DocketOrigin origin = thisComputer());
    DocketSubmission(const DocketSubmission &) = delete;
    DocketSubmission &operator=(const DocketSubmission &) = delete;

    // Worker thread: loads the pictures and notes those that exist but cannot be drawn.
    void checkPictures(const WorkProgress &progress);
    const QStringList &problems() const { return m_problems; }

    // The stored docket, and its PDF when it was drawn but not kept: Share hands it over all
    // the same.
    struct Submitted
    {
        StoredDocket stored;
        QByteArray unkeptPdf;
    };
    // Worker thread: stores the docket as a whole (see storeCompletedDocket), its PDF too when
    // asked. The PDF is drawn either way.
    Result<Submitted> store(const QString &name, ExistingDocket existing, bool withPdf,
                            const WorkProgress &progress) const;

private:
    StorageLayout m_layout;
    FormModel2 m_model;
    RenderOptions m_options;
    DocketOrigin m_origin;
    PageRenderer m_renderer;
    QStringList m_problems;
};

} // namespace quillbox
