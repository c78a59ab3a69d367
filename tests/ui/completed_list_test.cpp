// The completed list as a user finds a docket again: newest first, sorted, filtered by
// template, searched, with a picture of each page made in the background.

#include "core/docket/completed_record.h"
#include "core/locale/app_locale.h"
#include "support/app_test.h"
#include "support/temp_dir.h"
#include "ui/completed/completed_dockets_page.h"
#include "ui/completed/completed_list_view.h"
#include "ui/completed/completed_thumbnails.h"
#include "ui/home/home_page_menu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Tests the completed-dockets page through its fixture. storeDocket writes a page as a PNG, sets
// its modification time and, if given, writes a JSON record at the path completedRecordPath
// derives from it. storeDockets lays down four such dockets, and each test opens the page from the
// dockets menu and reads it through items(), its child widgets and the list view's geometry.
// Submission times order dockets that have a record, and file times order those without, so both
// kinds of time are chosen to give different orders. Thumbnails are made off the interface thread,
// so the tests poll isBusy() before reading them.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A page of a docket: a coloured heading band, so a thumbnail shows something.
QImage pageImage(const QColor &band)
{
    // 420 by 594 pixels; the band fills the top 90 rows, which is where the thumbnail test samples
    // its colour at y = 2.
    QImage image(420, 594, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 420, 90, band);
    // Eight grey bars, each 20 px shorter and 50 px lower than the last: 300 px wide at y = 140,
    // down to 160 px wide at y = 490.
    for (int line = 0; line < 8; ++line)
        painter.fillRect(30, 140 + line * 50, 300 - line * 20, 14, Qt::gray);
    return image;
}

// Relies on AppTest for the storage paths, the settings and the app window that the tests below
// use.
class CompletedListTest : public AppTest
{
protected:
    // ASSERT_* inside a void helper returns only from this helper, so a failed write does not stop
    // the calling test by itself.
    void storeDocket(const QString &name, const char *fileTime, const QColor &band,
                     const std::optional<CompletedRecord> &record = std::nullopt)
    {
        // mkpath also succeeds when the folders already exist, so dockets can be stored one after
        // another.
        ASSERT_TRUE(QDir().mkpath(storage.completeFormsDir + "/records"));
        const QString png = storage.completeFormsDir + "/" + name + ".png";
        ASSERT_TRUE(pageImage(band).save(png, "PNG"));
        QFile file(png);
        // setFileTime only works on an open file, so the PNG is reopened here just to stamp its
        // time.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // This time matters only to a docket without a record, here Scan, whose 04-01 stamp puts
        // it first among the newest.
        ASSERT_TRUE(file.setFileTime(utc(fileTime), QFileDevice::FileModificationTime));
        if (record) {
            // The JSON is flushed and closed when json goes out of scope at the end of the block.
            QFile json(completedRecordPath(png));
            ASSERT_TRUE(json.open(QIODevice::WriteOnly));
            json.write(completedRecordJson(*record));
        }
    }

    void storeDockets()
    {
        // Record times: Job 2 03-02 10:00, Receipt 7 03-01 12:00, job 1 03-01 10:00; Scan has only
        // its file time 04-01. Newest first gives Scan, Job 2, Receipt 7, job 1. The file times of
        // Job 2 (01-01) and job 1 (05-01) would order them the other way round, so the result
        // shows that records win.
        storeDocket("Job 2", "2026-01-01T00:00:00Z", QColor(0x2e, 0x6d, 0xb4),
                    CompletedRecord{"Invoice",
                                    utc("2026-03-02T10:00:00Z"),
                                    "INV-0002",
                                    {{"customer", "Customer", "Café Łódź"}}});
        // Lower-case "job 1" against "Job 2": A to Z still puts job 1 first, so that sort ignores
        // case.
        storeDocket("job 1", "2026-05-01T00:00:00Z", QColor(0x2e, 0x6d, 0xb4),
                    CompletedRecord{"Invoice",
                                    utc("2026-03-01T10:00:00Z"),
                                    "INV-0001",
                                    {{"customer", "Customer", "ＡＢＣ Trading"}}});
        storeDocket(
            "Receipt 7", "2026-03-01T12:00:00Z", QColor(0x3a, 0x9a, 0x5b),
            CompletedRecord{
                "Receipt", utc("2026-03-01T12:00:00Z"), {}, {{"paid_by", "Paid by", "Café Ünï"}}});
        // No record, so Scan belongs to no template and drops out under either template filter.
        storeDocket("Scan", "2026-04-01T00:00:00Z", QColor(0xb4, 0x6d, 0x2e));
    }

