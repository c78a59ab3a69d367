// Names read from files that try to become paths outside the documents folder.

#include "core/docket/docket_model.h"
#include "core/docket/drafts.h"
#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "core/storage/storage_layout.h"
#include "exchange_test_zip.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace quillbox;
using namespace exchange_test;

namespace {

QByteArray draftNamed(const QString &templateName, const QString &assetPath)
{
    const QString json =
        QStringLiteral(R"({"formWidth":100,"formHeight":100,"name":"%1","widgets":[)"
                       R"({"id":"i","type":"image","centerX":1,"centerY":1,)"
                       R"("image":{"assetPath":"%2"}}]})")
            .arg(QString(templateName).replace('\\', "\\\\"), assetPath);
    return json.toUtf8();
}

QStringList entryNames(const QString &zipPath)
{
    QFile file(zipPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList names;
    for (const WrittenEntry &entry : readZip(file.readAll()))
        names.append(QString::fromUtf8(entry.name));
    return names;
}

} // namespace

TEST(HostileNamesTest, ADraftsTemplateNameNeverLeadsOutsideTheDocumentsFolder)
{
    TempDir root;
    // docs/quillbox/templates/../../../outside is root/outside, a folder no draft may touch.
    root.write("outside/logo.png", "secret");
    const auto outsideBefore = snapshot(root.filePath("outside"));
    int run = 0;
    const QStringList hostileNames{"../../../outside", root.filePath("outside"),
                                   "..\\..\\..\\outside", " ../../../outside "};
    for (const QString &hostile : hostileNames) {
        SCOPED_TRACE(hostile.toStdString());
        const QString documents = root.filePath(QStringLiteral("docs%1").arg(++run));
        const StorageLayout layout = StorageLayout::forDocumentsDir(documents);
        ASSERT_EQ(QDir::cleanPath(layout.formTemplatesDir + "/../../../outside"),
                  root.filePath("outside"));

        // Imported as it came, the draft keeps its name member...
        const QString archive =
            root.write("in/D.zip", forgeZip({{"D.json", draftNamed(hostile, "logo.png")}}));
        ASSERT_TRUE(importDraftDocketFromZip(layout, archive).ok());
        FormModel2 draft = readNamedFolderModel(layout.usedFormsDir, "D").value();
        ASSERT_EQ(draft.name, hostile);
        // ...but as a folder it counts as no name: look-ups stay in the templates folder.
        EXPECT_EQ(templateAssetDirectory(layout.formTemplatesDir, draft), layout.formTemplatesDir);
        EXPECT_EQ(resolveDocketImageFile(layout, "logo.png", "D", draft),
                  layout.formTemplatesDir + "/logo.png");

        // Exported again, it packs nothing from outside.
        const QString exported = root.filePath("in/out.zip");
        ASSERT_TRUE(exportDraftDocketSaveAs(layout, "D", exported).ok());
        EXPECT_EQ(entryNames(exported), QStringList{"D.json"});

        // Saved under another name, it copies nothing from outside either.
        ASSERT_TRUE(writeDraft(layout, draft, "D2", QStringLiteral("D")).ok());
        EXPECT_FALSE(QFileInfo::exists(layout.usedFormsDir + "/D2/logo.png"));
        EXPECT_EQ(snapshot(root.filePath("outside")), outsideBefore);
    }
}

TEST(HostileNamesTest, FunctionsThatMakePathsCheckTheirNames)
{
    TempDir documents;
    const StorageLayout layout = initAppDirectories(documents.path()).value();
    documents.write("quillbox/secret.png", "secret");
    const auto before = snapshot(documents.path());
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("zInvoice"));

    for (const QString name : {"..", "../escape", "a/b", "", "CON", "a\u202Eb"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(writeDraft(layout, model, name, std::nullopt).ok());
        EXPECT_EQ(draftFolderPath(layout, name), QString());
        EXPECT_FALSE(readNamedFolderModel(layout.formTemplatesDir, name).ok());
    }
    EXPECT_FALSE(deleteFilesThenFolder(QString()).ok()) << "never the working folder";
    // An image file name of ".." names no file, even beside a draft of that name.
    EXPECT_EQ(resolveDocketImageFile(layout, "..", std::nullopt, model), QString());
    EXPECT_EQ(resolveDocketImageFile(layout, "../secret.png", "..", model),
              layout.formTemplatesDir + "/zInvoice/secret.png");
    EXPECT_EQ(snapshot(documents.path()), before);
}
