// Links and files that are not regular files, where templates, drafts and pictures are kept:
// nothing is emptied or copied through a link, and nothing waits on a FIFO.

#include "core/docket/docket_model.h"
#include "core/docket/drafts.h"
#include "core/exchange/archive_import.h"
#include "core/format/definition_file.h"
#include "core/storage/atomic_file.h"
#include "core/storage/picked_image.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_images.h"
#include "core/storage/template_listing.h"
#include "core/storage/template_removal.h"
#include "core/storage/template_save.h"
#ifdef Q_OS_UNIX
#include "support/fifo_guard.h"
#endif
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

QByteArray definitionUsing(const QString &picture)
{
    return R"({"formWidth":100,"formHeight":100,"widgets":[{"id":"i","type":"image",)"
           R"("centerX":1,"centerY":1,"image":{"assetPath":")" +
           picture.toUtf8() + R"("}}]})";
}

// A folder elsewhere holding the user's own files, that a link in our tree points to.
struct Elsewhere
{
    TempDir dir;
    Elsewhere()
    {
        dir.write("precious.txt", "keep me");
        dir.write("Y.json", definitionUsing("photo.png"));
        dir.write("photo.png", "the user's photo");
    }
    bool intact() const
    {
        return dir.read("precious.txt") == "keep me" && dir.exists("Y.json") &&
               dir.read("photo.png") == "the user's photo";
    }
};

} // namespace

// Each case links folder Y to a folder outside the tree and then removes it. The template case
// deletes by name and ignores the link path. The draft case passes the link path straight to
// deleteFilesThenFolder.
TEST(LinkedFoldersTest, DeletingALinkedTemplateOrDraftRemovesTheLinkOnly)
{
    struct Case
    {
        const char *label;
        Result<void> (*remove)(const StorageLayout &, const QString &link);
        QString StorageLayout::*parent;
    };
    const Case cases[] = {
        {"template", [](const StorageLayout &l, const QString &) { return deleteTemplate(l, "Y"); },
         &StorageLayout::formTemplatesDir},
        {"draft",
         [](const StorageLayout &, const QString &link) { return deleteFilesThenFolder(link); },
         &StorageLayout::usedFormsDir},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempDir documents;
        Elsewhere target;
        const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
        QDir().mkpath(layout.*c.parent);
        const QString link = layout.*c.parent + "/Y";
        ASSERT_TRUE(QFile::link(target.dir.path(), link));
        // The removal must succeed and not refuse. Only the link may go; Elsewhere::intact shows
        // the target's three files were neither emptied nor deleted.
        ASSERT_TRUE(c.remove(layout, link).ok());
        // isSymLink is false for a path that no longer exists, so this passes once the link itself
        // is gone.
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(target.intact());
    }
}

// Only photo.png inside a real template folder is a link here. Deleting T must remove the whole
// folder, unlinking that file rather than emptying the photo it points to.
TEST(LinkedFoldersTest, AFileThatIsALinkIsRemovedAsALink)
{
    TempDir documents;
    Elsewhere target;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    documents.write("quillbox/templates/T/T.json", definitionUsing("photo.png"));
    ASSERT_TRUE(
        QFile::link(target.dir.filePath("photo.png"), layout.formTemplatesDir + "/T/photo.png"));
    ASSERT_TRUE(deleteTemplate(layout, "T").ok());
    EXPECT_FALSE(documents.exists("quillbox/templates/T"));
    EXPECT_TRUE(target.intact());
    // deleteTemplate refuses this name and reports an error; the message names it as built-in.
    EXPECT_FALSE(deleteTemplate(layout, "zInvoice").ok()) << "built-in templates stay";
    // A name that resolves to the templates folder's parent is refused instead of deleted.
    EXPECT_FALSE(deleteTemplate(layout, "..").ok());
}

