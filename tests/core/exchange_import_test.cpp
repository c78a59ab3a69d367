/*
 * Tests importing a template or a draft docket from a ZIP archive. Archives with unusable names,
 * links, forged end records, false sizes or CRCs, or counts and sizes past the limits are refused
 * with a set message and leave every file as it was. Good archives merge into the destination
 * folder, which is named from the definition, the archive's name or a chosen name, and they avoid
 * built-in template names. The Kind table runs the same checks against both import functions.
 * expectRefused also asks the matching destination function, which must agree unless the fault
 * only shows while unpacking.
 */
#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "core/exchange/archive_safety.h"
#include "core/format/definition_file.h"
#include "core/storage/storage_layout.h"
#include "exchange_test_zip.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace exchange_test;

namespace {

constexpr qsizetype mib = 1024 * 1024;
// invalidPaths comes for names that cannot become a path or folder name; failedSafety comes for
// limits and forged directory records.
const QString invalidPaths = "ZIP contains invalid paths. Import blocked.";
const QString failedSafety = "ZIP failed safety checks.";

using Import = Result<ImportReport> (*)(const StorageLayout &, const QString &,
                                        const ExchangeProgress &, const std::optional<QString> &);
using Destination = Result<ImportDestination> (*)(const StorageLayout &, const QString &);

// What differs between importing a template and a draft.
struct Kind
{
    const char *label;
    Import import;
    const char *folder; // relative to the documents folder
    // Prefix of the not-found message, which then ends with the path given.
    const char *notFound;
    // failure is the message for an archive that cannot be read or unpacked; success has %1
    // replaced by the folder name.
    const char *failure;
    const char *success;
    // Asks where an archive would go without writing anything.
    Destination destination;
};

const Kind templateKind{"template",
                        importTemplateFromZip,
                        "quillbox/templates",
                        "ZIP file not found: ",
                        "Error importing template.",
                        "Imported template into \"%1\".",
                        templateImportDestination};
const Kind draftKind{"draft",
                     importDraftDocketFromZip,
                     "quillbox/inuseforms",
                     "ZIP not found: ",
                     "Import failed.",
                     "Imported draft docket into \"%1\".",
                     draftImportDestination};

// Uses the global generator, so contents differ between runs; the round-trip tests compare the two
// trees rather than fixed bytes.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// `zip` with its end record given a comment: `comment`, followed by a fake end record of an
// empty directory when `fakeEndRecord` is set.
QByteArray withComment(QByteArray zip, const QByteArray &comment, bool fakeEndRecord)
{
    QByteArray tail = comment;
    if (fakeEndRecord) {
        // The end signature followed by 18 zero bytes claims an empty directory.
        tail += QByteArray("PK\x05\x06", 4);
        tail += QByteArray(18, '\0');
    }
    // Relies on the archive having no comment yet, so its last two bytes are the comment length.
    // Those bytes are dropped, replaced by the tail's length, and the tail is appended.
    zip.chop(2);
    put16(zip, quint32(tail.size()));
    return zip + tail;
}

std::optional<CentralDirectoryScan> scan(const QByteArray &zip)
{
    QBuffer buffer;
    buffer.setData(zip);
    buffer.open(QIODevice::ReadOnly);
    // Scans the whole buffer as a file of zip.size() bytes, with maxImportEntries as the count
    // limit.
    return scanCentralDirectory(buffer, zip.size(), maxImportEntries);
}

class ExchangeImportTest : public testing::Test
{
protected:
    TempDir root;
    StorageLayout layout = StorageLayout::forDocumentsDir(root.filePath("docs"));

    // Writes the forged archive under root/in and returns its path.
    QString zip(const QString &fileName, const std::vector<ForgedEntry> &entries)
    {
        return root.write("in/" + fileName, forgeZip(entries));
    }

