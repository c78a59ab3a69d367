// The completed-dockets index: records read beside each docket, sorting, filtering by
// template and a search that folds case, accents and widths.

#include "core/docket/completed_index.h"
#include "core/docket/completed_record.h"
#include "core/docket/drafts.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Parses ISO-8601 text; the trailing Z in every input here makes the result UTC.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A docket image with its file time and, when given, a record.
void storeDocket(const TempDir &folder, const QString &name, const char *fileTime,
                 const std::optional<CompletedRecord> &record = std::nullopt)
{
    // Writes a placeholder PNG and sets its modification time. A given record goes to
    // records/<name>.json, where listCompletedEntries looks for it.
    const QString png = folder.write(name + ".png", "png");
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(utc(fileTime), QFileDevice::FileModificationTime));
    if (record)
        folder.write("records/" + name + ".json", completedRecordJson(*record));
}

// The fields are given in the order template, submitted time, number, values, with an empty number
// for a receipt.
CompletedRecord recordOf(const QString &templ, const char *submitted,
                         std::vector<CompletedRecord::Value> values = {},
                         const QString &number = {})
{
    return {templ, utc(submitted), number, std::move(values)};
}

QStringList names(const std::vector<CompletedEntry> &entries)
{
    QStringList list;
    for (const CompletedEntry &entry : entries)
        list.append(entry.name);
    return list;
}

// filterCompletedEntries gives indexes into entries rather than copies. This helper maps them back
// to names in the order returned.
QStringList found(const std::vector<CompletedEntry> &entries, const CompletedFilter &filter)
{
    QStringList list;
    for (std::size_t i : filterCompletedEntries(entries, filter))
        list.append(entries[i].name);
    return list;
}

// Five dockets: three with valid records, Scan with none, and Broken whose record has a number
// where the template name belongs.
class CompletedIndexTest : public testing::Test
{
protected:
    TempDir folder;

    void SetUp() override
    {
        // Submitted times disagree with file times on purpose: the record's time wins.
        storeDocket(folder, "Job 2", "2026-01-01T00:00:00Z",
                    recordOf("Invoice", "2026-03-02T10:00:00Z",
                             {{"customer", "Customer", "Café Ünïcode"}}, "INV-0002"));
        // job 1 has the newest file time of the recorded dockets but the oldest record time, so
        // the file time must be ignored whenever a record exists.
        storeDocket(folder, "job 1", "2026-05-01T00:00:00Z",
                    recordOf("Invoice", "2026-03-01T10:00:00Z",
                             {{"customer", "Customer", "ＡＢＣ Trading"}}, "INV-0001"));
        storeDocket(folder, "Receipt", "2026-03-01T12:00:00Z",
                    recordOf("Receipt", "2026-03-01T12:00:00Z", {{"paid", "Paid", "Straße"}}));
        // Older dockets and ones put in by hand have no record; a broken one is listed too.
        storeDocket(folder, "Scan", "2026-04-01T00:00:00Z");
        // Broken's record is unreadable as a record. It is still listed, with no template and no
        // submitted time, like a docket without a record.
        storeDocket(folder, "Broken", "2026-02-01T00:00:00Z");
        folder.write("records/Broken.json", "{\"template\": 7}");
    }

    // A failed listing fails the test but returns an empty vector so the caller can go on.
    std::vector<CompletedEntry> list() const
    {
        Result<std::vector<CompletedEntry>> entries = listCompletedEntries(folder.path());
        EXPECT_TRUE(entries.ok()) << entries.error().toStdString();
        return entries ? *entries : std::vector<CompletedEntry>{};
    }
};

} // namespace

