#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class QIODevice;

namespace quillbox {

// The import limits. Archives come from other machines; these bound the memory, time and disk
// that one import may take.
inline constexpr qint64 maxImportFileBytes = 52'428'800;    // the ZIP file, checked before reading
inline constexpr qint64 maxImportEntries = 2'000;           // entries of the decoded archive
inline constexpr quint64 maxImportEntryBytes = 26'214'400;  // one entry's declared size
inline constexpr quint64 maxImportTotalBytes = 209'715'200; // the sum of the declared sizes

// True when an archive with these declared uncompressed entry sizes (in archive order) is within
// the entry limits. Only declared sizes count; the importer holds every entry to its declared size
// while it unpacks.
bool validateArchiveSafety(const std::vector<quint64> &declaredSizes);

// One file an archive is to hold: its "/"-separated name and its uncompressed size.
struct ArchiveEntrySize
{
    QString name;
    quint64 size = 0;
};

// Why the import would refuse an archive of these entries for their number or sizes, naming the
// entry and the limit it breaks; nothing when every limit holds. A definition (a ".json" name at
// the archive's root) is held to the definition size limit as well. Only sizes are looked at:
// an export asks this before it writes anything.
std::optional<QString> archiveLimitBreach(const std::vector<ArchiveEntrySize> &entries);

// A size in MiB with one decimal, rounded up, as the limits' messages show it.
QString mebibytes(quint64 bytes);

// What a raw walk over the central directory finds before the archive is decoded.
struct CentralDirectoryScan
{
    qint64 entries = 0;       // counted up to one past the walk's limit
    bool nameWithNul = false; // a raw entry name holds a NUL byte, which decoders hide
    // The tail holds more than one end-of-directory signature: decoders may disagree on which
    // directory is the archive's, so nothing else was looked at.
    bool severalEndRecords = false;
};

// Walks the central directory of the ZIP in the first `size` bytes of `archive` (random access,
// open for reading) header by header, reading nothing but the headers and names, and stops after
// `stopAfter` + 1 entries. A decoder allocates memory for every entry an archive claims, and
// replaces NUL bytes in names, so both are looked at here first. Nothing when no central
// directory can be found or it is damaged. The tail searched is the one libzip searches (the
// last 65,577 bytes).
std::optional<CentralDirectoryScan> scanCentralDirectory(QIODevice &archive, qint64 size,
                                                         qint64 stopAfter);

} // namespace quillbox
