#include "docket_share.h"

#include "core/docket/completed_dockets.h"
#include "core/docket/completed_record.h"
#include "core/docket/docket_mail.h"
#include "core/storage/cache_folder.h"
#include "render/page_pdf.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace quillbox {
namespace {

// A stored docket is a page at twice its size.
constexpr int storedScale = 2;
// Far above any page the designer makes; a picture put in by hand is not decoded past it.
constexpr qint64 maxPagePixels = 60'000'000;
// Long enough for any mail program to have read its attachment.
constexpr qint64 handOverLifeSeconds = 24 * 60 * 60;

Result<QByteArray> pdfOfStoredImage(const QString &pngPath, const QString &title)
{
    QImageReader reader(pngPath, "png");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPagePixels)
        return fail(QStringLiteral("The image cannot be read."));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("The image cannot be read."));
    return imagePagePdf(image, storedScale, title);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

Result<ShareRequest> completedDocketShare(const QString &pngPath, const QString &title,
                                          const QString &cacheDir, const QByteArray &unkeptPdf)
{
    const QString name = QFileInfo(pngPath).completeBaseName();
    QString pdf = completedPdfPath(pngPath);
    if (!QFileInfo(pdf).isFile()) {
        Result<QByteArray> bytes =
            unkeptPdf.isEmpty() ? pdfOfStoredImage(pngPath, name) : Result<QByteArray>(unkeptPdf);
        if (!bytes)
            return fail(bytes.error());
        const Result<QString> copy = writeHandOverCopy(
            cacheDir + QStringLiteral("/share"), name + QStringLiteral(".pdf"), *bytes,
            QDateTime::currentDateTimeUtc().addSecs(-handOverLifeSeconds));
        if (!copy)
            return fail(copy.error());
        pdf = *copy;
    }
    // A docket without a readable record is still sent, under its own name.
    const Result<CompletedRecord> record = readCompletedRecord(pngPath);
    ShareRequest request;
    request.title = title;
    request.files = {{native(pngPath), QStringLiteral("image/png")},
                     {native(pdf), QStringLiteral("application/pdf")}};
    request.mail = docketMailRequest(record ? *record : CompletedRecord{}, name, native(pdf));
    return request;
}

} // namespace quillbox