    // Imports and expects a refusal that leaves every file and folder as it was.
    // Refusals found before unpacking also come when the program asks where an archive goes.
    void expectRefused(const QString &zipPath, const QString &message,
                       const Kind &kind = templateKind, bool foundWhileUnpacking = false)
    {
        // Snapshots root as a whole, so the archive under in and folders outside docs are checked
        // as well.
        const auto before = snapshot(root.path());
        const Result<ImportDestination> destination = kind.destination(layout, zipPath);
        // A fault found only while unpacking passes the destination check, so the destination call
        // succeeds exactly when foundWhileUnpacking is set.
        EXPECT_EQ(destination.ok(), foundWhileUnpacking);
        if (!destination) {
            EXPECT_EQ(destination.error(), message);
        }
        // No progress callback and no chosen folder name.
        const Result<ImportReport> report = kind.import(layout, zipPath, {}, {});
        ASSERT_FALSE(report.ok()) << report->message.toStdString();
        EXPECT_EQ(report.error(), message);
        EXPECT_EQ(snapshot(root.path()), before);
    }
};

} // namespace

TEST_F(ExchangeImportTest, HostileArchivesAreRefusedBeforeAnythingIsWritten)
{
    const ForgedEntry definition{"Invoice.json", "{}"};
    const struct
    {
        const char *what;
        std::vector<ForgedEntry> entries;
        // Defaults to Hostile.zip. Only the last two cases name the archive. A definition named
        // ...json gives no folder name, and "(1)" leaves none once its copy number is dropped, so
        // the archive has nowhere to go. An archive with no definition named "(2).zip" fails the
        // same way.
        QString zipName = "Hostile.zip";
    } cases[] = {
        {"a parent step", {definition, {"../evil.txt", "x"}}},
        {"a parent step after a folder", {definition, {"a/../../evil.txt", "x"}}},
        {"an absolute path", {definition, {"/tmp/evil.txt", "x"}}},
        {"a drive letter", {definition, {"C:/evil.txt", "x"}}},
        {"a drive-relative path", {definition, {"C:evil.txt", "x"}}},
        {"backslash parent steps", {definition, {"a\\..\\..\\evil.txt", "x"}}},
        {"a backslash", {definition, {"sub\\x.png", "x"}}},
        // The decoder shows the NUL as a space; only the raw name reveals it.
        {"a NUL in a name", {definition, {QByteArray("logo\0.png", 9), "x"}}},
        {"an empty name", {definition, {"", "x"}}},
        {"a device name", {definition, {"img/aux.png", "x"}}},
        {"a bidirectional control", {definition, {"photo\xE2\x80\xAEgnp.exe", "x"}}},
        {"a symbolic link", {definition, {"logo.png", "/etc/passwd", false, {}, {}, symbolicLink}}},
        {"a definition named \"...json\" in a ZIP named \"(1).zip\"",
         {{"...json", "{}"}},
         "(1).zip"},
        {"no definition, in a ZIP named \"(2).zip\"", {{"logo.png", "x"}}, "(2).zip"},
    };
    for (const auto &[what, entries, zipName] : cases) {
        SCOPED_TRACE(what);
        expectRefused(zip(zipName, entries), invalidPaths);
    }
}

TEST_F(ExchangeImportTest, TheDirectoryScanSeesWhatTheDecoderWillRead)
{
    const QByteArray three = forgeZip({{"A.json", "{}"}, {"b.png", "b"}, {"c.png", "c"}});
    // The three-entry archive scans with its count read right.
    ASSERT_TRUE(scan(three).has_value());
    EXPECT_EQ(scan(three)->entries, 3);
    // A plain comment after the end record does not upset the count.
    EXPECT_EQ(scan(withComment(three, "made by hand", false))->entries, 3);

    // A fake empty end record in the comment once made the scan count nothing while the
    // decoder read the real directory, however large.
    const std::optional<CentralDirectoryScan> faked = scan(withComment(three, "x", true));
    ASSERT_TRUE(faked.has_value());
    // The scan notices the second end record, and the next test shows the import refusing it.
    EXPECT_TRUE(faked->severalEndRecords);

    // The count an end record claims is what a decoder allocates for.
    QByteArray claiming = three;
    // The end record is the last 22 bytes. At offsets 8 and 10 it holds two 16-bit entry counts,
    // both set here to 0xFFFF, which claims 65535 entries, far past maxImportEntries.
    const qsizetype end = claiming.size() - 22;
    claiming[end + 8] = claiming[end + 10] = char(0xFF);
    claiming[end + 9] = claiming[end + 11] = char(0xFF);
    EXPECT_GT(scan(claiming)->entries, maxImportEntries);
}

