#pragma once

#include "core/docket/computer_series.h"
#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quillbox {

// The files of one completed docket, as the renderer makes them from the numbered docket.
struct CompletedDocketFiles
{
    QByteArray png;
    std::optional<QByteArray> pdf;
};
using CompletedDocketPainter =
    std::function<Result<CompletedDocketFiles>(const FormModel2 &docket, bool withPdf)>;

struct StoredDocket
{
    QString pngPath;
    std::optional<QString> pdfPath;
    FormModel2 docket; // with its numbers, as stored
};

enum class ExistingDocket { refuse, replace };

// Whether the completed dockets already hold a docket of this name.
bool completedDocketExists(const StorageLayout &layout, const QString &name);
// Where the docket NAME's image is stored.
QString completedDocketPath(const StorageLayout &layout, const QString &name);

// Stores a submitted docket among the completed dockets as a whole: its numbered inputs take
// their next numbers, `paint` makes its PNG (and PDF), and the files are put in place together
// through a staging folder whose merge is written down first, so a failure leaves the folder
// as it was and a killed process leaves a merge the next store finishes. The numbers count as
// taken only when the docket is stored: a failure takes none. `name` is a plain file name stem
// (see sanitizeDocketName). An existing docket of that name is replaced only when asked; when it
// had a PDF, the new one gets one too (asked for or not), so the files put in place together
// are always of one docket. `origin` gives the series of "{series}" in numbering patterns and
// the computer named in the record.
Result<StoredDocket> storeCompletedDocket(const StorageLayout &layout, FormModel2 docket,
                                          const QString &name, ExistingDocket existing,
                                          bool withPdf, const CompletedDocketPainter &paint,
                                          const DocketOrigin &origin = thisComputer());

// True when some input of the docket numbers itself.
bool hasNumberedInputs(const FormModel2 &docket);

} // namespace quillbox
