#pragma once

#include <QString>

#include <optional>

namespace quillbox {

// Whether a name stands for a file or a folder: a few replicating tools mark folders, others
// only ever write files with a telling ending, which a folder of ours may well carry.
enum class EntryKind { file, folder };

// True for what a folder-replicating tool or a cloud drive writes for itself in a shared
// documents folder: its temporary and partial files (".syncthing.NAME.tmp", "~syncthing~NAME",
// "NAME.partial", "NAME.tmp", ...), its markers and stores (".stfolder", ".stversions",
// ".dropbox.cache", ...), office lock files ("~$NAME", ".~lock.NAME#") and the system's own
// folder notes ("desktop.ini", ".DS_Store", "._NAME"). None of it is ever listed, imported,
// exported or removed by us.
bool isReplicaToolName(const QString &name, EntryKind kind = EntryKind::file);

// The parts of the name a replicating tool gives the other computer's version of a file it
// found changed on both: "NAME.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.EXT".
struct SyncConflictName
{
    QString original; // "NAME.EXT", the file both computers changed
    QString date;     // "YYYYMMDD"
    QString time;     // "HHMMSS"
    QString device;   // the short id of the computer whose version this is
};

// The parts of a conflict copy's name; nothing for any other name.
std::optional<SyncConflictName> parseSyncConflictName(const QString &name);

// True for a name that is no item of ours: a replicating tool's own file (above) or a conflict
// copy, which is shown on the item it belongs to rather than as an item of its own.
bool isReplicaArtifact(const QString &name, EntryKind kind = EntryKind::file);

// True when any part of the relative path `path` ("a/b/c", either separator) is such a name;
// every part but the last is a folder, and so is the last when the path ends with a separator.
bool pathHasReplicaArtifact(const QString &path);

} // namespace quillbox