TEST_F(ExchangeImportTest, AFakeEndRecordInTheCommentIsRefused)
{
    // Many.json plus 2000 stored files makes 2001 entries, one over the limit, hidden behind a
    // fake empty directory. A small archive with a fake record is refused too, so the refusal does
    // not depend on the count.
    std::vector<ForgedEntry> many{{"Many.json", "{}"}};
    for (int i = 0; i < 2000; ++i)
        many.push_back({QByteArray("f") + QByteArray::number(i) + ".txt", "x", false});
    expectRefused(root.write("in/many.zip", withComment(forgeZip(many), {}, true)), failedSafety);
    expectRefused(
        root.write("in/small.zip", withComment(forgeZip({{"Small.json", "{}"}}), "note", true)),
        failedSafety);
}

TEST_F(ExchangeImportTest, ALinkAlreadyInTheDestinationIsNotFollowed)
{
    SKIP_WITHOUT_FILE_LINKS();
    root.write("outside/keep.txt", "outside");
    // A template folder already exists, holding a link named shortcut that points at the outside
    // folder.
    root.write("docs/quillbox/templates/Invoice/Invoice.json", "{}");
    ASSERT_TRUE(QFile::link(root.filePath("outside"),
                            root.filePath("docs/quillbox/templates/Invoice/shortcut")));
    // Unpacking shortcut/keep.txt would write through the link, so the archive is refused and
    // outside/keep.txt keeps its text.
    expectRefused(zip("Invoice.zip", {{"Invoice.json", "{}"}, {"shortcut/keep.txt", "replaced"}}),
                  invalidPaths);
}

TEST_F(ExchangeImportTest, ADefinitionNameThatIsNoFolderNameGivesWayToTheZipName)
{
    // The definition ...json yields no folder name, so the ZIP name is used with its copy number
    // (2) dropped.
    const Result<ImportReport> report =
        importTemplateFromZip(layout, zip("Good (2).zip", {{"...json", "{}"}}));
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(report->message, "Imported template into \"Good\".");
    EXPECT_TRUE(root.exists("docs/quillbox/templates/Good/Good.json"))
        << "the one definition takes the folder's name, so the lists show it";
}

TEST_F(ExchangeImportTest, AReplicatingToolsFilesInAnArchiveAreNotTakenIn)
{
    // Besides the replicating tool's files, a ~$ lock file is dropped too; only T.json and
    // logo.png land in the folder.
    const Result<ImportReport> report = importTemplateFromZip(
        layout, zip("T.zip", {{"T.json", "{}"},
                              {"logo.png", "logo"},
                              {".syncthing.logo.png.tmp", "a transfer under way"},
                              {"T.sync-conflict-20240315-142501-ABCDEF7.json", "other"},
                              {".stversions/T.json", "an old version"},
                              {"~$notes.png", "a lock file"}}));
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    QStringList files = QDir(root.filePath("docs/quillbox/templates/T"))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    EXPECT_EQ(files, (QStringList{"T.json", "logo.png"}));
}

