// Completed dockets stored as a whole, and docket numbers that are never handed out twice and
// leave no gap.

#include "core/docket/completed_dockets.h"
#include "core/docket/completed_record.h"
#include "core/docket/docket_numbers.h"
#include "core/docket/docket_reuse.h"
#include "core/docket/docket_store.h"
#include "support/numbered_docket.h"
#include "support/temp_dir.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#include <set>

#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace quillbox;

namespace {

// Stands in for the renderer: the "PNG" holds the number the docket got.
CompletedDocketFiles filesOf(const FormModel2 &docket, bool withPdf)
{
    // After storing, the first widget holds the number the docket was given, so the fake image
    // reads as "png INV-0042". The kill test strips these four leading bytes with mid(4) to
    // recover the number.
    const QByteArray number = docket.widgets.front().input->editableValue.toUtf8();
    return {"png " + number, withPdf ? std::optional<QByteArray>("pdf " + number) : std::nullopt};
}

// Stores numberedDocket() under the given name with the fake renderer. The tests below rely on its
// first widget being numbered under the "Invoice"/"invoice_no" counter with a pattern that pads to
// four digits.
Result<StoredDocket> store(const StorageLayout &layout, const QString &name,
                           ExistingDocket existing = ExistingDocket::refuse, bool withPdf = false)
{
    return storeCompletedDocket(
        layout, numberedDocket(), name, existing, withPdf,
        [&](const FormModel2 &docket, bool pdf) -> Result<CompletedDocketFiles> {
            return filesOf(docket, pdf);
        });
}

// Every file under the folder, relative to it; staging folders would show here.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden files are included so that staging folders or lock files left inside the tree would
    // make a comparison fail.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(folder.size() + 1));
    // Sorted so that each result can be compared with a literal list, whatever order the directory
    // walk produced.
    files.sort();
    return files;
}

} // namespace

// A pattern needs exactly one brace group made only of zeros, and its width is the minimum number
// of digits. For example, "{0000}" with 43 gives "0043". A wider counter such as 12345 is never
// cut.
TEST(DocketNumbersTest, PatternsPadTheCounterAndRefuseWhatIsNoPattern)
{
    const struct
    {
        const char *pattern;
        qint64 counter;
        const char *expected; // nullptr: refused
    } cases[] = {
        {"INV-{0000}", 43, "INV-0043"},
        {"INV-{0000}", 12345, "INV-12345"},
        {"{0}", 7, "7"},
        {"Q{000}/2026", 5, "Q005/2026"},
        {"INV-", 1, nullptr},
        {"INV-{00}{00}", 1, nullptr},
        {"INV-{0a0}", 1, nullptr},
        {"INV-{}", 1, nullptr},
        {"INV-}0{", 1, nullptr},
        {"{0000000000000}", 1, nullptr},
    };
    for (const auto &c : cases) {
        const Result<NumberingPattern> pattern = parseNumberingPattern(QString(c.pattern));
        // The parse must succeed exactly when a result is expected. Formatting is only tried on a
        // pattern that parsed.
        EXPECT_EQ(pattern.ok(), c.expected != nullptr) << c.pattern;
        if (pattern && c.expected) {
            EXPECT_EQ(formatDocketNumber(*pattern, c.counter), QString(c.expected)) << c.pattern;
        }
    }
}

