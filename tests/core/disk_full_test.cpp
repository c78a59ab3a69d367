// Writes that find the disk full: the error says so and names the file, a file that was there
// stays whole, and nothing half-written is left beside it.

#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "core/storage/atomic_file.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_save.h"
#include "core/storage/write_errors.h"
#include "support/temp_dir.h"
#include "support/tiny_disk.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

using namespace quillbox;

namespace {

// Bytes that do not compress, so an archive of them is as large as they are.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes the same bytes every run, so a failure repeats exactly. fillRange fills
    // size / 4 whole 32-bit words, and 200'000 is a multiple of 4.
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

// The message is built from the path alone, and findDiskFullMessage must find it again inside text
// the page wraps around it, reporting the path and where the message starts and how long it is. A
// different error, and the message's words with no path after them, must not be taken for it.
TEST(DiskFullMessageTest, IsFoundBehindThePagesOwnWordsAndNamesTheFile)
{
    const QString path = QStringLiteral("/docs/My files/Invoice.json");
    const QString message = diskFullMessage(path);
    EXPECT_EQ(message, "Disk full: could not write /docs/My files/Invoice.json.");

    const QString shown = "Error saving: " + message + "\nmore";
    const std::optional<DiskFullMention> found = findDiskFullMessage(shown);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, path);
    // start and length must cut out exactly the message: here start is 14, the length of "Error
    // saving: ", and the trailing newline and "more" lie outside it.
    EXPECT_EQ(shown.mid(found->start, found->length), message);

    for (const QString &other : {QStringLiteral("Cannot write /x: Permission denied"),
                                 QStringLiteral("Disk full: could not write ")})
        EXPECT_FALSE(findDiskFullMessage(other)) << other.toStdString();
}

// Each case writes over an existing file on a tiny disk and expects three things: the disk-full
// message for that exact path, the old content still there, and no other file left behind.
TEST(DiskFullTest, EveryWriteSaysTheDiskIsFullAndKeepsTheOldFile)
{
    TempDir outside;
    const QString bigSource = outside.write("big.bin", noise(200'000));
    const QString smallSource = outside.write("small.bin", "a few bytes");
    struct Case
    {
        const char *name;
        bool fillFirst; // a write of a few bytes is buffered: only the commit finds no space
        std::function<Result<void>(const QString &)> write;
    };
    // The atomic write and the atomic copy are each tried two ways: with 200'000 incompressible
    // bytes that cannot fit, and with a few bytes after fill().
    const Case cases[] = {
        {"atomic write larger than the disk", false,
         [](const QString &path) { return writeFileAtomically(path, noise(200'000)); }},
        {"atomic write of a few bytes on a full disk", true,
         [](const QString &path) { return writeFileAtomically(path, "a few bytes"); }},
        {"copy larger than the disk", false,
         [&](const QString &path) { return copyFileAtomically(bigSource, path); }},
        {"copy of a few bytes on a full disk", true,
         [&](const QString &path) { return copyFileAtomically(smallSource, path); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh disk per case, so a fill or a leftover from one case cannot affect the next.
        TinyDisk disk;
        QB_SKIP_WITHOUT_TINY_DISK(disk);
        const QString path = disk.filePath("Invoice.json");
        // The file to be kept; it is written before any fill, while the disk still has room for
        // it.
        ASSERT_TRUE(writeFileAtomically(path, "old").ok());
        if (c.fillFirst)
            disk.fill();
        const Result<void> written = c.write(path);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error(), diskFullMessage(path));
        EXPECT_EQ(readWholeFile(path).value(), "old");
        // Exactly one file: a half-written temporary beside Invoice.json would show up in this
        // listing.
        EXPECT_EQ(disk.files(), QStringList({"Invoice.json"}));
    }
}

// Export, import and template save are each pushed onto a full or too small disk and must name the
// exact file they failed on.
TEST(DiskFullTest, ExportImportAndTemplateSaveNameTheFileTheyCouldNotWrite)
{
    TempDir documents;
    // The template is first set up in a normal temporary folder: its json plus a 200'000-byte
    // noise image, so the exported zip is about that large and cannot fit on the tiny disk.
    const StorageLayout layout = initAppDirectories(documents.path()).value();
    FormModel2 model =
        FormModel2::fromJsonString(R"({"formWidth":100,"formHeight":100,"name":"Logo","widgets":[)"
                                   R"({"id":"w_i","type":"image","centerX":50,"centerY":50,)"
                                   R"("image":{"assetPath":"logo.png"}}]})")
            .value();
    documents.write("quillbox/templates/Logo/Logo.json", model.toJsonString().toUtf8());
    documents.write("quillbox/templates/Logo/logo.png", noise(200'000));
    const QString zip = documents.filePath("Logo.zip");
    // This export to the roomy folder must succeed, because its zip is the input of the import
    // case below.
    ASSERT_TRUE(exportTemplate(layout, "Logo", zip).ok());

    {
        SCOPED_TRACE("export onto a full disk");
        TinyDisk disk;
        QB_SKIP_WITHOUT_TINY_DISK(disk);
        const QString target = disk.filePath("Logo.zip");
        ASSERT_TRUE(writeFileAtomically(target, "older archive").ok());
        disk.fill();
        const Result<ExportReport> exported = exportTemplate(layout, "Logo", target);
        ASSERT_FALSE(exported.ok());
        EXPECT_EQ(exported.error(), diskFullMessage(target)) << exported.error().toStdString();
        EXPECT_EQ(readWholeFile(target).value(), "older archive");
        EXPECT_EQ(disk.files(), QStringList({"Logo.zip"}));
    }
    {
        SCOPED_TRACE("import into documents on a small disk");
        TinyDisk disk;
        QB_SKIP_WITHOUT_TINY_DISK(disk);
        const StorageLayout small = StorageLayout::forDocumentsDir(disk.path());
        ASSERT_TRUE(QDir().mkpath(small.formTemplatesDir));
        const QStringList before = disk.files();
        // The too large logo.png is the file that cannot be written, so the error names it inside
        // the template folder, and the listing must match the one taken before the import.
        const Result<ImportReport> imported = importTemplateFromZip(small, zip);
        ASSERT_FALSE(imported.ok());
        EXPECT_EQ(imported.error(), diskFullMessage(small.formTemplatesDir + "/Logo/logo.png"));
        EXPECT_EQ(disk.files(), before);
    }
    {
        SCOPED_TRACE("template save on a full disk");
        TinyDisk disk;
        QB_SKIP_WITHOUT_TINY_DISK(disk);
        const StorageLayout small = StorageLayout::forDocumentsDir(disk.path());
        ASSERT_TRUE(QDir().mkpath(small.formTemplatesDir));
        // With its widgets cleared the json is small, so this first save fits on the empty tiny
        // disk.
        model.widgets.clear();
        ASSERT_TRUE(saveTemplate(small, model, "Logo", false).ok());
        const QByteArray saved = readWholeFile(small.formTemplatesDir + "/Logo/Logo.json").value();
        disk.fill();
        model.name = QStringLiteral("Logo, renamed");
        // The same name is saved again, now with the last argument true; after fill() this must
        // fail and leave the earlier json byte for byte.
        const Result<SavedTemplate> again = saveTemplate(small, model, "Logo", true);
        ASSERT_FALSE(again.ok());
        EXPECT_EQ(again.error(), diskFullMessage(small.formTemplatesDir + "/Logo/Logo.json"));
        EXPECT_EQ(readWholeFile(small.formTemplatesDir + "/Logo/Logo.json").value(), saved);
    }
}
