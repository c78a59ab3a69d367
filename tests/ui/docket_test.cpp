// The daily path of a docket, driven through the real pages: start from a built-in
// template, type, sign, save a draft, submit, and manage the completed dockets.

#include "core/docket/completed_record.h"
#include "core/docket/docket_model.h"
#include "support/app_test.h"
#include "support/builtin_ids.h"
#include "support/poppler.h"
#include "ui/app/quillbox_app.h"
#include "ui/completed/completed_dockets_page.h"
#include "ui/completed/completed_list_view.h"
#include "ui/completed/image_viewer.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"
#include "ui/home/home_page_menu.h"
#include "ui/shell/app_bar.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

#include <QCalendarWidget>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

namespace {

// Name of the built-in receipt template. Card object names and page titles are matched against it.
const QString receipt = QStringLiteral("zReceipt");

// Fixture that drives the docket pages. Its lookups search only the current page, so they find
// nothing of a page that has been covered or popped.
class DocketTest : public AppTest
{
protected:
    // Home, Dockets Menu, Create New Docket, Use on the receipt.
    FillDocketPage *startReceipt()
    {
        click(page<HomePageMenu>(), "docketsMenuButton");
        click(app->pages()->currentPage(), "createNewDocketButton");
        auto *picker = page<CreateNewDocketPage>();
        // EXPECT_NE records a failure and carries on, so the caller's own null check decides
        // whether the test stops.
        EXPECT_NE(picker, nullptr);
        QWidget *card = picker->findChild<QWidget *>("card_" + receipt);
        EXPECT_NE(card, nullptr);
        click(card, "useButton");
        return page<FillDocketPage>();
    }

    QWidget *card(const QString &widgetId) const
    {
        // Each input's card is named inputCard_ followed by the widget id. The result is null if
        // the current page has no such card.
        return current()->findChild<QWidget *>("inputCard_" + widgetId);
    }

    InputTextField *field(const QString &widgetId)
    {
        QWidget *owner = card(widgetId);
        // A missing card gives a null field instead of a crash.
        return owner ? owner->findChild<InputTextField *>() : nullptr;
    }

    QString value(const QString &widgetId) const
    {
        // Reads the value the page's model stores rather than the widget's text, so filtering
        // applied while typing is included. It needs a fill page on top and a known id, because
        // neither lookup is checked for null.
        return page<FillDocketPage>()->model().findWidget(widgetId)->input->editableValue;
    }

    SignaturePad *pad() const { return current()->findChild<SignaturePad *>(); }
};

} // namespace

