/*
 * Tests the scans of the templates folder. cleanupTemplatesOrphans deletes top-level loose
 * pictures only when no definition in any template folder names them and noteStoredPicture
 * recorded this computer storing them. listValidTemplateNames and listNamedFolders list the
 * subfolders that hold a definition, and a size limit keeps oversized definitions out of listing
 * and parsing. Each test builds a tree in a TempDir and checks which files survive or which names
 * come back. Cleanup tests record pictures before sweeping, because an unrecorded file is never
 * removed.
 */
#include "core/docket/docket_model.h"
#include "core/format/definition_file.h"
#include "core/storage/storage_layout.h"
#include "core/storage/stored_pictures.h"
#include "core/storage/template_listing.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Builds a minimal definition with one image widget per path, all with id "i"; paths go in
// unescaped, so they must need no JSON escaping.
QByteArray templateUsing(const QStringList &assetPaths)
{
    QByteArray widgets;
    for (const QString &path : assetPaths) {
        if (!widgets.isEmpty())
            widgets += ',';
        widgets += R"({"id":"i","type":"image","centerX":1,"centerY":1,"image":{"assetPath":")" +
                   path.toUtf8() + R"("}})";
    }
    return R"({"formWidth":100,"formHeight":100,"widgets":[)" + widgets + "]}";
}

} // namespace

TEST(TemplateListingTest, CleanupDeletesOnlyUnreferencedTopLevelImages)
{
    TempDir templates;
    templates.write("A/A.json", templateUsing({"sub/kept.png", "img_1.JPG"}));
    // A file inside a template folder is never swept, even though no definition references it.
    templates.write("A/inside.png", "own image, never swept");
    // A definition that fails as a model (formWidth is a string) still protects its images.
    templates.write("B/B.json",
                    R"({"formWidth":"x","widgets":[{"image":{"assetPath":" raw.gif "}},)"
                    R"(3,{"image":"no"}]})");
    // A folder whose definition is not named after it still counts.
    templates.write("C/Other.json", templateUsing({"other.webp"}));
    // D's definition cannot be parsed at all, so it protects nothing.
    templates.write("D/D.json", "not json at all");
    // notes.txt is no picture, and ".png" has no extension (see lowerCaseExtension below), so both
    // stay even though they are recorded.
    QStringList loose{"kept.png", "img_1.JPG",  "raw.gif",   "other.webp",
                      "logo.PNG", "photo.jpeg", "notes.txt", ".png"};
    QStringList deleted{"logo.PNG", "photo.jpeg"};
    // On a file system that ignores case, img_1.jpg would be the same file as img_1.JPG, so it is
    // added only where names are case-sensitive.
    if (!namesIgnoreCase) {
        // Another picture than img_1.JPG only where names are case-sensitive.
        loose.append("img_1.jpg");
        deleted.append("img_1.jpg");
    }
    for (const QString &name : loose) {
        templates.write(name, "x");
        ASSERT_TRUE(noteStoredPicture(templates.path(), name).ok());
    }

    cleanupTemplatesOrphans(templates.path());

    for (const char *kept :
         {"kept.png", "img_1.JPG", "raw.gif", "other.webp", "notes.txt", "A/inside.png", ".png"})
        EXPECT_TRUE(templates.exists(kept)) << kept;
    for (const QString &name : deleted)
        EXPECT_FALSE(templates.exists(name)) << name.toStdString();
}

TEST(TemplateListingTest, AReferenceMatchesPicturesAsTheFileSystemMatchesNames)
{
    TempDir templates;
    templates.write("A/A.json", templateUsing({"LOGO.PNG"}));
    // The reference is in upper case and the file in lower case, so whether the reference protects
    // the file depends on how this file system compares names.
    templates.write("logo.png", "x");
    ASSERT_TRUE(noteStoredPicture(templates.path(), "logo.png").ok());

    cleanupTemplatesOrphans(templates.path());

    // Windows shows logo.png for the reference; elsewhere it names another file.
    EXPECT_EQ(templates.exists("logo.png"), namesIgnoreCase);
}

