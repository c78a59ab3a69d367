/*
 * Bridges libzip to Qt files through callback sources: one reads the archive an import opens,
 * never past the size fixed before opening; one writes a new archive through a QSaveFile, capped
 * at a byte limit and committed only at the end; one streams each exported file while advancing a
 * shared ByteProgress. Each source keeps its state on the heap; once libzip holds the source, that
 * state is deleted by its ZIP_SOURCE_FREE command, and before then the creating function deletes
 * it itself. A failing callback records libzip and system codes in the state's zip_error_t, which
 * libzip fetches back through ZIP_SOURCE_ERROR.
 */
#include "zip_io.h"

#include "core/storage/write_errors.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace quillbox {

Q_LOGGING_CATEGORY(lcExchange, "quillbox.exchange", QtInfoMsg)

namespace {

// The value every callback returns on failure; libzip then asks ZIP_SOURCE_ERROR for the codes
// recorded in the state.
constexpr zip_int64_t failed = -1;

// Records both codes and returns failed, so a callback can fail in one statement.
zip_int64_t setError(zip_error_t &error, int zipCode, int systemCode = 0)
{
    zip_error_set(&error, zipCode, systemCode);
    return failed;
}

// Answers ZIP_SOURCE_STAT with only the size marked valid; ZIP_SOURCE_GET_ARGS fails and fills the
// error when libzip's buffer is too small for a zip_stat_t.
zip_int64_t statSize(void *data, zip_uint64_t length, zip_error_t &error, qint64 size)
{
    auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error);
    if (!stat)
        return failed;
    zip_stat_init(stat);
    stat->valid = ZIP_STAT_SIZE;
    stat->size = zip_uint64_t(size);
    return sizeof(zip_stat_t);
}

// Turns libzip's seek arguments, relative to the start, current position or end, into an absolute
// offset; a target outside 0..size makes the computation negative with the error already set.
zip_int64_t seekTo(QFileDevice &file, qint64 size, void *data, zip_uint64_t length,
                   zip_error_t &error)
{
    const zip_int64_t offset = zip_source_seek_compute_offset(
        zip_uint64_t(file.pos()), zip_uint64_t(size), data, length, &error);
    if (offset < 0)
        return failed;
    return file.seek(offset) ? 0 : setError(error, ZIP_ER_SEEK, EIO);
}

// The archive being read: a QFile whose size is fixed when the import checked it.
struct ArchiveReadState
{
    std::unique_ptr<QFile> file;
    // Reads stop at this size even if the file has grown since it was checked.
    qint64 size = 0;
    zip_error_t error;
};

zip_int64_t readArchive(void *userData, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *state = static_cast<ArchiveReadState *>(userData);
    QFile &file = *state->file;
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return file.seek(0) ? 0 : setError(state->error, ZIP_ER_SEEK, EIO);
    case ZIP_SOURCE_READ: {
        // Asks for no more than what is left before the fixed size, and at most 1 GiB per call:
        // size 1000, position 900 and length 4096 give 100; at position 1000 it gives 0, which
        // libzip takes as the end of the data.
        const qint64 wanted = std::clamp<qint64>(state->size - file.pos(), 0,
                                                 qint64(std::min<zip_uint64_t>(length, 1 << 30)));
        const qint64 read = file.read(static_cast<char *>(data), wanted);
        return read < 0 ? setError(state->error, ZIP_ER_READ, EIO) : read;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT:
        return statSize(data, length, state->error, state->size);
    case ZIP_SOURCE_SEEK:
        return seekTo(file, state->size, data, length, state->error);
    case ZIP_SOURCE_TELL:
        return file.pos();
    case ZIP_SOURCE_ACCEPT_EMPTY:
        return 0; // an empty file is not an archive
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state->error, data, length);
    case ZIP_SOURCE_FREE:
        // The state owns the QFile through its unique_ptr, so deleting it here also closes and
        // frees the file.
        zip_error_fini(&state->error);
        delete state;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_ACCEPT_EMPTY, ZIP_SOURCE_ERROR,
                                              ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
    default:
        return setError(state->error, ZIP_ER_OPNOTSUPP);
    }
}

