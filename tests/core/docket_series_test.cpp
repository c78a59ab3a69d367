// Dockets numbered on several computers that share one documents folder: each computer's own
// series, the computer in each record, and dockets that carry one number anyway.

#include "core/docket/completed_index.h"
#include "core/docket/completed_record.h"
#include "core/docket/computer_series.h"
#include "core/docket/docket_numbers.h"
#include "core/docket/docket_store.h"
#include "support/numbered_docket.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Stores a numbered docket under name and refuses one that already exists. The callback returns
// the docket's first input value, the assigned number, as the file bytes, and origin gives the
// series and the computer.
Result<StoredDocket> storeOn(const StorageLayout &layout, const QString &name,
                             const QString &pattern, const DocketOrigin &origin)
{
    return storeCompletedDocket(
        layout, numberedDocket(pattern), name, ExistingDocket::refuse, false,
        [](const FormModel2 &docket, bool) -> Result<CompletedDocketFiles> {
            return CompletedDocketFiles{docket.widgets.front().input->editableValue.toUtf8(), {}};
        },
        origin);
}

// The number the stored docket received, or the error text after "error: ", so a failed store
// shows why in the test output.
QString numberOf(const Result<StoredDocket> &stored)
{
    return stored ? stored->docket.widgets.front().input->editableValue
                  : QStringLiteral("error: ") + stored.error();
}

} // namespace

// Number 43 is formatted through each pattern. {0000} pads to four digits, {0} adds no padding,
// and {series} may appear more than once. A pattern is refused if it has no number field, a
// capitalised {Series}, two number fields or an unclosed brace.
TEST(DocketSeriesTest, PatternsPutTheSeriesWhereTheyAskForIt)
{
    const struct
    {
        const char *pattern;
        const char *series;
        const char *expected; // nullptr: refused
    } cases[] = {
        {"INV-{series}-{0000}", "B", "INV-B-0043"},
        {"{0}{series}", "OFF", "43OFF"},
        {"{series}/{000}/{series}", "A1", "A1/043/A1"},
        {"INV-{0000}", "B", "INV-0043"},
        {"{series}", "A", nullptr},
        {"{Series}-{0}", "A", nullptr},
        {"{series}-{0}-{00}", "A", nullptr},
        {"{series-{0}", "A", nullptr},
    };
    for (const auto &c : cases) {
        const Result<NumberingPattern> pattern = parseNumberingPattern(QString(c.pattern));
        EXPECT_EQ(pattern.ok(), c.expected != nullptr) << c.pattern;
        if (pattern && c.expected) {
            EXPECT_EQ(formatDocketNumber(*pattern, 43, QString(c.series)), QString(c.expected))
                << c.pattern;
        }
    }
}

TEST(DocketSeriesTest, TheDefaultSeriesComesFromTheComputersName)
{
    const struct
    {
        const char *hostName;
        const char *series;
    } cases[] = {
        {"office-pc", "OFF"},
        {"van", "VAN"},
        {"Laptop.example.com", "LAP"},
        {"b2", "B2"},
        {"x.y", "X"},
        {"Émile-7", "MIL"},
        {"", "A"},
        {"---", "A"},
        {"名前", "A"},
    };
    for (const auto &c : cases) {
        const QString series = defaultSeriesFor(QString::fromUtf8(c.hostName));
        EXPECT_EQ(series, QString(c.series)) << c.hostName;
        EXPECT_TRUE(isValidSeries(series)) << c.hostName;
    }
    // Refused series: empty, nine characters, a dash, a non-ASCII letter, path characters and a
    // space.
    for (const char *bad : {"", "ABCDEFGHI", "A-B", "Ä", "../x", "A B"})
        EXPECT_FALSE(isValidSeries(QString::fromUtf8(bad))) << bad;
    // Whatever this computer is called, its own series must be valid.
    EXPECT_TRUE(isValidSeries(thisComputer().series));
}

