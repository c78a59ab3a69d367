#include "completed_thumbnails.h"

#include "core/storage/atomic_file.h"
#include "core/storage/cache_folder.h"
#include "ui/shell/background_work.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>

namespace quillbox {
namespace {

// Pictures larger than this are not decoded for a thumbnail (the app stores pages of a few
// million pixels).
constexpr qint64 maxSourcePixels = 60'000'000;
constexpr int keptInMemory = 400;

QString keyOf(const CompletedEntry &entry)
{
    // No file is looked at: this runs for every card painted.
    const QByteArray identity =
        entry.path.toUtf8() + '\n' + QByteArray::number(entry.modified.toMSecsSinceEpoch());
    return QString::fromLatin1(
        QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex());
}

// Runs on a worker thread: the cached file when there is one, else a picture made from the
// docket's image and written to the cache (a failed write only means making it again later).
QImage makeThumbnail(const QString &source, const QString &cached)
{
    if (QFileInfo(cached).isFile()) {
        QImageReader reader(cached, "png");
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= CompletedThumbnails::maxWidth &&
            size.height() <= CompletedThumbnails::maxHeight) {
            if (QImage image = reader.read(); !image.isNull())
                return image;
        }
    }
    QImageReader reader(source);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxSourcePixels)
        return {};
    const QSize scaled = size.scaled(CompletedThumbnails::maxWidth, CompletedThumbnails::maxHeight,
                                     Qt::KeepAspectRatio)
                             .expandedTo(QSize(1, 1));
    reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != scaled)
        image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"))
        (void)writeFileInNewFolder(cached, png);
    return image;
}

} // namespace

CompletedThumbnails::CompletedThumbnails(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_images(keptInMemory)
{}

void CompletedThumbnails::keepOnly(const std::vector<CompletedEntry> &entries)
{
    QSet<QString> kept;
    kept.reserve(qsizetype(entries.size()));
    for (const CompletedEntry &entry : entries)
        kept.insert(keyOf(entry) + QStringLiteral(".png"));
    (void)QtConcurrent::run(backgroundWorkPool(), [folder = m_folder, kept = std::move(kept)] {
        pruneCacheFolder(folder, kept);
    });
}

QImage CompletedThumbnails::thumbnail(const CompletedEntry &entry)
{
    const QString key = keyOf(entry);
    if (const QImage *image = m_images.object(key))
        return *image;
    if (m_pending.contains(key) || m_failed.contains(key))
        return {};
    m_pending.insert(key);
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key] {
        watcher->deleteLater();
        m_pending.remove(key);
        QImage image = watcher->future().takeResult();
        if (image.isNull())
            m_failed.insert(key);
        else
            m_images.insert(key, new QImage(std::move(image)));
        emit ready();
    });
    watcher->setFuture(
        QtConcurrent::run(backgroundWorkPool(), makeThumbnail, entry.path,
                          m_folder + QLatin1Char('/') + key + QStringLiteral(".png")));
    return {};
}

} // namespace quillbox