// The archive being written: libzip writes, seeks back to finish local headers, and commits.
struct ArchiveWriteState
{
    // A negative maxBytes means no cap, since the check in ZIP_SOURCE_WRITE applies only when it
    // is zero or more.
    ArchiveWriteState(const QString &path, qint64 maxBytes)
        : file(path)
        , maxBytes(maxBytes)
    {}
    // Data goes to a temporary file that replaces the target only on commit, so a rollback or
    // failure leaves any existing file at the path as it was.
    QSaveFile file;
    qint64 maxBytes;
    zip_error_t error;
};

// A failed write says whether the disk was full, which the caller tells the user.
zip_int64_t writeFailed(ArchiveWriteState &state, int zipCode, const Result<void> &failure)
{
    // ENOSPC when findDiskFullMessage recognises the failure as a full disk, otherwise EIO;
    // zipSystemError later hands this code back.
    return setError(state.error, zipCode, findDiskFullMessage(failure.error()) ? ENOSPC : EIO);
}

zip_int64_t writeBytes(ArchiveWriteState &state, const void *data, zip_uint64_t length)
{
    const Result<void> written = writeAll(state.file, static_cast<const char *>(data),
                                          qint64(length), state.file.fileName());
    return written ? zip_int64_t(length) : writeFailed(state, ZIP_ER_WRITE, written);
}

zip_int64_t commitArchive(ArchiveWriteState &state)
{
    const Result<void> committed = commitSaveFile(state.file, state.file.fileName());
    return committed ? 0 : writeFailed(state, ZIP_ER_WRITE, committed);
}

zip_int64_t writeArchive(void *userData, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *state = static_cast<ArchiveWriteState *>(userData);
    QSaveFile &file = state->file;
    switch (command) {
    case ZIP_SOURCE_STAT:
        // The archive is new: libzip then reads nothing and writes every entry.
        return setError(state->error, ZIP_ER_READ, ENOENT);
    case ZIP_SOURCE_BEGIN_WRITE: {
        const Result<void> opened = openForWriting(file, file.fileName());
        return opened ? 0 : writeFailed(*state, ZIP_ER_OPEN, opened);
    }
    case ZIP_SOURCE_WRITE: {
        // Written so that nothing overflows: the length is compared alone first, then the position
        // against the cap minus the length. With a cap of 100, position 90 and length 20, 90 > 80
        // refuses the write with EFBIG.
        if (state->maxBytes >= 0 && (length > zip_uint64_t(state->maxBytes) ||
                                     file.pos() > state->maxBytes - qint64(length)))
            return setError(state->error, ZIP_ER_WRITE, EFBIG);
        return writeBytes(*state, data, length);
    }
    case ZIP_SOURCE_SEEK_WRITE: {
        // What is still buffered must be on the disk before the size is known.
        const Result<void> flushed = flushSaveFile(file, file.fileName());
        if (!flushed)
            return writeFailed(*state, ZIP_ER_WRITE, flushed);
        // Uses the flushed size as the end, so a seek relative to the end lands after everything
        // written so far.
        return seekTo(file, file.size(), data, length, state->error);
    }
    case ZIP_SOURCE_TELL_WRITE:
        return file.pos();
    case ZIP_SOURCE_COMMIT_WRITE:
        return commitArchive(*state);
    case ZIP_SOURCE_ROLLBACK_WRITE:
        // Drops the temporary file; the target path is not touched.
        file.cancelWriting();
        return 0;
    case ZIP_SOURCE_REMOVE: {
        // libzip removes an archive left without entries; the export still owes the user a
        // file, so it gets the 22-byte empty archive.
        const QByteArray emptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
        const Result<void> opened = openForWriting(file, file.fileName());
        if (!opened)
            return writeFailed(*state, ZIP_ER_WRITE, opened);
        const zip_int64_t written =
            writeBytes(*state, emptyArchive.constData(), emptyArchive.size());
        // Commits only when the 22 bytes were written; a failed write passes its -1 through.
        return written < 0 ? written : commitArchive(*state);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&state->error);
        delete state;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_SEEK,
            ZIP_SOURCE_TELL, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
            ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE,
            ZIP_SOURCE_REMOVE, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
    default:
        // Reading back is never needed: the archive starts empty.
        return setError(state->error, ZIP_ER_OPNOTSUPP);
    }
}