TEST_F(DocketTest, FillSignAndSubmitStoresTheExactImageAndReturnsHome)
{
    FillDocketPage *fill = startReceipt();
    ASSERT_NE(fill, nullptr);
    // The date input starts at today, written as yyyy-MM-dd.
    EXPECT_EQ(value(receiptIds::date), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(value(receiptIds::paidBy), "Cash") << "custom default filled in";
    saveScreenshot(app.get(), "fill_page_receipt");

    QTest::keyClicks(field(receiptIds::phone), "R-0042");
    EXPECT_EQ(value(receiptIds::phone), "R-0042");
    // This field is required. Filling it leaves the unsaved signature as the only reason for the
    // refusal that follows.
    QTest::keyClicks(field(receiptIds::receivedFrom), "Jane Doe"); // required

    // Submitting before Save/Lock is refused (the template has its own Save Signature).
    click(fill, "saveFormButton");
    EXPECT_EQ(snack(), "Please Save/Lock the signature(s) before submitting.");

    click(current()->findChild<QWidget *>("signatureCard_" + receiptIds::signature),
          "saveLockButton");
    // Save/Lock on an empty pad is refused with its own message.
    EXPECT_EQ(snack(), "No signature detected.");
    drawSignature(pad());
    click(current()->findChild<QWidget *>("signatureCard_" + receiptIds::signature),
          "saveLockButton");
    EXPECT_EQ(snack(), "Signature saved/locked.");
    // Locking the signature locks every input on the page, so the typed phone field is disabled.
    EXPECT_TRUE(fill->inputsLocked());
    EXPECT_FALSE(field(receiptIds::phone)->isEnabled()) << "signed dockets cannot change";
    EXPECT_NE(current()->findChild<QLabel *>("lockedLabel"), nullptr);
    // Scrolls the signature card into view with a 200-pixel vertical margin before the screenshot.
    current()
        ->findChild<QScrollArea *>("fillScroll")
        ->ensureWidgetVisible(
            current()->findChild<QWidget *>("signatureCard_" + receiptIds::signature), 0, 200);
    saveScreenshot(app.get(), "fill_page_signed");

    // The name dialog offers a default beginning with docket_. The name typed here has surrounding
    // spaces plus a colon, a slash and quotes.
    whenDialogShows([](QDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("textField");
        EXPECT_TRUE(name->text().startsWith("docket_"));
        name->setText("  Job: 7/\"A\"  ");
        pressButton(dialog, "okButton");
    });
    click(fill, "saveFormButton");

    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_EQ(snack(), "Docket submitted and/or saved in Completed Dockets");
    // Trimming gives Job: 7/"A". The colon, the slash and both quotes each become an underscore,
    // so the result is Job_ 7__A_, and the inner space stays.
    const QString stored = storage.completeFormsDir + "/Job_ 7__A_.png";
    QImageReader reader(stored);
    // The stored image is twice the 640 by 640 page in each dimension.
    EXPECT_EQ(reader.size(), QSize(2 * 640, 2 * 640));
    // Submitting also shares the docket once, as a single PNG named after the docket.
    ASSERT_EQ(platform.shared.size(), 1);
    EXPECT_EQ(platform.shared[0].title, "Quillbox docket: Job_ 7__A_");
    EXPECT_EQ(platform.shared[0].files[0].mimeType, "image/png");
}

TEST_F(DocketTest, NumberInputsKeepDigitsPointsAndLineBreaks)
{
    startReceipt();
    struct Edit
    {
        const char *typed;
        const char *value;
    };
    // Values build up across edits because the field is never cleared. In 12a.5 the letter is
    // dropped. A second point on the same line is refused. Return starts a new line, where 3. is
    // accepted.
    const Edit edits[] = {{"12a.5", "12.5"}, {".", "12.5"}, {"\n3.", "12.5\n3."}};
    InputTextField *quantity = field(receiptIds::quantity);
    for (const Edit &edit : edits) {
        for (const QChar c : QString::fromUtf8(edit.typed)) {
            if (c == '\n')
                QTest::keyClick(quantity, Qt::Key_Return);
            else
                QTest::keyClicks(quantity, QString(c));
        }
        EXPECT_EQ(value(receiptIds::quantity).toStdString(), edit.value) << edit.typed;
    }
    // The new-line button adds lines up to ten.
    for (int press = 0; press < 12; ++press) {
        click(card(receiptIds::quantity), "insertNewLineButton");
    }
    EXPECT_EQ(value(receiptIds::quantity).count('\n'), 9);
}

TEST_F(DocketTest, DateAndTimePickersWriteTheirFormats)
{
    startReceipt();
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QCalendarWidget *>("datePicker")->setSelectedDate(QDate(2031, 3, 9));
        pressButton(dialog, "okButton");
    });
    // openPicker shows the date dialog at once, so the handler is registered before the call.
    current()->findChild<PickerField *>("dateField")->openPicker();
    EXPECT_EQ(value(receiptIds::date), "2031-03-09");
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QTimeEdit *>("timePicker")->setTime(QTime(7, 5));
        pressButton(dialog, "okButton");
    });
    current()->findChild<PickerField *>("timeField")->openPicker();
    EXPECT_EQ(value(receiptIds::time), "07:05");
    // parseTimeValue returns the fallback for 24:00, which is out of range. It accepts
    // single-digit hours and minutes, so 7:5 becomes 07:05.
    EXPECT_EQ(parseTimeValue("24:00", QTime(1, 2)), QTime(1, 2));
    EXPECT_EQ(parseTimeValue("7:5", QTime(1, 2)), QTime(7, 5));
}

