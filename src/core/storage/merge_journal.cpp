/*
 * Makes an import's merge into a destination folder resumable after an interruption. The merge
 * plan and its direction are written as a JSON journal in the staging folder. runMergeForward
 * creates the planned folders and renames each unpacked file over its target, first keeping any
 * old file under the replaced folder, and runMergeBack undoes that from those kept files.
 * finishInterruptedImports locks each proven staging folder in `parent` that no running process
 * holds. finishOne then replays its journal forward, or back when forward fails, and clears the
 * folder.
 */
#include "merge_journal.h"

#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/link_free_path.h"
#include "core/storage/template_listing.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quillbox {
namespace {

namespace fs = std::filesystem;

// A journal lists at most as many files as an archive may hold, with short paths.
constexpr qint64 maxJournalBytes = 16 * 1024 * 1024;

// std::filesystem takes the UTF-16 text and does the conversion to the platform's native encoding
// itself.
fs::path nativePath(const QString &path)
{
    return fs::path(path.toStdU16String());
}

// `relative` begins with '/', so it joins the folder name directly: "/a/b.png" gives
// STAGING/FOLDER/a/b.png.
QString under(const QString &stagingDir, const char *folder, const QString &relative)
{
    return stagingDir + QLatin1Char('/') + QLatin1String(folder) + relative;
}

// Renames `from` to `to`, replacing a file there in one step.
Result<void> replaceByRename(const QString &from, const QString &to)
{
    std::error_code error;
    fs::rename(nativePath(from), nativePath(to), error);
    if (error)
        return fail(QStringLiteral("cannot move %1 to %2: %3")
                        .arg(from, to, QString::fromLocal8Bit(error.message())));
    return {};
}

// Keeps the file at `path` under `backup` while it stays in place: a hard link where the file
// system has them, else a copy.
Result<void> keepCopy(const QString &path, const QString &backup)
{
    if (!QDir().mkpath(QFileInfo(backup).path()))
        return fail(QStringLiteral("cannot create folder ") + QFileInfo(backup).path());
    std::error_code error;
    // A hard link shares the file's data, so when the merge later renames a new file over `path`,
    // the backup still holds the old content. Where linking fails, a copy does the same job.
    fs::create_hard_link(nativePath(path), nativePath(backup), error);
    if (!error || QFile::copy(path, backup))
        return {};
    return fail(QStringLiteral("cannot keep a copy of ") + path);
}

// "/a/b.png": every part one folder name, so a journal never leads outside its folders.
bool isPlainRelativePath(const QString &relative)
{
    // "/a/b.png" splits into "a" and "b.png". Paths like "/", "//x" or "/a/../b" yield an empty or
    // dot part, which validateFolderName rejects.
    if (!relative.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = relative.mid(1).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!validateFolderName(part).ok())
            return false;
    }
    return true;
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

QString fromJson(const nlohmann::json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// This is what a journal file holds: the plan to replay, and whether the merge runs forward or is
// being undone.
struct Journal
{
    MergePlan plan;
    MergeDirection direction = MergeDirection::forward;
};

// The member `key` of `object` when it has the wanted kind, else nullptr.
const nlohmann::json *member(const nlohmann::json &object, const char *key,
                             nlohmann::json::value_t kind)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    // The kind must match exactly, and a value that is not an object also yields nullptr.
    return it != object.end() && it->type() == kind ? &*it : nullptr;
}

Result<Journal> readMergeJournal(const QString &stagingDir)
{
    using Kind = nlohmann::json::value_t;
    const QString path = stagingDir + QLatin1Char('/') + QLatin1String(stagingJournalFile);
    // The size is checked before reading. A missing file has size 0 and fails in readWholeFile
    // instead.
    if (QFileInfo(path).size() > maxJournalBytes)
        return fail(path + QStringLiteral(" is too large"));
    QByteArray bytes;
    QB_TRY_ASSIGN(bytes, readWholeFile(path));
    // With exceptions off, bad JSON parses to a discarded value. That value is not an object, so
    // every member lookup below fails and the journal counts as damaged.
    const nlohmann::json root = nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    const Error damaged = fail(path + QStringLiteral(" is damaged"));
    const nlohmann::json *destination = member(root, "destination", Kind::string);
    const nlohmann::json *direction = member(root, "direction", Kind::string);
    const nlohmann::json *folders = member(root, "folders", Kind::array);
    const nlohmann::json *files = member(root, "files", Kind::array);
    if (!destination || !direction || !folders || !files)
        return damaged;
    Journal journal;
    journal.plan.destinationName = fromJson(*destination);
    // The destination must be a single folder name, so a journal can never lead the merge outside
    // `parent`.
    if (!validateFolderName(journal.plan.destinationName).ok())
        return damaged;
    const QString way = fromJson(*direction);
    if (way != QLatin1String("forward") && way != QLatin1String("back"))
        return damaged;
    journal.direction =
        way == QLatin1String("back") ? MergeDirection::back : MergeDirection::forward;
    for (const nlohmann::json &folder : *folders) {
        const nlohmann::json *folderPath = member(folder, "path", Kind::string);
        const nlohmann::json *existed = member(folder, "existed", Kind::boolean);
        if (!folderPath || !existed || !isPlainRelativePath(fromJson(*folderPath)))
            return damaged;
        journal.plan.folders.push_back({fromJson(*folderPath), existed->get<bool>()});
    }
    for (const nlohmann::json &file : *files) {
        const nlohmann::json *filePath = member(file, "path", Kind::string);
        const nlohmann::json *hadOld = member(file, "hadOld", Kind::boolean);
        if (!filePath || !hadOld || !isPlainRelativePath(fromJson(*filePath)))
            return damaged;
        journal.plan.files.push_back({fromJson(*filePath), hadOld->get<bool>()});
    }
    return journal;
}

bool holdsDefinitionDirectly(const QString &folder)
{
    for (const QString &name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (lowerCaseExtension(name) == QLatin1String(".json"))
            return true;
    }
    return false;
}

// True for a folder that an import made: named so, not a link, holding the marker's text and
// no definition of its own (a template named like a staging folder holds one).
bool isProvenStagingFolder(const QFileInfo &folder)
{
    if (!folder.isDir() || isLinkOrJunction(folder) ||
        !folder.fileName().startsWith(QLatin1String(importStagingPrefix)))
        return false;
    const QString marker = folder.filePath() + QLatin1Char('/') + QLatin1String(stagingMarkerFile);
    const QFileInfo markerInfo(marker);
    // Anything but a small regular file cannot hold the marker text, so it is not read at all.
    if (!markerInfo.isFile() || isLinkOrJunction(markerInfo) || markerInfo.size() > 1024)
        return false;
    const Result<QByteArray> text = readWholeFile(marker);
    return text && *text == stagingMarkerText() && !holdsDefinitionDirectly(folder.filePath());
}

// A staging folder cut off while being made or removed (between its lock and its marker)
// holds its lock file and at most empty folders: it carries nothing to finish and goes once no
// running process holds it.
void removeIfOnlyAStaleLock(const QFileInfo &folder)
{
    if (!folder.isDir() || isLinkOrJunction(folder))
        return;
    const QString lockPath = folder.filePath() + QLatin1Char('/') + QLatin1String(stagingLockFile);
    if (!QFileInfo(lockPath).isFile() || isLinkOrJunction(QFileInfo(lockPath)))
        return;
    QStringList emptyFolders;
    QDirIterator it(folder.filePath(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.nextFileInfo());
        if (entry.filePath() == lockPath)
            continue;
        // Any file or link means the folder holds more than a lock, so it is kept.
        if (!entry.isDir() || isLinkOrJunction(entry))
            return; // something to keep
        emptyFolders.append(entry.filePath());
    }
    QLockFile lock(lockPath);
    // A stale time of 0 stops QLockFile from judging the lock stale by its age. tryLock(0) tries
    // once without waiting, and a held lock leaves the folder alone.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return;
    // Deepest first; rmdir removes only what is empty.
    std::sort(emptyFolders.begin(), emptyFolders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &empty : std::as_const(emptyFolders))
        QDir().rmdir(empty);
    lock.unlock(); // removes the lock file
    QDir().rmdir(folder.filePath());
}

void finishOne(const QString &parent, const QString &stagingDir)
{
    const QString journalPath = stagingDir + QLatin1Char('/') + QLatin1String(stagingJournalFile);
    // Without a journal no merge step is pending, and only the staging contents are cleared below.
    if (QFileInfo::exists(journalPath)) {
        const Result<Journal> journal = readMergeJournal(stagingDir);
        if (!journal) {
            // Without the plan nothing is moved: the folder and its kept files stay for a look.
            qDebug().noquote() << "Interrupted import left as it is:" << journal.error();
            return;
        }
        const QString destination = parent + QLatin1Char('/') + journal->plan.destinationName;
        // If the destination is missing, or is now a link, the whole staging folder is left
        // untouched.
        if (!QFileInfo(destination).isDir() || isLinkOrJunction(QFileInfo(destination))) {
            qDebug().noquote() << "Interrupted import left as it is:" << destination;
            return;
        }
        bool back = journal->direction == MergeDirection::back;
        if (!back) {
            // When forward fails partway, the journal is first rewritten to run back, so a crash
            // during the undo resumes the undo rather than the merge. If that rewrite fails,
            // nothing is undone and the folder stays.
            if (const Result<void> done = runMergeForward(stagingDir, destination, journal->plan);
                !done) {
                qDebug().noquote() << "Interrupted import undone:" << done.error();
                back = writeMergeJournal(stagingDir, journal->plan, MergeDirection::back).ok();
                if (!back)
                    return;
            }
        }
        if (back)
            runMergeBack(stagingDir, destination, journal->plan);
        // The journal is removed only after a full run, so an interruption before this point
        // replays it at the next call.
        QFile::remove(journalPath);
    }
    // Unprovable from here on: no one else touches what is left.
    QFile::remove(stagingDir + QLatin1Char('/') + QLatin1String(stagingMarkerFile));
    // The unpacked files and the kept old versions are removed; the lock file stays for the caller
    // to release.
    for (const char *folder : {stagingUnpackedFolder, stagingReplacedFolder})
        QDir(stagingDir + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
}

} // namespace

QByteArray stagingMarkerText()
{
    // isProvenStagingFolder accepts a marker file only when its bytes equal this text exactly.
    return QByteArrayLiteral("quillbox import staging 1\n");
}

Result<void> writeMergeJournal(const QString &stagingDir, const MergePlan &plan,
                               MergeDirection direction)
{
    nlohmann::json root = nlohmann::json::object();
    root["destination"] = utf8(plan.destinationName);
    // These two words are the only ones readMergeJournal accepts.
    root["direction"] = direction == MergeDirection::forward ? "forward" : "back";
    nlohmann::json folders = nlohmann::json::array();
    for (const MergePlan::Folder &folder : plan.folders)
        folders.push_back({{"path", utf8(folder.relative)}, {"existed", folder.existed}});
    root["folders"] = std::move(folders);
    nlohmann::json files = nlohmann::json::array();
    for (const MergePlan::File &file : plan.files)
        files.push_back({{"path", utf8(file.relative)}, {"hadOld", file.hadOld}});
    root["files"] = std::move(files);
    // The journal is written through a save file, so a crash leaves either the previous journal or
    // this one, never a half file that would read as damaged.
    return writeFileAtomically(stagingDir + QLatin1Char('/') + QLatin1String(stagingJournalFile),
                               QByteArray::fromStdString(root.dump()));
}

Result<void> runMergeForward(const QString &stagingDir, const QString &destination,
                             const MergePlan &plan)
{
    // mkdir makes only one level, so each folder's parent must exist or come earlier in
    // plan.folders. Folders already there are passed over, so a rerun only makes what is missing.
    for (const MergePlan::Folder &folder : plan.folders) {
        const QString target = destination + folder.relative;
        if (!staysInside(destination, target))
            return fail(target + QStringLiteral(" lies behind a link"));
        if (!QFileInfo(target).isDir() && !QDir().mkdir(target))
            return fail(QStringLiteral("cannot create folder ") + target);
    }
    for (const MergePlan::File &file : plan.files) {
        const QString source = under(stagingDir, stagingUnpackedFolder, file.relative);
        // exists() is false for a dangling link, so the isSymLink check keeps such an entry in the
        // run.
        if (!QFileInfo::exists(source) && !QFileInfo(source).isSymLink())
            continue; // put in place before the interruption
        const QString target = destination + file.relative;
        if (!staysInside(destination, target))
            return fail(target + QStringLiteral(" lies behind a link"));
        const QString backup = under(stagingDir, stagingReplacedFolder, file.relative);
        // The old file is kept only once. On a rerun the target may already be the new file, while
        // an existing backup holds the real old one.
        if (file.hadOld && QFileInfo::exists(target) && !QFileInfo::exists(backup))
            QB_TRY(keepCopy(target, backup));
        // Renaming empties the source, which is how a rerun knows this file is already done.
        QB_TRY(replaceByRename(source, target));
    }
    return {};
}

void runMergeBack(const QString &stagingDir, const QString &destination, const MergePlan &plan)
{
    for (auto it = plan.files.crbegin(); it != plan.files.crend(); ++it) {
        const QString target = destination + it->relative;
        if (!staysInside(destination, target))
            continue;
        if (it->hadOld) {
            const QString backup = under(stagingDir, stagingReplacedFolder, it->relative);
            // The kept old file goes back by rename. A file with no backup was never replaced and
            // stays as it is.
            if (QFileInfo::exists(backup) && !replaceByRename(backup, target))
                qDebug().noquote() << "Cannot put back" << target;
        } else if (!QFileInfo::exists(under(stagingDir, stagingUnpackedFolder, it->relative))) {
            QFile::remove(target); // the merge added it
        }
    }
    for (auto it = plan.folders.crbegin(); it != plan.folders.crend(); ++it) {
        // Folders the merge made are removed in reverse order, so children go before parents when
        // the plan lists parents first. rmdir keeps any folder that still holds files.
        if (!it->existed && staysInside(destination, destination + it->relative))
            QDir().rmdir(destination + it->relative); // only when empty
    }
}

void finishInterruptedImports(const QString &parent)
{
    // This lists every folder in `parent` named with the staging prefix, hidden ones included;
    // each one still has to prove itself.
    const QFileInfoList candidates =
        QDir(parent).entryInfoList({QLatin1String(importStagingPrefix) + QLatin1Char('*')},
                                   QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : candidates) {
        // Unproven folders are never replayed; at most a leftover lock is cleared.
        if (!isProvenStagingFolder(folder)) {
            removeIfOnlyAStaleLock(folder);
            continue;
        }
        const QString stagingDir = folder.filePath();
        QLockFile lock(stagingDir + QLatin1Char('/') + QLatin1String(stagingLockFile));
        // Only a running import counts, however long it takes.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        finishOne(parent, stagingDir);
        // finishOne removes the marker unless it returned early, which happens for an unreadable
        // journal, a missing destination or a failed journal rewrite. A folder kept that way stays
        // as it is for a later call.
        const bool unproven =
            !QFileInfo::exists(stagingDir + QLatin1Char('/') + QLatin1String(stagingMarkerFile));
        lock.unlock();
        // rmdir removes the folder only when it is empty, after unlock has deleted the lock file.
        if (unproven)
            QDir().rmdir(stagingDir);
    }
}

} // namespace quillbox
