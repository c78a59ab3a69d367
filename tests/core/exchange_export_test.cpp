/*
 * Tests exporting a template or a draft docket to a ZIP archive. They cover which files go in and
 * where images named by the definition are taken from, and the ZIP header fields written. They
 * also cover the error messages, the progress reports, the save-path rule, and the size, count and
 * name limits that keep an archive the import would refuse from being written. Each test writes
 * its files under root/quillbox through the fixture, exports into root and reads the archive back
 * with readZip.
 */
#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "core/exchange/archive_safety.h"
#include "core/format/definition_file.h"
#include "core/storage/storage_layout.h"
#include "exchange_test_zip.h"
#include "support/temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace exchange_test;

namespace {

// Builds a definition whose image widgets use the given asset paths in order. Backslashes are
// doubled so JSON reads them back as written, and a name member is added only when templateName is
// not empty. For {"a.png"} and "T" the result is
// {"formWidth":100,"formHeight":100,"name":"T","widgets":[{...,"image":{"assetPath":"a.png"}}]}.
QByteArray definitionUsing(const QStringList &assetPaths, const QString &templateName = {})
{
    QByteArray widgets;
    for (const QString &path : assetPaths) {
        if (!widgets.isEmpty())
            widgets += ',';
        widgets += R"({"id":"i","type":"image","centerX":1,"centerY":1,"image":{"assetPath":")" +
                   QString(path).replace('\\', "\\\\").toUtf8() + R"("}})";
    }
    const QByteArray name =
        templateName.isEmpty() ? QByteArray() : R"("name":")" + templateName.toUtf8() + R"(",)";
    return R"({"formWidth":100,"formHeight":100,)" + name + R"("widgets":[)" + widgets + "]}";
}

QStringList namesOf(const std::vector<WrittenEntry> &entries)
{
    QStringList names;
    for (const WrittenEntry &entry : entries)
        names.append(QString::fromUtf8(entry.name));
    return names;
}

// Returns "<missing>" for an absent entry, so looking up a name that was not packed fails its
// comparison visibly instead of matching empty data.
QByteArray dataOf(const std::vector<WrittenEntry> &entries, const QByteArray &name)
{
    for (const WrittenEntry &entry : entries) {
        if (entry.name == name)
            return entry.data;
    }
    return "<missing>";
}

class ExchangeExportTest : public testing::Test
{
protected:
    TempDir root;
    // Points the documents folder at root, so that write's quillbox/ prefix lands inside the
    // layout's folders.
    StorageLayout layout = StorageLayout::forDocumentsDir(root.path());

    void write(const QString &relative, const QByteArray &bytes)
    {
        root.write("quillbox/" + relative, bytes);
    }
    // Reads the archive back by its file name relative to root, so it serves only archives written
    // directly in root. On failure it records the error and returns no entries.
    std::vector<WrittenEntry> exported(const Result<ExportReport> &report)
    {
        EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.error().toStdString());
        return report.ok() ? readZip(root.read(QFileInfo(report->archivePath).fileName()))
                           : std::vector<WrittenEntry>{};
    }
};

} // namespace

