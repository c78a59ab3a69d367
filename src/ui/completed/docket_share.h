#pragma once

#include "core/result.h"
#include "ui/shell/platform_services.h"

#include <QByteArray>
#include <QString>

namespace quillbox {

// What Share hands over for the completed docket stored at `pngPath`: its image, its PDF and
// the message that sends the PDF to the customer. The PDF is the one kept beside the docket;
// without one, `unkeptPdf` (the PDF drawn at submission) or else a PDF of the stored image is
// written to the `share` folder of `cacheDir`, a temporary place whose old copies go, since the
// user chose not to keep PDFs.
Result<ShareRequest> completedDocketShare(const QString &pngPath, const QString &title,
                                          const QString &cacheDir,
                                          const QByteArray &unkeptPdf = {});

} // namespace quillbox