TEST_F(DocketTest, DraftsRefuseUnsafeNamesAndReopenWithoutSignatures)
{
    FillDocketPage *fill = startReceipt();
    QTest::keyClicks(field(receiptIds::phone), "R-7");
    drawSignature(pad());

    QStringList refusals;
    whenDialogShows([&](QDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("textField");
        EXPECT_TRUE(name->text().startsWith("draft_"));
        // Each unsafe name must be refused while the dialog stays open, with an error message that
        // is not empty. The five cover a path into templates, a bare parent reference, a reserved
        // device name, a colon and a trailing dot.
        for (const char *unsafe : {"../templates/zInvoice", "..", "CON", "a:b", "dot."}) {
            name->setText(unsafe);
            pressButton(dialog, "okButton");
            EXPECT_TRUE(dialog->isVisible()) << unsafe;
            refusals.append(dialog->findChild<QLabel *>("textDialogError")->text());
        }
        saveScreenshot(dialog, "draft_name_refused");
        name->setText("Job 7");
        pressButton(dialog, "okButton");
    });
    // Drafts are saved from the app bar action. The dialog handler above answers every attempt
    // inside one click.
    QTest::mouseClick(app->appBar()->findChild<QToolButton *>("saveDraftActionButton"),
                      Qt::LeftButton);
    EXPECT_EQ(refusals.size(), 5);
    EXPECT_FALSE(refusals.contains(QString()));
    EXPECT_EQ(snack(), "Draft saved.");
    // A draft is stored as a folder named after it, holding a JSON file of the same name.
    EXPECT_TRUE(QFileInfo::exists(storage.usedFormsDir + "/Job 7/Job 7.json"));
    // The path-like name must not have written beside the template, so no backup of the invoice
    // template appears.
    EXPECT_FALSE(QFileInfo::exists(storage.formTemplatesDir + "/zInvoice/zInvoice.json.bak"));

    // Saving again under the same name asks before replacing it.
    bool asked = false;
    // The inner handler is registered from within the outer one, so it catches the replace
    // question that pressing OK brings up.
    whenDialogShows([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("Job 7");
        whenDialogShows([&](QDialog *question) {
            asked = question->objectName() == "questionDialog";
            pressButton(question, "cancelButton");
        });
        pressButton(dialog, "okButton");
    });
    QTest::mouseClick(app->appBar()->findChild<QToolButton *>("saveDraftActionButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(asked);

    // Leaving asks; then reopen the draft from the list.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    // requestPop asks first, and the registered handler confirms leaving.
    app->pages()->requestPop();
    ASSERT_EQ(page<FillDocketPage>(), nullptr);
    // popToFirst returns to Home before the draft list is opened from the menu.
    app->pages()->popToFirst();
    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "editDraftDocketButton");
    auto *drafts = page<EditDraftDocketPage>();
    ASSERT_NE(drafts, nullptr);
    // The list is filled on a worker thread, so its cards exist only once loading has finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafts->isLoading(); }));
    click(drafts->findChild<QWidget *>("card_Job 7"), "openButton");
    fill = page<FillDocketPage>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->title(), "Job 7");
    EXPECT_EQ(value(receiptIds::phone), "R-7");
    EXPECT_TRUE(pad()->isEmpty()) << "signatures are never kept in drafts";
    EXPECT_FALSE(fill->inputsLocked());

    // A new docket like the draft: its typed values, a docket of its own.
    app->pages()->popToFirst();
    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "editDraftDocketButton");
    drafts = page<EditDraftDocketPage>();
    ASSERT_NE(drafts, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafts->isLoading(); }));
    // New-like-this keeps the typed values but uses the template's name and fresh defaults, such
    // as today's date.
    click(drafts->findChild<QWidget *>("card_Job 7"), "newLikeThisButton");
    fill = page<FillDocketPage>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->title(), "zReceipt");
    EXPECT_EQ(value(receiptIds::phone), "R-7");
    EXPECT_EQ(value(receiptIds::date), QDate::currentDate().toString("yyyy-MM-dd"));
}

