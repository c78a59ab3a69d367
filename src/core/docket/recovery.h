#pragma once

#include "core/docket/docket_model.h"
#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/recovery_keeper.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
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

// Keeps the recovery copy of one docket while its fill page is open: a RecoveryKeeper whose
// snapshot is the docket's state in its file form, written as "docket-ID.json".
class DocketRecovery : public RecoveryKeeper
{
    Q_OBJECT

public:
    using Snapshot = std::function<DocketRecoveryCopy()>;

    // The state `snapshot` gives now counts as safe.
    DocketRecovery(const QString &folder, Snapshot snapshot, QObject *parent = nullptr);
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
