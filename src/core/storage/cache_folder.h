#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

namespace quillbox {

// Removes the files directly in `folder` whose names `keep` does not hold: what a cache made
// for things that are gone. Links and folders are left alone. Returns how many went.
int pruneCacheFolder(const QString &folder, const QSet<QString> &keep);

// Writes `bytes` as FOLDER/FILENAME for another program to read (a mail program, a viewer):
// copies handed over before `staleBefore` are removed first, since the program that read them
// is long done. `fileName` must be a plain file name. Returns the copy's path.
Result<QString> writeHandOverCopy(const QString &folder, const QString &fileName,
                                  const QByteArray &bytes, const QDateTime &staleBefore);

} // namespace quillbox