TEST_F(DocketTest, CompletedDocketsAreListedRenamedAndDeleted)
{
    // Three images with mixed-case names and extensions. All three are listed, so an upper-case
    // .PNG counts as well.
    QDir().mkpath(storage.completeFormsDir);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const char *name : {"b.png", "A.png", "c.PNG"})
        image.save(storage.completeFormsDir + "/" + name, "PNG");
    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "viewCompletedDocketsButton");
    auto *completed = page<CompletedDocketsPage>();
    ASSERT_NE(completed, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !completed->isLoading(); }));
    completed->setSortOrder(CompletedSort::aToZ);
    ASSERT_EQ(completed->items().size(), 3u);
    EXPECT_EQ(completed->items()[0].name, "A.png");
    saveScreenshot(app.get(), "completed_list");

    // Rename through the card's button, typed with ".png", onto an existing name.
    auto *list = completed->findChild<CompletedListView *>();
    // The rename field shows the name without .png. Typing b.png onto the existing b.png raises a
    // replace question, which is confirmed, so two dockets remain.
    whenDialogShows([](QDialog *dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit *>("textField")->text(), "A");
        dialog->findChild<QLineEdit *>("textField")->setText("b.png");
        whenDialogShows([](QDialog *question) { pressButton(question, "confirmButton"); });
        pressButton(dialog, "okButton");
    });
    // Clicks land on the list view's viewport at the centre of the button rectangle that
    // buttonRect reports for row 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->buttonRect(0, CompletedListView::Action::rename).center());
    EXPECT_EQ(snack(), "Saved: " + storage.completeFormsDir + "/b.png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !completed->isLoading(); }));
    ASSERT_EQ(completed->items().size(), 2u);

    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    // After the rename, row 0 is b.png, so the delete removes that file.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->buttonRect(0, CompletedListView::Action::remove).center());
    EXPECT_EQ(snack(), "Delete: b.png");
    EXPECT_FALSE(QFileInfo::exists(storage.completeFormsDir + "/b.png"));
    EXPECT_EQ(completed->items().size(), 1u);

    // With b.png gone, row 0 is c.PNG, so that docket is shared.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->buttonRect(0, CompletedListView::Action::share).center());
    ASSERT_EQ(platform.shared.size(), 1);
    EXPECT_EQ(platform.shared[0].title, "Quillbox docket");
    // No PDF was kept and the docket has no record: its image goes into a PDF of the page's
    // size, unchanged, and the message is named after the docket.
    ASSERT_EQ(platform.shared[0].files.size(), 2);
    const QString pdf = platform.shared[0].files[1].path;
    EXPECT_EQ(QFileInfo(pdf).dir(), QDir(platform.cacheDir() + "/share"));
    const QStringList images =
        popplerOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    // pdfimages prints two header lines, so three lines mean exactly one image in the PDF.
    ASSERT_EQ(images.size(), 3) << images.join('\n').toStdString(); // two header lines
    // After whitespace is collapsed, fields 3 and 4 (counting from zero) are the width and height.
    // 40 20 shows the image was embedded at its own size.
    EXPECT_EQ(images[2].simplified().section(' ', 3, 4), "40 20");
    // The type column reads image and the row does not mention jpeg, so the PNG was not
    // recompressed as JPEG.
    EXPECT_TRUE(images[2].contains("image") && !images[2].contains("jpeg"))
        << images[2].toStdString();
    ASSERT_TRUE(platform.shared[0].mail);
    // The mail request has an empty first field, takes its second from the shared image's base
    // name and attaches only the PDF.
    EXPECT_EQ(*platform.shared[0].mail,
              (MailRequest{QString(),
                           QFileInfo(platform.shared[0].files[0].path).completeBaseName(),
                           {pdf}}));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->buttonRect(0, CompletedListView::Action::view).center());
    ASSERT_NE(page<CompletedDocketPreviewPage>(), nullptr);
    EXPECT_EQ(app->pages()->currentPage()->title(), "c.PNG");
    saveScreenshot(app.get(), "completed_viewer");
    auto *viewer = current()->findChild<ImageViewer *>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_DOUBLE_EQ(viewer->zoom(), 1.0) << "a small image is shown at its own size";
    // Forty presses go past the limit in each direction, so the zoom stops at the maximum and then
    // at the minimum.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(viewer, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(viewer->zoom(), ImageViewer::maximumZoom);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(viewer, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(viewer->zoom(), ImageViewer::minimumZoom);
}

