// A docket being filled survives a crash: its recovery copy is kept while the fill page is
// open, goes when the docket is saved or left, and is offered at the next start.

#include "core/docket/recovery.h"
#include "core/storage/atomic_file.h"
#include "support/app_test.h"
#include "support/builtin_ids.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Fixture for the recovery tests. Every helper looks in the recovery folder under the platform
// data directory, so the tests see what the app itself leaves there.
class DocketRecoveryPageTest : public AppTest
{
protected:
    QString folder() const { return platform.dataDir.filePath("recovery"); }

    // Only files matching docket-*.json count as copies, so other files in the folder are ignored.
    // A folder that does not exist yet gives an empty list.
    QStringList copies() const { return QDir(folder()).entryList({"docket-*.json"}, QDir::Files); }

    FillDocketPage *startReceipt()
    {
        click(page<HomePageMenu>(), "docketsMenuButton");
        click(current(), "createNewDocketButton");
        click(current()->findChild<QWidget *>("card_zReceipt"), "useButton");
        return page<FillDocketPage>();
    }

    // Types into the receipt number and waits for the copy the pause after it brings.
    void typeAndWaitForCopy(const QString &text)
    {
        // The field sits inside the phone input's card. A card or field that is missing makes this
        // lookup dereference null.
        auto *field = current()
                          ->findChild<QWidget *>("inputCard_" + receiptIds::phone)
                          ->findChild<InputTextField *>();
        QTest::keyClicks(field, text);
        // The copy is written only after a pause of debounceMs, so waiting up to five times that
        // leaves room for the timer and the write. An ASSERT in a void helper ends only this
        // helper, not the calling test.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return copies().size() == 1; }, DocketRecovery::debounceMs * 5));
    }

    bool copyIsLocked() const
    {
        // copies().value(0) gives an empty name when there is no copy. The read then fails and the
        // check reports false rather than failing the test.
        const Result<QByteArray> bytes = readWholeFile(folder() + "/" + copies().value(0));
        if (!bytes)
            return false;
        const Result<DocketRecoveryCopy> copy = decodeDocketRecoveryCopy(*bytes);
        // Bytes that do not decode also give false. A copy not yet readable therefore counts as
        // unlocked, and the caller's wait keeps polling.
        return copy && copy->inputsLocked;
    }

    void signAndLock()
    {
        // Save/Lock refuses an empty pad, so a signature is drawn first.
        drawSignature(current()->findChild<SignaturePad *>());
        click(current()->findChild<QWidget *>("signatureCard_" + receiptIds::signature),
              "saveLockButton");
    }

    // What a crash leaves: the copy without a running owner. The page is closed the way a
    // test ends (which removes the copy), and the copy put back.
    void crashWithCopy()
    {
        // The bytes and the path are taken before app.reset(), because closing the page deletes
        // the file.
        const QString path = folder() + "/" + copies().value(0);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        app.reset();
        EXPECT_TRUE(copies().isEmpty()) << "a page that goes removes its copy";
        // The same bytes go back under the same name, so the next start finds the copy as if the
        // app had stopped without closing.
        QFile restored(path);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(bytes);
    }
};

} // namespace

