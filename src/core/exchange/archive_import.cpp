#include "archive_import.h"

#include "core/exchange/archive_safety.h"
#include "core/exchange/import_names.h"
#include "core/exchange/import_staging.h"
#include "core/exchange/zip_io.h"
#include "core/format/definition_file.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/picture_claims.h"
#include "core/storage/regular_file.h"
#include "core/storage/replica_names.h"
#include "core/storage/template_listing.h"
#include "core/storage/write_errors.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <numeric>
#include <vector>

namespace quillbox {
namespace {

// The texts that differ between a template and a draft import.
struct ImportKind
{
    QString parentFolder;
    QString notFoundPrefix;
    QString successPrefix;
    QString failure;
    bool protectsBuiltIns = false;
    // A template's "name" is its own folder; a draft's is the template it was made from.
    bool definitionNamesFolder = false;
};

Error refused(const char *message)
{
    return fail(QString::fromLatin1(message));
}

Error tooLarge()
{
    return refused("ZIP file is too large to import.");
}

Error unsafeLimits()
{
    return refused("ZIP failed safety checks.");
}

Error invalidPaths()
{
    return refused("ZIP contains invalid paths. Import blocked.");
}

// A definition that every list would have to parse, and that may hold millions of empty objects.
Error oversizedDefinition(const QString &fileName)
{
    return fail(QStringLiteral("ZIP failed safety checks. \"%1\" is larger than %2 MiB, the "
                               "limit for a template or draft file.")
                    .arg(fileName)
                    .arg(maxDefinitionFileBytes / (1024 * 1024)));
}

// A definition within the size limit that the reader would still refuse for its widget count:
// every list would parse it in vain.
Error unreadableDefinition(const QString &fileName, const QString &reason)
{
    return fail(QStringLiteral("ZIP failed safety checks. \"%1\": %2").arg(fileName, reason));
}

Error importFailed(const ImportKind &kind, const QString &reason)
{
    qCDebug(lcExchange) << "import failed:" << reason;
    // A full disk is the user's to mend, so it is the one reason told.
    if (findDiskFullMessage(reason))
        return fail(reason);
    return fail(kind.failure);
}

struct ArchiveEntry
{
    QString name;
    quint64 size = 0; // declared, uncompressed
    std::optional<quint32> crc;
    bool isLink = false;
    // A replicating tool's file packed along: checked like any entry, but never unpacked.
    bool replica = false;
    QString target; // where it ends up, once checked
    QString staged; // where it is unpacked first
};

bool isDirectoryEntry(const ArchiveEntry &entry)
{
    return entry.name.endsWith(QLatin1Char('/'));
}

Result<std::vector<ArchiveEntry>> readEntries(zip_t *archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<ArchiveEntry> entries;
    entries.reserve(size_t(std::max<zip_int64_t>(count, 0)));
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE))
            return fail(zipErrorText(archive));
        ArchiveEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.size = stat.size;
        if (stat.valid & ZIP_STAT_CRC)
            entry.crc = stat.crc;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(index), 0, &system,
                                             &attributes) != 0)
            return fail(zipErrorText(archive));
        // Unix modes sit in the upper half; S_IFLNK marks a symbolic link.
        entry.isLink = ((attributes >> 16) & 0170000u) == 0120000u;
        entry.replica = pathHasReplicaArtifact(entry.name);
        entries.push_back(std::move(entry));
    }
    return entries;
}

Result<void> ensureFolder(const QString &path)
{
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return {};
    return fail(QStringLiteral("cannot create folder ") + path);
}