// One file packed by an export, opened only while libzip compresses it.
struct FileReadState
{
    explicit FileReadState(const QString &path)
        : file(path)
    {}
    QFile file;
    // The size libzip is told at ZIP_SOURCE_STAT; ZIP_SOURCE_READ itself reads on to the file's
    // end.
    qint64 size = 0;
    // Shared by all files of one export and not owned: ZIP_SOURCE_FREE deletes the state but not
    // this.
    ByteProgress *progress = nullptr;
    zip_error_t error;
};

zip_int64_t readFile(void *userData, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *state = static_cast<FileReadState *>(userData);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (!state->file.open(QIODevice::ReadOnly)) {
            qCDebug(lcExchange) << "cannot read" << state->file.fileName()
                                << state->file.errorString();
            // The Qt reason goes only to the debug log; libzip sees EACCES.
            return setError(state->error, ZIP_ER_OPEN, EACCES);
        }
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 read = state->file.read(static_cast<char *>(data),
                                             qint64(std::min<zip_uint64_t>(length, 1 << 30)));
        if (read < 0)
            return setError(state->error, ZIP_ER_READ, EIO);
        // Progress counts the uncompressed bytes read from disk, not the bytes written into the
        // archive.
        state->progress->advance(read);
        return read;
    }
    case ZIP_SOURCE_CLOSE:
        state->file.close();
        return 0;
    case ZIP_SOURCE_STAT:
        return statSize(data, length, state->error, state->size);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&state->error);
        delete state;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        return setError(state->error, ZIP_ER_OPNOTSUPP);
    }
}

// For the stack-local errors of the opening functions: takes the message, then finalises the
// error, so it must not be used again.
QString errorText(zip_error_t &error)
{
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

} // namespace

QString zipErrorText(zip_t *archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

int zipSystemError(zip_t *archive)
{
    // The system part of the archive's last error, such as the ENOSPC a failed write set, so a
    // caller can tell a full disk apart.
    return zip_error_code_system(zip_get_error(archive));
}

void ByteProgress::advance(qint64 bytes)
{
    m_done += bytes;
    // Reports only when the thousandth changes, about a thousand times at most: with a total of
    // 2000, one byte gives 0 and two give 1. A zero total counts as complete at once.
    const qint64 permille = m_total > 0 ? m_done * 1000 / m_total : 1000;
    if (permille != m_lastPermille) {
        m_lastPermille = permille;
        report();
    }
}

void ByteProgress::finish()
{
    // Sends the final count if the last advance did not report it, so the last call shows every
    // byte done.
    if (m_lastReported != m_done)
        report();
}

void ByteProgress::report()
{
    // Recorded even without a callback, so finish never reports the same count twice.
    m_lastReported = m_done;
    if (m_report)
        m_report(m_done, m_total);
}

Result<ZipHandle> openArchiveForReading(std::unique_ptr<QFile> file, qint64 size)
{
    auto *state = new ArchiveReadState{std::move(file), size, {}};
    zip_error_init(&state->error);
    zip_error_t error;
    zip_error_init(&error);
    // Until this succeeds, the state belongs to this function, which deletes it on failure.
    zip_source_t *source = zip_source_function_create(readArchive, state, &error);
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
        return fail(errorText(error));
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // Freeing the source also frees the state through its ZIP_SOURCE_FREE command.
        zip_source_free(source);
        return fail(errorText(error));
    }
    zip_error_fini(&error);
    return ZipHandle(archive);
}

Result<ZipHandle> createArchive(const QString &path, qint64 maxBytes)
{
    auto *state = new ArchiveWriteState(path, maxBytes);
    zip_error_init(&state->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *sink = zip_source_function_create(writeArchive, state, &error);
    if (!sink) {
        zip_error_fini(&state->error);
        delete state;
        return fail(errorText(error));
    }
    // Because ZIP_SOURCE_STAT fails with ENOENT, libzip treats the archive as new; nothing reaches
    // the disk until the archive is closed.
    zip_t *archive = zip_open_from_source(sink, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(sink);
        return fail(errorText(error));
    }
    zip_error_fini(&error);
    return ZipHandle(archive);
}

zip_source_t *fileSource(zip_t *archive, const QString &path, qint64 size, ByteProgress *progress)
{
    auto *state = new FileReadState(path);
    state->size = size;
    state->progress = progress;
    zip_error_init(&state->error);
    // The source takes its errors from the archive; on success it owns the state, and the caller
    // must check for null.
    zip_source_t *source = zip_source_function(archive, readFile, state);
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}

} // namespace quillbox
