#include "image_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace quillbox {
namespace {

// Bytes Qt will most likely decode a file into: by its own format's depth when the reader
// knows it, else as 32-bit colour.
qint64 expectedBytes(const QSize &size, QImage::Format format)
{
    const int bits =
        format == QImage::Format_Invalid ? 32 : int(QImage::toPixelFormat(format).bitsPerPixel());
    return qint64(size.width()) * qint64(size.height()) * std::max(bits, 1) / 8;
}

// Sizes of one picture kept at a time: a page shows a picture at a few sizes at most.
constexpr qsizetype maxShrunkPerImage = 8;

// Whether the file holds the whole picture. Qt's decoders draw what a cut-off JPEG or PNG holds
// and fill the rest with grey, without an error; the file's own structure tells. A JPEG ends its
// last scan with an end-of-image marker (scan data never holds one, and a thumbnail's comes
// before the main picture's scans); a PNG ends with an IEND chunk after its last data chunk.
bool holdsWholePicture(const QString &path, const QByteArray &format)
{
    const bool jpeg = format == "jpeg" || format == "jpg";
    if (!jpeg && format != "png")
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const uchar *bytes = file.map(0, size);
    if (!bytes)
        return false;
    const QByteArrayView data(reinterpret_cast<const char *>(bytes), size);
    const bool whole =
        jpeg ? data.lastIndexOf(QByteArrayView("\xff\xd9")) >
                   data.lastIndexOf(QByteArrayView("\xff\xda"))
             : data.lastIndexOf(QByteArrayView("IEND")) > data.lastIndexOf(QByteArrayView("IDAT"));
    file.unmap(const_cast<uchar *>(bytes));
    return whole;
}

} // namespace

ImageCache::ImageCache(qint64 budgetBytes)
    : m_budget(std::max<qint64>(0, budgetBytes))
{}

qint64 ImageCache::usedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_used;
}

int ImageCache::decodeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_decodes;
}

qint64 ImageCache::decodedBytes(const QImage &image)
{
    return image.isNull() ? 0 : qint64(image.sizeInBytes());
}

void ImageCache::forget(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_slots.find(path);
    if (it == m_slots.end())
        return;
    m_used -= it->bytes;
    m_slots.erase(it);
}

void ImageCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_slots.clear();
    m_used = 0;
}

void ImageCache::makeRoom(qint64 bytes, const QString &keep)
{
    while (m_used + bytes > m_budget) {
        auto oldest = m_slots.end();
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
            if (it->bytes > 0 && it.key() != keep &&
                (oldest == m_slots.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == m_slots.end())
            return;
        m_used -= oldest->bytes;
        m_slots.erase(oldest);
    }
}

QImage ImageCache::shrunk(const QString &path, const QImage &image, const QRect &part,
                          const QSize &size)
{
    const auto make = [&] {
        const QImage visible = part == image.rect() ? image : image.copy(part);
        return visible.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QString key = QStringLiteral("%1,%2,%3,%4:%5x%6")
                            .arg(part.x())
                            .arg(part.y())
                            .arg(part.width())
                            .arg(part.height())
                            .arg(size.width())
                            .arg(size.height());
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_slots.find(path);
        // Only pictures this cache holds are kept shrunk, and only the very same picture.
        if (it == m_slots.end() || it->entry.image.cacheKey() != image.cacheKey())
            return make();
        if (const auto found = it->shrunk.constFind(key); found != it->shrunk.cend())
            return *found;
    }
    QImage result = make();
    const qint64 bytes = decodedBytes(result);
    QMutexLocker lock(&m_mutex);
    const auto it = m_slots.find(path);
    if (it == m_slots.end() || it->entry.image.cacheKey() != image.cacheKey() ||
        it->shrunk.contains(key))
        return result;
    if (it->shrunk.size() >= maxShrunkPerImage) {
        // A widget being resized asks for a new size at every step; keep the recent ones.
        qint64 dropped = 0;
        for (const QImage &old : std::as_const(it->shrunk))
            dropped += decodedBytes(old);
        it->shrunk.clear();
        it->bytes -= dropped;
        m_used -= dropped;
    }
    makeRoom(bytes, path);
    if (m_used + bytes > m_budget)
        return result;
    it->shrunk.insert(key, result);
    it->bytes += bytes;
    m_used += bytes;
    return result;
}

ImageCache::Entry ImageCache::image(const QString &path, qint64 reservedBytes)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        forget(path);
        return {};
    }
    const qint64 fileSize = info.size();
    const QDateTime modified = info.lastModified();

    QMutexLocker lock(&m_mutex);
    if (const auto it = m_slots.find(path); it != m_slots.end()) {
        if (it->fileSize == fileSize && it->modified == modified) {
            it->lastUse = ++m_clock;
            // A refusal for the budget may no longer hold for another render.
            if (it->entry.status != Status::OverBudget)
                return it->entry;
        }
        m_used -= it->bytes;
        m_slots.erase(it);
    }

    // Decoding can take long; other renders may use the cache meanwhile. Two threads decoding
    // the same new file at once is rare and only costs time.
    lock.unlock();
    QImageReader reader(path);
    // Photos carry their orientation in their metadata; show them upright.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const qint64 available = m_budget - std::max<qint64>(0, reservedBytes);
    bool decoded = false;
    Slot slot;
    slot.fileSize = fileSize;
    slot.modified = modified;
    // Qt refuses to decode beyond its own allocation limit; such a picture is too large too,
    // not broken.
    const qint64 qtLimit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const qint64 expected = size.isValid() ? expectedBytes(size, reader.imageFormat()) : 0;
    if (expected > available || (qtLimit > 0 && expected > qtLimit)) {
        slot.entry.status = Status::OverBudget;
    } else {
        const QByteArray format = reader.format();
        QImage image = reader.read();
        decoded = true;
        if (image.isNull() || !holdsWholePicture(path, format)) {
            slot.entry.status = Status::Undecodable;
        } else if (decodedBytes(image) > available) {
            slot.entry.status = Status::OverBudget;
        } else {
            slot.entry = {Status::Loaded, std::move(image)};
            slot.bytes = decodedBytes(slot.entry.image);
        }
    }

    lock.relock();
    if (decoded)
        ++m_decodes;
    if (const auto it = m_slots.find(path); it != m_slots.end()) {
        m_used -= it->bytes;
        m_slots.erase(it);
    }
    makeRoom(slot.bytes, path);
    slot.lastUse = ++m_clock;
    m_used += slot.bytes;
    const Entry entry = slot.entry;
    m_slots.insert(path, std::move(slot));
    return entry;
}

} // namespace quillbox
