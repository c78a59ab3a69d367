/*
 * Works out the application's folder tree under the documents folder, creates what is missing of
 * it and seeds the built-in templates from the resource tree. initAppDirectories first derives
 * every path through StorageLayout::forDocumentsDir, then makes each folder in turn, then copies
 * each missing built-in template into its own folder. templateAssetDirectory only computes a path
 * and creates nothing.
 */
#include "storage_layout.h"

#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillbox {
namespace {

// An existing directory is accepted without calling mkpath, and mkpath also makes any missing
// parents; a plain file sitting at `path` is not a directory and cannot be replaced by one, so it
// gives the error.
Result<void> ensureFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return {};
    if (!QDir().mkpath(path))
        return fail(QStringLiteral("Cannot create folder %1").arg(path));
    return {};
}

Result<void> ensurePrecedentTemplates(const QString &templatesFolder, const QString &assetRoot)
{
    // Each built-in template lives as NAME/NAME.json, e.g. "zInvoice/zInvoice.json"; its folder is
    // ensured even when that file is already there.
    for (const QString &name : precedentTemplateNames()) {
        const QString folder = templatesFolder + QLatin1Char('/') + name;
        QB_TRY(ensureFolder(folder));
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".json");
        // A file already present is kept as it is, so user edits to a built-in template survive
        // every start.
        if (QFileInfo::exists(file))
            continue;
        const QString key = precedentAssetKey(name);
        // With the default root ":/" the key "lib/precedents/zInvoice.json" resolves to
        // ":/lib/precedents/zInvoice.json".
        QFile asset(QDir(assetRoot).filePath(key));
        if (!asset.open(QIODevice::ReadOnly)) {
            return fail(QStringLiteral("Missing precedent asset: ") + key +
                        QStringLiteral(". The asset must exist and be listed among the packaged "
                                       "assets of the application.\n") +
                        asset.errorString());
        }
        // A half-written file would pass the exists check on the next start and never be seeded
        // again.
        QB_TRY(writeFileAtomically(file, asset.readAll()));
    }
    return {};
}

} // namespace

StorageLayout StorageLayout::forDocumentsDir(const QString &documentsDir)
{
    // E.g. "/docs" gives "/docs/quillbox", "/docs/quillbox/templates", "/docs/quillbox/inuseforms"
    // and "/docs/quillbox/completeforms".
    const QString root = documentsDir + QStringLiteral("/quillbox");
    return {root, root + QStringLiteral("/templates"), root + QStringLiteral("/inuseforms"),
            root + QStringLiteral("/completeforms")};
}

const QStringList &precedentTemplateNames()
{
    static const QStringList names{QStringLiteral("zDelivery Docket"), QStringLiteral("zInvoice"),
                                   QStringLiteral("zQuotation"), QStringLiteral("zReceipt"),
                                   QStringLiteral("zOrder")};
    return names;
}

bool isPrecedentTemplateName(const QString &name)
{
    return precedentTemplateNames().contains(name, Qt::CaseInsensitive);
}

QString precedentAssetKey(const QString &name)
{
    return QStringLiteral("lib/precedents/") + name + QStringLiteral(".json");
}

Result<StorageLayout> initAppDirectories(const QString &documentsDir, const QString &assetRoot)
{
    const StorageLayout layout = StorageLayout::forDocumentsDir(documentsDir);
    // Parents come before their children, and "sent" and "received" sit under the completed-forms
    // folder.
    const QString folders[] = {layout.quillboxDir,
                               layout.formTemplatesDir,
                               layout.usedFormsDir,
                               layout.completeFormsDir,
                               layout.completeFormsDir + QStringLiteral("/sent"),
                               layout.completeFormsDir + QStringLiteral("/received")};
    for (const QString &folder : folders)
        QB_TRY(ensureFolder(folder));
    QB_TRY(ensurePrecedentTemplates(layout.formTemplatesDir, assetRoot));
    return layout;
}

QString templateAssetDirectory(const QString &formTemplatesDir, const FormModel2 &model)
{
    // A template without a name is treated like an empty one.
    const QString name = model.name.value_or(QString()).trimmed();
    // The name comes from a file: one that is not a single folder name ("../x", "/x", "C:x")
    // counts as no name, so image look-ups never leave the templates folder.
    if (name.isEmpty() || !validateFolderName(name).ok())
        return formTemplatesDir;
    // E.g. " zInvoice " is trimmed to give the templates folder + "/zInvoice".
    return QDir(formTemplatesDir).filePath(name);
}

} // namespace quillbox