TEST(DocketStoreTest, StoresTheWholeDocketWithTheNextNumber)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const DocketCounters counters(layout.quillboxDir);
    const CounterKey key{QStringLiteral("Invoice"), QStringLiteral("invoice_no")};
    ASSERT_TRUE(counters.setNext(key, 42).ok());

    const Result<StoredDocket> first =
        store(layout, QStringLiteral("Job 1"), ExistingDocket::refuse, true);
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(first->docket.widgets.front().input->editableValue, QStringLiteral("INV-0042"));
    // The image sits at the top of completeforms, the PDF under pdf/, and the record under
    // records/, all with the docket's name.
    EXPECT_EQ(filesUnder(layout.completeFormsDir),
              (QStringList{QStringLiteral("Job 1.png"), QStringLiteral("pdf/Job 1.pdf"),
                           QStringLiteral("records/Job 1.json")}));
    // The record is found from the image path alone, and holds the template name, the number and
    // the submission time.
    const Result<CompletedRecord> record = readCompletedRecord(first->pngPath);
    ASSERT_TRUE(record.ok()) << record.error().toStdString();
    EXPECT_EQ(record->templateName, QStringLiteral("Invoice"));
    EXPECT_EQ(record->number, QStringLiteral("INV-0042"));
    EXPECT_LE(record->submitted.secsTo(QDateTime::currentDateTimeUtc()), 60);
    EXPECT_EQ(documents.read("quillbox/completeforms/Job 1.png"), QByteArray("png INV-0042"));
    EXPECT_EQ(documents.read("quillbox/completeforms/pdf/Job 1.pdf"), QByteArray("pdf INV-0042"));
    // One successful store moves the counter from 42 to 43.
    EXPECT_EQ(*counters.peekNext(key), 43);

    // A name that is taken is refused unless replacing was asked for, and takes no number.
    EXPECT_FALSE(store(layout, QStringLiteral("Job 1")).ok());
    // The refused store above left the counter at 43, so a refusal uses no number.
    EXPECT_EQ(*counters.peekNext(key), 43);
    // The replaced docket had a PDF: the new one gets its own, never keeps the old one's.
    ASSERT_TRUE(store(layout, QStringLiteral("Job 1"), ExistingDocket::replace).ok());
    // The replacing store passed no PDF flag, yet the PDF now holds INV-0043. So a PDF was
    // rendered for the new docket, and the INV-0042 one was not kept.
    EXPECT_EQ(documents.read("quillbox/completeforms/pdf/Job 1.pdf"), QByteArray("pdf INV-0043"));
    // Once the PDF is removed, only the image and its record remain, both carrying INV-0043.
    ASSERT_TRUE(QFile::remove(completedPdfPath(first->pngPath)));
    EXPECT_EQ(filesUnder(layout.completeFormsDir),
              (QStringList{QStringLiteral("Job 1.png"), QStringLiteral("records/Job 1.json")}));
    EXPECT_EQ(documents.read("quillbox/completeforms/Job 1.png"), QByteArray("png INV-0043"));
    EXPECT_EQ(readCompletedRecord(first->pngPath)->number, QStringLiteral("INV-0043"));
    // Nothing but the docket and the counters is left in the documents tree.
    EXPECT_EQ(filesUnder(layout.quillboxDir),
              (QStringList{QStringLiteral("completeforms/Job 1.png"),
                           QStringLiteral("completeforms/records/Job 1.json"),
                           QStringLiteral("numbers.json")}));

    // Renaming and deleting carry the record and the PDF.
    ASSERT_TRUE(store(layout, QStringLiteral("Job 2"), ExistingDocket::refuse, true).ok());
    const QString job2 = completedDocketPath(layout, QStringLiteral("Job 2"));
    const QString job3 = completedDocketPath(layout, QStringLiteral("Job 3"));
    // Job 2 took INV-0044, the third number. Its record moves with the image to Job 3.
    ASSERT_TRUE(renameCompletedDocket(job2, job3).ok());
    EXPECT_EQ(readCompletedRecord(job3)->number, QStringLiteral("INV-0044"));
    // Renaming onto an existing docket replaces it. Job 1 now carries Job 2's INV-0044 record and,
    // since Job 2 was stored with one, its PDF.
    ASSERT_TRUE(renameCompletedDocket(job3, first->pngPath).ok());
    EXPECT_EQ(readCompletedRecord(first->pngPath)->number, QStringLiteral("INV-0044"));
    EXPECT_TRUE(QFileInfo::exists(completedPdfPath(first->pngPath)));
    // Deleting removes the image together with its record and PDF, so no file is left under
    // completeforms.
    ASSERT_TRUE(deleteCompletedDocket(first->pngPath).ok());
    EXPECT_EQ(filesUnder(layout.completeFormsDir), QStringList());
}

