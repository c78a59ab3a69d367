// The exchange commands of the real quillbox-cli binary: messages, streams and exit codes.

#include "support/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// A short name for running the CLI with arguments only.
CliRun cli(const QStringList &arguments)
{
    return runCli(arguments);
}

// Each test gets two fresh documents folders: from holds a template and a draft, to starts empty.
class ExchangeCliTest : public testing::Test
{
protected:
    TempDir from;
    TempDir to;

    void SetUp() override
    {
        // The template and the draft share one definition whose image widget points at logo.png;
        // only the template folder holds that file, yet the imported draft is expected to carry it
        // with the template's bytes.
        from.write("quillbox/templates/Invoice/Invoice.json",
                   R"({"formWidth":10,"formHeight":10,"name":"Invoice","widgets":[)"
                   R"({"id":"i","type":"image","centerX":1,"centerY":1,)"
                   R"("image":{"assetPath":"logo.png"}}]})");
        from.write("quillbox/templates/Invoice/logo.png", "logo");
        from.write("quillbox/inuseforms/D/D.json",
                   R"({"formWidth":10,"formHeight":10,"name":"Invoice","widgets":[)"
                   R"({"id":"i","type":"image","centerX":1,"centerY":1,)"
                   R"("image":{"assetPath":"logo.png"}}]})");
    }
};

} // namespace

TEST_F(ExchangeCliTest, TemplateTravelsThroughExportAndImport)
{
    // The out path is passed with spaces around it and without an extension; the expected line
    // shows it trimmed and with .zip appended.
    const QString out = from.filePath("Invoice");
    const CliRun exported =
        cli({"export-template", "Invoice", "--documents", from.path(), "--out", "  " + out + " "});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, "Exported: " + out.toUtf8() + ".zip\n");
    EXPECT_TRUE(exported.err.isEmpty());

    const CliRun imported = cli({"import-template", out + ".zip", "--documents", to.path()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "Imported template into \"Invoice\".\n");
    EXPECT_EQ(to.read("quillbox/templates/Invoice/logo.png"), "logo");
}

TEST_F(ExchangeCliTest, DraftTravelsThroughExportAndImport)
{
    // An out name already ending in .ZIP, in capitals, is kept as given with no second extension
    // added.
    const QString out = from.filePath("Renamed.ZIP");
    const CliRun exported = cli({"export-draft", "D", "--documents", from.path(), "--out", out});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, "Exported: " + out.toUtf8() + "\n");

    const CliRun imported = cli({"import-draft", out, "--documents", to.path()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "Imported draft docket into \"D\".\n");
    EXPECT_EQ(to.read("quillbox/inuseforms/D/logo.png"), "logo");
}

TEST_F(ExchangeCliTest, FailuresPrintTheMessageOnStandardErrorAndExitWithOne)
{
    const QString missing = from.filePath("missing.zip");
    // Absolute, because the folder messages below name the documents folder by its absolute path.
    const QString documents = QDir(from.path()).absolutePath();
    const struct
    {
        QStringList arguments;
        QByteArray message;
    } cases[] = {
        {{"import-template", missing, "--documents", to.path()},
         "ZIP file not found: " + missing.toUtf8()},
        {{"import-draft", missing, "--documents", to.path()}, "ZIP not found: " + missing.toUtf8()},
        {{"export-template", "Gone", "--documents", from.path(), "--out", missing},
         "Template folder not found: " + documents.toUtf8() + "/quillbox/templates/Gone"},
        {{"export-draft", "Gone", "--documents", from.path(), "--out", missing},
         "Draft folder not found: " + documents.toUtf8() + "/quillbox/inuseforms/Gone"},
        {{"export-template", "Invoice", "--documents", from.path(), "--out",
          from.filePath("no/such/folder/x.zip")},
         "Export failed."},
    };
    // Each failure exits 1, prints exactly its message and a newline on standard error and nothing
    // on standard output; the two import messages are matched word for word, and the last case
    // fails because the out folder's parent does not exist.
    for (const auto &[arguments, message] : cases) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, message + '\n');
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// Importing over an existing ordinary template merges: its files missing from the archive stay and
// the archive's files are added. A template named like a built-in one is instead imported under
// the name with " 2" appended, its definition file renamed to match.
TEST_F(ExchangeCliTest, ImportMergesIntoOrdinaryFoldersButNeverIntoABuiltInTemplate)
{
    from.write("quillbox/templates/zInvoice/zInvoice.json", R"({"name":"zInvoice","widgets":[]})");
    ASSERT_EQ(cli({"export-template", "zInvoice", "--documents", from.path(), "--out",
                   from.filePath("builtin.zip")})
                  .exitCode,
              0);
    ASSERT_EQ(cli({"export-template", "Invoice", "--documents", from.path(), "--out",
                   from.filePath("invoice.zip")})
                  .exitCode,
              0);
    // Placeholder contents let the checks below tell whether each file was replaced.
    to.write("quillbox/templates/zInvoice/zInvoice.json", "the built-in");
    to.write("quillbox/templates/Invoice/Invoice.json", "older");
    to.write("quillbox/templates/Invoice/notes.txt", "stays");

    const CliRun merged =
        cli({"import-template", from.filePath("invoice.zip"), "--documents", to.path()});
    EXPECT_EQ(merged.out, "Imported template into \"Invoice\".\n");
    EXPECT_EQ(to.read("quillbox/templates/Invoice/notes.txt"), "stays");
    EXPECT_EQ(to.read("quillbox/templates/Invoice/logo.png"), "logo");

    const CliRun builtIn =
        cli({"import-template", from.filePath("builtin.zip"), "--documents", to.path()});
    EXPECT_EQ(builtIn.exitCode, 0) << builtIn.err.toStdString();
    EXPECT_EQ(builtIn.out, "Imported template into \"zInvoice 2\".\n");
    EXPECT_EQ(to.read("quillbox/templates/zInvoice/zInvoice.json"), "the built-in");
    EXPECT_TRUE(to.exists("quillbox/templates/zInvoice 2/zInvoice 2.json"));
}

// A file whose name import would refuse does not fail the export: the run still exits 0 and names
// it after the exported path on standard output, not on standard error.
TEST_F(ExchangeCliTest, ExportNamesTheFilesItLeavesOut)
{
#ifdef Q_OS_WIN
    // The skip is compiled only on Windows; elsewhere the name with a colon can be created.
    GTEST_SKIP() << "a Windows folder cannot hold a name with a colon";
#endif
    from.write("quillbox/templates/Invoice/shot 10:30.png", "refused by import");
    const CliRun exported = cli({"export-template", "Invoice", "--documents", from.path(), "--out",
                                 from.filePath("i.zip")});
    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.out, "Exported: " + from.filePath("i.zip").toUtf8() +
                                "\nLeft out (names that cannot be imported): shot 10:30.png\n");
    EXPECT_TRUE(exported.err.isEmpty());
}
