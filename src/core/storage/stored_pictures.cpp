/*
 * Keeps, for each templates folder, a list of the picture file names this computer stored there,
 * as a text file in a separate record folder. listPath turns the templates folder into a list file
 * name, so different spellings of one folder share a list. Every change goes through rewrite,
 * which locks the list, reads it, applies the change and then writes the list, or deletes it once
 * it is empty. Readers never take the lock and treat a missing, linked, oversized or unreadable
 * list as empty.
 */
#include "stored_pictures.h"

#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

namespace quillbox {
namespace {

// A designer stores a handful of pictures a day; a list beyond this is not ours.
constexpr qint64 maxListBytes = 4 * 1024 * 1024;

// When the folder does not exist its canonical path is empty, so the cleaned absolute path stands
// in; the first 32 hex digits of the SHA-256 give names like "<32 hex digits>.list".
QString listPath(const QString &formTemplatesDir, const QString &recordFolder)
{
    // The same folder reached by another spelling shares one list.
    QString path = QFileInfo(formTemplatesDir).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QFileInfo(formTemplatesDir).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return recordFolder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".list");
}

// Runs `change` on the names under the list's lock and writes the result.
template<typename Change>
Result<void> rewrite(const QString &path, Change change)
{
    // The record folder is created on demand the first time any list is written.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return fail(QStringLiteral("Cannot create folder %1").arg(QFileInfo(path).path()));
    // The lock is "<list>.lock" and is waited for up to 5000 ms; on timeout the list is left
    // untouched and an error returned.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return fail(QStringLiteral("Cannot lock %1").arg(path));
    // A list that cannot be read counts as empty here, so the change starts from nothing and its
    // result replaces the file.
    QStringList names = readPictureNameList(path, maxListBytes);
    change(names);
    // An empty list is deleted rather than written, which storedPictures reads back as no names.
    if (names.isEmpty()) {
        QFile::remove(path);
        return {};
    }
    // Each name ends with a newline, e.g. "a.png\nb.png\n"; readers split on '\n' and keep only
    // valid names.
    return writeFileAtomically(path, names.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace

QStringList readPictureNameList(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // The size is checked before reading and again after, as the file may grow in between.
    if (!info.isFile() || info.isSymLink() || info.size() > maxBytes)
        return {};
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes || bytes->size() > maxBytes)
        return {};
    QStringList names;
    for (const QString &line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        if (validateFolderName(line).ok())
            names.append(line);
    }
    return names;
}

QString storedPicturesFolder()
{
    // The same for the program and its command line, whatever each is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quillbox/stored-pictures");
}

Result<void> noteStoredPicture(const QString &formTemplatesDir, const QString &fileName,
                               const QString &recordFolder)
{
    // An invalid name fails before the lock is taken, so nothing is written.
    QB_TRY(validateFolderName(fileName));
    return rewrite(listPath(formTemplatesDir, recordFolder), [&](QStringList &names) {
        if (!names.contains(fileName))
            names.append(fileName);
    });
}

Result<void> noteStoredPictures(const QString &formTemplatesDir, const QSet<QString> &fileNames,
                                const QString &recordFolder)
{
    // Every name is checked first, so one bad name means none are added.
    for (const QString &fileName : fileNames)
        QB_TRY(validateFolderName(fileName));
    return rewrite(listPath(formTemplatesDir, recordFolder), [&](QStringList &names) {
        for (const QString &fileName : fileNames) {
            if (!names.contains(fileName))
                names.append(fileName);
        }
    });
}

QSet<QString> storedPictures(const QString &formTemplatesDir, const QString &recordFolder)
{
    const QStringList names =
        readPictureNameList(listPath(formTemplatesDir, recordFolder), maxListBytes);
    return QSet<QString>(names.cbegin(), names.cend());
}

void forgetStoredPictures(const QString &formTemplatesDir, const QSet<QString> &names,
                          const QString &recordFolder)
{
    // An empty set returns without locking or rewriting the list.
    if (names.isEmpty())
        return;
    const Result<void> written =
        rewrite(listPath(formTemplatesDir, recordFolder), [&](QStringList &list) {
            list.removeIf([&](const QString &name) { return names.contains(name); });
        });
    // A failure is only logged; the list keeps the names until a later call.
    if (!written)
        qDebug().noquote() << "Stored pictures not updated:" << written.error();
}

} // namespace quillbox