TEST(DocketStoreTest, AFailureLeavesNoFileAndTakesNoNumber)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    // No counter was set here, so the first number to hand out is 1. It must still be 1 after
    // every failure below.
    const DocketCounters counters(layout.quillboxDir);
    const CounterKey key{QStringLiteral("Invoice"), QStringLiteral("invoice_no")};

    // A renderer that fails makes the whole store fail before any number is taken.
    const Result<StoredDocket> failed = storeCompletedDocket(
        layout, numberedDocket(), QStringLiteral("Job"), ExistingDocket::refuse, false,
        [](const FormModel2 &, bool) -> Result<CompletedDocketFiles> { return fail("no paint"); });
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(*counters.peekNext(key), 1);

    // The target folder cannot take the docket: the number is given back.
    documents.write("quillbox/completeforms/Job.png/blocker", "a folder where the image goes");
    // A folder named Job.png stands where the image must go, so even a replacing store fails. The
    // number it had taken is returned, leaving the counter at 1.
    EXPECT_FALSE(store(layout, QStringLiteral("Job"), ExistingDocket::replace).ok());
    EXPECT_EQ(*counters.peekNext(key), 1);
    // The blocking folder is left as it was, and no partial image, record or PDF appears beside
    // it.
    EXPECT_EQ(filesUnder(layout.completeFormsDir), QStringList{QStringLiteral("Job.png/blocker")});

    // Names that would leave the folder, contain a separator, or are empty or blank are all
    // refused.
    for (const char *name : {"../escape", "a/b", "", " "})
        EXPECT_FALSE(store(layout, QString(name)).ok()) << name;
    // The "../escape" attempt wrote nothing one level above completeforms.
    EXPECT_FALSE(documents.exists("quillbox/escape.png"));

    // A bad pattern or a damaged counter file is an error, never a number made up.
    EXPECT_FALSE(
        storeCompletedDocket(layout, numberedDocket(QStringLiteral("INV")), QStringLiteral("Bad"),
                             ExistingDocket::refuse, false,
                             [](const FormModel2 &d, bool) -> Result<CompletedDocketFiles> {
                                 // This renderer would succeed, so only the docket's numbering
                                 // makes this store fail.
                                 return filesOf(d, false);
                             })
            .ok());
    // The counter is stored as a JSON string rather than a number. The file then counts as
    // damaged: storing fails, and so does reading the next value.
    documents.write("quillbox/numbers.json", R"({"Invoice": {"invoice_no": "7"}})");
    EXPECT_FALSE(store(layout, QStringLiteral("Job 2")).ok());
    EXPECT_FALSE(counters.peekNext(key).ok());
}

TEST(DocketStoreTest, FourProcessesSubmittingAtOnceGetDistinctNumbersWithoutAGap)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "the competing processes are made with fork()";
#else
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    // Four processes each store ten dockets, so the numbers must be exactly 1 through 40.
    constexpr int processes = 4;
    constexpr int each = 10;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        // Each child runs its own loop of stores. The store call sits on the left of && so every
        // one is attempted even after a failure.
        if (child == 0) {
            bool ok = true;
            for (int i = 0; i < each; ++i)
                ok = store(layout, QStringLiteral("p%1-%2").arg(p).arg(i)).ok() && ok;
            ::_exit(ok ? 0 : 1);
        }
        // _exit in the child skips the test framework's exit handlers, which belong to the parent
        // process.
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child exits with 0 only if all ten of its stores succeeded.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Each image file holds "png " and its number. Collecting them in a set means a duplicate
    // number would leave fewer than 40 entries.
    std::set<QByteArray> numbers;
    for (const QString &file : QDir(layout.completeFormsDir).entryList(QDir::Files))
        numbers.insert(documents.read("quillbox/completeforms/" + file));
    std::set<QByteArray> expected;
    for (int n = 1; n <= processes * each; ++n)
        expected.insert("png INV-" + QByteArray::number(n).rightJustified(4, '0'));
    // Equal sets prove that the 40 dockets got distinct numbers with no gap, from INV-0001 to
    // INV-0040.
    EXPECT_EQ(numbers, expected);