// Streams one entry into a temporary file beside `entry.staged` and keeps it only when it holds
// exactly the declared bytes with the declared CRC. The decoder hands out whatever an entry
// really holds, however much that is, so the count is kept here.
Result<void> extractFile(zip_t *archive, zip_uint64_t index, const ArchiveEntry &entry,
                         std::vector<char> &buffer, ByteProgress &progress)
{
    QB_TRY(ensureFolder(QFileInfo(entry.staged).path()));
    const ZipFileHandle data(zip_fopen_index(archive, index, 0));
    if (!data)
        return fail(entry.name + QStringLiteral(": ") + zipErrorText(archive));
    QSaveFile file(entry.staged);
    // Named by where the file is going: the staging folder means nothing to the user.
    QB_TRY(openForWriting(file, entry.target));

    quint64 written = 0;
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        // One byte more than is left shows data beyond the declared size at once.
        const quint64 wanted = std::min<quint64>(buffer.size(), entry.size - written + 1);
        const zip_int64_t read = zip_fread(data.get(), buffer.data(), wanted);
        if (read < 0)
            return fail(entry.name + QStringLiteral(": ") +
                        QString::fromUtf8(zip_file_strerror(data.get())));
        if (read == 0)
            break;
        written += quint64(read);
        if (written > entry.size)
            return fail(entry.name + QStringLiteral(": more data than declared"));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer.data()), uInt(read));
        QB_TRY(writeAll(file, buffer.data(), read, entry.target));
        progress.advance(read);
    }
    if (written != entry.size)
        return fail(entry.name + QStringLiteral(": less data than declared"));
    if (entry.crc && quint32(crc) != *entry.crc)
        return fail(entry.name + QStringLiteral(": CRC mismatch"));
    return commitSaveFile(file, entry.target);
}

// The archive decoded and its entries listed, or the user's message for why not.
struct DecodedArchive
{
    ZipHandle archive;
    std::vector<ArchiveEntry> entries;
    bool nameWithNul = false;
};

Result<DecodedArchive> decodeArchive(const ImportKind &kind, const QString &zipPath)
{
    if (!QFileInfo(zipPath).isFile())
        return fail(kind.notFoundPrefix + zipPath);
    auto file = std::make_unique<QFile>();
    if (const Result<void> opened = openRegularFile(*file, zipPath); !opened)
        return importFailed(kind, opened.error());
    // Measured on the open file, and nothing past this size is read, even if the file grows.
    const qint64 size = file->size();
    if (size > maxImportFileBytes)
        return tooLarge();

    const std::optional<CentralDirectoryScan> scan =
        scanCentralDirectory(*file, size, maxImportEntries);
    if (!scan)
        return importFailed(kind, zipPath + QStringLiteral(": no readable central directory"));
    if (scan->severalEndRecords || scan->entries > maxImportEntries)
        return unsafeLimits();
    Result<ZipHandle> opened = openArchiveForReading(std::move(file), size);
    if (!opened)
        return importFailed(kind, zipPath + QStringLiteral(": ") + opened.error());
    DecodedArchive decoded{std::move(opened).value(), {}, scan->nameWithNul};
    Result<std::vector<ArchiveEntry>> entries = readEntries(decoded.archive.get());
    if (!entries)
        return importFailed(kind, entries.error());
    decoded.entries = std::move(entries).value();
    return decoded;
}

// A definition exported as "Invoice (2).json" is unpacked into the folder "Invoice"; the lists
// only show a folder N that holds N.json, so the one definition at the top takes the folder's
// name, while it is still staged. An existing definition of that name is left alone.
void giveDefinitionTheFolderName(const QString &staged, const QString &destination,
                                 const QString &baseName, const std::vector<ArchiveEntry> &entries)
{
    const QString fileName = baseName + QStringLiteral(".json");
    QStringList definitions;
    for (const ArchiveEntry &entry : entries) {
        const QFileInfo file(entry.staged);
        if (!entry.replica && !isDirectoryEntry(entry) && file.path() == staged &&
            file.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0 &&
            !definitions.contains(entry.staged))
            definitions.append(entry.staged);
    }
    const QString wanted = staged + QLatin1Char('/') + fileName;
    if (definitions.size() != 1 || definitions.first() == wanted || QFileInfo::exists(wanted) ||
        QFileInfo::exists(destination + QLatin1Char('/') + fileName))
        return;
    if (!QFile::rename(definitions.first(), wanted))
        qDebug().noquote() << "Could not rename" << definitions.first() << "to" << wanted;
}

