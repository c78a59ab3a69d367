#pragma once

// libzip glue for the exchange code. libzip is private to quillbox_core: include this header from
// core sources only.

#include "core/exchange/exchange_progress.h"
#include "core/result.h"

#include <QLoggingCategory>
#include <QString>

#include <zip.h>

#include <memory>

class QFile;

namespace quillbox {

Q_DECLARE_LOGGING_CATEGORY(lcExchange)

struct ZipDiscard
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
// An open archive; dropping it discards every change not yet written by zip_close.
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;

struct ZipFileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileClose>;

QString zipErrorText(zip_t *archive);
// The system's errno behind the archive's last error (ENOSPC for a full disk), or 0.
int zipSystemError(zip_t *archive);

// Counts file bytes for an ExchangeProgress and reports only when the thousandth changes.
class ByteProgress
{
public:
    ByteProgress(ExchangeProgress report, qint64 total)
        : m_report(std::move(report))
        , m_total(total)
    {}

    void advance(qint64 bytes);
    // Reports the final count unless it was the last one reported.
    void finish();

private:
    void report();

    ExchangeProgress m_report;
    qint64 m_total = 0;
    qint64 m_done = 0;
    qint64 m_lastPermille = -1;
    qint64 m_lastReported = -1;
};

// Decodes the archive in `file`, which is open for reading, through Qt's file access so that
// paths behave alike on every platform. libzip reads no byte past `size`.
Result<ZipHandle> openArchiveForReading(std::unique_ptr<QFile> file, qint64 size);

// A new, empty archive that zip_close writes to `path` through QSaveFile: the file at `path` is
// replaced only once the whole archive is on disk. An archive that would grow past `maxBytes`
// (when not negative) is not written: zip_close fails with the system error EFBIG.
Result<ZipHandle> createArchive(const QString &path, qint64 maxBytes = -1);

// A source that reads the file at `path` when zip_close packs it, counting into `progress`
// (which must outlive the archive). Nothing when libzip cannot create it.
zip_source_t *fileSource(zip_t *archive, const QString &path, qint64 size, ByteProgress *progress);

} // namespace quillbox