TEST_F(ExchangeImportTest, EntriesThatBreakTheirDeclarationAreNeverKept)
{
    const struct
    {
        const char *what;
        ForgedEntry entry;
    } cases[] = {
        // A few kilobytes that inflate to 10 MiB, claiming 100 bytes.
        {"more data than declared", {"bomb.bin", QByteArray(10 * mib, '\0'), true, 100}},
        {"more data than declared, stored", {"big.bin", QByteArray(1000, 'x'), false, 10}},
        {"less data than declared", {"short.bin", QByteArray(100, 'x'), true, 200}},
        {"a wrong CRC", {"bad.png", "picture bytes", true, {}, 0x12345678}},
        {"a wrong CRC, stored", {"bad.png", "picture bytes", false, {}, 0x12345678}},
    };
    for (const auto &[what, entry] : cases) {
        SCOPED_TRACE(what);
        TempDir fresh;
        const StorageLayout freshLayout = StorageLayout::forDocumentsDir(fresh.filePath("docs"));
        // Each faulty entry sits between a good definition and a later entry, so the import fails
        // partway through the archive.
        const QString path = fresh.write(
            "Good.zip", forgeZip({{"Good.json", "{}"}, entry, {"after.txt", "never reached"}}));

        // Reading stops as soon as an entry passes its declared size: the bytes seen never
        // exceed the declared total.
        const Result<ImportReport> report = importTemplateFromZip(
            freshLayout, path, [](qint64 done, qint64 total) { EXPECT_LE(done, total); });
        ASSERT_FALSE(report.ok());
        // Each of these faults gives the plain template failure message, not a safety message.
        EXPECT_EQ(report.error(), "Error importing template.");
        // Nothing of the archive is left, not even in the staging folder.
        const auto tree = snapshot(fresh.path());
        // Under docs only the empty quillbox and templates folders remain; no staging folder is
        // left.
        EXPECT_EQ(subtree(tree, "docs").keys(), QStringList({"quillbox", "quillbox/templates"}));
        EXPECT_EQ(outside(tree, "docs").keys(), QStringList{"Good.zip"});
    }
}