// Images are looked up in the folder the definition's name gives: a template unpacked under
// another name ("zReceipt 2", a chosen folder) takes that name, or its pictures would be looked
// for in the folder of the template it was exported from. A definition that cannot be read is
// left for the lists to report.
Result<void> giveDefinitionItsName(const QString &staged, const QString &baseName)
{
    const QString path = staged + QLatin1Char('/') + baseName + QStringLiteral(".json");
    if (!QFileInfo(path).isFile())
        return {};
    Result<FormModel2> model = readFormModelFile(path);
    if (!model || model->name == baseName)
        return {};
    model->name = baseName;
    return writeFileAtomically(path, model->toJsonString().toUtf8());
}

// Built-in templates are never replaced by an import: an archive named like one is unpacked under
// the next free name instead ("zInvoice 2"), which the message then names.
Result<QString> unprotectedName(const ImportKind &kind, const QString &name)
{
    if (!kind.protectsBuiltIns || !isPrecedentTemplateName(name))
        return name;
    for (int counter = 2; counter < 10'000; ++counter) {
        const QString candidate = name + QLatin1Char(' ') + QString::number(counter);
        if (!isPrecedentTemplateName(candidate) &&
            !QFileInfo::exists(kind.parentFolder + QLatin1Char('/') + candidate))
            return candidate;
    }
    return fail(QStringLiteral("no free name for ") + name);
}

// An archive that passed every check, with the folder it is to be unpacked into.
struct CheckedArchive
{
    DecodedArchive decoded;
    QString baseName;
    QString destination;
    quint64 declaredTotal = 0;
};

// Everything that decides whether and where bytes go, settled before the first folder is made,
// so a refused archive leaves nothing behind.
Result<CheckedArchive> checkArchive(const ImportKind &kind, const QString &zipPath,
                                    const std::optional<QString> &intoFolder)
{
    CheckedArchive checked;
    QB_TRY_ASSIGN(checked.decoded, decodeArchive(kind, zipPath));
    std::vector<ArchiveEntry> &entries = checked.decoded.entries;
    std::vector<quint64> declaredSizes;
    QStringList names;
    for (const ArchiveEntry &entry : entries) {
        declaredSizes.push_back(entry.size);
        if (!entry.replica)
            names.append(entry.name);
    }
    if (!validateArchiveSafety(declaredSizes))
        return unsafeLimits();
    checked.declaredTotal = std::accumulate(declaredSizes.begin(), declaredSizes.end(), quint64(0));

    // A folder chosen by the caller is held to the same rule as a resolved one.
    std::optional<QString> baseName;
    if (!intoFolder)
        baseName = resolveImportBaseName(names, zipPath);
    else if (validateFolderName(*intoFolder).ok())
        baseName = intoFolder;
    // The designers' claims folder is never imported into.
    if (!baseName || checked.decoded.nameWithNul || isPictureClaimsFolderName(*baseName))
        return invalidPaths();
    const Result<QString> unprotected = unprotectedName(kind, *baseName);
    if (!unprotected)
        return importFailed(kind, unprotected.error());
    checked.baseName = *unprotected;
    const QString destination =
        QDir::cleanPath(kind.parentFolder + QLatin1Char('/') + checked.baseName);
    checked.destination = destination;
    for (ArchiveEntry &entry : entries) {
        const std::optional<QString> target = safeExtractPath(entry.name, destination);
        if (!target || entry.isLink || !staysInside(destination, *target))
            return invalidPaths();
        entry.target = *target;
    }
    for (const ArchiveEntry &entry : entries) {
        const QFileInfo target(entry.target);
        if (!entry.replica && !isDirectoryEntry(entry) && target.path() == destination &&
            lowerCaseExtension(target.fileName()) == QLatin1String(".json") &&
            entry.size > quint64(maxDefinitionFileBytes))
            return oversizedDefinition(target.fileName());
    }
    return checked;
}

