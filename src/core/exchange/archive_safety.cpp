/*
 * Checks a ZIP archive's layout and declared sizes against the import's limits before any decoder
 * is handed the file. scanCentralDirectory reads the tail of the archive, insists on exactly one
 * end record, lets locateDirectory follow a Zip64 locator when one sits right before it, and then
 * walkDirectory steps through the central headers, counting entries and noting NUL bytes in names.
 * validateArchiveSafety judges an import's declared sizes, and archiveLimitBreach words the same
 * limits for an export as a message. Every read goes through ArchiveBytes, so nothing past the
 * measured size is used.
 */
#include "archive_safety.h"

#include "core/format/definition_file.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace quillbox {
namespace {

// Fixed sizes of the ZIP records read here. The tail that is searched spans the longest possible
// comment plus an end record plus a Zip64 locator.
constexpr qint64 endRecordSize = 22;
constexpr qint64 zip64LocatorSize = 20;
constexpr qint64 zip64EndRecordSize = 56;
constexpr qint64 centralHeaderSize = 46;
constexpr qint64 maxCommentSize = 0xFFFF;

// The first byte is the lowest: {0x34, 0x12} with size 2 gives 0x1234.
quint64 littleEndian(const char *bytes, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

bool hasSignature(const char *bytes, const char *signature)
{
    return std::memcmp(bytes, signature, 4) == 0;
}

// Reads from the first `size` bytes of the archive only.
struct ArchiveBytes
{
    QIODevice &device;
    qint64 size;

    // Written as count <= size - offset so that offset + count cannot overflow. A read that ends
    // exactly at `size` passes.
    bool read(quint64 offset, char *into, qint64 count) const
    {
        return offset <= quint64(size) && quint64(count) <= quint64(size) - offset &&
               device.seek(qint64(offset)) && device.read(into, count) == count;
    }
};

struct DirectoryLocation
{
    quint64 offset = 0;
    quint64 size = 0;
    quint64 claimedEntries = 0; // what decoders allocate for before reading a header
};

// The central directory that the end `record` points to, following the Zip64 locator right before
// it when there is one; `bytesBefore` is how much of the read tail lies before the record.
std::optional<DirectoryLocation> locateDirectory(const ArchiveBytes &archive, const char *record,
                                                 qint64 bytesBefore)
{
    // The end record holds the directory's offset at byte 16, its size at byte 12 and its total
    // entry count at byte 10. A Zip64 locator points, from its byte 8, to a Zip64 end record whose
    // 64-bit offset (byte 48), size (byte 40) and count (byte 32) replace them.
    DirectoryLocation location{littleEndian(record + 16, 4), littleEndian(record + 12, 4),
                               littleEndian(record + 10, 2)};
    if (bytesBefore >= zip64LocatorSize && hasSignature(record - zip64LocatorSize, "PK\x06\x07")) {
        char zip64Record[zip64EndRecordSize];
        if (!archive.read(littleEndian(record - zip64LocatorSize + 8, 8), zip64Record,
                          zip64EndRecordSize) ||
            !hasSignature(zip64Record, "PK\x06\x06"))
            return std::nullopt;
        location = {littleEndian(zip64Record + 48, 8), littleEndian(zip64Record + 40, 8),
                    littleEndian(zip64Record + 32, 8)};
    }
    // The directory must lie wholly inside the measured size. The subtraction form avoids
    // overflow.
    if (location.offset > quint64(archive.size) ||
        location.size > quint64(archive.size) - location.offset)
        return std::nullopt;
    return location;
}

std::optional<CentralDirectoryScan> walkDirectory(const ArchiveBytes &archive,
                                                  DirectoryLocation directory, qint64 stopAfter)
{
    CentralDirectoryScan scan;
    const quint64 end = directory.offset + directory.size;
    quint64 offset = directory.offset;
    char header[centralHeaderSize];
    // Each header is 46 bytes followed by its name, extra field and comment, whose lengths sit at
    // bytes 28, 30 and 32. Once the count passes `stopAfter`, the partial scan is returned so the
    // caller sees the excess without the rest being walked.
    while (offset < end) {
        if (end - offset < quint64(centralHeaderSize) ||
            !archive.read(offset, header, centralHeaderSize) || !hasSignature(header, "PK\x01\x02"))
            return std::nullopt;
        const auto nameSize = qint64(littleEndian(header + 28, 2));
        QByteArray name(nameSize, Qt::Uninitialized);
        if (!archive.read(offset + centralHeaderSize, name.data(), nameSize))
            return std::nullopt;
        scan.nameWithNul = scan.nameWithNul || name.contains('\0');
        offset += quint64(centralHeaderSize + nameSize) + littleEndian(header + 30, 2) +
                  littleEndian(header + 32, 2);
        if (++scan.entries > stopAfter)
            return scan;
    }
    // The last header must end exactly at the directory's end. A gap or an overshoot refuses the
    // archive.
    if (offset != end)
        return std::nullopt;
    return scan;
}

} // namespace

bool validateArchiveSafety(const std::vector<quint64> &declaredSizes)
{
    // The running total is checked after each entry, so an archive is refused as soon as it passes
    // the total limit.
    if (qint64(declaredSizes.size()) > maxImportEntries)
        return false;
    quint64 total = 0;
    for (const quint64 size : declaredSizes) {
        if (size > maxImportEntryBytes)
            return false;
        total += size;
        if (total > maxImportTotalBytes)
            return false;
    }
    return true;
}

QString mebibytes(quint64 bytes)
{
    // Rounded up, so a size just over a limit never shows as the limit itself.
    constexpr quint64 mebibyte = 1024 * 1024;
    // Clamping to 2^60 keeps the multiplication by 10 within 64 bits. For 1572865 bytes: 15728650
    // / 1048576 is 15 tenths with remainder 10, so it rounds up to 16 tenths and shows as "1.6".
    const quint64 scaled = std::min<quint64>(bytes, quint64(1) << 60) * 10;
    const quint64 tenths = scaled / mebibyte + (scaled % mebibyte != 0);
    return QString::number(double(tenths) / 10, 'f', 1);
}

std::optional<QString> archiveLimitBreach(const std::vector<ArchiveEntrySize> &entries)
{
    constexpr quint64 mebibyte = 1024 * 1024;
    if (qint64(entries.size()) > maxImportEntries)
        return QStringLiteral("it would hold %1 files; the import takes at most %2.")
            .arg(entries.size())
            .arg(maxImportEntries);
    quint64 total = 0;
    for (const ArchiveEntrySize &entry : entries) {
        // A definition is a name at the root ending in ".json" in any letter case. It is checked
        // before the general file limit so that its message names its own, smaller limit.
        const bool definition = !entry.name.contains(QLatin1Char('/')) &&
                                entry.name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
        if (definition && entry.size > quint64(maxDefinitionFileBytes))
            return QStringLiteral("\"%1\" is %2 MiB; the import takes template and draft files of "
                                  "at most %3 MiB.")
                .arg(entry.name, mebibytes(entry.size))
                .arg(quint64(maxDefinitionFileBytes) / mebibyte);
        if (entry.size > maxImportEntryBytes)
            return QStringLiteral("\"%1\" is %2 MiB; the import takes files of at most %3 MiB.")
                .arg(entry.name, mebibytes(entry.size))
                .arg(maxImportEntryBytes / mebibyte);
        total += entry.size;
    }
    if (total > maxImportTotalBytes)
        return QStringLiteral("its files add up to %1 MiB; the import takes at most %2 MiB in all.")
            .arg(mebibytes(total))
            .arg(maxImportTotalBytes / mebibyte);
    return std::nullopt;
}

std::optional<CentralDirectoryScan> scanCentralDirectory(QIODevice &device, qint64 size,
                                                         qint64 stopAfter)
{
    const ArchiveBytes archive{device, size};
    // A file shorter than an end record cannot hold one and is refused.
    const qint64 tailSize = std::min(size, maxCommentSize + endRecordSize + zip64LocatorSize);
    QByteArray tail(tailSize, Qt::Uninitialized);
    if (tailSize < endRecordSize || !archive.read(size - tailSize, tail.data(), tailSize))
        return std::nullopt;

    // Decoders differ in which end record of a tail they believe: libzip reads every candidate in
    // full (allocating for all the entries each claims) and keeps the most consistent. Only a tail
    // with exactly one end record means one directory to every decoder and to this walk, so a
    // second one, say in the archive comment, is refused before any decoder sees the archive.
    qint64 recordAt = -1;
    for (qint64 at = 0; at + 4 <= tailSize; ++at) {
        if (!hasSignature(tail.constData() + at, "PK\x05\x06"))
            continue;
        if (recordAt >= 0) {
            CentralDirectoryScan scan;
            scan.severalEndRecords = true;
            return scan;
        }
        recordAt = at;
    }
    // A signature found with fewer than 22 bytes after it cannot be a whole record. `recordAt`
    // doubles as the count of bytes before the record, which lets locateDirectory tell whether a
    // locator fits there.
    if (recordAt < 0 || recordAt > tailSize - endRecordSize)
        return std::nullopt;
    const std::optional<DirectoryLocation> directory =
        locateDirectory(archive, tail.constData() + recordAt, recordAt);
    if (!directory)
        return std::nullopt;
    // A claimed count over the limit is reported as stopAfter + 1 without walking, so the caller
    // refuses it just like a walked excess.
    if (directory->claimedEntries > quint64(stopAfter)) {
        CentralDirectoryScan scan;
        scan.entries = stopAfter + 1;
        return scan;
    }
    // An empty directory means no entries and nothing to walk.
    if (directory->size == 0)
        return CentralDirectoryScan{};
    return walkDirectory(archive, *directory, stopAfter);
}

} // namespace quillbox
