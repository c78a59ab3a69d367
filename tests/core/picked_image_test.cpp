#include "core/storage/picked_image.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace quillbox;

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
    EXPECT_EQ(QDir(assets).entryList(QDir::Files).size(), 2);
}

TEST(PickedImageTest, FailuresLeaveNothingBehind)
{
    TempDir dir;
    const QString assets = dir.filePath("templates");
    EXPECT_FALSE(copyPickedImage(assets, dir.filePath("missing.png"), 1).ok());

    // A file cannot stand where the asset folder should be.
    const QString blocked = dir.write("blocked", "not a folder");
    const QString chosen = dir.write("a.png", "bytes");
    const Result<QString> refused = copyPickedImage(blocked, chosen, 1);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().isEmpty());

    // An extension that is no part of a valid file name is refused, not written.
    const QString odd = dir.write("b.p|g", "bytes");
    EXPECT_FALSE(copyPickedImage(assets, odd, 1).ok());
    EXPECT_TRUE(QDir(assets).entryList(QDir::Files).isEmpty());
}