TEST_F(ExchangeExportTest, TemplateArchiveHoldsTheFolderThenTheImagesItUsesFromElsewhere)
{
    // Of these asset paths, missing.png has no file anywhere and the empty path names none, so
    // neither adds an entry.
    write("templates/Invoice/Invoice.json",
          definitionUsing({"logo.png", "C:\\pictures\\logo.png", "old/folder/shared.png",
                           "missing.png", "shared.png", "", "stamp.png"}));
    write("templates/Invoice/logo.png", "own logo");
    write("templates/Invoice/notes.txt", "not used by any widget, still packed");
    write("templates/Invoice/sub/deep.png", "nested");
    write("templates/Invoice/.hidden", "hidden");
    // The folder's own logo.png wins over this loose one, as the expected data shows.
    write("templates/logo.png", "loose logo, shadowed by the folder's own");
    write("templates/shared.png", "loose shared");
    write("templates/stamp.png", "loose stamp");
    // Only the template's own folder and the loose templates folder are searched, so stamp.png
    // comes from the loose file.
    write("templates/Other/stamp.png", "another template's file is not searched");
#ifndef Q_OS_WIN // where QFile::link makes an ordinary shortcut file
    // The folder walk does not follow this link to the loose stamp, so no link.png entry appears.
    ASSERT_TRUE(QFile::link(root.filePath("quillbox/templates/stamp.png"),
                            root.filePath("quillbox/templates/Invoice/link.png")));
#endif

    const std::vector<WrittenEntry> entries =
        exported(exportTemplate(layout, "Invoice", root.filePath("Invoice.zip")));

    // The folder's files come first in name order, hidden and nested ones included. shared.png and
    // stamp.png follow as images found elsewhere, each packed once.
    EXPECT_EQ(namesOf(entries), QStringList({".hidden", "Invoice.json", "logo.png", "notes.txt",
                                             "sub/deep.png", "shared.png", "stamp.png"}));
    EXPECT_EQ(dataOf(entries, "logo.png"), "own logo");
    EXPECT_EQ(dataOf(entries, "shared.png"), "loose shared");
    EXPECT_EQ(dataOf(entries, "sub/deep.png"), "nested");
}

