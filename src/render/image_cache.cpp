#include "image_cache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace quillbox {
namespace {

// Bytes per pixel Qt will most likely decode a file into: its own format's depth when the
// reader knows it, else 32-bit colour.
qint64 expectedBytes(const QSize &size, QImage::Format format)
{
    int bits = 32;
    if (format != QImage::Format_Invalid)
        bits = std::max(bits, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return qint64(size.width()) * qint64(size.height()) * (bits / 8);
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
    if (size.isValid() && expectedBytes(size, reader.imageFormat()) > available) {
        slot.entry.status = Status::OverBudget;
    } else {
        QImage image = reader.read();
        decoded = true;
        if (image.isNull()) {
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
