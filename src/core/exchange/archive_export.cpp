#include "archive_export.h"

#include "core/exchange/archive_safety.h"
#include "core/exchange/zip_io.h"
#include "core/format/definition_file.h"
#include "core/model/form_model.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/replica_names.h"
#include "core/storage/write_errors.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

#include <algorithm>
#include <cerrno>

namespace quillbox {
namespace {

// rw-r--r--, as a regular file, in the upper half of the external attributes.
constexpr zip_uint32_t regularFileAttributes = 0100644u << 16;
// zlib's own default: close to the best ratio at a fraction of the time of level 9.
constexpr zip_uint32_t deflateLevel = 6;

Error exportFailed(const QString &reason)
{
    qCDebug(lcExchange) << "export failed:" << reason;
    return fail(QStringLiteral("Export failed."));
}

// The reason is the user's to act on: a limit the archive would break, a full disk.
Error exportRefused(const QString &reason)
{
    return fail(QStringLiteral("Export failed: ") + reason);
}

// An archive that our own import refuses helps no one: its number and sizes of files are held
// to the import's limits before the save dialog opens.
Result<void> checkExportSizes(const ExportPlan &plan, bool measureAgain)
{
    std::vector<ArchiveEntrySize> sizes;
    sizes.reserve(plan.entries.size());
    for (const ExportEntry &entry : plan.entries) {
        const qint64 size =
            measureAgain ? std::max(entry.size, QFileInfo(entry.sourcePath).size()) : entry.size;
        sizes.push_back({entry.name, quint64(std::max<qint64>(size, 0))});
    }
    if (const std::optional<QString> breach = archiveLimitBreach(sizes))
        return exportRefused(*breach);
    return {};
}

// The sizes again (the files may have changed since the plan), and each definition at the root
// read as the import reads it, within the reader's limits.
Result<void> checkExportLimits(const ExportPlan &plan)
{
    QB_TRY(checkExportSizes(plan, true));
    for (const ExportEntry &entry : plan.entries) {
        if (entry.name.contains(QLatin1Char('/')) ||
            !entry.name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            continue;
        if (const Result<void> readable = checkDefinitionLimits(entry.sourcePath); !readable)
            return exportRefused(QStringLiteral("\"%1\": %2").arg(entry.name, readable.error()));
    }
    return {};
}

// The failure of the finished archive's write, told when the user can act on it.
Error archiveWriteFailed(zip_t *archive, const QString &zipPath)
{
    switch (zipSystemError(archive)) {
    case ENOSPC:
        return fail(diskFullMessage(zipPath));
    case EFBIG:
        return exportRefused(
            QStringLiteral("the archive would be larger than %1 MiB; the import takes ZIP files "
                           "of at most %1 MiB.")
                .arg(maxImportFileBytes / (1024 * 1024)));
    default:
        return exportFailed(zipErrorText(archive));
    }
}

bool isLink(const QFileInfo &info)
{
    return info.isSymbolicLink() || info.isJunction();
}

// The last component of an image's assetPath; names written on Windows may use either separator.
QString assetFileName(const QString &assetPath)
{
    const qsizetype slash =
        std::max(assetPath.lastIndexOf(QLatin1Char('/')), assetPath.lastIndexOf(QLatin1Char('\\')));
    return assetPath.mid(slash + 1);
}

void addEntry(ExportPlan &plan, QSet<QString> &names, const QString &name, const QFileInfo &file)
{
    names.insert(name);
    plan.entries.push_back({name, file.filePath(), file.size()});
}

// True when our own import accepts the name as one component of an entry name and it names the
// file it was listed for.
bool importableName(const QFileInfo &child)
{
    return validateFolderName(child.fileName()).ok() &&
           !child.fileName().contains(QChar::ReplacementCharacter) && child.exists();
}

// The names in `folder` whose bytes are not valid UTF-8, shown with replacement characters. Qt's
// listing leaves them out altogether (it cannot name them), so the folder is read raw here.
QStringList undecodableNames(const QString &folder)
{
    QStringList found;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(name);
        if (utf8.hasError())
            found.append(decoded);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
#else
    Q_UNUSED(folder)
#endif
    return found;
}

Result<void> addDirectoryFiles(ExportPlan &plan, QSet<QString> &names, const QString &folder,
                               const QString &prefix)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isReadable())
        return fail(QStringLiteral("cannot list ") + folder);
    const QFileInfoList children = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : undecodableNames(folder))
        plan.leftOut.append(prefix + name);
    for (const QFileInfo &child : children) {
        // A replicating tool's files are no part of the template or draft.
        if (isLink(child) || isReplicaArtifact(child.fileName(),
                                               child.isDir() ? EntryKind::folder : EntryKind::file))
            continue;
        const QString name = prefix + child.fileName();
        if (!importableName(child)) {
            plan.leftOut.append(child.isDir() ? name + QLatin1Char('/') : name);
            continue;
        }
        if (child.isDir())
            QB_TRY(addDirectoryFiles(plan, names, child.filePath(), name + QLatin1Char('/')));
        else if (child.isFile() && !names.contains(name))
            addEntry(plan, names, name, child);
    }
    return {};
}

void addReferencedImages(ExportPlan &plan, QSet<QString> &names, const QStringList &searchFolders,
                         const FormModel2 &model)
{
    for (const FormWidgetModel &widget : model.widgets) {
        if (!widget.image || widget.image->assetPath.isEmpty())
            continue;
        const QString fileName = assetFileName(widget.image->assetPath);
        // The name comes from the definition: ".." would read the folder above.
        if (!validateFolderName(fileName).ok() || names.contains(fileName))
            continue;
        for (const QString &folder : searchFolders) {
            const QFileInfo candidate(QDir(folder).filePath(fileName));
            if (candidate.isFile() && !isLink(candidate)) {
                addEntry(plan, names, fileName, candidate);
                break;
            }
        }
    }
}