TEST(DocketSeriesTest, EachComputerCountsItsOwnSeriesInItsOwnFile)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const DocketOrigin office{QStringLiteral("A"), QStringLiteral("office")};
    const DocketOrigin van{QStringLiteral("B"), QStringLiteral("van")};
    const QString pattern = QStringLiteral("INV-{series}-{0000}");

    EXPECT_EQ(numberOf(storeOn(layout, "a1", pattern, office)), QStringLiteral("INV-A-0001"));
    EXPECT_EQ(numberOf(storeOn(layout, "b1", pattern, van)), QStringLiteral("INV-B-0001"));
    EXPECT_EQ(numberOf(storeOn(layout, "a2", pattern, office)), QStringLiteral("INV-A-0002"));
    // A replicating tool copies each computer's counter file without ever merging two edits.
    EXPECT_TRUE(documents.exists("quillbox/numbers-A.json"));
    EXPECT_TRUE(documents.exists("quillbox/numbers-B.json"));
    EXPECT_FALSE(documents.exists("quillbox/numbers.json"));

    // Next numbers are read straight from the counter files: A has issued two so it is at 3, and B
    // has issued one so it is at 2. Setting B's next to 43 makes its next docket INV-B-0043.
    const DocketCounters counters(layout.quillboxDir);
    const FormModel2 model = numberedDocket(pattern);
    EXPECT_EQ(*counters.peekNext(counterKeyOf(model, model.widgets.front(), "A")), 3);
    EXPECT_EQ(*counters.peekNext(counterKeyOf(model, model.widgets.front(), "B")), 2);
    ASSERT_TRUE(counters.setNext(counterKeyOf(model, model.widgets.front(), "B"), 43).ok());
    EXPECT_EQ(numberOf(storeOn(layout, "b2", pattern, van)), QStringLiteral("INV-B-0043"));

    // A pattern without a series shares one counter.
    EXPECT_EQ(numberOf(storeOn(layout, "x1", "N-{00}", office)), QStringLiteral("N-01"));
    EXPECT_EQ(numberOf(storeOn(layout, "x2", "N-{00}", van)), QStringLiteral("N-02"));

    // A series that could lead elsewhere stores nothing and takes no number.
    const Result<StoredDocket> refused =
        storeOn(layout, "bad", pattern, {QStringLiteral("../x"), QStringLiteral("van")});
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(documents.exists("quillbox/completeforms/bad.png"));
    EXPECT_FALSE(QFileInfo::exists(layout.quillboxDir + "/../x.json"));

    // The record of b1 names the computer that stored it.
    const Result<CompletedRecord> record =
        readCompletedRecord(completedDocketPath(layout, QStringLiteral("b1")));
    ASSERT_TRUE(record.ok()) << record.error().toStdString();
    EXPECT_EQ(record->computer, QStringLiteral("van"));
}

TEST(DocketSeriesTest, RecordsSayWhichComputerAndOldOnesStillRead)
{
    // A record with a computer field survives writing and reading. An older record without that
    // field reads with an empty computer, but one where the field is a number is refused.
    CompletedRecord record{QStringLiteral("Invoice"),
                           QDateTime::currentDateTimeUtc(),
                           QStringLiteral("INV-0001"),
                           {{"n", "N", "v"}},
                           QStringLiteral("van")};
    // Setting the time to the whole hour drops minutes, seconds and milliseconds, so the round
    // trip is compared on a time with no sub-second part.
    record.submitted.setTime(QTime(record.submitted.time().hour(), 0));
    const Result<CompletedRecord> back = parseCompletedRecord(completedRecordJson(record));
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    EXPECT_EQ(*back, record);

    const Result<CompletedRecord> old = parseCompletedRecord(
        R"({"template":"Invoice","submitted":"2024-01-02T03:04:05Z","values":[]})");
    ASSERT_TRUE(old.ok());
    EXPECT_TRUE(old->computer.isEmpty());
    EXPECT_FALSE(parseCompletedRecord(R"({"template":"Invoice","submitted":)"
                                      R"("2024-01-02T03:04:05Z","computer":7,"values":[]})")
                     .ok());
}

TEST(DocketSeriesTest, DocketsCarryingOneNumberAreMarkedInTheList)
{
    // Six completed dockets are written straight to disk with their records. Only the two Invoices
    // sharing INV-0043 must be marked: a Quote with that number belongs to another template, and
    // empty numbers never count as shared.
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const struct
    {
        const char *name;
        const char *templ;
        const char *number;
        bool shared;
    } dockets[] = {
        {"office 1", "Invoice", "INV-0043", true},
        {"van 1", "Invoice", "INV-0043", true},
        {"office 2", "Invoice", "INV-0044", false},
        {"quote", "Quote", "INV-0043", false},
        {"plain", "Invoice", "", false},
        {"plain 2", "Invoice", "", false},
    };
    for (const auto &d : dockets) {
        const CompletedRecord record{d.templ, QDateTime::currentDateTimeUtc(), d.number, {}, {}};
        documents.write(QString("quillbox/completeforms/%1.png").arg(d.name), "png");
        documents.write(QString("quillbox/completeforms/records/%1.json").arg(d.name),
                        completedRecordJson(record));
    }
    // A replicating tool's temporary copy is no docket.
    documents.write("quillbox/completeforms/.syncthing.van 2.png.tmp", "png");
    // Neither the temporary file nor this dot-underscore file may appear as an entry, so the list
    // must still hold exactly six.
    documents.write("quillbox/completeforms/._office 1.png", "png");

    const Result<std::vector<CompletedEntry>> entries =
        listCompletedEntries(layout.completeFormsDir);
    ASSERT_TRUE(entries.ok());
    ASSERT_EQ(entries->size(), std::size(dockets));
    for (const CompletedEntry &entry : *entries) {
        // Matches each entry to its row by the name plus .png, whatever order the list comes in.
        const auto expected = std::find_if(std::begin(dockets), std::end(dockets), [&](auto &d) {
            return entry.name == QString(d.name) + ".png";
        });
        ASSERT_NE(expected, std::end(dockets)) << entry.name.toStdString();
        EXPECT_EQ(entry.numberShared, expected->shared) << expected->name;
    }
}
