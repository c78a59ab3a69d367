#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace quillbox {

// Keeps the recovery copy of one open document. A moment after the last of a run of changes
// (changed()), the bytes `snapshot` gives are written atomically to a file of their own in
// `folder` ("<prefix>ID.json"), unless they equal what is already safe (the state when the
// keeper was made, after saved(), or the last copy written). The file goes when the document
// is saved or the keeper is destroyed, unless keepOnDestruction() was called (the program is
// quitting without asking). A lock file marks the copy as belonging to a running session, so
// another instance of the program never offers it while this one is alive.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    using Snapshot = std::function<QByteArray()>;

    static constexpr int debounceMs = 800;

    RecoveryKeeper(const QString &folder, const QString &prefix, Snapshot snapshot,
                   QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    void changed();
    // Writes a pending or forced copy now; returns the error of a failed write.
    Result<void> writeNow(bool evenIfSafe = false);
    // The document was saved, or dropped on purpose: the copy goes and the state counts as safe.
    void saved();
    void keepOnDestruction() { m_keep = true; }

    QString filePath() const { return m_filePath; }
    bool hasCopy() const { return m_written; }

private:
    void remove();

    Snapshot m_snapshot;
    QString m_folder;
    QString m_filePath;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_debounce;
    QByteArray m_safe;
    bool m_written = false;
    bool m_keep = false;
};

// A copy left behind by a session that ended without removing it, still undecoded.
struct PendingRecoveryFile
{
    QString filePath;
    QByteArray bytes;
    QDateTime writtenAt;
};

// The copies named "<prefix>*.json" in `folder` whose session no longer runs, newest first.
// Files larger than `maxBytes` or unreadable are removed; so are the leftovers (lock,
// unfinished temporary file) of ended sessions.
std::vector<PendingRecoveryFile> pendingRecoveryFiles(const QString &folder, const QString &prefix,
                                                      qint64 maxBytes);
// Removes a pending copy the user recovered, declined, or that could not be read.
void discardRecoveryFile(const QString &filePath);

} // namespace quillbox