    CompletedDocketsPage *openCompleted()
    {
        return openListFromDocketsMenu<CompletedDocketsPage>("viewCompletedDocketsButton");
    }

    // Reads the page's filtered and sorted entries rather than painted cards, so no layout or
    // painting is involved.
    static QStringList shown(const CompletedDocketsPage *completed)
    {
        QStringList names;
        for (const CompletedEntry &entry : completed->items())
            names << entry.name;
        return names;
    }

    // Typed key by key; a character no key gives comes as an input method commits it.
    static void type(QLineEdit *field, const QString &text)
    {
        for (const QChar c : text) {
            // ASCII goes through real key clicks; É, Ł and the full-width letters go in as
            // committed text.
            if (c.unicode() < 0x80)
                QTest::keyClick(field, c.toLatin1());
            else
                field->insert(c);
        }
    }

    // Paints the list so the shown cards ask for their pictures, and waits for them.
    static void waitForThumbnails(CompletedDocketsPage *completed)
    {
        // grab() paints the page offscreen, which is what makes the visible cards request their
        // thumbnails.
        completed->grab();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !completed->thumbnails()->isBusy(); }));
    }
};

} // namespace

TEST_F(CompletedListTest, NewestFirstThenSortedFilteredAndSearched)
{
    storeDockets();
    CompletedDocketsPage *completed = openCompleted();
    ASSERT_NE(completed, nullptr);
    // Submission times order the dockets with a record; file times those without.
    EXPECT_EQ(shown(completed),
              (QStringList{"Scan.png", "Job 2.png", "Receipt 7.png", "job 1.png"}));
    completed->setSortOrder(CompletedSort::aToZ);
    EXPECT_EQ(shown(completed),
              (QStringList{"job 1.png", "Job 2.png", "Receipt 7.png", "Scan.png"}));
    // Oldest first by the same times: job 1 (03-01 10:00), Receipt 7 (03-01 12:00), Job 2 (03-02),
    // Scan (04-01).
    completed->setSortOrder(CompletedSort::oldestFirst);
    EXPECT_EQ(shown(completed),
              (QStringList{"job 1.png", "Receipt 7.png", "Job 2.png", "Scan.png"}));
    // Back to newest first so the filtered lists below come in that order.
    completed->setSortOrder(CompletedSort::newestFirst);

    auto *filter = completed->findChild<QComboBox *>("templateFilter");
    auto *search = completed->findChild<QLineEdit *>("searchField");
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(search, nullptr);
    // "All templates" plus one item each for Invoice and Receipt; Scan adds none.
    ASSERT_EQ(filter->count(), 3);
    EXPECT_EQ(filter->itemText(0), "All templates");
    filter->setCurrentIndex(filter->findText("Invoice"));
    EXPECT_EQ(shown(completed), (QStringList{"Job 2.png", "job 1.png"}));

    // Typed as a user would: without the accent, in capitals, or in full width.
    const struct
    {
        // Each row holds the typed text, then what shows under the Invoice filter and under all
        // templates. "cafe" reaches both Café values, "ｓｃａｎ" reaches the file name Scan.png, and
        // "inv-0001" reaches the docket number.
        const char *typed;
        QStringList invoices;
        QStringList all;
    } searches[] = {
        {"cafe", {"Job 2.png"}, {"Job 2.png", "Receipt 7.png"}},
        {"CAFÉ LODZ", {"Job 2.png"}, {"Job 2.png"}},
        {"abc", {"job 1.png"}, {"job 1.png"}},
        {"ｓｃａｎ", {}, {"Scan.png"}},
        {"inv-0001", {"job 1.png"}, {"job 1.png"}},
    };
    // The filter is set back to index 0 on every turn, so the next search starts from all
    // templates.
    for (const auto &test : searches) {
        search->clear();
        type(search, QString::fromUtf8(test.typed));
        filter->setCurrentIndex(filter->findText("Invoice"));
        EXPECT_EQ(shown(completed), test.invoices) << test.typed;
        filter->setCurrentIndex(0);
        EXPECT_EQ(shown(completed), test.all) << test.typed;
    }

    // Nothing found says so, and not that there are no dockets at all.
    search->clear();
    QTest::keyClicks(search, "zzz");
    EXPECT_TRUE(completed->items().empty());
    // This text appears when a search hides every docket, unlike the text for an empty folder.
    EXPECT_EQ(completed->findChild<QLabel *>("emptyLabel")->text(), "No completed dockets match");
    search->clear();
    // All four come back because the last loop turn left the filter on "All templates".
    EXPECT_EQ(shown(completed).size(), 4);

    // A reload keeps the chosen template and the search.
    filter->setCurrentIndex(filter->findText("Receipt"));
    QTest::keyClicks(search, "cafe");
    // Reloading reads the folder again in the background, so the check waits for isLoading() to
    // clear before comparing.
    completed->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !completed->isLoading(); }));
    EXPECT_EQ(filter->currentText(), "Receipt");
    EXPECT_EQ(shown(completed), QStringList{"Receipt 7.png"});
}