TEST(TemplateListingTest, OwnDefinitionIsPreferredOverOtherJsonFiles)
{
    TempDir templates;
    templates.write("A/A.json", templateUsing({"own.png"}));
    // "0-first.json" sorts ahead of "A.json", but the definition named after its folder is the one
    // read, so other.png goes unreferenced.
    templates.write("A/0-first.json", templateUsing({"other.png"}));
    for (const char *loose : {"own.png", "other.png"}) {
        templates.write(loose, "x");
        ASSERT_TRUE(noteStoredPicture(templates.path(), loose).ok());
    }
    cleanupTemplatesOrphans(templates.path());
    EXPECT_TRUE(templates.exists("own.png"));
    EXPECT_FALSE(templates.exists("other.png"));
}

// In a folder replicated between computers a picture can arrive before the definition that
// uses it: only what this computer stored itself may go.
TEST(TemplateListingTest, CleanupRemovesOnlyPicturesThisComputerStored)
{
    TempDir templates;
    // Stored-picture records go to a separate folder passed to both noteStoredPicture and cleanup.
    TempDir records;
    templates.write("T/T.json", templateUsing({"used.png"}));
    // The conflict copy is recorded and referenced by nothing, yet it survives the sweep and stays
    // in the list.
    for (const char *stored :
         {"mine.png", "used.png", "logo.sync-conflict-20240101-120000-ABCDEF7.png"}) {
        templates.write(stored, "x");
        ASSERT_TRUE(noteStoredPicture(templates.path(), stored, records.path()).ok());
    }
    // gone-by-hand.png is recorded, but no file of that name is written.
    ASSERT_TRUE(noteStoredPicture(templates.path(), "gone-by-hand.png", records.path()).ok());
    // arrived.png was never recorded, so cleanup leaves it alone although nothing references it.
    templates.write("arrived.png", "from the other computer, its template still on the way");

    cleanupTemplatesOrphans(templates.path(), records.path());

    EXPECT_FALSE(templates.exists("mine.png"));
    for (const char *kept :
         {"used.png", "arrived.png", "logo.sync-conflict-20240101-120000-ABCDEF7.png"})
        EXPECT_TRUE(templates.exists(kept)) << kept;
    // mine.png was deleted and gone-by-hand.png was missing, so both names are dropped from the
    // record.
    EXPECT_EQ(storedPictures(templates.path(), records.path()),
              (QSet<QString>{"used.png", "logo.sync-conflict-20240101-120000-ABCDEF7.png"}))
        << "removed names leave the list, so a later file of that name is not taken for ours";

    // A file of a forgotten name that turns up later is not this computer's.
    templates.write("mine.png", "arrived later");
    templates.write("gone-by-hand.png", "arrived later");
    // With their names forgotten, the later files count as someone else's and are kept.
    cleanupTemplatesOrphans(templates.path(), records.path());
    EXPECT_TRUE(templates.exists("mine.png"));
    EXPECT_TRUE(templates.exists("gone-by-hand.png"));

    // Another computer's list (another record folder) gives this one nothing to remove.
    TempDir otherComputer;
    // A records folder with no list names nothing as this computer's.
    cleanupTemplatesOrphans(templates.path(), otherComputer.path());
    EXPECT_TRUE(templates.exists("mine.png"));
}

TEST(TemplateListingTest, ReplicatingToolsFilesAreNoTemplates)
{
    // Version stores, marker folders, conflict copies and in-flight temporary files from a
    // replicating tool lie under the folder, but none of them makes a template.
    TempDir templates;
    templates.write("A/A.json", "{}");
    templates.write(".stversions/A/A.json", "{}");
    templates.write(".stfolder/x.json", "{}");
    templates.write("B/B.sync-conflict-20240101-120000-ABCDEF7.json", "{}");
    templates.write("C/.syncthing.C.json.tmp", "{}");
    const Result<QStringList> names = listValidTemplateNames(templates.path());
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, (QStringList{"A"}));
}

