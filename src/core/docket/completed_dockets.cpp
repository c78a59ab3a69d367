/*
 * Manages the folder of completed dockets: lists their PNG images, sorts that list, derives where
 * each docket's PDF is kept, and renames or deletes a docket together with its PDF and record. A
 * docket is known by its PNG path; completedPdfPath and completedRecordPath map that path to its
 * companions, and rename and delete apply the same change to each of them after the image. Listing
 * first finishes imports cut off in the folder's parent, so half-stored dockets are not shown.
 */
#include "completed_dockets.h"

#include "core/docket/completed_record.h"
#include "core/docket/docket_model.h"
#include "core/storage/merge_journal.h"
#include "core/storage/replica_names.h"
#include "core/storage/template_listing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quillbox {

Result<std::vector<CompletedItem>> listCompletedDockets(const QString &folder)
{
    std::vector<CompletedItem> items;
    const QFileInfo info(folder);
    // A folder not created yet is an empty list, not an error.
    if (!info.exists())
        return items;
    if (!info.isDir() || !info.isReadable())
        return fail(QStringLiteral("Cannot list %1").arg(folder));
    // A store cut off by a crash is finished first, so the list shows whole dockets only.
    finishInterruptedImports(info.path());
    // Hidden files are listed; symbolic links are not.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(
             QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // The extension is compared in lowercase, so "A.PNG" counts; names that isReplicaToolName
        // matches are left out.
        if (lowerCaseExtension(entry.fileName()) == QStringLiteral(".png") &&
            !isReplicaToolName(entry.fileName()))
            items.push_back({entry.filePath(), entry.fileName(), entry.lastModified()});
    }
    return items;
}

void sortCompletedDockets(std::vector<CompletedItem> &items, CompletedSort order)
{
    const auto byName = [](const CompletedItem &a, const CompletedItem &b) {
        // Compares lowercased copies, so e.g. "alpha" sorts before "Beta".
        return a.name.toLower() < b.name.toLower();
    };
    switch (order) {
    case CompletedSort::newestFirst:
        std::sort(items.begin(), items.end(),
                  [](const auto &a, const auto &b) { return a.modified > b.modified; });
        break;
    case CompletedSort::oldestFirst:
        std::sort(items.begin(), items.end(),
                  [](const auto &a, const auto &b) { return a.modified < b.modified; });
        break;
    case CompletedSort::aToZ:
        std::sort(items.begin(), items.end(), byName);
        break;
    case CompletedSort::zToA:
        std::sort(items.begin(), items.end(),
                  [&](const auto &a, const auto &b) { return byName(b, a); });
        break;
    }
}

QString completedPdfPath(const QString &pngPath)
{
    const QFileInfo png(pngPath);
    // E.g. "/d/Job 7.png" gives "/d/pdf/Job 7.pdf"; completeBaseName keeps inner dots, so
    // "a.b.png" gives "a.b.pdf".
    return png.dir().filePath(QStringLiteral("pdf/") + png.completeBaseName() +
                              QStringLiteral(".pdf"));
}

QString formatSavedTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

std::optional<QString> completedRenameTarget(const QString &currentPath, const QString &typed)
{
    // E.g. " Job 8.jpg " becomes "Job 8", and the target is "Job 8.png" beside the current file.
    QString name = baseNameOfPath(typed.trimmed());
    // dot > 0 leaves a leading dot alone, so ".hidden" stays as it is instead of becoming empty.
    if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0)
        name = name.left(dot);
    if (name.isEmpty())
        return std::nullopt;
    const QString target = QFileInfo(currentPath).dir().filePath(name + QStringLiteral(".png"));
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity sameFile = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sameFile = Qt::CaseSensitive;
#endif
    // Absolute paths are compared; a target naming the current file gives nothing, while outside
    // Windows a change of letter case alone is a rename.
    if (QFileInfo(target).absoluteFilePath().compare(QFileInfo(currentPath).absoluteFilePath(),
                                                     sameFile) == 0)
        return std::nullopt;
    return target;
}

Result<void> renameCompletedDocket(const QString &from, const QString &to)
{
    // One rename that replaces the target (rename(2), MoveFileEx with REPLACE_EXISTING): a
    // crash leaves either the old target or the new one, never neither.
    if (!QFileInfo(from).isFile())
        return fail(QStringLiteral("Cannot rename %1: the file does not exist").arg(from));
    std::error_code error;
    // Errors come back through the error_code instead of an exception.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        return fail(QStringLiteral("Cannot rename %1 to %2: %3")
                        .arg(from, to, QString::fromLocal8Bit(error.message())));
    // The docket's PDF and record follow it; those left at the target belonged to the docket
    // it replaced.
    for (const auto companion : {completedPdfPath, completedRecordPath}) {
        const QString fromFile = companion(from);
        const QString toFile = companion(to);
        // A companion that exists is moved, replacing any at the target; without one, a companion
        // left at the target is removed so it does not stay with the moved image.
        if (QFileInfo(fromFile).isFile()) {
            std::filesystem::rename(std::filesystem::path(fromFile.toStdU16String()),
                                    std::filesystem::path(toFile.toStdU16String()), error);
            if (error)
                return fail(QStringLiteral("Renamed %1, but not %2: %3")
                                .arg(from, fromFile, QString::fromLocal8Bit(error.message())));
        } else if (QFileInfo(toFile).isFile() && !QFile::remove(toFile)) {
            return fail(
                QStringLiteral("Renamed %1, but could not remove the old %2").arg(from, toFile));
        }
    }
    return {};
}

Result<void> deleteCompletedDocket(const QString &path)
{
    // The image goes first; if it cannot be removed, its companions are left untouched.
    QFile image(path);
    if (!image.remove())
        return fail(image.errorString());
    for (const auto companion : {completedPdfPath, completedRecordPath}) {
        QFile file(companion(path));
        // A missing companion is skipped; one that exists but cannot be removed stops the loop
        // with its error, after the image is already gone.
        if (file.exists() && !file.remove())
            return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    }
    return {};
}

} // namespace quillbox
