#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QString>
#include <QStringList>

namespace quillbox {

// The application's folder tree under the user's documents folder. Filled once at start-up
// and passed to whatever reads or writes templates, drafts or completed dockets.
struct StorageLayout
{
    QString quillboxDir;      // documents + "/quillbox"
    QString formTemplatesDir; // one folder per template, plus loose images of unnamed ones
    QString usedFormsDir;     // one folder per draft docket
    QString completeFormsDir; // the completed dockets, one PNG each

    // Paths are plain concatenations with forward slashes, as the rest of the program joins them.
    static StorageLayout forDocumentsDir(const QString &documentsDir);
    bool operator==(const StorageLayout &) const = default;
};

// The built-in templates in seeding order: "zDelivery Docket", "zInvoice", "zQuotation",
// "zReceipt", "zOrder". They are protected from overwriting and deletion.
const QStringList &precedentTemplateNames();
// Compared without regard to letter case.
bool isPrecedentTemplateName(const QString &name);
// The resource key of a built-in template's text: "lib/precedents/" + name + ".json".
QString precedentAssetKey(const QString &name);

// Creates the folder tree (only what is missing) and seeds the built-in templates that are
// missing, reading them from the resource tree at `assetRoot`. An existing file is never
// overwritten.
Result<StorageLayout> initAppDirectories(const QString &documentsDir,
                                         const QString &assetRoot = QStringLiteral(":/"));

// The folder that holds a template's images: the templates folder joined with the trimmed
// name, or the templates folder itself while the template has no name or its name is not a
// valid folder name (a file may say "../x"). Creates nothing.
QString templateAssetDirectory(const QString &formTemplatesDir, const FormModel2 &model);

} // namespace quillbox