TEST_F(DocketRecoveryPageTest, ADocketLeftByACrashIsOfferedAndComesBackAsItWas)
{
    startReceipt();
    // A copy is made only once something has been typed, not when the page opens.
    EXPECT_TRUE(copies().isEmpty()) << "nothing typed, nothing to recover";
    typeAndWaitForCopy("R-0042");
    signAndLock();
    // The copy written a moment after the lock holds the lock and the signature.
    ASSERT_TRUE(QTest::qWaitFor([&] { return copyIsLocked(); }, DocketRecovery::debounceMs * 5));
    crashWithCopy();

    QString title;
    QString message;
    // The handler runs while startApp shows the recovery question. Title and message are captured
    // inside it because the dialog is gone once it is answered.
    whenDialogShows([&](QDialog *dialog) {
        title = dialog->findChild<QLabel *>("questionTitle")->text();
        message = dialog->findChild<QLabel *>("questionMessage")->text();
        saveScreenshot(dialog, "recover_docket_question");
        pressButton(dialog, "recoverButton");
    });
    startApp();
    // Choosing recover opens the fill page from the copy after the question, so the test waits for
    // the page to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<FillDocketPage>() != nullptr; }));
    EXPECT_EQ(title, "Recover unsaved docket?");
    EXPECT_EQ(message, "Quillbox closed while the docket \"zReceipt\" was being filled in. "
                       "Recover it as you left it, or discard it?");

    auto *fill = page<FillDocketPage>();
    EXPECT_EQ(fill->model().findWidget(receiptIds::phone)->input->editableValue, "R-0042");
    EXPECT_TRUE(fill->inputsLocked());
    EXPECT_TRUE(fill->signaturePngs().contains(receiptIds::signature));
    EXPECT_FALSE(fill->findChild<SignaturePad *>()->isEmpty()) << "so Submit finds it signed";
    // The page keeps its own copy now; the old one is gone.
    EXPECT_EQ(copies().size(), 1);
    // pendingDocketRecoveries leaves out a copy whose owner is running. The one file on disk
    // therefore counts as zero pending.
    EXPECT_EQ(pendingDocketRecoveries(folder()).size(), 0u) << "its owner is running";
}

TEST_F(DocketRecoveryPageTest, DiscardDeletesTheCopyAndClosingTheQuestionKeepsItForLater)
{
    startReceipt();
    typeAndWaitForCopy("R-7");
    crashWithCopy();

    // Rejecting the dialog, as closing it does, leaves the copy in place and the app on Home, so
    // the second start asks again.
    auto answered = whenDialogShows([](QDialog *dialog) { dialog->reject(); });
    startApp();
    ASSERT_TRUE(waitForAnswer(answered));
    EXPECT_NE(page<HomePageMenu>(), nullptr);
    EXPECT_EQ(copies().size(), 1);

    // Discarding at the second start deletes the file, and the app stays on Home.
    answered = whenDialogShows([](QDialog *dialog) { pressButton(dialog, "discardButton"); });
    startApp();
    ASSERT_TRUE(waitForAnswer(answered));
    EXPECT_NE(page<HomePageMenu>(), nullptr);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(DocketRecoveryPageTest, SavingTheDraftOrLeavingOnPurposeRemovesTheCopy)
{
    startReceipt();
    typeAndWaitForCopy("R-1");
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("Job 1");
        pressButton(dialog, "okButton");
    });
    click(app->appBar(), "saveDraftActionButton");
    EXPECT_TRUE(copies().isEmpty());

    typeAndWaitForCopy("2");
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    click(app->appBar(), "backButton");
    ASSERT_EQ(page<FillDocketPage>(), nullptr);
    // The page, and its copy with it, goes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return copies().isEmpty(); }));
}

TEST_F(DocketRecoveryPageTest, ACopyWhoseSignaturesAreTooLargeIsDiscardedWithAMessage)
{
    // Planted or damaged: the signature's header claims 5790 x 5790 pixels.
    DocketRecoveryCopy copy;
    copy.displayName = QStringLiteral("zReceipt");
    copy.model = FormModel2::fromJsonString(
                     R"({"formWidth":300,"formHeight":200,"name":"zReceipt","widgets":[)"
                     R"({"id":"w_sig","type":"signature","centerX":50,"centerY":150}]})")
                     .value();
    // The length 29 is passed because the literal contains zero bytes, which would otherwise end
    // it early. Four zero bytes are appended before the data is stored as the signature.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x16\x9e\0\0\x16\x9e\x08\x06\0\0\0", 29);
    copy.signaturePngs.insert("w_sig", png + QByteArray(4, '\0'));
    QDir().mkpath(folder());
    // The name matches docket-*.json, so startup treats the planted file like any other copy.
    QFile planted(folder() + "/docket-planted.json");
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write(encodeDocketRecoveryCopy(copy));
    planted.close();

    bool asked = false;
    // asked stays false only if startup discards the copy without showing the question.
    whenDialogShows([&](QDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    startApp();
    // The refusal comes as a snack bar message rather than a dialog, so the test waits for the
    // message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !snack().isEmpty(); }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(snack(), "The unsaved docket \"zReceipt\" could not be recovered and was discarded: "
                       "its signature images are larger than a docket may hold.");
    EXPECT_TRUE(copies().isEmpty());
}