// The order follows when(): Scan on 04-01 (file time), Job 2 on 03-02, Receipt on 03-01 at 12:00,
// job 1 on 03-01 at 10:00, then Broken on 02-01 (file time).
TEST_F(CompletedIndexTest, ListsEveryDocketNewestFirstWithWhatItsRecordSays)
{
    const std::vector<CompletedEntry> entries = list();
    ASSERT_EQ(names(entries),
              (QStringList{"Scan.png", "Job 2.png", "Receipt.png", "job 1.png", "Broken.png"}));
    EXPECT_EQ(entries[1].templateName, "Invoice");
    EXPECT_EQ(entries[1].number, "INV-0002");
    EXPECT_EQ(entries[1].when(), utc("2026-03-02T10:00:00Z"));
    // Indexes 0 and 4 are Scan and Broken, the two without a usable record.
    for (const int withoutRecord : {0, 4}) {
        EXPECT_TRUE(entries[std::size_t(withoutRecord)].templateName.isEmpty());
        EXPECT_FALSE(entries[std::size_t(withoutRecord)].submitted.isValid());
    }
    EXPECT_EQ(entries[4].when(), utc("2026-02-01T00:00:00Z")) << "the file time stands in";
    // Invoice is recorded twice but named once, and dockets without a template add no empty name.
    EXPECT_EQ(completedTemplateNames(entries), (QStringList{"Invoice", "Receipt"}));
}

TEST_F(CompletedIndexTest, SortsByDateOrNameInAnyLetterCase)
{
    // The same vector is sorted in place once per order. aToZ puts "job 1" before "Job 2", which
    // shows the name order ignores letter case; a case-sensitive order would put the upper-case J
    // first.
    const struct
    {
        CompletedSort order;
        QStringList expected;
    } cases[] = {
        {CompletedSort::newestFirst,
         {"Scan.png", "Job 2.png", "Receipt.png", "job 1.png", "Broken.png"}},
        {CompletedSort::oldestFirst,
         {"Broken.png", "job 1.png", "Receipt.png", "Job 2.png", "Scan.png"}},
        {CompletedSort::aToZ, {"Broken.png", "job 1.png", "Job 2.png", "Receipt.png", "Scan.png"}},
        {CompletedSort::zToA, {"Scan.png", "Receipt.png", "Job 2.png", "job 1.png", "Broken.png"}},
    };
    std::vector<CompletedEntry> entries = list();
    for (const auto &test : cases) {
        sortCompletedEntries(entries, test.order);
        EXPECT_EQ(names(entries), test.expected) << int(test.order);
    }
}

// The template filter compares whole names. Each search word must occur in one docket's folded
// file name, number, template name or values, and captions are not searched.
TEST_F(CompletedIndexTest, FiltersByTemplateAndSearchesFoldedNamesAndValues)
{
    const std::vector<CompletedEntry> entries = list();
    const struct
    {
        QString templateName;
        QString search;
        QStringList expected;
    } cases[] = {
        {{}, {}, {"Scan.png", "Job 2.png", "Receipt.png", "job 1.png", "Broken.png"}},
        {"Invoice", {}, {"Job 2.png", "job 1.png"}},
        {"Receipt", {}, {"Receipt.png"}},
        {{}, "cafe", {"Job 2.png"}},             // accents folded
        {{}, "CAFÉ", {"Job 2.png"}},             // case folded, accent typed
        {{}, "unicode", {"Job 2.png"}},          // diaeresis folded
        {{}, "abc", {"job 1.png"}},              // full-width value found by narrow text
        {{}, "ＡＢＣ", {"job 1.png"}},           // and the reverse
        {{}, "JOB", {"Job 2.png", "job 1.png"}}, // file names
        {{}, "inv-0001", {"job 1.png"}},         // numbers
        {{}, "receipt", {"Receipt.png"}},        // template names
        {{}, "scan", {"Scan.png"}},              // a docket without a record by its name
        {{}, "  cafe   trading ", {}},           // every word must be found in one docket
        {{}, "abc  trading", {"job 1.png"}},
        {"Receipt", "cafe", {}},
        {"Invoice", "café", {"Job 2.png"}},
        {{}, "customer", {}}, // captions are not values
    };
    // "  cafe   trading " finds nothing because cafe is only in Job 2 and trading only in job 1.
    // Extra spaces between words are ignored.
    for (const auto &test : cases)
        EXPECT_EQ(found(entries, {test.templateName, test.search}), test.expected)
            << test.templateName.toStdString() << " / " << test.search.toStdString();
}

