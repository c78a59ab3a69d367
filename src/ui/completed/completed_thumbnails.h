#pragma once

#include "core/docket/completed_index.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

#include <vector>

namespace quillbox {

// Small pictures of completed dockets for the list. Each is made once on a worker thread from
// the docket's image, kept in `folder` under a name made from the docket's path and file time
// (a docket replaced or renamed gets a new one), and held in memory while it is shown. Asking
// never waits: the first ask starts the work and `ready` tells when the picture is there.
class CompletedThumbnails : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxWidth = 96;
    static constexpr int maxHeight = 128;

    explicit CompletedThumbnails(QString folder, QObject *parent = nullptr);

    // The picture when it is at hand; a null image while it is being made or when the docket's
    // image cannot be read.
    QImage thumbnail(const CompletedEntry &entry);
    // Removes, in the background, the cached pictures of dockets that are not among `entries`
    // (deleted, renamed or replaced since), so the cache does not grow without end.
    void keepOnly(const std::vector<CompletedEntry> &entries);
    // True while some picture is still being made.
    bool isBusy() const { return !m_pending.isEmpty(); }

signals:
    void ready();

private:
    QString m_folder;
    QCache<QString, QImage> m_images;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
};

} // namespace quillbox