TEST_F(ExchangeImportTest, AFailedImportLeavesTheDestinationAsItWas)
{
    const QString folder = "docs/quillbox/templates/Good/";
    root.write(folder + "Good.json", "old definition");
    root.write(folder + "a.png", "old a");
    root.write(folder + "m/inner.png", "old inner");
    // A folder where the archive has a file: its move fails after others have been made.
    root.write(folder + "z.png/keep.txt", "in the way");
    const std::vector<ForgedEntry> entries{
        {"Good.json", "new definition"}, {"a.png", "new a"},   {"b.png", "new b"},
        {"m/inner.png", "new inner"},    {"n/new.png", "new"}, {"z.png", "a file"}};
    // The destination check passes, so the fault shows only while unpacking. Even so, every old
    // file keeps its old content, including those the archive would have replaced before it
    // reached z.png.
    expectRefused(zip("Good.zip", entries), "Error importing template.", templateKind, true);

    // With the obstacle gone, the same archive imports and replaces files of the same name.
    QDir(root.filePath(folder + "z.png")).removeRecursively();
    const Result<ImportReport> report = importTemplateFromZip(layout, zip("Good.zip", entries));
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(root.read(folder + "Good.json"), "new definition");
    EXPECT_EQ(root.read(folder + "m/inner.png"), "new inner");
    EXPECT_EQ(QDir(root.filePath("docs/quillbox/templates"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Good"})
        << "no staging folder is left behind";
}

TEST_F(ExchangeImportTest, LimitsPassAtTheBoundAndFailOneBeyond)
{
    // Builds a definition plus count - 1 folder entries, so folders(2000) is exactly 2000 entries:
    // Many.json and d1 to d1999.
    const auto folders = [](int count) {
        std::vector<ForgedEntry> entries{{"Many.json", "{}"}};
        for (int i = 1; i < count; ++i)
            entries.push_back({QByteArray("d") + QByteArray::number(i) + '/', {}, false});
        return entries;
    };
    // A definition and one file of the given size; 25 MiB is the largest file taken.
    const auto withData = [](qsizetype size) {
        return std::vector<ForgedEntry>{{"Big.json", "{}"}, {"big.bin", QByteArray(size, '\0')}};
    };

    const Result<ImportReport> many = importTemplateFromZip(layout, zip("many.zip", folders(2000)));
    ASSERT_TRUE(many.ok()) << many.error().toStdString();
    EXPECT_TRUE(root.exists("docs/quillbox/templates/Many/d1999"));
    expectRefused(zip("more.zip", folders(2001)), failedSafety);

    const Result<ImportReport> big =
        importTemplateFromZip(layout, zip("big.zip", withData(25 * mib)));
    ASSERT_TRUE(big.ok()) << big.error().toStdString();
    EXPECT_EQ(QFileInfo(root.filePath("docs/quillbox/templates/Big/big.bin")).size(), 25 * mib);
    expectRefused(zip("bigger.zip", withData(25 * mib + 1)), failedSafety);
}

TEST_F(ExchangeImportTest, ADefinitionOverItsLimitIsRefusedByName)
{
    // Fits.json is exactly at the 4 MiB definition limit. notes/big.json is larger, but it is not
    // the definition, so only the 25 MiB file limit applies to it.
    const QByteArray limit(maxDefinitionFileBytes, ' ');
    const Result<ImportReport> fits = importTemplateFromZip(
        layout, zip("fits.zip", {{"Fits.json", limit}, {"notes/big.json", limit + "more"}}));
    ASSERT_TRUE(fits.ok()) << fits.error().toStdString();
    expectRefused(zip("huge.zip", {{"Huge.json", limit + ' '}}),
                  "ZIP failed safety checks. \"Huge.json\" is larger than 4 MiB, the limit for a "
                  "template or draft file.");
    // The draft entry sub/../Huge (2).json reduces to Huge (2).json, the name the message gives.
    expectRefused(zip("Huge (2).zip", {{"sub/../Huge (2).json", limit + ' '}}),
                  "ZIP failed safety checks. \"Huge (2).json\" is larger than 4 MiB, the limit "
                  "for a template or draft file.",
                  draftKind);
}

TEST_F(ExchangeImportTest, ADefinitionTheReaderWouldRefuseForItsWidgetsIsRefusedByName)
{
    // Tiny widgets sharing one id: a few kilobytes zipped, yet every list read them all.
    const auto definition = [](std::size_t widgets) {
        QByteArray text = R"({"formWidth":640,"formHeight":640,"widgets":[)";
        for (std::size_t i = 0; i < widgets; ++i)
            text +=
                QByteArray(i ? "," : "") + R"({"id":"a","type":"text","centerX":1,"centerY":1})";
        return text + "]}";
    };
    const Result<ImportReport> fits =
        importTemplateFromZip(layout, zip("fits.zip", {{"Fits.json", definition(maxFormWidgets)}}));
    ASSERT_TRUE(fits.ok()) << fits.error().toStdString();
    EXPECT_EQ(readFormModelFile(fits->folderPath + "/Fits.json")->widgets.size(), maxFormWidgets);
    // One more widget is refused. The destination check passes, so the widget count is found only
    // while unpacking.
    expectRefused(
        zip("Many.zip", {{"Many.json", definition(maxFormWidgets + 1)}, {"logo.png", "png"}}),
        "ZIP failed safety checks. \"Many.json\": it holds more than 10000 widgets, the limit "
        "for a template or draft file.",
        templateKind, true);
}

TEST_F(ExchangeImportTest, ZipFileOfFiftyMebibytesIsReadAndOneByteMoreIsNot)
{
    const qint64 limit = 50 * mib;
    // Three stored entries; b.bin's size is chosen so the whole archive comes to an exact byte
    // count.
    const auto archive = [](qsizetype secondSize) {
        return forgeZip({{"Full.json", "{}", false},
                         {"a.bin", QByteArray(25 * mib - 100, '\0'), false},
                         {"b.bin", QByteArray(secondSize, '\0'), false}});
    };
    // archive(0) measures everything but b.bin's data. Since entries are stored, adding that many
    // bytes to b.bin makes the archive exactly 50 MiB.
    const QByteArray exact = archive(limit - archive(0).size());
    ASSERT_EQ(exact.size(), limit);

    const Result<ImportReport> report =
        importTemplateFromZip(layout, root.write("full.zip", exact));
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_TRUE(root.exists("docs/quillbox/templates/Full/b.bin"));

    // One byte more is refused by the file's size alone, by the destination check and the import
    // alike.
    expectRefused(root.write("over.zip", exact + 'x'), "ZIP file is too large to import.");
}

TEST_F(ExchangeImportTest, MergesIntoAnExistingFolder)
{
    root.write("docs/quillbox/templates/Invoice/Invoice.json", "old");
    root.write("docs/quillbox/templates/Invoice/keep.txt", "mine");
    root.write("docs/quillbox/templates/loose.png", "loose");
    // The archive's name plays no part: Invoice.json names the folder. a/../top.png lands at the
    // folder's top as top.png.
    const QString path = zip("whatever.zip", {{"Invoice.json", "new"},
                                              {"img/", {}, false},
                                              {"img/logo.png", "logo"},
                                              {"a/../top.png", "top"},
                                              {"deep/er/x.txt", "x"}});
    const QString destination = "docs/quillbox/templates/Invoice";
    const auto before = snapshot(root.path());

    const Result<ImportReport> report = importTemplateFromZip(layout, path);
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(report->message, "Imported template into \"Invoice\".");
    EXPECT_EQ(report->folderName, "Invoice");
    EXPECT_EQ(report->folderPath, root.filePath(destination));

    const auto after = snapshot(root.path());
    EXPECT_EQ(subtree(after, destination).keys(),
              QStringList({"Invoice.json", "deep", "deep/er", "deep/er/x.txt", "img",
                           "img/logo.png", "keep.txt", "top.png"}));
    EXPECT_EQ(root.read(destination + "/Invoice.json"), "new");
    EXPECT_EQ(root.read(destination + "/keep.txt"), "mine");
    // Files already in the folder but absent from the archive stay, and nothing outside the folder
    // changes, the loose picture included.
    EXPECT_EQ(outside(after, destination), outside(before, destination));
}

TEST_F(ExchangeImportTest, ABuiltInTemplateIsNeverMergedIntoButImportedUnderTheNextFreeName)
{
    // zInvoice and zOrder are built-in names. zOrder 2 is taken by an ordinary template, so the
    // next free name for zOrder is zOrder 3.
    root.write("docs/quillbox/templates/zInvoice/zInvoice.json", "built in");
    root.write("docs/quillbox/templates/zOrder/zOrder.json", "built in");
    root.write("docs/quillbox/templates/zOrder 2/keep.txt", "an ordinary template");
    const struct
    {
        const char *definition;
        const char *folder;
    } cases[] = {
        {"zInvoice.json", "zInvoice 2"},
        {"zInvoice.json", "zInvoice 3"},
        // Names compare without regard to case; where the file system does too, "ZINVOICE 2"
        // and "3" are the folders just made.
        {"ZINVOICE (4).json", namesIgnoreCase ? "ZINVOICE 4" : "ZINVOICE 2"},
        {"zOrder.json", "zOrder 3"},
    };
    // Each import creates its folder, so the second zInvoice archive goes to zInvoice 3.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        const QString path = zip("x.zip", {{c.definition, "imported"}, {"logo.png", "x"}});
        const QString folder = root.filePath("docs/quillbox/templates/") + c.folder;
        const Result<ImportDestination> destination = templateImportDestination(layout, path);
        ASSERT_TRUE(destination.ok()) << destination.error().toStdString();
        EXPECT_EQ(destination->folderName, c.folder);
        EXPECT_EQ(destination->folderPath, folder);
        EXPECT_FALSE(QFileInfo::exists(folder)) << "asking writes nothing";

        const Result<ImportReport> report = importTemplateFromZip(layout, path);
        ASSERT_TRUE(report.ok()) << report.error().toStdString();
        EXPECT_EQ(report->message, QStringLiteral("Imported template into \"%1\".").arg(c.folder));
        EXPECT_EQ(root.read(QStringLiteral("docs/quillbox/templates/%1/%1.json").arg(c.folder)),
                  "imported");
    }
    EXPECT_EQ(root.read("docs/quillbox/templates/zInvoice/zInvoice.json"), "built in");
    EXPECT_EQ(root.read("docs/quillbox/templates/zOrder/zOrder.json"), "built in");
    // The built-in folders are never merged into: their definitions stay and no logo.png is added.
    EXPECT_FALSE(root.exists("docs/quillbox/templates/zInvoice/logo.png"));

    // Drafts carry no built-in names: a draft called zInvoice is an ordinary draft.
    const QString draft = zip("d.zip", {{"zInvoice.json", "draft"}});
    EXPECT_EQ(importDraftDocketFromZip(layout, draft)->folderName, "zInvoice");
}

TEST_F(ExchangeImportTest, AnImportGoesIntoTheFolderChosenBeforehand)
{
    const QString path = zip("x.zip", {{"Invoice.json", "{}"}});
    for (const Kind *kind : {&templateKind, &draftKind}) {
        SCOPED_TRACE(kind->label);
        // The fourth argument names the folder in place of the definition's or the archive's name.
        const Result<ImportReport> report = kind->import(layout, path, {}, QString("Chosen"));
        ASSERT_TRUE(report.ok()) << report.error().toStdString();
        EXPECT_EQ(report->folderName, "Chosen");
        EXPECT_TRUE(root.exists(QString("docs/%1/Chosen/Chosen.json").arg(kind->folder)));
        // A chosen name is held to the rules of any other.
        for (const QString bad : {"..", "", "a/b", "CON"})
            EXPECT_EQ(kind->import(layout, path, {}, bad).error(), invalidPaths)
                << bad.toStdString();
    }
    // A chosen built-in name is moved to the next free name as well, although no zreceipt folder
    // exists in this tree.
    EXPECT_EQ(importTemplateFromZip(layout, path, {}, QString("zreceipt"))->folderName,
              "zreceipt 2");
}

TEST_F(ExchangeImportTest, ACopyNumberedDefinitionTakesTheFolderName)
{
    for (const Kind *kind : {&templateKind, &draftKind}) {
        // The copy number is dropped from the definition's name as well as the folder's, so the
        // definition becomes Invoice.json inside Invoice.
        const QString path =
            zip("Invoice (2).zip", {{"Invoice (2).json", "{}"}, {"logo.png", "x"}});
        const Result<ImportReport> report = kind->import(layout, path, {}, {});
        ASSERT_TRUE(report.ok()) << report.error().toStdString();
        const QString folder = QString(kind->folder) + "/Invoice/";
        EXPECT_EQ(root.read("docs/" + folder + "Invoice.json"), "{}") << kind->label;
        EXPECT_FALSE(root.exists("docs/" + folder + "Invoice (2).json")) << kind->label;
    }
}

TEST_F(ExchangeImportTest, MessagesOfEachKind)
{
    // There is no definition, so the folder is named Sample, from the ZIP name without its copy
    // number.
    const QString valid = zip("Sample (3).zip", {{"notes.txt", "x"}});
    const QString garbage = root.write("in/garbage.zip", "this is not an archive");
    const QString empty = root.write("in/empty.zip", {});
    const QByteArray whole = forgeZip({{"a.txt", "x"}});
    // Cutting ten bytes reaches into the 22-byte end record, so the archive cannot be read.
    const QString truncated = root.write("in/truncated.zip", whole.left(whole.size() - 10));
    const QString tooLarge = root.write("in/large.zip", {});
    // Resized, not written, to one byte past 50 MiB, so the size alone decides.
    QFile(tooLarge).resize(50 * mib + 1);

    for (const Kind &kind : {templateKind, draftKind}) {
        SCOPED_TRACE(kind.label);
        const QString missing = root.filePath("in/missing.zip");
        expectRefused(missing, kind.notFound + missing, kind);
        // A folder given as the archive path reads as not found.
        expectRefused(root.filePath("in"), kind.notFound + root.filePath("in"), kind);
        expectRefused(tooLarge, "ZIP file is too large to import.", kind);
        for (const QString &broken : {garbage, empty, truncated})
            expectRefused(broken, kind.failure, kind);

        const Result<ImportReport> report = kind.import(layout, valid, {}, {});
        ASSERT_TRUE(report.ok()) << report.error().toStdString();
        EXPECT_EQ(report->message, QString::fromLatin1(kind.success).arg("Sample"));
        EXPECT_TRUE(root.exists(QStringLiteral("docs/%1/Sample/notes.txt").arg(kind.folder)));
    }
}

TEST(ExchangeRoundTripTest, TemplateWithImagesArrivesUnchanged)
{
    TempDir from;
    TempDir to;
    from.write("quillbox/templates/Invoice/Invoice.json",
               R"({"formWidth":10,"formHeight":10,"name":"Invoice","widgets":[)"
               R"({"id":"i","type":"image","centerX":1,"centerY":1,)"
               R"("image":{"assetPath":"img_1.png"}}]})");
    from.write("quillbox/templates/Invoice/img_1.png", randomBytes(300'000));
    from.write("quillbox/templates/Invoice/photos/img_2.jpg", randomBytes(50'000));
    from.write("quillbox/templates/Invoice/empty.txt", {});
    const QString archive = from.filePath("Invoice.zip");

    ASSERT_TRUE(
        exportTemplate(StorageLayout::forDocumentsDir(from.path()), "Invoice", archive).ok());
    // Starting values that differ, so the check below fails unless progress was reported at least
    // once.
    qint64 lastDone = -1;
    qint64 lastTotal = -2;
    const Result<ImportReport> report = importTemplateFromZip(
        StorageLayout::forDocumentsDir(to.path()), archive, [&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
        });
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    // The last report has done equal to total.
    EXPECT_EQ(lastDone, lastTotal);

    // Compares whole trees, including the nested photos folder and the empty file.
    EXPECT_EQ(snapshot(to.filePath("quillbox/templates/Invoice")),
              snapshot(from.filePath("quillbox/templates/Invoice")));
}

TEST(ExchangeRoundTripTest, DraftBringsTheImagesOfItsTemplate)
{
    TempDir from;
    TempDir to;
    from.write("quillbox/inuseforms/D/D.json",
               R"({"formWidth":10,"formHeight":10,"name":"T","widgets":[)"
               R"({"id":"i","type":"image","centerX":1,"centerY":1,)"
               R"("image":{"assetPath":"logo.png"}}]})");
    from.write("quillbox/inuseforms/D/own.png", randomBytes(1000));
    from.write("quillbox/templates/T/logo.png", randomBytes(20'000));
    // The archive's own name plays no part: the draft arrives as D, named from its definition.
    const QString archive = from.filePath("renamed anything.zip");

    ASSERT_TRUE(
        exportDraftDocketSaveAs(StorageLayout::forDocumentsDir(from.path()), "D", archive).ok());
    const Result<ImportReport> report =
        importDraftDocketFromZip(StorageLayout::forDocumentsDir(to.path()), archive);
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(report->message, "Imported draft docket into \"D\".");

    auto expected = snapshot(from.filePath("quillbox/inuseforms/D"));
    // logo.png, used by the draft but kept in its template T, arrives inside the draft folder.
    expected.insert("logo.png", snapshot(from.filePath("quillbox/templates/T")).value("logo.png"));
    EXPECT_EQ(snapshot(to.filePath("quillbox/inuseforms/D")), expected);
    // Nothing but the draft folder is created; no templates folder and no T appear.
    EXPECT_EQ(snapshot(to.path()).keys(),
              QStringList({"quillbox", "quillbox/inuseforms", "quillbox/inuseforms/D",
                           "quillbox/inuseforms/D/D.json", "quillbox/inuseforms/D/logo.png",
                           "quillbox/inuseforms/D/own.png"}));
}