// Folding lower-cases, drops combining marks and strokes, maps full-width, half-width and ligature
// forms to their plain letters, and splits digraphs. For example, "CAFE" plus a combining acute
// accent becomes "cafe".
TEST(CompletedSearchFoldingTest, FoldsAsAUserExpects)
{
    const struct
    {
        QString text;
        QString folded;
    } cases[] = {
        {"Café", "cafe"},
        {"CAFE\u0301", "cafe"},                           // a combining accent typed apart
        {"ＡＢＣ１２３", "abc123"},                       // full-width letters and digits
        {"ｶﾀｶﾅ", "カタカナ"},                             // half-width katakana
        {"ﬁle", "file"},                                  // a ligature
        {"Ωμέγα", "ωμεγα"},                               // Greek case and tonos
        {"ПРИВЕТ", "привет"},                             // Cyrillic
        {"ŁÓDŹ Øresund Đà Nẵng", "lodz oresund da nang"}, // letters with a stroke
        {"Ǆ", "dz"},                                      // a compatibility digraph with a caron
        {"مُحَمَّد", "محمد"},                                 // Arabic vowel marks
        {"हिन्दी", "हिनदी"}, // the virama goes; spacing vowel signs stay
    };
    for (const auto &test : cases)
        EXPECT_EQ(foldForSearch(test.text), test.folded) << test.text.toStdString();
}

// The limit keeps the two newest by time (2026 and 2023), not the first two written. notes.txt and
// the PDF in pdf/ are not dockets and do not count.
TEST(CompletedIndexLimitsTest, KeepsTheNewestWhenThereAreTooMany)
{
    TempDir folder;
    storeDocket(folder, "old", "2020-01-01T00:00:00Z");
    storeDocket(folder, "new", "2026-01-01T00:00:00Z");
    storeDocket(folder, "middle", "2023-01-01T00:00:00Z");
    folder.write("notes.txt", "not a docket");
    folder.write("pdf/new.pdf", "pdf");
    const Result<std::vector<CompletedEntry>> entries = listCompletedEntries(folder.path(), 2);
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(names(*entries), (QStringList{"new.png", "middle.png"}));
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(listCompletedEntries(folder.filePath("missing"))->empty());
}

// Each draft lives at <name>/<name>.json. The template name is the JSON "name" trimmed of spaces
// and left empty when the JSON is broken or the name is not a string, but such drafts are still
// listed. The saved time is the file time, newest first, and the two drafts saved at the same time
// are expected as Broken, then Odd.
TEST(DraftSummariesTest, ListsDraftsNewestFirstWithTheirTemplates)
{
    TempDir drafts;
    // Sets the draft JSON's modification time, which the listing reports as its saved time.
    const auto draft = [&](const QString &name, const QByteArray &json, const char *saved) {
        const QString path = drafts.write(name + "/" + name + ".json", json);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(utc(saved), QFileDevice::FileModificationTime));
    };
    draft("Old", R"({"name": "Invoice", "widgets": []})", "2025-01-01T00:00:00Z");
    draft("New", R"({"name": " Receipt ", "widgets": []})", "2026-01-01T00:00:00Z");
    draft("Broken", "{not json", "2025-06-01T00:00:00Z");
    draft("Odd", R"({"name": 7})", "2025-06-01T00:00:00Z");
    const Result<std::vector<DraftSummary>> listed = listDraftSummaries(drafts.path());
    ASSERT_TRUE(listed.ok());
    QStringList shown;
    for (const DraftSummary &summary : *listed)
        shown << summary.name + "|" + summary.templateName + "|" +
                     summary.saved.toUTC().toString(Qt::ISODate);
    EXPECT_EQ(shown,
              (QStringList{"New|Receipt|2026-01-01T00:00:00Z", "Broken||2025-06-01T00:00:00Z",
                           "Odd||2025-06-01T00:00:00Z", "Old|Invoice|2025-01-01T00:00:00Z"}));
}
