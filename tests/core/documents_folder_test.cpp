/*
 * Tests that moving or copying the documents tree to another folder carries the forms, templates,
 * drafts and numbers file, but not the lock file or the claims folder. They also check that the
 * record of pictures stored by this computer travels with the tree, that a transfer never mixes
 * with a tree already at the target, and that linked folders are left alone. The fixture builds an
 * initialised tree under root/old before each test, with one file of each kind. root/new starts
 * empty.
 */
#include "core/storage/documents_folder.h"
#include "core/storage/stored_pictures.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

class DocumentsFolderTest : public ::testing::Test
{
protected:
    // Runs before each test, so every test starts from its own old tree and an empty new folder.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(root.filePath("old")) && QDir().mkpath(root.filePath("new")));
        const Result<StorageLayout> layout = initAppDirectories(root.filePath("old"));
        ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
        old = *layout;
        root.write(old.completeFormsDir + "/Job 1.png", "png");
        root.write(old.usedFormsDir + "/Draft/Draft.json", "{}");
        root.write(old.quillboxDir + "/numbers.json", "{}");
        // The lock and the claim below stand for a running program's state; the tests check that
        // neither reaches the target.
        root.write(old.quillboxDir + "/numbers.json.lock", "123");
        root.write(old.formTemplatesDir + "/.quillbox-claims/claim", "x");
        // A loose picture this computer stored, and one that arrived from elsewhere.
        root.write(old.formTemplatesDir + "/img_ours.png", "png");
        // Only img_ours is noted as stored by this computer; img_theirs sits beside it unnoted, so
        // the tests can tell the two apart.
        ASSERT_TRUE(noteStoredPicture(old.formTemplatesDir, "img_ours.png").ok());
        root.write(old.formTemplatesDir + "/img_theirs.png", "png");
    }

    TempDir root;
    StorageLayout old;
};

TEST_F(DocumentsFolderTest, MoveAndCopyTakeTheDocumentsButNoLocks)
{
    // Copy runs first and leaves the old tree whole, so the move that follows starts from the same
    // files.
    for (const DocumentsTransfer how : {DocumentsTransfer::copy, DocumentsTransfer::move}) {
        const QString target = root.filePath(how == DocumentsTransfer::copy ? "copy" : "move");
        ASSERT_TRUE(QDir().mkpath(target));
        const Result<TransferredDocuments> moved = transferDocuments(old, target, how);
        ASSERT_TRUE(moved.ok()) << moved.error().toStdString();
        EXPECT_EQ(moved->layout, StorageLayout::forDocumentsDir(target));
        // False for a copy as well, although a copy keeps the old tree, as checked further down.
        EXPECT_FALSE(moved->oldTreeLeft);
        EXPECT_TRUE(QFile::exists(moved->layout.completeFormsDir + "/Job 1.png"));
        EXPECT_TRUE(QFile::exists(moved->layout.usedFormsDir + "/Draft/Draft.json"));
        EXPECT_TRUE(QFile::exists(moved->layout.formTemplatesDir + "/zInvoice/zInvoice.json"));
        EXPECT_TRUE(QFile::exists(moved->layout.quillboxDir + "/numbers.json"));
        // A running program's lock and claims mean nothing in another place.
        EXPECT_FALSE(QFile::exists(moved->layout.quillboxDir + "/numbers.json.lock"));
        EXPECT_FALSE(QFile::exists(moved->layout.formTemplatesDir + "/.quillbox-claims"));
        // Hidden entries are listed too, so a staging folder with a dot name would also show up
        // here.
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"quillbox"})
            << "no staging folder is left";
        EXPECT_EQ(QFile::exists(old.completeFormsDir + "/Job 1.png"),
                  how == DocumentsTransfer::copy);
        // Ours stay ours where they went; the list of a tree that moved away goes with it.
        EXPECT_EQ(storedPictures(moved->layout.formTemplatesDir), QSet<QString>{"img_ours.png"});
        // After a copy the old tree keeps its own list with img_ours; after a move that list is
        // empty.
        EXPECT_EQ(storedPictures(old.formTemplatesDir).isEmpty(), how == DocumentsTransfer::move);
    }
}

TEST_F(DocumentsFolderTest, TreesAreNeverMixedAndAnExistingOneIsUsedAsItIs)
{
    // Another computer's tree, already there.
    const Result<StorageLayout> theirs = initAppDirectories(root.filePath("new"));
    ASSERT_TRUE(theirs.ok());
    root.write(theirs->completeFormsDir + "/Theirs.png", "png");
    // Both refusals must leave their tree untouched, which the check below confirms for Job 1.png.
    for (const DocumentsTransfer how : {DocumentsTransfer::copy, DocumentsTransfer::move})
        EXPECT_FALSE(transferDocuments(old, root.filePath("new"), how).ok());
    EXPECT_FALSE(QFile::exists(theirs->completeFormsDir + "/Job 1.png"));

    // useExisting takes the target's tree as found; it neither copies into it nor removes the old
    // one.
    const Result<TransferredDocuments> used =
        transferDocuments(old, root.filePath("new"), DocumentsTransfer::useExisting);
    ASSERT_TRUE(used.ok());
    EXPECT_EQ(used->layout, *theirs);
    EXPECT_TRUE(QFile::exists(theirs->completeFormsDir + "/Theirs.png"));
    EXPECT_TRUE(QFile::exists(old.completeFormsDir + "/Job 1.png")) << "ours stay";

    // Into itself, or into a folder that does not exist: refused, nothing touched.
    EXPECT_FALSE(transferDocuments(old, old.completeFormsDir, DocumentsTransfer::move).ok());
    EXPECT_FALSE(transferDocuments(old, root.filePath("none"), DocumentsTransfer::copy).ok());
    EXPECT_FALSE(QFile::exists(root.filePath("none")));
    EXPECT_TRUE(QFile::exists(old.completeFormsDir + "/Job 1.png"));
}

TEST_F(DocumentsFolderTest, LinksInTheTreeAreNotFollowed)
{
    SKIP_WITHOUT_FILE_LINKS();
    QTemporaryDir outside;
    root.write(outside.filePath("secret.txt"), "secret");
    // The link points at a folder outside every tree, holding a file that must survive the move.
    ASSERT_TRUE(QFile::link(outside.path(), old.usedFormsDir + "/linked"));
    const Result<TransferredDocuments> moved =
        transferDocuments(old, root.filePath("new"), DocumentsTransfer::move);
    ASSERT_TRUE(moved.ok());
    // The link is not recreated in the new tree.
    EXPECT_FALSE(QFileInfo::exists(moved->layout.usedFormsDir + "/linked"));
    EXPECT_TRUE(QFile::exists(outside.filePath("secret.txt"))) << "the move removes no target";
}

} // namespace
