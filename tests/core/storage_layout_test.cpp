/*
 * Checks that initAppDirectories builds the app's folder tree under a documents folder and copies
 * every packaged precedent template into it. On a later start it restores missing folders and
 * files but keeps files that already exist, even changed ones. A missing packaged asset or an
 * unusable documents folder comes back as an error. Packaged templates are read through Qt
 * resources keyed by precedentAssetKey and compared byte for byte with what was written. The last
 * tests cover the precedent name check and where a template's asset folder lands.
 */
#include "core/storage/storage_layout.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Opens the resource at ":/" plus the asset key; a resource that cannot be opened gives an empty
// array, which callers treat as a failed lookup rather than an empty template.
QByteArray packagedText(const QString &name)
{
    QFile file(QStringLiteral(":/") + precedentAssetKey(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(StorageLayoutTest, FirstStartCreatesTheTreeAndSeedsEveryTemplate)
{
    TempDir documents;
    const Result<StorageLayout> layout = initAppDirectories(documents.path());
    ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
    // Each folder in the layout is the documents path joined with "/quillbox/" and a fixed folder
    // name.
    EXPECT_EQ(layout->formTemplatesDir, documents.path() + "/quillbox/templates");
    EXPECT_EQ(layout->usedFormsDir, documents.path() + "/quillbox/inuseforms");
    EXPECT_EQ(layout->completeFormsDir, documents.path() + "/quillbox/completeforms");
    for (const char *folder :
         {"quillbox", "quillbox/templates", "quillbox/inuseforms", "quillbox/completeforms",
          "quillbox/completeforms/sent", "quillbox/completeforms/received"})
        EXPECT_TRUE(QFileInfo(documents.filePath(folder)).isDir()) << folder;

    // Exactly five precedents are expected, and each seeded definition must equal its packaged
    // bytes, not just parse.
    ASSERT_EQ(precedentTemplateNames().size(), 5);
    for (const QString &name : precedentTemplateNames()) {
        const QByteArray packaged = packagedText(name);
        ASSERT_FALSE(packaged.isEmpty()) << name.toStdString();
        EXPECT_EQ(documents.read("quillbox/templates/" + name + "/" + name + ".json"), packaged)
            << name.toStdString();
    }
}

TEST(StorageLayoutTest, RestartRestoresMissingPiecesAndKeepsChangedFiles)
{
    TempDir documents;
    ASSERT_TRUE(initAppDirectories(documents.path()).ok());
    // Each piece is damaged in a different way: a deleted definition, an edited one, a removed
    // folder tree, and a template folder emptied of its file.
    QFile::remove(documents.filePath("quillbox/templates/zInvoice/zInvoice.json"));
    documents.write("quillbox/templates/zQuotation/zQuotation.json", "changed by an import");
    QDir(documents.filePath("quillbox/completeforms")).removeRecursively();
    QDir(documents.filePath("quillbox/templates/zOrder")).removeRecursively();
    // zOrder exists again but has no definition, so restoring must check for the file itself and
    // not stop at finding the folder.
    QDir().mkpath(documents.filePath("quillbox/templates/zOrder"));

    ASSERT_TRUE(initAppDirectories(documents.path()).ok());
    EXPECT_EQ(documents.read("quillbox/templates/zInvoice/zInvoice.json"),
              packagedText("zInvoice"));
    // A definition that exists is left as it is, even though it no longer matches the package.
    EXPECT_EQ(documents.read("quillbox/templates/zQuotation/zQuotation.json"),
              "changed by an import");
    EXPECT_EQ(documents.read("quillbox/templates/zOrder/zOrder.json"), packagedText("zOrder"));
    EXPECT_TRUE(documents.exists("quillbox/completeforms/received"));
}

TEST(StorageLayoutTest, MissingAssetNamesItsKey)
{
    TempDir documents;
    // The second argument is the root the packaged files are read from; here it holds only
    // zDelivery Docket, so the other precedents are missing.
    TempDir assets; // holds only some of the built-in templates
    assets.write("lib/precedents/zDelivery Docket.json", "{}");
    const Result<StorageLayout> layout = initAppDirectories(documents.path(), assets.path());
    ASSERT_FALSE(layout.ok());
    // The message starts with the key of a missing asset, here zInvoice, and spans more than one
    // line.
    EXPECT_TRUE(layout.error().startsWith("Missing precedent asset: lib/precedents/zInvoice.json"))
        << layout.error().toStdString();
    EXPECT_TRUE(layout.error().contains('\n'));
}

TEST(StorageLayoutTest, UnwritableDocumentsFolderIsAnError)
{
    TempDir documents;
    // A regular file stands where the quillbox folder should be, so the folder cannot be created.
    documents.write("quillbox", "a file where the folder belongs");
    EXPECT_FALSE(initAppDirectories(documents.path()).ok());
}

TEST(StorageLayoutTest, PackagedTemplatesAreValidTemplates)
{
    for (const QString &name : precedentTemplateNames()) {
        Result<FormModel2> model = FormModel2::fromJsonBytes(packagedText(name));
        ASSERT_TRUE(model.ok()) << name.toStdString() << ": " << model.error().toStdString();
        EXPECT_EQ(model->name, name);
        // Serialising the parsed model must give back the packaged bytes exactly, so every
        // packaged file has to be stored in canonical text form.
        EXPECT_EQ(model->toJsonString().toUtf8(), packagedText(name))
            << name.toStdString() << " is not in the canonical text form";
        for (const FormWidgetModel &widget : model->widgets) {
            EXPECT_NE(widget.type, FormWidgetType::image) << "no images are seeded";
            ASSERT_TRUE(widget.style.has_value());
            // Each widget's box, its centre plus or minus half its size, must lie within 0 and the
            // form's width and height.
            EXPECT_GE(widget.centerX - widget.style->width / 2, 0) << widget.id.toStdString();
            EXPECT_LE(widget.centerX + widget.style->width / 2, model->formWidth);
            EXPECT_GE(widget.centerY - widget.style->height / 2, 0) << widget.id.toStdString();
            EXPECT_LE(widget.centerY + widget.style->height / 2, model->formHeight);
        }
    }
}

TEST(StorageLayoutTest, PrecedentNamesCompareWithoutCase)
{
    // Matching ignores case only; "zInvoice2" shows that a longer name never counts as a
    // precedent.
    EXPECT_TRUE(isPrecedentTemplateName("ZINVOICE"));
    EXPECT_TRUE(isPrecedentTemplateName("zdelivery docket"));
    EXPECT_FALSE(isPrecedentTemplateName("zInvoice2"));
}

TEST(StorageLayoutTest, AssetDirectoryFollowsTheTrimmedName)
{
    FormModel2 model = FormModel2::defaultForm();
    // The default form and a name of only spaces both fall back to the base folder; other names
    // are trimmed before being joined.
    EXPECT_EQ(templateAssetDirectory("/t", model), "/t");
    model.name = "   ";
    EXPECT_EQ(templateAssetDirectory("/t", model), "/t");
    model.name = "  Invoice ";
    EXPECT_EQ(templateAssetDirectory("/t", model), "/t/Invoice");
    // A name from a file that is no single folder name never leads out of the folder.
    for (const char *hostile : {"..", "../x", "/etc", "a/b", "C:x", "x\\..", "NUL"}) {
        model.name = QString::fromUtf8(hostile);
        EXPECT_EQ(templateAssetDirectory("/t", model), "/t") << hostile;
    }
}
