// The draft list: newest first, each draft with its template and when it was saved.

#include "core/docket/completed_dockets.h"
#include "support/app_test.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/home/home_page_menu.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Fixture that writes drafts straight to disk rather than saving them through the pages.
class DraftListTest : public AppTest
{
protected:
    // A draft is a copy of a template's JSON at usedFormsDir/name/name.json. Its modification time
    // is set from an ISO date, and the list shows that time as when the draft was saved.
    void storeDraft(const QString &name, const QString &templateName, const char *saved)
    {
        const QString folder = storage.usedFormsDir + "/" + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/" + name + ".json";
        ASSERT_TRUE(QFile::copy(
            storage.formTemplatesDir + "/" + templateName + "/" + templateName + ".json", path));
        QFile file(path);
        // setFileTime works on an open file, so the copy is opened read-write before the time is
        // set.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromString(saved, Qt::ISODate),
                                     QFileDevice::FileModificationTime));
    }

    // The list as the dockets menu opens it, once its worker thread has listed the drafts.
    EditDraftDocketPage *openDrafts()
    {
        return openListFromDocketsMenu<EditDraftDocketPage>("editDraftDocketButton");
    }
};

} // namespace

TEST_F(DraftListTest, ShowsEachDraftsTemplateAndSavedTimeNewestFirst)
{
    storeDraft("Alpha", "zReceipt", "2025-01-01T09:00:00Z");
    storeDraft("Zulu", "zInvoice", "2026-02-03T10:00:00Z");
    storeDraft("Mike", "zOrder", "2025-06-01T08:00:00Z");
    auto *drafts = openDrafts();
    ASSERT_NE(drafts, nullptr);
    saveScreenshot(app.get(), "draft_list");

    // Newest first: the 2026 draft, then June 2025, then January 2025. templates lists each one's
    // template in the same order.
    const QStringList order{"Zulu", "Mike", "Alpha"};
    const QStringList templates{"zInvoice", "zOrder", "zReceipt"};
    int previousTop = -1;
    for (int i = 0; i < order.size(); ++i) {
        auto *card = drafts->findChild<QWidget *>("card_" + order[i]);
        ASSERT_NE(card, nullptr) << order[i].toStdString();
        // Each card must sit lower than the one before, so the on-screen order matches the
        // expected order.
        EXPECT_GT(card->y(), previousTop) << order[i].toStdString() << " is in its place";
        previousTop = card->y();
        auto *details = card->findChild<QLabel *>("draftDetails");
        ASSERT_NE(details, nullptr);
        // These three code points are removed from the label text before the comparison.
        const QString text =
            details->text().remove(QChar(0x2066)).remove(QChar(0x2069)).remove(QChar(0x2068));
        EXPECT_TRUE(text.startsWith(templates[i] + " · Saved: ")) << text.toStdString();
    }
    const QString zulu =
        drafts->findChild<QWidget *>("card_Zulu")->findChild<QLabel *>("draftDetails")->text();
    // The expected time comes from the same formatSavedTime the list uses, so the check does not
    // depend on how the time is formatted.
    EXPECT_TRUE(
        zulu.contains(formatSavedTime(QDateTime::fromString("2026-02-03T10:00:00Z", Qt::ISODate))));
}