TEST_F(ExchangeExportTest, EntriesAreDeflatedRegularFilesWithUtf8NamesAndTheExportMoment)
{
    const QByteArray image(100'000, 'x');
    write(QStringLiteral("templates/Caf\u00e9/Caf\u00e9.json"), definitionUsing({}));
    write(QStringLiteral("templates/Caf\u00e9/\u00e9t\u00e9/photo.png"), image);
    write(QStringLiteral("templates/Caf\u00e9/empty.txt"), {});

    // Two seconds back because a DOS time holds even seconds only, so a stamp can round down to
    // before the moment the export started.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const std::vector<WrittenEntry> entries =
        exported(exportTemplate(layout, QStringLiteral("Caf\u00e9"), root.filePath("out.zip")));
    const QDateTime after = QDateTime::currentDateTime();

    ASSERT_EQ(namesOf(entries), QStringList({QStringLiteral("Caf\u00e9.json"), "empty.txt",
                                             QStringLiteral("\u00e9t\u00e9/photo.png")}));
    for (const WrittenEntry &entry : entries) {
        SCOPED_TRACE(entry.name.toStdString());
        // In the ZIP format, method 8 is deflate and 20 is the version needed to extract a
        // deflated entry.
        EXPECT_EQ(entry.method, 8u);
        EXPECT_EQ(entry.versionNeeded, 20u);
        // The upper 16 bits hold a Unix mode; 0100644 is a regular file, readable by all and
        // writable by its owner.
        EXPECT_EQ(entry.externalAttributes >> 16, 0100644u);
        // Decodes the DOS date and time. The date holds the year since 1980 in bits 9 to 15, the
        // month in bits 5 to 8 and the day in bits 0 to 4. The time holds hours in bits 11 to 15,
        // minutes in bits 5 to 10 and halved seconds in bits 0 to 4.
        const QDateTime stamp(QDate(1980 + int(entry.dosDate >> 9), int(entry.dosDate >> 5) & 15,
                                    int(entry.dosDate) & 31),
                              QTime(int(entry.dosTime >> 11), int(entry.dosTime >> 5) & 63,
                                    int(entry.dosTime & 31) * 2));
        EXPECT_TRUE(stamp >= before && stamp <= after) << stamp.toString().toStdString();
        // Names outside ASCII are declared UTF-8 in both headers.
        if (entry.name != "empty.txt") {
            // Bit 11 of the general-purpose flags marks a UTF-8 name, and it must be set in the
            // central and local header alike. empty.txt is skipped because its name is plain
            // ASCII.
            EXPECT_TRUE(entry.flags & 0x0800);
            EXPECT_TRUE(entry.localFlags & 0x0800);
        }
    }
    EXPECT_EQ(dataOf(entries, QStringLiteral("\u00e9t\u00e9/photo.png").toUtf8()), image);
    // An empty file is still packed, with empty data.
    EXPECT_EQ(dataOf(entries, "empty.txt"), QByteArray());
}

TEST_F(ExchangeExportTest, UnreadableDefinitionExportsTheFolderFilesOnly)
{
    // The JSON is cut short, so no asset path can be read from it.
    write("templates/Broken/Broken.json", R"({"widgets":[{"image":{"assetPath":"loose.png"}})");
    write("templates/Broken/own.png", "own");
    write("templates/loose.png", "loose");
    // loose.png is not added because the definition could not be read; the folder's own files
    // still are.
    EXPECT_EQ(namesOf(exported(exportTemplate(layout, "Broken", root.filePath("b.zip")))),
              QStringList({"Broken.json", "own.png"}));
}

TEST_F(ExchangeExportTest, DraftImagesComeFromTheDraftThenItsTemplateThenTheTemplatesFolder)
{
    // The name member " T " has spaces around it, yet images are found in templates/T, so the name
    // is trimmed before use. d.png exists nowhere and is left out.
    write("inuseforms/D/D.json", definitionUsing({"a.png", "b.png", "c.png", "d.png"}, " T "));
    write("inuseforms/D/a.png", "draft a");
    write("templates/T/a.png", "template a");
    write("templates/T/b.png", "template b");
    write("templates/b.png", "loose b");
    write("templates/c.png", "loose c");

    const std::vector<WrittenEntry> entries =
        exported(exportDraftDocketSaveAs(layout, "D", root.filePath("d.zip")));
    EXPECT_EQ(namesOf(entries), QStringList({"D.json", "a.png", "b.png", "c.png"}));
    EXPECT_EQ(dataOf(entries, "a.png"), "draft a");
    EXPECT_EQ(dataOf(entries, "b.png"), "template b");
    EXPECT_EQ(dataOf(entries, "c.png"), "loose c");
}

TEST_F(ExchangeExportTest, MessagesForEachOutcome)
{
    write("templates/T/T.json", definitionUsing({}));
    write("templates/NoDefinition/other.json", definitionUsing({}));
    write("inuseforms/D/D.json", definitionUsing({}));
    write("inuseforms/Empty/.keep", {});
    const QString templates = layout.formTemplatesDir;
    const QString drafts = layout.usedFormsDir;
    const QString out = root.filePath("out.zip");
    const QString noFolder = root.filePath("missing/out.zip");

    // The first two exportTemplate cases show that a name climbing out of the templates folder and
    // back in counts as not found, although the path it spells would reach T. When the chosen
    // path's parent folder does not exist, the message gives no detail.
    const struct
    {
        Result<ExportReport> report;
        QString message;
    } cases[] = {
        {exportTemplate(layout, "Gone", out), "Template folder not found: " + templates + "/Gone"},
        {exportTemplate(layout, "../quillbox/templates/T", out),
         "Template folder not found: " + templates + "/../quillbox/templates/T"},
        {exportTemplate(layout, "NoDefinition", out),
         "Missing NoDefinition.json in " + templates + "/NoDefinition"},
        {exportTemplate(layout, "T", noFolder), "Export failed."},
        {exportDraftDocketSaveAs(layout, "Gone", out),
         "Draft folder not found: " + drafts + "/Gone"},
        {exportDraftDocketSaveAs(layout, "Empty", out),
         "Missing Empty.json in " + drafts + "/Empty"},
        {exportDraftDocketSaveAs(layout, "D", noFolder), "Export failed."},
    };
    for (const auto &[report, message] : cases) {
        ASSERT_FALSE(report.ok()) << message.toStdString();
        EXPECT_EQ(report.error(), message);
    }
    // No failure leaves an archive behind or creates the missing parent folder.
    EXPECT_FALSE(root.exists("out.zip"));
    EXPECT_FALSE(root.exists("missing"));

    // An existing file at the chosen path is replaced, and each new archive holds only its one
    // definition.
    root.write("out.zip", "an older file at the chosen path is replaced");
    for (const Result<ExportReport> &report :
         {exportTemplate(layout, "T", out), exportDraftDocketSaveAs(layout, "D", out)}) {
        ASSERT_TRUE(report.ok());
        EXPECT_EQ(report->message, "Exported: " + out);
        EXPECT_EQ(readZip(root.read("out.zip")).size(), 1u);
    }
}

TEST_F(ExchangeExportTest, ProgressCountsUpToTheBytesPacked)
{
    write("templates/Big/Big.json", definitionUsing({}));
    for (int i = 0; i < 4; ++i)
        write(QStringLiteral("templates/Big/%1.bin").arg(i), QByteArray(300'000, char(i)));
    // The total is the sum of the file sizes before compression: the definition's size plus four
    // files of 300,000 bytes.
    const qint64 total =
        QFileInfo(root.filePath("quillbox/templates/Big/Big.json")).size() + 4 * 300'000;

    std::vector<std::pair<qint64, qint64>> reports;
    const Result<ExportReport> report =
        exportTemplate(layout, "Big", root.filePath("big.zip"),
                       [&](qint64 done, qint64 all) { reports.emplace_back(done, all); });
    ASSERT_TRUE(report.ok());
    // At least a first and a last report are expected. Every report carries the same total, and
    // done grows strictly until it reaches that total.
    ASSERT_GE(reports.size(), 2u);
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, total);
        if (i > 0) {
            EXPECT_GT(reports[i].first, reports[i - 1].first);
        }
    }
    EXPECT_EQ(reports.back().first, total);
}

TEST(ExchangeSavePathTest, FollowsTheSaveDialogRules)
{
    // Surrounding whitespace is trimmed, and .zip is appended unless the name already ends in .zip
    // in any letter case. A name with .zip only in its middle gains another .zip, and a blank
    // choice yields no path.
    const struct
    {
        QString chosen;
        std::optional<QString> path;
    } cases[] = {
        {"/out/Invoice", "/out/Invoice.zip"},
        {"  /out/Invoice.zip \n", "/out/Invoice.zip"},
        {"/out/Invoice.ZIP", "/out/Invoice.ZIP"},
        {"/out/Invoice.zip.bak", "/out/Invoice.zip.bak.zip"},
        {"", std::nullopt},
        {" \t ", std::nullopt},
    };
    for (const auto &[chosen, path] : cases)
        EXPECT_EQ(zipSavePath(chosen), path) << chosen.toStdString();
}

TEST_F(ExchangeExportTest, ExportWithNothingToPackStillWritesAnArchive)
{
    SKIP_WITHOUT_FILE_LINKS();
    // The definition is reached through a link, which the folder walk does not follow.
    write("elsewhere.json", definitionUsing({}));
    QDir().mkpath(root.filePath("quillbox/templates/L"));
    ASSERT_TRUE(QFile::link(root.filePath("quillbox/elsewhere.json"),
                            root.filePath("quillbox/templates/L/L.json")));
    const Result<ExportReport> report = exportTemplate(layout, "L", root.filePath("l.zip"));
    ASSERT_TRUE(report.ok());
    // The archive is only an empty end-of-central-directory record: the PK\x05\x06 signature and
    // 18 zero bytes, 22 bytes in all. Because the export still succeeds, the linked definition
    // counts as present even though it is not packed.
    EXPECT_EQ(root.read("l.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
}

TEST_F(ExchangeExportTest, AReplicatingToolsFilesAreNoPartOfTheArchive)
{
    write("templates/T/T.json", definitionUsing({"logo.png"}));
    write("templates/T/logo.png", "logo");
    // A replicating tool's temporary, conflict and version files, and desktop.ini, are all
    // expected to stay out of the archive.
    write("templates/T/.syncthing.new.png.tmp", "a transfer under way");
    write("templates/T/T.sync-conflict-20240315-142501-ABCDEF7.json", "the other version");
    write("templates/T/.stversions/T.json", "an old version");
    write("templates/T/desktop.ini", "folder settings");
    const Result<ExportReport> report = exportTemplate(layout, "T", root.filePath("t.zip"));
    EXPECT_EQ(namesOf(exported(report)), QStringList({"T.json", "logo.png"}));
    ASSERT_TRUE(report.ok());
    // These files are dropped silently: leftOut does not list them.
    EXPECT_TRUE(report->leftOut.isEmpty()) << report->leftOut.join(", ").toStdString();
}

TEST_F(ExchangeExportTest, NamesOurImportRefusesAreLeftOutAndNamed)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a Windows folder cannot hold these names; they arrive from other systems";
#endif
    // Colons, device names such as CON and a trailing dot are all names the import refuses.
    write("templates/Shots/Shots.json", definitionUsing({"shot 10:30.png"}));
    write("templates/Shots/ok.png", "ok");
    write("templates/Shots/shot 10:30.png", "colon");
    write("templates/Shots/CON.png", "device name");
    write("templates/Shots/trailing.", "trailing dot");
    // A refused folder is left out whole and is reported once, with a trailing slash.
    write("templates/Shots/at 10:30/inside.png", "in a refused folder");
    write("templates/Shots/sub/fine.png", "nested");
    // The loose file matches a referenced image, but its name is still refused.
    write("templates/shot 10:30.png", "referenced, found elsewhere: still refused");
    // Bytes that are not UTF-8 cannot even be named in an archive of UTF-8 names.
    const QByteArray latin1Name =
        QFile::encodeName(root.filePath("quillbox/templates/Shots/")) + "caf\xe9.png";
    {
        // Written with fopen because the name's bytes are Latin-1, which a QString path would
        // re-encode as UTF-8.
        FILE *file = std::fopen(latin1Name.constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("latin-1", file);
        std::fclose(file);
    }

    const Result<ExportReport> report = exportTemplate(layout, "Shots", root.filePath("s.zip"));
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(namesOf(exported(report)), QStringList({"Shots.json", "ok.png", "sub/fine.png"}));
    // The Latin-1 é is reported as U+FFFD, the replacement character, since those bytes are not
    // valid UTF-8.
    const QStringList leftOut{"CON.png", "at 10:30/", QStringLiteral("caf\ufffd.png"),
                              "shot 10:30.png", "trailing."};
    QStringList sorted = report->leftOut;
    sorted.sort();
    EXPECT_EQ(sorted, leftOut);
    // The message lists every left-out entry after the archive path.
    EXPECT_EQ(report->message,
              "Exported: " + root.filePath("s.zip") +
                  "\nLeft out (names that cannot be imported): " + report->leftOut.join(", "));

    // What is packed, our import takes.
    const StorageLayout elsewhere = StorageLayout::forDocumentsDir(root.filePath("elsewhere"));
    // Importing into another documents folder accepts everything that was packed.
    const Result<ImportReport> imported = importTemplateFromZip(elsewhere, root.filePath("s.zip"));
    ASSERT_TRUE(imported.ok()) << imported.error().toStdString();
    EXPECT_EQ(imported->folderName, "Shots");
    std::remove(latin1Name.constData()); // beyond what QTemporaryDir can name
}

TEST(ArchiveLimitTest, NamesTheFileAndTheLimitAnArchiveWouldBreak)
{
    constexpr quint64 mib = 1024 * 1024;
    // 2001 one-byte files: one more than the 2000 entries allowed.
    const std::vector<ArchiveEntrySize> manyFiles(2001, ArchiveEntrySize{"a.png", 1});
    // Nine files of 24 MiB each stay under the 25 MiB file limit yet add up to 216 MiB, past the
    // 200 MiB total.
    const std::vector<ArchiveEntrySize> muchInAll(9, ArchiveEntrySize{"a.png", 24 * mib});
    const struct
    {
        const char *name;
        std::vector<ArchiveEntrySize> entries;
        QString breach;
    } cases[] = {
        {"at every limit",
         {{"T.json", 4 * mib}, {"a.png", 25 * mib}, {"sub/b.json", 25 * mib}},
         {}},
        {"a picture over the file limit",
         {{"T.json", 10}, {"photo.png", 30'000'000}},
         R"("photo.png" is 28.7 MiB; the import takes files of at most 25 MiB.)"},
        {"a definition over its limit",
         {{"T.JSON", 4 * mib + 1}},
         R"("T.JSON" is 4.1 MiB; the import takes template and draft files of at most 4 MiB.)"},
        {"too much in all", muchInAll,
         "its files add up to 216.0 MiB; the import takes at most 200 MiB in all."},
        {"too many files", manyFiles, "it would hold 2001 files; the import takes at most 2000."},
    };
    // No breach yields an empty string, which matches the first case.
    for (const auto &c : cases)
        EXPECT_EQ(archiveLimitBreach(c.entries).value_or(QString()), c.breach) << c.name;
}

TEST_F(ExchangeExportTest, AnArchiveOurImportWouldRefuseIsNotWrittenAndTheMessageSaysWhy)
{
    // Sizes are set with resize: the files are sparse, nothing that large is written.
    write("templates/Big/Big.json", definitionUsing({"photo.png"}));
    // The plan is made while photo.png is small; the file is then enlarged past the entry limit.
    write("templates/Big/photo.png", "small while planned");
    write("templates/Def/Def.json", definitionUsing({}));
    QByteArray manyWidgets = R"({"formWidth":100,"formHeight":100,"widgets":[)";
    // The loop runs maxFormWidgets + 1 times, one widget over the limit.
    for (std::size_t i = 0; i <= maxFormWidgets; ++i)
        manyWidgets += QByteArray(i ? "," : "") + R"({"id":"w","type":"text"})";
    write("templates/Many/Many.json", manyWidgets + "]}");
    const QString templates = layout.formTemplatesDir;
    const QString out = root.filePath("out.zip");
    root.write("out.zip", "older archive");

    const Result<ExportPlan> planned = planTemplateExport(layout, "Big");
    ASSERT_TRUE(planned.ok());
    ASSERT_TRUE(QFile::resize(templates + "/Big/photo.png", qint64(maxImportEntryBytes) + 1));
    ASSERT_TRUE(QFile::resize(templates + "/Def/Def.json", maxDefinitionFileBytes + 1));
    // 25 MiB plus one byte shows as 25.1 MiB.
    const QString bigPhoto = "Export failed: \"photo.png\" is 25.1 MiB; the import takes files "
                             "of at most 25 MiB.";
    const struct
    {
        const char *name;
        Result<ExportReport> report;
        QString message;
    } cases[] = {
        {"grown since it was planned", writeExportArchive(*planned, out), bigPhoto},
        {"too large when planned", exportTemplate(layout, "Big", out), bigPhoto},
        {"definition too large", exportTemplate(layout, "Def", out),
         "Export failed: \"Def.json\" is 4.1 MiB; the import takes template and draft files of "
         "at most 4 MiB."},
        {"definition with too many widgets", exportTemplate(layout, "Many", out),
         "Export failed: \"Many.json\": it holds more than 10000 widgets, the limit for a "
         "template or draft file."},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.report.ok()) << c.name;
        EXPECT_EQ(c.report.error(), c.message) << c.name;
    }
    // Refused before the save dialog: the plan itself fails.
    const Result<ExportPlan> replanned = planTemplateExport(layout, "Big");
    ASSERT_FALSE(replanned.ok());
    EXPECT_EQ(replanned.error(), bigPhoto);
    // No failure touched the older archive at the chosen path, and no temporary file remains in
    // root.
    EXPECT_EQ(root.read("out.zip"), "older archive");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"out.zip"}));
}

TEST_F(ExchangeExportTest, AnArchiveLargerThanTheImportTakesIsNotWritten)
{
    // Three files within every entry limit that do not compress: together past the ZIP limit.
    write("templates/Photos/Photos.json", definitionUsing({}));
    // Each file is a third of the 50 MiB ZIP limit plus 1 MiB, about 17.7 MiB. That is under the
    // 25 MiB file limit, but three of them come to about 53 MiB, and random bytes do not compress.
    QByteArray noise(qsizetype(maxImportFileBytes / 3 + 1024 * 1024), Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run. fillRange writes 32-bit words, hence size
    // / 4.
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        write(QStringLiteral("templates/Photos/") + name, noise);
    const QString out = root.filePath("out.zip");
    root.write("out.zip", "older archive");

    const Result<ExportReport> report = exportTemplate(layout, "Photos", out);
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.error(), "Export failed: the archive would be larger than 50 MiB; the import "
                              "takes ZIP files of at most 50 MiB.");
    EXPECT_EQ(root.read("out.zip"), "older archive");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"out.zip"}));
}