TEST_F(CompletedListTest, ThumbnailsAreMadeOnceInTheBackgroundAndCached)
{
    storeDockets();
    TempDir cache;
    // front() is Scan, whose orange band is the colour checked below.
    const CompletedEntry entry = listCompletedEntries(storage.completeFormsDir).value().front();
    {
        CompletedThumbnails thumbnails(cache.path());
        // The first request returns a null image and starts the work, so isBusy() is true straight
        // after it.
        EXPECT_TRUE(thumbnails.thumbnail(entry).isNull()) << "asking never waits";
        EXPECT_TRUE(thumbnails.isBusy());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !thumbnails.isBusy(); }));
        const QImage image = thumbnails.thumbnail(entry);
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(image.width(), CompletedThumbnails::maxWidth);
        EXPECT_LE(image.height(), CompletedThumbnails::maxHeight);
        EXPECT_EQ(image.pixelColor(image.width() / 2, 2).rgb(), QColor(0xb4, 0x6d, 0x2e).rgb());
    }
    // Once the first instance is gone, the cache holds exactly one picture, the one for Scan.
    ASSERT_EQ(QDir(cache.path()).entryList(QDir::Files).size(), 1);
    // The docket's image is no longer readable: the cached picture stands in.
    QFile::resize(entry.path, 10);
    // The PNG now has only 10 bytes and cannot be decoded, so a picture from this new instance can
    // only come from the cache folder.
    CompletedThumbnails again(cache.path());
    again.thumbnail(entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again.isBusy(); }));
    EXPECT_FALSE(again.thumbnail(entry).isNull());
    // One that cannot be read is asked for once, then drawn blank.
    CompletedEntry broken = entry;
    // One second later makes a key the cache does not hold, so the unreadable file has to be
    // decoded and fails.
    broken.modified = broken.modified.addSecs(1);
    again.thumbnail(broken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again.isBusy(); }));
    EXPECT_TRUE(again.thumbnail(broken).isNull());
    // After the failure the entry stays blank and is not requested again, so nothing keeps the
    // instance busy.
    EXPECT_FALSE(again.isBusy());

    // The picture of a docket no longer listed goes; those of listed dockets stay.
    const QStringList kept = QDir(cache.path()).entryList(QDir::Files);
    QFile stale(cache.path() + "/stale.png");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    again.keepOnly({entry});
    // The test polls, so keepOnly may remove the file after it returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stale.exists(); }));
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::Files), kept);
}

