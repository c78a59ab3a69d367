#include "replica_names.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillbox {
namespace {

bool startsWith(const QString &name, const char *prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool endsWith(const QString &name, const char *suffix)
{
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// Names a tool gives folders and files alike.
bool isMarkerName(const QString &name)
{
    static const QStringList exact{
        QStringLiteral(".stfolder"),          QStringLiteral(".stversions"),
        QStringLiteral(".stignore"),          QStringLiteral(".dropbox"),
        QStringLiteral(".dropbox.cache"),     QStringLiteral(".dropbox.attr"),
        QStringLiteral("desktop.ini"),        QStringLiteral(".DS_Store"),
        QStringLiteral("Thumbs.db"),          QStringLiteral(".tmp.drivedownload"),
        QStringLiteral(".tmp.driveupload"),   QStringLiteral(".sync"),
        QStringLiteral(".trashed-sync"),      QStringLiteral("$RECYCLE.BIN"),
        QStringLiteral(".Trashes"),           QStringLiteral(".owncloudsync.log"),
        QStringLiteral(".nextcloudsync.log"), QStringLiteral("Icon\r"),
    };
    for (const QString &marker : exact) {
        if (name.compare(marker, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Syncthing's temporary names (".syncthing.NAME.tmp" on free systems, "~syncthing~NAME.tmp"
    // on Windows) and the folder marker's relatives, e.g. ".stfolder.removed-…".
    return startsWith(name, ".syncthing.") || startsWith(name, "~syncthing~") ||
           startsWith(name, ".stfolder") || startsWith(name, ".stversions");
}

bool isTemporaryFileName(const QString &name)
{
    // Office and LibreOffice lock files, macOS resource forks, sync databases of ownCloud and
    // Nextcloud, and their download parts (".NAME.~1a2b").
    static const QRegularExpression nextcloudPart(QStringLiteral("^\\..+\\.~[0-9a-fA-F]+$"));
    if (startsWith(name, "~$") || (startsWith(name, ".~lock.") && name.endsWith('#')) ||
        startsWith(name, "._") || startsWith(name, ".sync_") || startsWith(name, "._sync_") ||
        nextcloudPart.match(name).hasMatch())
        return true;
    // Partial and temporary files of cloud drives and browsers while a file comes in.
    for (const char *suffix : {".tmp", ".partial", ".part", ".crdownload", ".download", ".!sync",
                               ".pcloudpart", ".icloud"}) {
        if (endsWith(name, suffix))
            return true;
    }
    return false;
}

} // namespace

bool isReplicaToolName(const QString &name, EntryKind kind)
{
    if (isMarkerName(name))
        return true;
    return kind == EntryKind::file && isTemporaryFileName(name);
}

std::optional<SyncConflictName> parseSyncConflictName(const QString &name)
{
    // The tool inserts the marker before the last extension; a name that only starts with a
    // dot (".notes") has it all as extension. Short device ids are base32 upper case.
    static const QRegularExpression pattern(
        QStringLiteral("^(.*)\\.sync-conflict-([0-9]{8})-([0-9]{6})-([A-Z2-7]{7})(\\.[^.]*)?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString original = match.captured(1) + match.captured(5);
    if (original.isEmpty())
        return std::nullopt;
    return SyncConflictName{original, match.captured(2), match.captured(3), match.captured(4)};
}

bool isReplicaArtifact(const QString &name, EntryKind kind)
{
    return isReplicaToolName(name, kind) || parseSyncConflictName(name).has_value();
}

bool pathHasReplicaArtifact(const QString &path)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "a/b/" names the folder b.
    const bool endsWithFolder = normalised.endsWith(QLatin1Char('/'));
    const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const EntryKind kind =
            i + 1 < parts.size() || endsWithFolder ? EntryKind::folder : EntryKind::file;
        if (isReplicaArtifact(parts[i], kind))
            return true;
    }
    return false;
}

} // namespace quillbox