std::optional<FormModel2> readFormModel(const QString &path)
{
    Result<FormModel2> model = readFormModelFile(path);
    if (!model)
        return std::nullopt;
    return std::move(model).value();
}

using SearchFolders = QStringList (*)(const StorageLayout &, const QString &folder,
                                      const FormModel2 &);

Result<ExportPlan> planFolderExport(const StorageLayout &layout, const QString &parent,
                                    const QString &name, const QString &notFoundPrefix,
                                    SearchFolders searchFolders)
{
    const QString folder = parent + QLatin1Char('/') + name;
    // A name that is not one folder name cannot be a template or draft of this layout.
    if (!validateFolderName(name).ok() || !QFileInfo(folder).isDir())
        return fail(notFoundPrefix + folder);
    const QString definition = folder + QLatin1Char('/') + name + QStringLiteral(".json");
    if (!QFileInfo(definition).isFile())
        return fail(QStringLiteral("Missing ") + name + QStringLiteral(".json in ") + folder);

    ExportPlan plan;
    QSet<QString> names;
    if (const Result<void> listed = addDirectoryFiles(plan, names, folder, QString()); !listed)
        return exportFailed(listed.error());
    // An unreadable definition still exports, with the folder's files only.
    if (const std::optional<FormModel2> model = readFormModel(definition))
        addReferencedImages(plan, names, searchFolders(layout, folder, *model), *model);
    QB_TRY(checkExportSizes(plan, false));
    return plan;
}

QStringList templateSearchFolders(const StorageLayout &layout, const QString &folder,
                                  const FormModel2 &)
{
    return {folder, layout.formTemplatesDir};
}

QStringList draftSearchFolders(const StorageLayout &layout, const QString &folder,
                               const FormModel2 &model)
{
    return {folder, templateAssetDirectory(layout.formTemplatesDir, model),
            layout.formTemplatesDir};
}

} // namespace

Result<ExportPlan> planTemplateExport(const StorageLayout &layout, const QString &templateName)
{
    return planFolderExport(layout, layout.formTemplatesDir, templateName,
                            QStringLiteral("Template folder not found: "), templateSearchFolders);
}

Result<ExportPlan> planDraftExport(const StorageLayout &layout, const QString &draftName)
{
    return planFolderExport(layout, layout.usedFormsDir, draftName,
                            QStringLiteral("Draft folder not found: "), draftSearchFolders);
}

Result<ExportReport> writeExportArchive(const ExportPlan &plan, const QString &zipPath,
                                        const ExchangeProgress &progress)
{
    QB_TRY(checkExportLimits(plan));
    qint64 total = 0;
    for (const ExportEntry &entry : plan.entries)
        total += entry.size;
    ByteProgress counter(progress, total);

    Result<ZipHandle> created = createArchive(zipPath, maxImportFileBytes);
    if (!created)
        return exportFailed(created.error());
    ZipHandle archive = std::move(created).value();
    const auto moment = time_t(QDateTime::currentSecsSinceEpoch());
    for (const ExportEntry &entry : plan.entries) {
        zip_source_t *source = fileSource(archive.get(), entry.sourcePath, entry.size, &counter);
        if (!source)
            return exportFailed(zipErrorText(archive.get()));
        const zip_int64_t index =
            zip_file_add(archive.get(), entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return exportFailed(zipErrorText(archive.get()));
        }
        const auto at = zip_uint64_t(index);
        if (zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, deflateLevel) < 0 ||
            zip_file_set_external_attributes(archive.get(), at, 0, ZIP_OPSYS_UNIX,
                                             regularFileAttributes) < 0 ||
            zip_file_set_mtime(archive.get(), at, moment, 0) < 0)
            return exportFailed(zipErrorText(archive.get()));
    }
    // zip_close reads, compresses and writes everything, and frees the archive when it succeeds.
    if (zip_close(archive.get()) != 0)
        return archiveWriteFailed(archive.get(), zipPath);
    archive.release();
    counter.finish();
    QString message = QStringLiteral("Exported: ") + zipPath;
    if (!plan.leftOut.isEmpty()) {
        message += QStringLiteral("\nLeft out (names that cannot be imported): ") +
                   plan.leftOut.join(QStringLiteral(", "));
    }
    return ExportReport{zipPath, message, plan.leftOut};
}

Result<ExportReport> exportTemplate(const StorageLayout &layout, const QString &templateName,
                                    const QString &zipPath, const ExchangeProgress &progress)
{
    ExportPlan plan;
    QB_TRY_ASSIGN(plan, planTemplateExport(layout, templateName));
    return writeExportArchive(plan, zipPath, progress);
}

Result<ExportReport> exportDraftDocketSaveAs(const StorageLayout &layout, const QString &draftName,
                                             const QString &zipPath,
                                             const ExchangeProgress &progress)
{
    ExportPlan plan;
    QB_TRY_ASSIGN(plan, planDraftExport(layout, draftName));
    return writeExportArchive(plan, zipPath, progress);
}

std::optional<QString> zipSavePath(const QString &chosenPath)
{
    const QString path = chosenPath.trimmed();
    if (path.isEmpty())
        return std::nullopt;
    if (path.toLower().endsWith(QLatin1String(".zip")))
        return path;
    return path + QStringLiteral(".zip");
}

} // namespace quillbox