TEST_F(DraftListTest, DeleteAsksFirstThenRemovesTheDraftAndItsCard)
{
    storeDraft("Keep", "zReceipt", "2025-01-01T09:00:00Z");
    storeDraft("Gone", "zInvoice", "2026-02-03T10:00:00Z");
    auto *drafts = openDrafts();
    ASSERT_NE(drafts, nullptr);
    // The card is looked up again on each call, so once the card is gone the lambda returns null
    // instead of a dangling pointer.
    const auto deleteButton = [&] {
        auto *card = drafts->findChild<QWidget *>("card_Gone");
        return card ? card->findChild<QAbstractButton *>("deleteButton") : nullptr;
    };
    ASSERT_NE(deleteButton(), nullptr);

    QString question;
    whenDialogShows([&](QDialog *dialog) {
        question = dialog->findChild<QLabel *>("questionMessage")->text();
        pressButton(dialog, "cancelButton");
    });
    QTest::mouseClick(deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(question.contains("Gone")) << question.toStdString();
    EXPECT_TRUE(QFileInfo::exists(storage.usedFormsDir + "/Gone/Gone.json"));
    ASSERT_NE(deleteButton(), nullptr) << "cancel keeps the card";

    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    QTest::mouseClick(deleteButton(), Qt::LeftButton);
    // Confirming removes the whole draft folder. The list then reloads, and the test waits for
    // that before checking the cards.
    EXPECT_FALSE(QFileInfo::exists(storage.usedFormsDir + "/Gone"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafts->isLoading(); }));
    EXPECT_EQ(drafts->findChild<QWidget *>("card_Gone"), nullptr);
    EXPECT_NE(drafts->findChild<QWidget *>("card_Keep"), nullptr);
}

TEST_F(DraftListTest, ADraftChangedOnTwoComputersKeepsBothUntilTheUserChooses)
{
    storeDraft("Job", "zReceipt", "2026-02-03T10:00:00Z");
    // The other computer's version, kept by the replicating tool beside ours.
    const QString other =
        storage.usedFormsDir + "/Job/Job.sync-conflict-20260203-110000-ABCDEFG.json";
    ASSERT_TRUE(QFile::copy(storage.formTemplatesDir + "/zInvoice/zInvoice.json", other));
    auto *drafts = openDrafts();
    ASSERT_NE(drafts, nullptr);
    EXPECT_EQ(drafts->findChild<QWidget *>("card_Job.sync-conflict-20260203-110000-ABCDEFG"),
              nullptr);
    auto *card = drafts->findChild<QWidget *>("card_Job");
    ASSERT_NE(card, nullptr);
    auto *note = card->findChild<QLabel *>("conflictNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "⚠ Changed on two computers");
    saveScreenshot(app.get(), "draft_list_conflict");

    click(card, "keepBothButton");
    // Keep both turns the other version into its own draft, Job (2), and removes the conflict
    // file. Job's card then loses its note.
    EXPECT_EQ(snack(), "The other version is now “Job (2)”.");
    EXPECT_FALSE(QFile::exists(other));
    // The new card appears only after the list reloads, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drafts->findChild<QWidget *>("card_Job (2)"); }));
    card = drafts->findChild<QWidget *>("card_Job");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findChild<QLabel *>("conflictNote"), nullptr);
    // Ours stays a receipt; the other computer's (an invoice) is a draft of its own.
    const QString details =
        drafts->findChild<QWidget *>("card_Job (2)")->findChild<QLabel *>("draftDetails")->text();
    EXPECT_TRUE(details.contains("zInvoice")) << details.toStdString();
}

TEST_F(DraftListTest, DraftsAndTheirConflictsAreReadOffTheInterfaceThread)
{
    storeDraft("Job", "zReceipt", "2026-02-03T10:00:00Z");
    // The conflict file is planted before the list opens, so the worker has to find it on its
    // first pass.
    ASSERT_TRUE(
        QFile::copy(storage.formTemplatesDir + "/zInvoice/zInvoice.json",
                    storage.usedFormsDir + "/Job/Job.sync-conflict-20260203-110000-ABCDEFG.json"));
    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "editDraftDocketButton");
    auto *drafts = page<EditDraftDocketPage>();
    ASSERT_NE(drafts, nullptr);
    // Nothing is read or shown until the worker's list arrives through the event loop.
    EXPECT_TRUE(drafts->isLoading());
    EXPECT_EQ(drafts->findChild<QWidget *>("card_Job"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafts->isLoading(); }));
    auto *card = drafts->findChild<QWidget *>("card_Job");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->findChild<QLabel *>("conflictNote"), nullptr);
    EXPECT_NE(card->findChild<QLabel *>("draftDetails"), nullptr);
}