TEST_F(CompletedListTest, ShowsTemplateNumberAndTimeInEnglishAndUrdu)
{
    storeDockets();
    CompletedDocketsPage *completed = openCompleted();
    ASSERT_NE(completed, nullptr);
    // "cafe" leaves Job 2 and Receipt 7, the two dockets checked after the locale switch.
    QTest::keyClicks(completed->findChild<QLineEdit *>("searchField"), "cafe");
    waitForThumbnails(completed);
    saveScreenshot(app.get(), "completed_search_en");
    // The open page picks up the new locale without being reopened; the placeholder and the first
    // filter item show it.
    ASSERT_TRUE(settings->setLocale(parseLocaleName("ur")).ok());
    EXPECT_EQ(completed->findChild<QLineEdit *>("searchField")->placeholderText(),
              "نام اور اقدار تلاش کریں");
    EXPECT_EQ(completed->findChild<QComboBox *>("templateFilter")->itemText(0), "تمام ٹیمپلیٹس");
    EXPECT_EQ(completed->items().size(), 2u) << "the search stays";
    waitForThumbnails(completed);
    saveScreenshot(app.get(), "completed_search_ur");

    // The name starts on the right, beside the picture, as Urdu text does.
    auto *list = completed->findChild<CompletedListView *>();
    const QImage shot = list->viewport()->grab().toImage();
    const QRect first = list->buttonRect(0, CompletedListView::Action::view);
    const QRect last = list->buttonRect(0, CompletedListView::Action::remove);
    // The view button's bottom sits 12 px above the card's bottom edge. For example, with the
    // button's bottom at 150 and a card height of 120, the card's top is 150 + 12 − 120 + 1 = 43.
    const int cardTop = first.bottom() + 12 - list->cardHeight() + 1;
    int leftmost = shot.width();
    int rightmost = -1;
    // Rows 10 to 29 below the card's top, between the remove button's left edge and the view
    // button's right edge; a pixel with lightness under 100 counts as text.
    for (int y = cardTop + 10; y < cardTop + 30; ++y) {
        for (int x = last.left(); x <= first.right(); ++x) {
            if (shot.pixelColor(x, y).lightness() < 100) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    ASSERT_GE(rightmost, 0) << "the name is drawn";
    // The name's rightmost dark pixel lies within 20 px of the view button's right edge, so the
    // text starts on the right.
    EXPECT_GT(rightmost, first.right() - 20);
    // Nothing dark reaches the remove button's column, so the name runs leftwards and stops before
    // it.
    EXPECT_GT(leftmost, last.right());
}

// Two computers numbering offline from one counter (a pattern without {series}) both hand out
// INV-0043: each of the two cards says so in full, on a wide and a narrow window and in a
// language whose words are longer; the docket with a number of its own says nothing.
TEST_F(CompletedListTest, BothDocketsCarryingOneNumberShowTheMark)
{
    // The long template name makes the first line of a card long enough to wrap on the 480 px
    // window.
    const auto invoice = [](const char *submitted, const char *number) {
        return CompletedRecord{
            "Invoice for deliveries and services rendered on site", utc(submitted), number, {}, {}};
    };
    storeDocket("office 43", "2026-03-01T09:00:00Z", Qt::blue,
                invoice("2026-03-01T09:00:00Z", "INV-0043"));
    storeDocket("van 43", "2026-03-01T10:00:00Z", Qt::green,
                invoice("2026-03-01T10:00:00Z", "INV-0043"));
    storeDocket("office 44", "2026-03-01T11:00:00Z", Qt::red,
                invoice("2026-03-01T11:00:00Z", "INV-0044"));
    CompletedDocketsPage *completed = openCompleted();
    ASSERT_NE(completed, nullptr);
    auto *list = completed->findChild<CompletedListView *>();
    // Newest first by submission time: office 44 at 11:00, van 43 at 10:00, office 43 at 09:00.
    ASSERT_EQ(shown(completed), (QStringList{"office 44.png", "van 43.png", "office 43.png"}));

    for (const char *locale : {"en", "de"}) {
        ASSERT_TRUE(settings->setLocale(parseLocaleName(locale)).ok());
        const AppLocalizations texts = lookupAppLocalizations(parseLocaleName(locale)).value();
        // The mark is built from the locale's own text, so the same check works for English and
        // German.
        const QString mark = QStringLiteral("⚠ ") + texts.numberOnTwoDockets();
        for (const int width : {1280, 480}) {
            app->resize(width, 720);
            // resize() takes effect asynchronously, so the test waits until the width is applied
            // before reading the cards.
            ASSERT_TRUE(QTest::qWaitFor([&] { return app->width() == width; }));
            const std::string where = std::string(locale) + " " + std::to_string(width);
            // Rows 1 and 2 are the two INV-0043 dockets; row 0, office 44, is checked for the
            // absence of the mark.
            for (const int row : {1, 2}) {
                const QStringList lines = list->cardLines(row);
                // Exactly two lines per card, at either width: the mark and the number must fit on
                // the first line without being cut off.
                ASSERT_EQ(lines.size(), 2) << where;
                EXPECT_TRUE(lines[0].contains(mark)) << where << " " << lines[0].toStdString();
                EXPECT_TRUE(lines[0].contains("INV-0043")) << where;
            }
            EXPECT_FALSE(list->cardLines(0).join('\n').contains("⚠")) << where;
            saveScreenshot(app.get(),
                           QString("completed_shared_number_%1_%2").arg(locale).arg(width));
        }
    }
}
