#pragma once

#include "core/docket/docket_model.h"
#include "core/model/form_model.h"
#include "core/result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillbox {

// Everything the fill page needs to come back as it was after a crash: the docket model with
// its typed values, how the page was opened, the saved signature images and the strokes on
// every pad (so a pad that was saved still counts as signed).
struct DocketRecoveryCopy
{
    FillDocketMode mode = FillDocketMode::newFromTemplate;
    QString displayName;
    std::optional<QString> draftName;
    FormModel2 model;
    QHash<QString, QByteArray> signaturePngs;
    QHash<QString, QList<QList<QPointF>>> padStrokes;
    bool inputsLocked = false;

    bool operator==(const DocketRecoveryCopy &) const = default;
};

// The file form of a copy: one JSON document (images in base64), so one atomic write keeps the
// model and its signatures together.
QByteArray encodeDocketRecoveryCopy(const DocketRecoveryCopy &copy);
// A recovery file is our own but may be damaged or planted: its size, counts and numbers are
// checked before use.
Result<DocketRecoveryCopy> decodeDocketRecoveryCopy(const QByteArray &bytes);

// The largest recovery file read back; a docket holds a few small signature images.
inline constexpr qint64 maxRecoveryFileBytes = 64 * 1024 * 1024;

// Keeps the recovery copy of one docket while its fill page is open. A moment after the last of
// a run of changes (changed()), the state from `snapshot` is written atomically to its own file
// in `folder`, unless it equals what is already safe (the state when the page opened, after a
// save, or the last copy written). The file is removed when the docket is saved or the keeper
// is destroyed, unless keepOnDestruction() was called (the program is quitting without asking).
// A lock file marks the copy as belonging to a running session, so another instance of the
// program never offers it for recovery while this one is alive.
class DocketRecovery : public QObject
{
    Q_OBJECT

public:
    using Snapshot = std::function<DocketRecoveryCopy()>;

    static constexpr int debounceMs = 800;

    // The state `snapshot` gives now counts as safe.
    DocketRecovery(const QString &folder, Snapshot snapshot, QObject *parent = nullptr);
    ~DocketRecovery() override;

    // Something may have changed: write a moment after the last call.
    void changed();
    // Writes a pending or forced copy now; returns the error of a failed write.
    Result<void> writeNow(bool evenIfSafe = false);
    // The docket was saved: the copy goes, and the saved state counts as safe.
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

// A copy left behind by a session that ended without removing it (a crash, a power cut, a
// kill): where it lies and what it holds.
struct PendingDocketRecovery
{
    QString filePath;
    DocketRecoveryCopy copy;
    QDateTime writtenAt;
};

// The copies in `folder` whose session is no longer running, newest first. Copies that cannot be
// read are removed; so are the leftovers (lock, unfinished temporary file) of ended sessions.
// The names of the dockets whose copies went because their signatures break the limits (see
// checkSignatureLimits) are added to `discardedOverLimits`, to be told to the user.
std::vector<PendingDocketRecovery>
pendingDocketRecoveries(const QString &folder, QStringList *discardedOverLimits = nullptr);

// Removes a pending copy (after it was recovered into a new session or discarded).
void discardDocketRecovery(const QString &filePath);

} // namespace quillbox