Result<ImportReport> importArchive(const ImportKind &kind, const QString &zipPath,
                                   const ExchangeProgress &progress,
                                   const std::optional<QString> &intoFolder)
{
    CheckedArchive checked;
    QB_TRY_ASSIGN(checked, checkArchive(kind, zipPath, intoFolder));
    std::vector<ArchiveEntry> &entries = checked.decoded.entries;
    const QString &destination = checked.destination;

    if (const Result<void> made = ensureFolder(kind.parentFolder); !made)
        return importFailed(kind, made.error());
    // Unpacked beside the destination first: a failed or interrupted import leaves the
    // destination as it was, and the lists never show half a template.
    Result<ImportStaging> staging = ImportStaging::create(kind.parentFolder);
    if (!staging)
        return importFailed(kind, staging.error());
    const QString staged = staging->unpackedRoot();
    for (ArchiveEntry &entry : entries)
        entry.staged = staged + entry.target.mid(destination.size());
    ByteProgress counter(progress, qint64(checked.declaredTotal));
    std::vector<char> buffer(64 * 1024);
    for (size_t index = 0; index < entries.size(); ++index) {
        const ArchiveEntry &entry = entries[index];
        if (entry.replica)
            continue;
        const Result<void> written = isDirectoryEntry(entry)
                                         ? ensureFolder(entry.staged)
                                         : extractFile(checked.decoded.archive.get(),
                                                       zip_uint64_t(index), entry, buffer, counter);
        if (!written)
            return importFailed(kind, written.error());
    }
    for (const ArchiveEntry &entry : entries) {
        const QFileInfo target(entry.target);
        if (entry.replica || isDirectoryEntry(entry) || target.path() != destination ||
            lowerCaseExtension(target.fileName()) != QLatin1String(".json"))
            continue;
        if (const Result<void> readable = checkDefinitionLimits(entry.staged); !readable)
            return unreadableDefinition(target.fileName(), readable.error());
    }
    giveDefinitionTheFolderName(staged, destination, checked.baseName, entries);
    if (kind.definitionNamesFolder) {
        if (const Result<void> named = giveDefinitionItsName(staged, checked.baseName); !named)
            return importFailed(kind, named.error());
    }
    // Checked again right before the move, in case the destination changed since.
    for (const ArchiveEntry &entry : entries) {
        if (!staysInside(destination, entry.target))
            return invalidPaths();
    }
    if (const Result<void> moved = staging->moveInto(destination); !moved)
        return importFailed(kind, moved.error());
    counter.finish();
    return ImportReport{checked.baseName, destination,
                        kind.successPrefix + checked.baseName + QStringLiteral("\".")};
}

Result<ImportDestination> destinationOf(const ImportKind &kind, const QString &zipPath)
{
    CheckedArchive checked;
    QB_TRY_ASSIGN(checked, checkArchive(kind, zipPath, std::nullopt));
    return ImportDestination{checked.baseName, checked.destination};
}

ImportKind templateKind(const StorageLayout &layout)
{
    return {layout.formTemplatesDir,
            QStringLiteral("ZIP file not found: "),
            QStringLiteral("Imported template into \""),
            QStringLiteral("Error importing template."),
            true,
            true};
}

ImportKind draftKind(const StorageLayout &layout)
{
    return {layout.usedFormsDir, QStringLiteral("ZIP not found: "),
            QStringLiteral("Imported draft docket into \""), QStringLiteral("Import failed."),
            false};
}

} // namespace

Result<ImportDestination> templateImportDestination(const StorageLayout &layout,
                                                    const QString &zipPath)
{
    return destinationOf(templateKind(layout), zipPath);
}

Result<ImportDestination> draftImportDestination(const StorageLayout &layout,
                                                 const QString &zipPath)
{
    return destinationOf(draftKind(layout), zipPath);
}

Result<ImportReport> importTemplateFromZip(const StorageLayout &layout, const QString &zipPath,
                                           const ExchangeProgress &progress,
                                           const std::optional<QString> &intoFolder)
{
    return importArchive(templateKind(layout), zipPath, progress, intoFolder);
}

Result<ImportReport> importDraftDocketFromZip(const StorageLayout &layout, const QString &zipPath,
                                              const ExchangeProgress &progress,
                                              const std::optional<QString> &intoFolder)
{
    return importArchive(draftKind(layout), zipPath, progress, intoFolder);
}

} // namespace quillbox
