// quillbox-cli submit: what the Submit button does, from a script.

#include "support/cli_run.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Each test starts from a documents folder that `init` has filled. Its settings folder is its own,
// so nothing from the user's configuration or from another test reaches the program.
class SubmitCliTest : public testing::Test
{
protected:
    // Templates, completed dockets and numbers.json are all read from under quillbox/ in this
    // folder.
    TempDir documents;
    TempDir config; // the application's settings stay the test's own

    // An ASSERT failing in SetUp ends the test, so every test body runs against an initialised
    // documents folder.
    void SetUp() override
    {
        ASSERT_EQ(submitRun({"init", "--documents", documents.path()}).exitCode, 0);
    }

    // Starts from the whole system environment and only points XDG_CONFIG_HOME at the private
    // config folder.
    CliRun submitRun(const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        return runCli(arguments, {}, environment);
    }

    // Every submit here targets the zInvoice template, so callers pass only values and options.
    CliRun submit(const QStringList &more) const
    {
        return submitRun(QStringList{"submit", "zInvoice", "--documents", documents.path()} + more);
    }

    // Gathers the file names from completeforms and its pdf subfolder, prefixing the latter with
    // "pdf/". It sorts them so comparisons do not depend on directory order.
    QStringList completed() const
    {
        QStringList files;
        for (const QString &sub : {QString(), QStringLiteral("pdf")}) {
            const QDir folder(documents.filePath("quillbox/completeforms/" + sub));
            for (const QString &file : folder.entryList(QDir::Files))
                files.append(sub.isEmpty() ? file : sub + "/" + file);
        }
        files.sort();
        return files;
    }
};

// Fills the one required input that the empty-input error below names.
const QStringList customer{"--value", "customer_name=ACME"};

} // namespace