#endif
}

TEST(CompletedRecordTest, RoundTripsAndRefusesWhatIsBroken)
{
    FormModel2 docket = numberedDocket();
    // This gives the numbered widget a value, so the record's number is INV-0007.
    docket.widgets.front().input->editableValue = QStringLiteral("INV-0007");
    // A copy of the numbered widget, with numbering cleared, serves as a second, plain input.
    FormWidgetModel customer = docket.widgets.front();
    customer.id = QStringLiteral("8");
    customer.input->numbering.clear();
    customer.input->inputName = QStringLiteral("customer");
    customer.input->label = QStringLiteral("Customer");
    // Quotes, non-ASCII text and a line break exercise escaping in the JSON round trip.
    customer.input->editableValue = QStringLiteral("Zoë \"山田\"\n2nd line");
    customer.input->order = 1;
    docket.widgets.push_back(customer);
    const CompletedRecord record =
        recordOfDocket(docket, QDateTime(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC));
    // One value is kept per input widget, and the number is also held apart from the values.
    ASSERT_EQ(record.values.size(), 2u);
    EXPECT_EQ(record.number, QStringLiteral("INV-0007"));
    const Result<CompletedRecord> back = parseCompletedRecord(completedRecordJson(record));
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    EXPECT_EQ(*back, record);

    // The inputs to refuse are: empty text, an array, a missing template, a non-string template,
    // an unreadable date, values that are not an array, a value with only a name, and a non-string
    // number.
    const char *broken[] = {
        "",
        "[]",
        R"({"submitted": "2026-12-16T09:30:00Z", "values": []})",
        R"({"template": 5, "submitted": "2026-12-16T09:30:00Z", "values": []})",
        R"({"template": "T", "submitted": "yesterday", "values": []})",
        R"({"template": "T", "submitted": "2026-12-16T09:30:00Z", "values": {}})",
        R"({"template": "T", "submitted": "2026-12-16T09:30:00Z", "values": [{"name": "a"}]})",
        R"({"template": "T", "submitted": "2026-12-16T09:30:00Z", "number": 7, "values": []})",
    };
    for (const char *json : broken)
        EXPECT_FALSE(parseCompletedRecord(QByteArray(json)).ok()) << json;
    // Input one byte over maxCompletedRecordBytes is refused by size alone, even though it is only
    // spaces.
    EXPECT_FALSE(parseCompletedRecord(QByteArray(maxCompletedRecordBytes + 1, ' ')).ok());
}