TEST(LinkedFoldersTest, ADraftIsNeverSavedThroughALink)
{
    SKIP_WITHOUT_FILE_LINKS();
    TempDir documents;
    Elsewhere target;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    QDir().mkpath(layout.usedFormsDir);
    // The folder itself a link, or the definition inside a real folder.
    ASSERT_TRUE(QFile::link(target.dir.path(), layout.usedFormsDir + "/Y"));
    documents.write("quillbox/inuseforms/Z/other.txt", "x");
    ASSERT_TRUE(QFile::link(target.dir.filePath("Y.json"), layout.usedFormsDir + "/Z/Z.json"));
    for (const char *name : {"Y", "Z"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(draftPathHasLink(layout, name));
        FormModel2 model = FormModel2::defaultForm();
        // writeDraft refuses both shapes with an error, which is why the target's Y.json and photo
        // stay as they were.
        EXPECT_FALSE(writeDraft(layout, model, name, std::nullopt).ok());
        EXPECT_TRUE(target.intact());
    }
    EXPECT_TRUE(documents.exists("quillbox/inuseforms/Z/other.txt"));
    // A draft with no folder yet has no link on its path.
    EXPECT_FALSE(draftPathHasLink(layout, "New"));
}

TEST(LinkedFoldersTest, PicturesThatAreLinksAreNotCopiedIntoDraftsOrSavedCopies)
{
    SKIP_WITHOUT_FILE_LINKS();
    TempDir documents;
    Elsewhere target;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    documents.write("quillbox/templates/T/T.json", definitionUsing("photo.png"));
    documents.write("quillbox/templates/T/real.png", "ours");
    ASSERT_TRUE(
        QFile::link(target.dir.filePath("photo.png"), layout.formTemplatesDir + "/T/photo.png"));

    // Template T's one picture, photo.png, is a link. real.png beside it is a plain file that only
    // the "save as" copy below refers to.
    Result<FormModel2> model = readFormModelFile(layout.formTemplatesDir + "/T/T.json");
    ASSERT_TRUE(model.ok());
    model->name = "T";
    FormModel2 draft = *model;
    ASSERT_TRUE(writeDraft(layout, draft, "D", std::nullopt).ok());
    // The draft's only picture is the linked one, so no photo.png under D shows that the link's
    // target was not copied in.
    EXPECT_FALSE(documents.exists("quillbox/inuseforms/D/photo.png"));

    // "Save as" another name copies the template's pictures, but not a link's target.
    FormModel2 copy = *model;
    // The copy gets a second image widget with its own id j that points at the plain real.png, so
    // U refers to one plain picture and one linked one.
    copy.widgets.push_back(copy.widgets.front());
    copy.widgets.back().id = "j";
    copy.widgets.back().image->assetPath = "real.png";
    ASSERT_TRUE(saveTemplate(layout, copy, "U", false).ok());
    EXPECT_TRUE(documents.exists("quillbox/templates/U/real.png"));
    EXPECT_FALSE(documents.exists("quillbox/templates/U/photo.png"));
    // A duplicated picture widget shares a linked file rather than copying its target in.
    EXPECT_EQ(copyImageForDuplicate(layout.formTemplatesDir + "/T", "photo.png", 7), std::nullopt);
    // The plain file is copied under a new name made from its stem, "_copy_" and the number passed
    // in: real.png with 7 gives real_copy_7.png.
    EXPECT_EQ(copyImageForDuplicate(layout.formTemplatesDir + "/T", "real.png", 7),
              "real_copy_7.png");
    EXPECT_TRUE(target.intact());
}

// Each reader below is handed a named pipe. A reader that opened it and waited for a writer would
// block, and the guard's rescued() is read as that sign.
TEST(SpecialFilesTest, AFifoIsNeverWaitedOn)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "Windows has no FIFOs";
#else
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    documents.write("quillbox/templates/Good/Good.json", definitionUsing("x.png"));
    QDir().mkpath(layout.formTemplatesDir + "/Pipe");
    // Pipes stand where a template definition, a picked picture and an imported archive would be.
    FifoGuard definition(layout.formTemplatesDir + "/Pipe/Pipe.json");
    FifoGuard picture(documents.filePath("picture.png"));
    FifoGuard archive(documents.filePath("archive.zip"));
    ASSERT_TRUE(definition.made() && picture.made() && archive.made());

    // The Pipe folder's definition is a FIFO, so listing skips it and only Good is named.
    const Result<QStringList> listed = listValidTemplateNames(layout.formTemplatesDir);
    ASSERT_TRUE(listed.ok());
    EXPECT_EQ(*listed, QStringList{"Good"});
    EXPECT_FALSE(readFormModelFile(layout.formTemplatesDir + "/Pipe/Pipe.json").ok());
    EXPECT_FALSE(readWholeFile(documents.filePath("picture.png")).ok());
    EXPECT_FALSE(
        copyPickedImage(layout.formTemplatesDir, documents.filePath("picture.png"), 1).ok());
    EXPECT_FALSE(importTemplateFromZip(layout, documents.filePath("archive.zip")).ok());

    EXPECT_FALSE(definition.rescued()) << "waited on a FIFO definition";
    EXPECT_FALSE(picture.rescued()) << "waited on a FIFO picture";
    EXPECT_FALSE(archive.rescued()) << "waited on a FIFO archive";
#endif
}
