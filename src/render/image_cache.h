#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace quillbox {

// Decoded pictures by resolved file path, shared by the renders that show them. Each file is
// decoded once while it is unchanged on disk (its size and modification time are checked on
// every look-up). The decoded bytes held stay within a budget: pictures not used for the
// longest time make room for new ones, and a picture that cannot fit is refused, not decoded.
// Safe to use from several threads.
class ImageCache
{
public:
    static constexpr qint64 defaultBudgetBytes = qint64(512) * 1024 * 1024;

    enum class Status {
        Loaded,      // `image` holds the picture
        Missing,     // no file at the path
        Undecodable, // the file exists but is not a picture Qt can read, or is cut off
        OverBudget,  // the decoded picture would not fit the budget (or Qt's own limit)
    };
    struct Entry
    {
        Status status = Status::Missing;
        QImage image;
    };

    explicit ImageCache(qint64 budgetBytes = defaultBudgetBytes);

    qint64 budgetBytes() const { return m_budget; }
    // Decoded bytes held now.
    qint64 usedBytes() const;
    int decodeCount() const;

    // The picture at `path`, decoded on first use. `reservedBytes` are bytes of pictures the
    // caller already holds for the same render: they count against the budget, so one render
    // never holds more than the budget even when other entries were let go.
    Entry image(const QString &path, qint64 reservedBytes = 0);
    // `image` (the picture of `path`) cut to `part` and shrunk to `size` with an area filter:
    // made once and kept within the same budget, so repainting a widget that shows a large
    // photo small (the designer does on every move) does not filter the photo again.
    QImage shrunk(const QString &path, const QImage &image, const QRect &part, const QSize &size);
    // Drops the entries of `path` (the designer replaced the file) or all entries.
    void forget(const QString &path);
    void clear();

    // What a decoded picture of this size and format takes in memory.
    static qint64 decodedBytes(const QImage &image);

private:
    struct Slot
    {
        Entry entry;
        qint64 fileSize = -1;
        QDateTime modified;
        qint64 bytes = 0;
        quint64 lastUse = 0;
        // Shrunk copies, keyed by part and size; their bytes count in `bytes`.
        QHash<QString, QImage> shrunk;
    };
    void makeRoom(qint64 bytes, const QString &keep);

    const qint64 m_budget;
    mutable QMutex m_mutex;
    QHash<QString, Slot> m_slots;
    qint64 m_used = 0;
    quint64 m_clock = 0;
    int m_decodes = 0;
};

} // namespace quillbox
