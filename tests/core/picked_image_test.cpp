/*
 * Tests the copying of a picture the user picked into a template's asset folder. The new name is a
 * fixed prefix, a number and the chosen file's own extension. The copy creates the folder if
 * needed, never replaces an existing file and moves on to the next number instead. It leaves
 * nothing behind on failure. Pictures over the size limit that archive import uses are refused by
 * the picked, pasted-file and pasted-bytes paths with the same message, naming the file and the
 * limit.
 */
#include "core/exchange/archive_safety.h"
#include "core/storage/pasted_images.h"
#include "core/storage/picked_image.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace quillbox;

// Only the text after the last dot is kept, with its case. A name with no dot, or with only a
// leading dot, gets no extension. Trailing dots and spaces are trimmed first, so "odd.png. " gives
// img_42.png.
TEST(PickedImageTest, NameKeepsTheExtensionAsWritten)
{
    const struct
    {
        const char *chosen;
        const char *expected;
    } cases[] = {
        {"C:\\pictures\\Logo.PNG", "img_42.PNG"}, {"/home/a/photo.final.jpeg", "img_42.jpeg"},
        {"/home/a/noextension", "img_42"},        {"/home/a/.hidden", "img_42"},
        {"/home/a/odd.png. ", "img_42.png"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pickedImageFileName(QString::fromUtf8(c.chosen), 42), c.expected) << c.chosen;
}

TEST(PickedImageTest, CopiesIntoTheAssetFolderWithoutReplacingAFile)
{
    TempDir dir;
    const QString chosen = dir.write("pictures/Logo.PNG", "picture bytes");
    const QString assets = dir.filePath("quillbox/templates/Invoice A");

    // Only pictures/ exists so far; the copy must create the "Invoice A" folder itself before
    // writing into it.
    const Result<QString> first = copyPickedImage(assets, chosen, 1700000000000000);
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(*first, "img_1700000000000000.PNG");
    EXPECT_EQ(dir.read("quillbox/templates/Invoice A/img_1700000000000000.PNG"), "picture bytes");

    // The same microsecond again: the earlier copy stays, the new one takes the next number.
    dir.write("pictures/Logo.PNG", "other bytes");
    const Result<QString> second = copyPickedImage(assets, chosen, 1700000000000000);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(*second, "img_1700000000000001.PNG");
    EXPECT_EQ(dir.read("quillbox/templates/Invoice A/img_1700000000000000.PNG"), "picture bytes");
    // Exactly two files show that the second copy neither overwrote the first nor left a partial
    // file.
    EXPECT_EQ(QDir(assets).entryList(QDir::Files).size(), 2);
}

TEST(PickedImageTest, FailuresLeaveNothingBehind)
{
    TempDir dir;
    const QString assets = dir.filePath("templates");
    // A chosen file that does not exist fails without creating anything.
    EXPECT_FALSE(copyPickedImage(assets, dir.filePath("missing.png"), 1).ok());

    // A file cannot stand where the asset folder should be.
    const QString blocked = dir.write("blocked", "not a folder");
    const QString chosen = dir.write("a.png", "bytes");
    // The asset path is an existing plain file, so no folder can be made there. The error must
    // carry a non-empty reason.
    const Result<QString> refused = copyPickedImage(blocked, chosen, 1);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().isEmpty());

    // An extension that is no part of a valid file name is refused, not written (a Windows
    // folder cannot hold such a name to pick).
#ifndef Q_OS_WIN
    const QString odd = dir.write("b.p|g", "bytes");
    EXPECT_FALSE(copyPickedImage(assets, odd, 1).ok());
    // The refused copy wrote nothing into the asset folder.
    EXPECT_TRUE(QDir(assets).entryList(QDir::Files).isEmpty());
#endif
}

TEST(PickedImageTest, APictureLargerThanAnArchiveTakesIsRefusedWithTheReason)
{
    TempDir dir;
    const QString assets = dir.filePath("templates/Invoice");
    // Sparse: the size is set, not written.
    const QString huge = dir.write("pictures/scan.png", {});
    // One byte over maxImportEntryBytes, the same limit archive import applies to each entry.
    ASSERT_TRUE(QFile::resize(huge, qint64(maxImportEntryBytes) + 1));
    const QString reason = "\"scan.png\" is 25.1 MiB; a template's pictures may be at most 25 MiB, "
                           "or it could not be exported.";
    const struct
    {
        const char *name;
        Result<QString> copied;
        QString reason;
    } cases[] = {
        {"picked", copyPickedImage(assets, huge, 1), reason},
        {"pasted as a file", copyImageIntoTemplate(huge, assets, 1), reason},
        {"pasted as a picture",
         writeImageIntoTemplate(QByteArray(qsizetype(maxImportEntryBytes) + 1, '\0'), assets, 1),
         "\"pasted.png\" is 25.1 MiB; a template's pictures may be at most 25 MiB, or it could "
         "not be exported."},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.copied.ok()) << c.name;
        EXPECT_EQ(c.copied.error(), c.reason) << c.name;
    }
    // None of the three refusals left a file.
    EXPECT_TRUE(QDir(assets).entryList(QDir::Files).isEmpty());

    // At the limit it is still taken.
    ASSERT_TRUE(QFile::resize(huge, qint64(maxImportEntryBytes)));
    // Exactly maxImportEntryBytes is allowed, so the limit is inclusive.
    EXPECT_TRUE(copyPickedImage(assets, huge, 1).ok());
}