TEST(DocketStoreTest, AKilledStoreLeavesWholeDocketsOnly)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "the killed process is made with fork()";
#else
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    // The folder exists before any child runs, so the first listing succeeds even if a child is
    // killed before storing anything.
    ASSERT_TRUE(QDir().mkpath(layout.completeFormsDir));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        // The child never returns. It cycles Job 0 to Job 2, and the PDF flag alternates, so each
        // name is stored both with and without a PDF across every six iterations.
        if (child == 0) {
            // Replaces the same few dockets over and over, with and without a PDF.
            for (int i = 0;; ++i)
                (void)store(layout, QStringLiteral("Job %1").arg(i % 3), ExistingDocket::replace,
                            i % 2 == 0);
        }
        ::usleep(useconds_t(2000 + 3100 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The sleep grows from 2 ms in round 0 to 36.1 ms in round 11, so the SIGKILL lands at
        // varied points of a store. Listing must still work afterwards.
        ASSERT_TRUE(listCompletedDockets(layout.completeFormsDir).ok());
        // Every image has its record and the PDF it was stored with, all of one submission.
        for (const QString &file : QDir(layout.completeFormsDir).entryList(QDir::Files)) {
            const QString png = layout.completeFormsDir + "/" + file;
            const QByteArray number = documents.read("quillbox/completeforms/" + file).mid(4);
            const Result<CompletedRecord> record = readCompletedRecord(png);
            ASSERT_TRUE(record.ok()) << file.toStdString() << " round " << round;
            // The record's number must match the one in the image, so the record and the image
            // come from the same submission.
            EXPECT_EQ(record->number.toUtf8(), number) << file.toStdString();
            QFile pdf(completedPdfPath(png));
            // A missing PDF is allowed because odd iterations store none. A PDF that is present
            // must carry the image's number.
            if (pdf.open(QIODevice::ReadOnly)) {
                EXPECT_EQ(pdf.readAll(), "pdf " + number) << file.toStdString();
            }
        }
        const QStringList records =
            QDir(layout.completeFormsDir + "/records").entryList(QDir::Files);
        // There are as many records as images, so no record outlives its image.
        EXPECT_EQ(records.size(), QDir(layout.completeFormsDir).entryList(QDir::Files).size());
        // Staging folders are finished and gone. One cut off while it was being made or
        // emptied may stay with its lock and marker, but never with a file of a docket.
        for (const QString &left :
             QDir(layout.quillboxDir)
                 .entryList({".quillbox-import-*"}, QDir::Dirs | QDir::Hidden)) {
            // Any staging folder left behind may hold only its lock and marker files.
            QDirIterator it(layout.quillboxDir + "/" + left, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString name = QFileInfo(it.next()).fileName();
                EXPECT_TRUE(name == "lock" || name == "marker") << name.toStdString();
            }
        }
    }
#endif
}

TEST(DocketReuseTest, ANewDocketLikeAnEarlierOneKeepsWhatWasTypedOnly)
{
    FormModel2 invoice = numberedDocket();
    // Each added input is a copy of the numbered widget with numbering cleared. A pointer to its
    // input is returned so that the caller can set a default mode or formula right away.
    const auto addInput = [&](const QString &id, const QString &name, const QString &caption) {
        FormWidgetModel widget = invoice.widgets.front();
        widget.id = id;
        widget.input->numbering.clear();
        widget.input->inputName = name;
        widget.input->label = caption;
        invoice.widgets.push_back(widget);
        return &*invoice.widgets.back().input;
    };
    addInput("customer", "customer", "Customer");
    addInput("address", "", "Address");
    addInput("date", "date", "Date")->defaultMode = DefaultTextMode::date;
    addInput("total", "total", "Total")->formula = "1 + 1";
    // The earlier values are name, caption and value triples. "gone" matches no widget, and the
    // docket built below has no widget with that id.
    const std::vector<CompletedRecord::Value> earlier{{"invoice_no", "Invoice No.", "INV-0007"},
                                                      {"customer", "Customer", "ACME"},
                                                      {"", "Address", "1 Main St"},
                                                      {"date", "Date", "2020-01-01"},
                                                      {"total", "Total", "2"},
                                                      {"gone", "Gone", "x"}};
    const QDateTime now(QDate(2026, 12, 16), QTime(10, 0));
    // Typed values are carried over by input name or, where the name is empty, by caption. The
    // numbered, date-default and formula inputs are not filled from the earlier values.
    const FormModel2 docket = docketLikeEarlier(invoice, earlier, now);
    const auto value = [&](const char *id) {
        return docket.findWidget(QString(id))->input->editableValue;
    };
    EXPECT_EQ(value("7"), QString());                         // numbered: a new number at Submit
    EXPECT_EQ(value("customer"), QStringLiteral("ACME"));     // by name
    EXPECT_EQ(value("address"), QStringLiteral("1 Main St")); // by caption
    EXPECT_EQ(value("date"), QStringLiteral("2026-12-16"));   // today, not the earlier date
    EXPECT_EQ(value("total"), QString());                     // computed again on the page
}