TEST_F(DocketTest, ACompletedDocketStartsANewOneLikeIt)
{
    // The record sits under records/ with the image's base name, which ties Job.json to Job.png.
    QDir().mkpath(storage.completeFormsDir + "/records");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(storage.completeFormsDir + "/Job.png", "PNG"));
    CompletedRecord record;
    record.templateName = "zReceipt";
    record.submitted = QDateTime::currentDateTimeUtc();
    record.number = "R-0007";
    // Each value row holds an id, a label and a value. The receipt number is among them, so the
    // check below shows it is not carried over.
    record.values = {{"receipt_number", "Receipt No.", "R-0007"},
                     {"customer_phone", "Phone", "555 0100"}};
    QFile file(storage.completeFormsDir + "/records/Job.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(completedRecordJson(record));
    file.close();

    // The preview page is pushed directly, without going through the completed list.
    app->pages()->push(
        new CompletedDocketPreviewPage(app->context(), storage.completeFormsDir + "/Job.png"));
    QTest::mouseClick(app->appBar()->findChild<QToolButton *>("newLikeThisActionButton"),
                      Qt::LeftButton);
    auto *fill = page<FillDocketPage>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->title(), "zReceipt");
    EXPECT_EQ(value(receiptIds::phone), "555 0100");
    EXPECT_EQ(value(receiptIds::receiptNumber), "") << "a new docket gets its own number";
}

TEST_F(DocketTest, PreviewsShowThePageCentredAndScrollable)
{
    startReceipt();
    QTest::keyClicks(field(receiptIds::phone), "R-0042");
    QTest::mouseClick(app->appBar()->findChild<QToolButton *>("previewActionButton"),
                      Qt::LeftButton);
    auto *preview = page<DocketPreviewPage>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->title(), "Preview: zReceipt");
    auto *canvas = preview->findChild<QWidget *>("pageCanvas");
    ASSERT_NE(canvas, nullptr);
    // The preview canvas has the receipt page's 640 by 640 size.
    EXPECT_EQ(canvas->size(), QSize(640, 640));
    saveScreenshot(app.get(), "docket_preview");

    // Save as PDF: the dialog suggests the documents folder; the answer gets its .pdf.
    auto *savePdf = app->appBar()->findChild<QToolButton *>("saveAsPdfActionButton");
    ASSERT_NE(savePdf, nullptr);
    // The answer has no extension. The saved file gets .pdf appended, which is why it is opened as
    // pdfPath + ".pdf".
    const QString pdfPath = QFileInfo(storage.quillboxDir).path() + "/receipt R-0042";
    platform.fileAnswers.enqueue(pdfPath);
    QTest::mouseClick(savePdf, Qt::LeftButton);
    ASSERT_FALSE(platform.suggestedPaths.isEmpty());
    EXPECT_EQ(platform.suggestedPaths.last(),
              QFileInfo(storage.quillboxDir).path() + "/zReceipt.pdf");
    EXPECT_EQ(snack(), "PDF saved");
    QFile pdf(pdfPath + ".pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // An empty answer cancels the save, so nothing is written at the suggested path.
    platform.fileAnswers.enqueue(std::nullopt);
    QTest::mouseClick(savePdf, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(storage.quillboxDir).path() + "/zReceipt.pdf"));
    app->pages()->requestPop();

    // value() assumes the built-in invoice template can be read.
    FormModel2 invoice = readNamedFolderModel(storage.formTemplatesDir, "zInvoice").value();
    app->pages()->push(new FormPreviewPage(app->context(), invoice));
    auto *view = current()->findChild<QScrollArea *>("pageView");
    ASSERT_NE(view, nullptr);
    // The invoice page is 1180 pixels tall and does not fit the view, so the vertical scroll bar
    // gets a positive maximum.
    EXPECT_EQ(current()->findChild<QWidget *>("pageCanvas")->size(), QSize(640, 1180));
    EXPECT_TRUE(view->verticalScrollBar()->maximum() > 0) << "a tall page scrolls";
    saveScreenshot(app.get(), "form_preview_invoice");
}