TEST_F(SubmitCliTest, StoresTheDocketAsRenderDrawsItWithTheNextNumber)
{
    const QStringList values = customer + QStringList{"--value", "item_1_quantity=3", "--value",
                                                      "item_1_unit_price=19.99"};
    // Only this submission asks for --pdf, so Job 1 is the only docket expected to have a PDF.
    const CliRun first = submit(values + QStringList{"--name", "Job 1", "--pdf"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "Job 1\n");
    // The slash cannot stay in a file name, so "Job/2" is stored and printed as Job_2.
    const CliRun second = submit(values + QStringList{"--name", "Job/2"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, "Job_2\n"); // a typed name is made a file name as on the page
    EXPECT_EQ(completed(), (QStringList{"Job 1.png", "Job_2.png", "pdf/Job 1.pdf"}));

    // The stored page is the one render draws with the number the docket got.
    const QString invoice = documents.filePath("quillbox/templates/zInvoice/zInvoice.json");
    // The second stored docket is expected to carry INV-0002. Rendering with that number and the
    // same values must give the exact PNG bytes that submit stored, and render writes them to
    // standard output because of --out -.
    const CliRun rendered = runCli(QStringList{"render", invoice, "--documents", documents.path(),
                                               "--out", "-", "--value", "invoice_number=INV-0002"} +
                                   values);
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err.toStdString();
    EXPECT_TRUE(rendered.rawOut == documents.read("quillbox/completeforms/Job_2.png"));
}

TEST_F(SubmitCliTest, RefusesWithoutWritingOrTakingANumber)
{
    // Every empty required input has its line; nothing is stored.
    const CliRun empty = submit({"--name", "A"});
    // A refusal about the content exits 1, while misuse of the command line exits 2.
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "error: required input customer_name (Customer Name) is empty\n");
    // A name that is taken stays as it was unless replacing is asked for.
    ASSERT_EQ(submit(customer + QStringList{"--name", "A"}).exitCode, 0);
    const QByteArray stored = documents.read("quillbox/completeforms/A.png");
    // Without --overwrite a taken name is refused, and the bytes stored under that name are left
    // unchanged.
    const CliRun taken = submit(customer + QStringList{"--name", "A"});
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_TRUE(taken.err.startsWith("error: A completed docket named A already exists"));
    EXPECT_EQ(documents.read("quillbox/completeforms/A.png"), stored);
    // Misuse is a usage error.
    EXPECT_EQ(submit({"--value", "total=5"}).exitCode, 2);
    EXPECT_EQ(submit({"--value", "nobody=5"}).exitCode, 2);
    // An unknown template is a refusal (1), not a usage error.
    EXPECT_EQ(submitRun({"submit", "No such", "--documents", documents.path()}).exitCode, 1);

    // Only the one stored docket took a number.
    ASSERT_EQ(submit(customer + QStringList{"--name", "A", "--overwrite"}).exitCode, 0);
    // Of the submit runs in this test only two stored a docket. The counter reading 3 shows that
    // the refused and misused runs did not advance it.
    EXPECT_TRUE(documents.read("quillbox/numbers.json").contains("\"invoice_number\": 3"));
    // Overwriting replaces A.png in place, so no second file appears.
    EXPECT_EQ(completed(), QStringList{"A.png"});
}

TEST_F(SubmitCliTest, ATemplateWithSignaturesNeedsThemAll)
{
    // received_from is filled but no signature is given, so the refusal names a signature and
    // nothing is stored.
    const CliRun unsigned_ = submitRun(
        {"submit", "zReceipt", "--documents", documents.path(), "--value", "received_from=ACME"});
    EXPECT_EQ(unsigned_.exitCode, 1);
    EXPECT_TRUE(unsigned_.err.contains("error: signature ")) << unsigned_.err.toStdString();
    EXPECT_TRUE(completed().isEmpty());
}

TEST_F(SubmitCliTest, CompletedListsDocketsNewestFirstAndSearchesThem)
{
    // Accented and full-width values are used below to check that the search folds them.
    ASSERT_EQ(submit(QStringList{"--value", "customer_name=Café Ünï", "--name", "Job 1"}).exitCode,
              0);
    // Submission times are kept to the second.
    QThread::msleep(1100);
    ASSERT_EQ(
        submit(QStringList{"--value", "customer_name=ＡＢＣ Trading", "--name", "Job 2"}).exitCode,
        0);
    // A docket put in by hand has no record: listed by its file time, with no template.
    const QString scan = documents.write("quillbox/completeforms/Scan.png", "png");
    QFile file(scan);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromString("2020-05-01T10:00:00Z", Qt::ISODate),
                                 QFileDevice::FileModificationTime));
    file.close();

    // Runs the `completed` command. Output must end in a newline, which the split turns into a
    // last empty element that is removed here.
    const auto completed = [&](const QStringList &more) {
        const CliRun run =
            submitRun(QStringList{"completed", "--documents", documents.path()} + more);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList lines = QString::fromUtf8(run.out).split('\n');
        EXPECT_EQ(lines.takeLast(), "");
        return lines;
    };
    const QStringList all = completed({});
    ASSERT_EQ(all.size(), 3);
    // Each line has three tab-separated fields: the name without its extension, the template, and
    // a UTC time to the second.
    const QRegularExpression line(
        "^(Job 2|Job 1)\tzInvoice\t\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
    EXPECT_TRUE(line.match(all[0]).hasMatch()) << all[0].toStdString();
    EXPECT_TRUE(all[0].startsWith("Job 2\t"));
    EXPECT_TRUE(all[1].startsWith("Job 1\t"));
    // A docket without a record has an empty template field and shows its file time.
    EXPECT_EQ(all[2], "Scan\t\t2020-05-01T10:00:00Z");

    // Each search word is folded and matched on its own: "cafe" and "uni" both occur in "Café
    // Ünï".
    EXPECT_EQ(completed({"--search", "cafe uni"}), QStringList{all[1]});
    EXPECT_EQ(completed({"--search", "abc"}), QStringList{all[0]});
    EXPECT_EQ(completed({"--template", "zInvoice"}), all.mid(0, 2));
    // Filters combine: the template filter drops Scan, so a search that matches only Scan finds
    // nothing.
    EXPECT_EQ(completed({"--template", "zInvoice", "--search", "SCAN"}), QStringList{});
    EXPECT_EQ(completed({"--search", "SCAN"}), QStringList{all[2]});
}
