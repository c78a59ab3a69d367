#pragma once

#include "core/result.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

namespace quillbox {

// The hidden folder inside the templates folder that holds the claims; never a template.
inline constexpr char pictureClaimsFolderName[] = ".quillbox-claims";

// True for the name of the claims folder, in any letter case (Windows folds it): a template
// or an import of that name would mix with the claims.
bool isPictureClaimsFolderName(const QString &name);

// The loose pictures that one designer picked for a template not saved yet, recorded in the
// templates folder for as long as the designer lives, so that the orphan clean-up of any
// running copy of the program leaves them alone. A claim is a lock file held by this process
// (its id and program name inside) and a list of picture names beside it; once the process is
// gone, the lock is stale and the next clean-up removes both, and with them the protection.
class PictureClaim
{
public:
    explicit PictureClaim(const QString &formTemplatesDir);
    ~PictureClaim();
    PictureClaim(const PictureClaim &) = delete;
    PictureClaim &operator=(const PictureClaim &) = delete;

    // Records `fileName` before the picture is written, when `folder` is the templates folder
    // itself (pictures in a template's own folder need no claim). Written atomically.
    Result<void> hold(const QString &folder, const QString &fileName);
    // The same for a picture this program is about to write: a loose one is also noted as
    // this computer's own (see noteStoredPicture), so that the clean-up may take it once unused.
    Result<void> holdNew(const QString &folder, const QString &fileName);
    // Forgets every picture (after the template got a folder of its own); the claim stays.
    void releaseAll();

    QString id() const { return m_id; }
    const QStringList &pictures() const { return m_pictures; }

private:
    Result<void> writeList() const;

    QString m_templatesDir;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    QStringList m_pictures;
};

// The pictures that live claims in `formTemplatesDir` hold, leaving out the claim `exceptId`.
// Claims whose process has ended are removed on the way. Best effort: a claim that cannot be
// read holds nothing.
QSet<QString> claimedPictures(const QString &formTemplatesDir, const QString &exceptId = {});

} // namespace quillbox
