// Runs the real quillbox-cli binary, as scripts and outside checks do.

#include "core/storage/stored_pictures.h"
#include "support/cli_data_folder.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

// No argument and "-" both read standard input and a path reads the file; all three must print the
// same canonical text.
TEST(CliTest, FormatPrintsTheCanonicalTextFromFileOrStandardInput)
{
    // A minimal form: integer sizes in reverse order, one input widget and buttons given as an
    // empty object.
    const QByteArray input = R"({"formHeight":10,"formWidth":20,"widgets":[
        {"id":"a","type":"input","centerX":1,"centerY":2.5}],"buttons":{}})";
    // The canonical shape: formWidth before formHeight whatever the input order, coordinates with
    // a fractional part (1 becomes 1.0), defaults for every omitted field, and the empty buttons
    // object expanded into four standard buttons in order, only saveForm enabled.
    const QByteArray expected = R"({
  "formWidth": 20,
  "formHeight": 10,
  "widgets": [
    {
      "id": "a",
      "type": "input",
      "centerX": 1.0,
      "centerY": 2.5,
      "priority": 4,
      "input": {
        "inputName": "",
        "label": "",
        "keyboard": "text",
        "defaultMode": "none",
        "defaultCustomText": "",
        "editableValue": "",
        "order": 0,
        "currencyMode": "none",
        "currencyCode": "",
        "inputTextStyle": {
          "content": "",
          "align": "left",
          "bold": false,
          "italic": false,
          "underline": false,
          "fontSize": 14.0,
          "color": 4278190080
        }
      }
    }
  ],
  "buttons": [
    {
      "type": "saveSignature",
      "enabled": false,
      "order": 0
    },
    {
      "type": "clearSignature",
      "enabled": false,
      "order": 1
    },
    {
      "type": "clearForm",
      "enabled": false,
      "order": 2
    },
    {
      "type": "saveForm",
      "enabled": true,
      "order": 3
    }
  ]
})";
    for (const QStringList &args : {QStringList{"format"}, QStringList{"format", "-"}}) {
        const CliRun run = runCli(args, input);
        // Standard error is streamed on failure so a bad exit code shows the tool's own message.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), expected.toStdString());
    }
    TempDir dir;
    const CliRun fromFile = runCli({"format", dir.write("t.json", input)});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, expected);
}

TEST(CliTest, FormatReportsReadErrorsWithThePath)
{
    // 640.0 is refused although its value is whole: formWidth must be an integer literal, and the
    // message names the field's path; nothing is printed on standard output.
    const CliRun run = runCli({"format"}, R"({"formWidth":640.0,"formHeight":1})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "error: formWidth: expected an integer\n");

    // Only the error: prefix is checked for a path that does not exist.
    const CliRun missing = runCli({"format", "/nonexistent/t.json"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("error: ")) << missing.err.toStdString();
}

// init seeds the folder tree; the templates command then lists after a cleanup that removes only
// pictures this computer's record says it stored.
TEST(CliTest, InitSeedsAndTemplatesListsAfterCleanup)
{
    TempDir documents;
    const CliRun init = runCli({"init", "--documents", documents.path()});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    EXPECT_TRUE(documents.exists("quillbox/completeforms/sent"));
    documents.write("quillbox/templates/Alpha/Alpha.json", "{}");
    documents.write("quillbox/templates/orphan.png", "x");
    // arrived.png is absent from the record, so it must survive although no template uses it.
    documents.write("quillbox/templates/arrived.png", "from another computer sharing the folder");
    // This computer's own record of the pictures it stored lies in its data folder.
    const CliDataFolder data = cliDataFolder(documents.filePath("data"));
    // Records orphan.png in the data folder's list of stored pictures, which the listing run reads
    // through data.environment.
    ASSERT_TRUE(quillbox::noteStoredPicture(documents.filePath("quillbox/templates"), "orphan.png",
                                            data.storedPictures)
                    .ok());

    const CliRun list =
        runCli({"templates", "--documents", documents.path()}, {}, data.environment);
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // The user's template comes first, then the seeded ones, whose names start with z.
    EXPECT_EQ(list.out, "Alpha\nzDelivery Docket\nzInvoice\nzOrder\nzQuotation\nzReceipt\n");
    EXPECT_FALSE(documents.exists("quillbox/templates/orphan.png"));
    EXPECT_TRUE(documents.exists("quillbox/templates/arrived.png"));
}

TEST(CliTest, UsageErrorsExitWithTwo)
{
    struct Case
    {
        QStringList args;
        int exitCode;
    };
    // Any wrong command line exits 2 with usage on standard error; --help alone or after a command
    // exits 0 with usage on standard output, and each row checks the usage text on the stream
    // matching its exit code.
    const Case cases[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"format", "--pretty"}, 2},
        {{"format", "a.json", "b.json"}, 2},
        {{"init"}, 2},
        {{"templates", "--documents"}, 2},
        {{"--help"}, 0},
        {{"format", "--help"}, 0},
        {{"init", "--help"}, 0},
        {{"templates", "--help"}, 0},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        const QByteArray &usage = c.exitCode == 0 ? run.out : run.err;
        EXPECT_TRUE(usage.contains("usage: quillbox-cli")) << c.args.join(' ').toStdString();
    }
}