TEST(TemplateListingTest, ListsFoldersWithAJsonFileSortedByCodeUnits)
{
    TempDir templates;
    templates.write("alpha/alpha.json", "{}");
    // The .json extension matches in any case, and the content is not parsed for listing, so a
    // broken file still lists Zeta.
    templates.write("Zeta/whatever.JSON", "broken, still listed");
    templates.write("Émile/Émile.json", "{}");
    templates.write("empty/readme.txt", "no definition");
    // nested's definition is one level too deep, and loose.json is a file, not a folder, so
    // neither gives a name.
    templates.write("nested/deeper/nested.json", "{}");
    templates.write("loose.json", "{}");
    const Result<QStringList> names = listValidTemplateNames(templates.path());
    ASSERT_TRUE(names.ok());
    // Names are compared by UTF-16 code units: 'Z' (0x5A) comes before 'a' (0x61), and 'É' (0xC9)
    // comes after both.
    EXPECT_EQ(*names, (QStringList{"Zeta", "alpha", "Émile"}));
}

TEST(TemplateListingTest, MissingTemplatesFolderGivesAnEmptyList)
{
    TempDir documents;
    // An absent templates folder is an empty list, not an error.
    const Result<QStringList> names = listValidTemplateNames(documents.filePath("absent"));
    ASSERT_TRUE(names.ok());
    EXPECT_TRUE(names->isEmpty());
}

TEST(TemplateListingTest, ExtensionsFollowTheLastDot)
{
    // Only the text after the last dot counts, lower-cased; a name whose only dot is its first
    // character has no extension.
    EXPECT_EQ(lowerCaseExtension("Logo.PNG"), ".png");
    EXPECT_EQ(lowerCaseExtension("archive.tar.gz"), ".gz");
    EXPECT_EQ(lowerCaseExtension(".png"), "");
    EXPECT_EQ(lowerCaseExtension("noext"), "");
}

TEST(TemplateListingTest, AnOversizedDefinitionIsNeitherListedNorParsed)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    // Millions of empty objects after a valid start: parsing would take hundreds of megabytes.
    const auto padded = [](qsizetype size) {
        QByteArray text = R"({"formWidth":10,"formHeight":10,"junk":[{})";
        while (text.size() + 3 <= size - 2)
            text += ",{}";
        return text.leftJustified(size - 2, ' ') + "]}";
    };
    // Fits is exactly at the limit and Huge one byte over, in both the templates and the in-use
    // folders.
    documents.write("quillbox/templates/Fits/Fits.json", padded(maxDefinitionFileBytes));
    documents.write("quillbox/templates/Huge/Huge.json", padded(maxDefinitionFileBytes + 1));
    documents.write("quillbox/inuseforms/Huge/Huge.json", padded(maxDefinitionFileBytes + 1));
    documents.write("quillbox/inuseforms/Fits/Fits.json", padded(maxDefinitionFileBytes));

    EXPECT_EQ(listValidTemplateNames(layout.formTemplatesDir).value(), QStringList{"Fits"});
    EXPECT_EQ(listNamedFolders(layout.usedFormsDir).value(), QStringList{"Fits"});
    EXPECT_TRUE(readNamedFolderModel(layout.formTemplatesDir, "Fits").ok());
    const Result<FormModel2> huge = readNamedFolderModel(layout.formTemplatesDir, "Huge");
    ASSERT_FALSE(huge.ok());
    // The refusal names the file's full path along with the limit.
    EXPECT_EQ(huge.error(), layout.formTemplatesDir +
                                "/Huge/Huge.json is larger than 4 MiB, the limit for a template "
                                "or draft file.");
}
