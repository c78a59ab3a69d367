// The fill page keeps what the user did: cards change in place, clearing can be undone, the
// lock covers every editor, a stopped submission changes nothing, and the keys work.

#include "core/docket/docket_model.h"
#include "render/page_capture.h"
#include "render/page_renderer.h"
#include "support/app_test.h"
#include "support/builtin_ids.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"
#include "ui/help/help_page.h"
#include "ui/home/dockets_menu_page.h"
#include "ui/home/home_page_menu.h"

#include <QCalendarWidget>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

class FillPageTest : public AppTest
{
protected:
    // A fill page on a built-in template, optionally changed first.
    FillDocketPage *openFill(const QString &templateName,
                             const std::function<void(FormModel2 &)> &change = {})
    {
        // Required inputs are filled with a value so that Submit's check passes. These tests are
        // about what Submit does after that.
        FormModel2 model = readNamedFolderModel(storage.formTemplatesDir, templateName).value();
        // Submit waits for the required inputs; these tests are about what comes after.
        for (FormWidgetModel &widget : model.widgets) {
            if (widget.input && widget.input->required)
                widget.input->editableValue = QStringLiteral("Acme");
        }
        // change runs after that filling, so a change can still empty a required input.
        if (change)
            change(model);
        auto *fill = new FillDocketPage(app->context(), FillDocketMode::newFromTemplate,
                                        templateName, model, std::nullopt);
        app->pages()->push(fill);
        return fill;
    }

    FillDocketPage *fill() const { return page<FillDocketPage>(); }

    // Submit renders and writes on a worker thread; this waits until it is done or stopped.
    void waitForSubmission()
    {
        // The wait also ends when the page is gone, as after a successful Submit returns home.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !fill() || !fill()->isSubmitting(); }));
    }

    InputTextField *field(const QString &widgetId) const
    {
        QWidget *card = current()->findChild<QWidget *>("inputCard_" + widgetId);
        return card ? card->findChild<InputTextField *>() : nullptr;
    }

    QString value(const QString &widgetId) const
    {
        return fill()->model().findWidget(widgetId)->input->editableValue;
    }

    SignaturePad *pad() const { return current()->findChild<SignaturePad *>(); }

    void sign() { drawSignature(pad()); }

    void saveLock()
    {
        click(current()->findChild<QWidget *>("signatureCard_" + receiptIds::signature),
              "saveLockButton");
    }

    // Presses Submit; the name dialog gets `name`, or is cancelled when it is empty.
    void submitAs(const QString &name)
    {
        // An empty name means the name dialog is cancelled and nothing is submitted.
        whenDialogShows([name](QDialog *dialog) {
            if (name.isEmpty()) {
                pressButton(dialog, "cancelButton");
                return;
            }
            dialog->findChild<QLineEdit *>("textField")->setText(name);
            pressButton(dialog, "okButton");
        });
        click(current(), "saveFormButton");
        waitForSubmission();
    }

    QScrollBar *scrollBar() const
    {
        return current()->findChild<QScrollArea *>("fillScroll")->verticalScrollBar();
    }

    // The key goes to the widget with the focus, or to the window when nothing has it.
    void pressKeys(QKeyCombination keys)
    {
        // As a window manager does when a dialog closes.
        app->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.get()));
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : app.get();
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }
};

// The smallest rectangle that holds every pixel where the two images differ.
QRect differingRect(const QImage &a, const QImage &b)
{
    // Both images are converted to one format so that pixel() compares like with like. The loop
    // bounds come from the first image.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    // A null rectangle grows by union with each differing pixel. It stays QRect() when the images
    // match.
    QRect found;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// A widget's box in the stored image (twice the page's logical pixels).
QRect storedBox(const FormModel2 &model, const QString &widgetId)
{
    const FormWidgetModel *widget = model.findWidget(widgetId);
    // A widget without a style is taken as 120 × 80.
    const double width = widget->style ? widget->style->width : 120;
    const double height = widget->style ? widget->style->height : 80;
    const QRectF box(widget->centerX - width / 2, widget->centerY - height / 2, width, height);
    // A little room for the page frame the boxes are measured from.
    return QRectF(box.topLeft() * 2, box.size() * 2).toAlignedRect().adjusted(-8, -8, 8, 8);
}

} // namespace

TEST_F(FillPageTest, ATemplateWithoutSignaturesSubmitsWithoutLockingAnything)
{
    openFill("zInvoice");
    QTest::keyClicks(field(invoiceIds::poNumber), "PO-9");
    field(invoiceIds::billingAddress)
        ->setPlainText("12 Dock Road\nHarbour Side\nPortsmouth PO1 3AX");
    current()
        ->findChild<QScrollArea *>("fillScroll")
        ->ensureWidgetVisible(field(invoiceIds::billingAddress), 0, 120);
    saveScreenshot(app.get(), "fill_page_invoice_address");
    // The cancelled name dialog ends the submission before any lock, file or message.
    submitAs({});
    EXPECT_EQ(snack(), QString()) << "no signature message for a template without signatures";
    EXPECT_FALSE(fill()->inputsLocked());
    EXPECT_TRUE(field(invoiceIds::poNumber)->isEnabled());

    // A named Submit stores the PNG and returns to the home menu.
    submitAs("Invoice 9");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_TRUE(QFileInfo::exists(storage.completeFormsDir + "/Invoice 9.png"));
}

TEST_F(FillPageTest, AStoppedSubmissionLeavesThePageAsItWas)
{
    // Without a Save Signature button, Submit saves the signatures itself.
    openFill("zReceipt", [](FormModel2 &model) {
        // With the save-signature buttons disabled, Submit has to save the signatures itself.
        for (FormButtonModel &button : model.buttons) {
            if (button.type == FormButtonType::saveSignature)
                button.enabled = false;
        }
    });
    sign();

    submitAs({});
    EXPECT_FALSE(fill()->inputsLocked()) << "cancelled name dialog";
    // A cancelled Submit saves no signature either.
    EXPECT_TRUE(fill()->signaturePngs().isEmpty());
    EXPECT_TRUE(field(receiptIds::phone)->isEnabled());

    // Overwrite refused, with Enter: the safe answer is the default.
    ASSERT_TRUE(QDir().mkpath(storage.completeFormsDir));
    const QString taken = storage.completeFormsDir + "/taken.png";
    QFile earlier(taken);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    QString question;
    // The overwrite question comes after OK, so its handler is registered inside the name dialog's
    // handler, before OK is pressed.
    whenDialogShows([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("taken");
        whenDialogShows([&](QDialog *overwrite) {
            question = overwrite->findChild<QLabel *>("questionTitle")->text();
            QTest::keyClick(overwrite, Qt::Key_Return);
        });
        pressButton(dialog, "okButton");
    });
    click(current(), "saveFormButton");
    waitForSubmission();
    EXPECT_EQ(question, "Overwrite existing completed docket?");
    ASSERT_NE(fill(), nullptr);
    EXPECT_FALSE(fill()->inputsLocked());
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The earlier file keeps its content.
    EXPECT_EQ(kept.readAll(), "earlier");

    // A failing share sheet: the docket is stored, the page stays open and says why.
    platform.shareError = QStringLiteral("no share sheet");
    submitAs("shared");
    EXPECT_EQ(snack(), "Submit failed: no share sheet");
    EXPECT_TRUE(QFileInfo::exists(storage.completeFormsDir + "/shared.png"));
    ASSERT_NE(fill(), nullptr);
}

TEST_F(FillPageTest, SubmitRendersOffTheInterfaceThreadAndNamesAPageTooLargeToStore)
{
    // Each side is within bounds, yet the stored image at twice the size would take 2 GB.
    openFill("zInvoice", [](FormModel2 &model) {
        // 16384 × 8191 = 134,201,344 square units, over the limit of 16,777,216. At twice the size
        // that is 32768 × 16382 pixels, about 2.1 GB at four bytes each.
        model.formWidth = 16384;
        model.formHeight = 8191;
    });
    submitAs("huge");
    EXPECT_EQ(snack(), "Submit failed: the page size 16384 x 8191 cannot be rendered (the page "
                       "may cover at most 16777216 square units, as 4096 x 4096 does)");
    ASSERT_NE(fill(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(storage.completeFormsDir + "/huge.png"));

    // A page that can be stored: the interface thread is free while it renders.
    app->pages()->popToFirst();
    openFill("zInvoice");
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("later");
        pressButton(dialog, "okButton");
    });
    click(current(), "saveFormButton");
    ASSERT_NE(fill(), nullptr);
    // Right after the click, the submission is still running and the file is not yet written. The
    // click returned while rendering went on elsewhere.
    EXPECT_TRUE(fill()->isSubmitting());
    EXPECT_FALSE(QFileInfo::exists(storage.completeFormsDir + "/later.png"));
    // The share count of one below shows this second click started nothing.
    click(current(), "saveFormButton"); // a second Submit meanwhile is ignored
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_TRUE(QFileInfo::exists(storage.completeFormsDir + "/later.png"));
    EXPECT_EQ(platform.shared.size(), 1);
}

TEST_F(FillPageTest, ACardWarnsWhileItsValueWillNotFitThePage)
{
    openFill("zInvoice");
    QWidget *card = current()->findChild<QWidget *>("inputCard_" + invoiceIds::billingAddress);
    ASSERT_NE(card, nullptr);
    auto *warning = card->findChild<QLabel *>("fitWarning");
    ASSERT_NE(warning, nullptr);
    // isVisibleTo judges visibility relative to the card, whatever the scroll area shows.
    EXPECT_FALSE(warning->isVisibleTo(card));

    InputTextField *address = field(invoiceIds::billingAddress);
    address->setFocus();
    QTest::keyClicks(address, "12 Dock Road");
    EXPECT_FALSE(warning->isVisibleTo(card)) << "one line fits";
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, "Harbour Side");
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, "Portsmouth PO1 3AX");
    ASSERT_EQ(value(invoiceIds::billingAddress), "12 Dock Road\nHarbour Side\nPortsmouth PO1 3AX");
    EXPECT_TRUE(warning->isVisibleTo(card)) << "three lines do not fit";
    // The same pointers for the card and the field show neither was rebuilt while typing.
    EXPECT_EQ(current()->findChild<QWidget *>("inputCard_" + invoiceIds::billingAddress), card)
        << "the card is updated in place";
    EXPECT_EQ(field(invoiceIds::billingAddress), address);
    current()->findChild<QScrollArea *>("fillScroll")->ensureWidgetVisible(address, 0, 160);
    saveScreenshot(app.get(), "fill_page_address_warning");

    // Shortened by typing: the warning goes as the text does.
    for (int i = 0; i < int(QStringLiteral("\nPortsmouth PO1 3AX").size()); ++i)
        QTest::keyClick(address, Qt::Key_Backspace);
    // Each of the 19 backspaces removes one character of "\nPortsmouth PO1 3AX".
    EXPECT_EQ(value(invoiceIds::billingAddress), "12 Dock Road\nHarbour Side");
    EXPECT_FALSE(warning->isVisibleTo(card));
    EXPECT_EQ(QApplication::focusWidget(), address) << "typing kept the focus";

    // Values set from elsewhere (here Clear Form and its Undo) update the warning too.
    address->setPlainText("12 Dock Road\nHarbour Side\nPortsmouth PO1 3AX");
    // Setting the text directly shows the warning again, without any typing.
    EXPECT_TRUE(warning->isVisibleTo(card));
    click(current(), "clearFormButton");
    // Clear Form empties the address, and the warning goes with it.
    EXPECT_FALSE(warning->isVisibleTo(card));
}

TEST_F(FillPageTest, AnImageThatCannotBeDrawnIsAskedAboutBeforeSubmitting)
{
    // The file exists, so it is no "Missing image": it just cannot be decoded.
    QFile broken(storage.formTemplatesDir + "/zInvoice/broken.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no picture at all");
    broken.close();
    openFill("zInvoice", [](FormModel2 &model) {
        // An image widget with no style, pointing at the undecodable file.
        FormWidgetModel image;
        image.id = "w_broken_image";
        image.type = FormWidgetType::image;
        image.centerX = 80;
        image.centerY = 80;
        image.image = FormImageProps{};
        image.image->assetPath = "broken.png";
        model.widgets.push_back(image);
    });

    QString title;
    QString message;
    // Names the docket "pictured" and answers the follow-up question with the named button,
    // recording its title and message.
    const auto submitAnswering = [&](const char *answer) {
        whenDialogShows([&, answer](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("textField")->setText("pictured");
            whenDialogShows([&, answer](QDialog *question) {
                title = question->findChild<QLabel *>("questionTitle")->text();
                message = question->findChild<QLabel *>("questionMessage")->text();
                pressButton(question, answer);
            });
            pressButton(dialog, "okButton");
        });
        click(current(), "saveFormButton");
        waitForSubmission();
    };

    submitAnswering("cancelButton");
    EXPECT_EQ(title, "Submit without some images?");
    EXPECT_TRUE(message.contains("broken.png")) << message.toStdString();
    ASSERT_NE(fill(), nullptr) << "Cancel stays on the page";
    EXPECT_FALSE(fill()->inputsLocked());
    EXPECT_TRUE(field(invoiceIds::poNumber)->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(storage.completeFormsDir + "/pictured.png"));
    // Cancel leaves the completed-dockets folder without any file.
    EXPECT_TRUE(QDir(storage.completeFormsDir).entryList(QDir::Files).isEmpty());

    // Enter answers Cancel as well: nothing is written by accident.
    title.clear();
    // As above, but the question is answered with Return instead of a button.
    whenDialogShows([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("pictured");
        whenDialogShows([&](QDialog *question) {
            title = question->findChild<QLabel *>("questionTitle")->text();
            QTest::keyClick(question, Qt::Key_Return);
        });
        pressButton(dialog, "okButton");
    });
    click(current(), "saveFormButton");
    waitForSubmission();
    EXPECT_FALSE(title.isEmpty());
    ASSERT_NE(fill(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(storage.completeFormsDir + "/pictured.png"));

    // Confirming stores a readable PNG, drawn without the picture.
    submitAnswering("confirmButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_FALSE(QImage(storage.completeFormsDir + "/pictured.png").isNull())
        << "the user chose to store the docket without the picture";
}

TEST_F(FillPageTest, TheStoredImageShowsTypedValuesAndSavedSignatures)
{
    openFill("zReceipt");
    QTest::keyClicks(field(receiptIds::phone), "R-0042");
    sign();
    saveLock();
    // The number is shown before Submit and taken by it.
    EXPECT_EQ(current()->findChild<QLabel *>("numberedValue")->text(), "R-0001 (next)");
    // The model is copied before Submit, because the page is gone once the submission ends.
    FormModel2 model = fill()->model();
    model.findWidget(receiptIds::receiptNumber)->input->editableValue = "R-0001";
    const SignaturePngs signatures = fill()->signaturePngs();
    ASSERT_EQ(signatures.size(), 1);
    submitAs("probe");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    const QImage stored(storage.completeFormsDir + "/probe.png");
    ASSERT_FALSE(stored.isNull());

    // Rendering at scale 2 matches the stored image, so a docket render can be compared pixel by
    // pixel.
    const auto render = [&](const FormModel2 &shown, const SignaturePngs &signed_) {
        RenderOptions options;
        options.locale = settings->locale();
        options.signatures = decodeSignatures(signed_);
        return renderPageImage(PageRenderer(storage, shown, std::move(options)), 2);
    };
    // An empty difference means the stored image equals the render of the submitted model.
    EXPECT_EQ(differingRect(stored, render(model, signatures)), QRect())
        << "the stored image is the docket's own render";

    FormModel2 untyped = model;
    untyped.findWidget(receiptIds::phone)->input->editableValue.clear();
    // Rendering without the typed phone confines the difference to the phone's box.
    const QRect typed = differingRect(stored, render(untyped, signatures));
    EXPECT_FALSE(typed.isEmpty()) << "the typed value reaches the pixels";
    EXPECT_TRUE(storedBox(model, receiptIds::phone).contains(typed));

    // Rendering without signatures confines the difference to the signature's box.
    const QRect signature = differingRect(stored, render(model, {}));
    EXPECT_FALSE(signature.isEmpty()) << "the saved signature reaches the pixels";
    EXPECT_TRUE(storedBox(model, receiptIds::signature).contains(signature))
        << qPrintable(QDebug::toString(signature)) << " "
        << qPrintable(QDebug::toString(storedBox(model, receiptIds::signature)));
}

TEST_F(FillPageTest, ClearingUnlocksRestoresDefaultsAndCanBeUndone)
{
    openFill("zReceipt");
    QTest::keyClicks(field(receiptIds::phone), "R-1");
    field(receiptIds::paidBy)->selectAll();
    QTest::keyClicks(field(receiptIds::paidBy), "Card");
    sign();
    saveLock();
    ASSERT_TRUE(fill()->inputsLocked());

    struct Clearing
    {
        const char *button;
        const char *message;
        const char *receiptAfter;
        const char *paidByAfter;
    };
    // Clear Form resets inputs to their defaults ("Cash" here), while Clear Signature keeps the
    // typed values. Both remove the lock and the signature.
    for (const Clearing &clearing :
         {Clearing{"clearFormButton", "Form cleared.", "", "Cash"},
          Clearing{"clearSignatureButton", "Signatures cleared.", "R-1", "Card"}}) {
        SCOPED_TRACE(clearing.button);
        click(current(), clearing.button);
        EXPECT_EQ(snack(), clearing.message);
        EXPECT_EQ(value(receiptIds::phone), clearing.receiptAfter);
        EXPECT_EQ(value(receiptIds::paidBy), clearing.paidByAfter) << "a custom default comes back";
        EXPECT_EQ(field(receiptIds::paidBy)->toPlainText(), clearing.paidByAfter);
        EXPECT_FALSE(fill()->inputsLocked());
        EXPECT_TRUE(pad()->isEmpty());
        EXPECT_TRUE(field(receiptIds::phone)->isEnabled());
        EXPECT_FALSE(current()->findChild<QLabel *>("lockedLabel")->isVisible());

        QPushButton *undo = SnackBar::of(app.get())->actionButton();
        ASSERT_NE(undo, nullptr);
        EXPECT_EQ(undo->text(), "Undo");
        // Undo brings back the values, the saved signature and the lock together.
        QTest::mouseClick(undo, Qt::LeftButton);
        EXPECT_EQ(value(receiptIds::phone), "R-1");
        EXPECT_EQ(value(receiptIds::paidBy), "Card");
        EXPECT_EQ(field(receiptIds::phone)->toPlainText(), "R-1");
        EXPECT_TRUE(fill()->inputsLocked());
        EXPECT_TRUE(fill()->signaturePngs().contains(receiptIds::signature));
        EXPECT_FALSE(pad()->isEmpty());
        EXPECT_FALSE(field(receiptIds::phone)->isEnabled());
        EXPECT_TRUE(current()->findChild<QLabel *>("lockedLabel")->isVisible());
        EXPECT_EQ(snack(), QString());
    }
    // The offer ends with its message.
    click(current(), "clearFormButton");
    // The bar's timer is cut to 1 ms so its message expires at once. The interval is restored
    // afterwards.
    QSignalSpy expired(SnackBar::of(app.get())->timer(), &QTimer::timeout);
    SnackBar::of(app.get())->timer()->setInterval(1);
    SnackBar::of(app.get())->timer()->start();
    ASSERT_TRUE(expired.wait());
    // Once the message has gone, no action button is left, so Undo can no longer be pressed.
    EXPECT_EQ(SnackBar::of(app.get())->actionButton(), nullptr);
    SnackBar::of(app.get())->timer()->setInterval(SnackBar::durationMs);
}

TEST_F(FillPageTest, TheLockCoversDateTimeAndNewLine)
{
    openFill("zReceipt");
    // Builds "date time newLine text", with "-" for each editor that is disabled.
    const auto editable = [this] {
        QStringList states;
        states << (current()->findChild<PickerField *>("dateField")->isEnabled() ? "date" : "-")
               << (current()->findChild<PickerField *>("timeField")->isEnabled() ? "time" : "-")
               << (current()
                           ->findChild<QWidget *>("inputCard_" + receiptIds::quantity)
                           ->findChild<QToolButton *>("insertNewLineButton")
                           ->isEnabled()
                       ? "newLine"
                       : "-")
               << (field(receiptIds::quantity)->isEnabled() ? "text" : "-");
        return states.join(' ');
    };
    EXPECT_EQ(editable(), "date time newLine text");
    sign();
    saveLock();
    EXPECT_EQ(editable(), "- - - -");
    const QString date = current()->findChild<PickerField *>("dateField")->value();
    // A locked date field opens no picker and keeps its value.
    current()->findChild<PickerField *>("dateField")->openPicker();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a locked date opens no picker";
    EXPECT_EQ(current()->findChild<PickerField *>("dateField")->value(), date);
    // Clearing the pad removes the lock from all four editors.
    click(current()->findChild<QWidget *>("signatureCard_" + receiptIds::signature),
          "clearPadButton");
    EXPECT_EQ(editable(), "date time newLine text");
}

TEST_F(FillPageTest, NumberInputsKeepTypingAfterANewLineAndSayWhatTheyDrop)
{
    openFill("zReceipt");
    // "[*]" is Qt's placeholder for the window-modified mark.
    EXPECT_EQ(app->windowTitle(), "zReceipt[*] \u2014 Quillbox") << "the title names the docket";
    InputTextField *quantity = field(receiptIds::quantity);
    QWidget *card = current()->findChild<QWidget *>("inputCard_" + receiptIds::quantity);
    auto *hint = card->findChild<QLabel *>("numberInputHint");
    ASSERT_NE(hint, nullptr);
    const QString before = value(receiptIds::quantity);
    quantity->setFocus();
    // The cursor goes to the end, so "5" is appended to the existing value.
    quantity->moveCursor(QTextCursor::End);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    // After the new-line button, the field has the focus again, so "6" typed into the focus widget
    // lands there.
    click(card, "insertNewLineButton");
    // Typed where the keyboard is, as a user's next key would be.
    QTest::keyClicks(QApplication::focusWidget(), "6");
    EXPECT_EQ(value(receiptIds::quantity), before + "5\n6");
    // The same from the keyboard: the button pressed with Space hands the focus back.
    auto *newLine = card->findChild<QToolButton *>("insertNewLineButton");
    newLine->setFocus(Qt::TabFocusReason);
    // Space on the focused button inserts the line and hands the focus back as well.
    QTest::keyClick(newLine, Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(value(receiptIds::quantity), before + "5\n6\n7");
    // The field is looked up again before more typing.
    quantity = field(receiptIds::quantity);

    // A decimal comma is kept as typed; a character that cannot be kept is said, not dropped
    // silently, and the hint goes at the next clean edit.
    QTest::keyClicks(quantity, ",50");
    // ",50" is kept as a decimal comma on the last line.
    EXPECT_EQ(value(receiptIds::quantity), before + "5\n6\n7,50");
    EXPECT_FALSE(hint->isVisibleTo(card));
    // A letter is not kept, and the hint says so.
    QTest::keyClicks(quantity, "x");
    EXPECT_TRUE(hint->isVisibleTo(card));
    // A second decimal mark on the line is refused in the same way.
    QTest::keyClicks(quantity, ".");
    EXPECT_EQ(value(receiptIds::quantity), before + "5\n6\n7,50")
        << "a second decimal mark on a line";
    EXPECT_TRUE(hint->isVisibleTo(card));
    // A digit is a clean edit, so the hint goes.
    QTest::keyClicks(quantity, "1");
    EXPECT_FALSE(hint->isVisibleTo(card));
    EXPECT_EQ(value(receiptIds::quantity), before + "5\n6\n7,501");
}

TEST_F(FillPageTest, SnackBarsLeaveTheActionButtonsFree)
{
    app->resize(900, 500);
    openFill("zReceipt");
    // Scrolled to the bottom, so the action buttons are in view under the bar.
    scrollBar()->setValue(scrollBar()->maximum());
    auto *submit = current()->findChild<QAbstractButton *>("saveFormButton");
    ASSERT_NE(submit, nullptr);
    SnackBar::show(current(), "Cleared", "Undo", [] {});
    SnackBar *bar = SnackBar::of(app.get());
    ASSERT_TRUE(bar->isVisible());
    // Each visible part of a button is mapped into window coordinates and must not meet the bar.
    // Buttons with nothing visible are skipped.
    for (QAbstractButton *button : current()->findChildren<QAbstractButton *>()) {
        const QRect shown = button->visibleRegion().boundingRect();
        if (!button->isVisible() || shown.isEmpty())
            continue;
        const QRect inWindow(button->mapTo(app.get(), shown.topLeft()), shown.size());
        EXPECT_FALSE(bar->geometry().intersects(inWindow)) << button->objectName().toStdString();
    }
    // The first click on Submit reaches it.
    const QPoint centre = submit->mapTo(app.get(), submit->rect().center());
    // The widget under Submit's centre is Submit itself, with nothing above it.
    EXPECT_EQ(app->childAt(centre), submit);
    saveScreenshot(app.get(), "fill_page_snack_bar");
}

TEST_F(FillPageTest, ChangesKeepFocusCaretAndScrollPosition)
{
    app->resize(900, 500);
    openFill("zReceipt");
    // A QPointer becomes null if the field is destroyed, so the isNull checks below show the field
    // was kept.
    QPointer<InputTextField> notes = field(receiptIds::notes);
    current()->findChild<QScrollArea *>("fillScroll")->ensureWidgetVisible(notes, 0, 0);
    notes->setFocus();
    QTest::keyClicks(notes, "abc");
    const int scrolled = scrollBar()->value();
    // At 500 pixels high, reaching the notes scrolls more than 200, so a jump back to the top
    // would show.
    ASSERT_GT(scrolled, 200);

    // A date picked, a number line added: the same field keeps the focus and the caret.
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QCalendarWidget *>("datePicker")->setSelectedDate(QDate(2031, 3, 9));
        pressButton(dialog, "okButton");
    });
    current()->findChild<PickerField *>("dateField")->openPicker();
    notes->setFocus(); // the closed picker hands the focus back to what opened it
    click(current()->findChild<QWidget *>("inputCard_" + receiptIds::quantity),
          "insertNewLineButton");
    notes->setFocus();
    EXPECT_EQ(current()->findChild<PickerField *>("dateField")->value(), "2031-03-09");
    ASSERT_FALSE(notes.isNull()) << "cards are updated, not rebuilt";
    // Picking a date and adding a line both leave the scroll position as it was.
    EXPECT_EQ(scrollBar()->value(), scrolled);

    // Ctrl+S saves the draft; typing goes on where it stopped.
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("Kept");
        pressButton(dialog, "okButton");
    });
    // Ctrl+S asks for a name and saves the draft under its own folder.
    pressKeys(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    EXPECT_EQ(snack(), "Draft saved.");
    EXPECT_TRUE(QFileInfo::exists(storage.usedFormsDir + "/Kept/Kept.json"));
    ASSERT_FALSE(notes.isNull());
    EXPECT_EQ(app->focusWidget(), notes.data()) << "the window's focus stayed on the field";
    QTest::keyClicks(notes, "d");
    // The new key continues the earlier "abc".
    EXPECT_EQ(value(receiptIds::notes), "abcd");
    EXPECT_EQ(scrollBar()->value(), scrolled);

    sign();
    saveLock();
    ASSERT_FALSE(notes.isNull());
    EXPECT_EQ(scrollBar()->value(), scrolled);
}

TEST_F(FillPageTest, ADraftIsNeverSavedThroughALinkedFolder)
{
    openFill("zReceipt");
    TempDir elsewhere;
    elsewhere.write("precious.txt", "keep me");
    QDir().mkpath(storage.usedFormsDir);
    // A link named like the draft, in the drafts folder, pointing at another folder.
    ASSERT_TRUE(QFile::link(elsewhere.path(), storage.usedFormsDir + "/Linked"));
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("Linked");
        // Should the page ask before replacing the folder's files, the answer is yes.
        whenDialogShows([](QDialog *question) { pressButton(question, "confirmButton"); });
        pressButton(dialog, "okButton");
    });
    pressKeys(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    EXPECT_EQ(snack(), "The draft docket \"Linked\" is a link to another folder. A draft is "
                       "never saved through a link: choose another name.");
    // No file behind the link is changed or added.
    EXPECT_EQ(elsewhere.read("precious.txt"), "keep me");
    EXPECT_FALSE(elsewhere.exists("Linked.json"));
    // The inner confirm handler went unused and is dropped.
    cancelDialogAnswers();
}

TEST_F(FillPageTest, LeavingAsksAndCancelOrEnterStays)
{
    openFill("zReceipt");
    // Cancel on the discard question keeps the page.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
    app->pages()->requestPop();
    ASSERT_NE(fill(), nullptr);

    QString title;
    whenDialogShows([&](QDialog *dialog) {
        title = dialog->findChild<QLabel *>("questionTitle")->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // Return on the question answers Cancel, so the page stays.
    pressKeys(Qt::Key_Escape);
    EXPECT_EQ(title, "Discard changes?") << "Escape asks like Back";
    ASSERT_NE(fill(), nullptr) << "Enter answers Cancel";

    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    // Confirming the question discards the draft and leaves the page.
    pressKeys(QKeyCombination(Qt::AltModifier, Qt::Key_Left));
    EXPECT_EQ(fill(), nullptr);
}

TEST_F(FillPageTest, WindowKeysSurviveLanguageSwitchesInBothDirections)
{
    struct Step
    {
        AppLocale locale;
        bool rightToLeft;
    };
    // Urdu lays the window out right to left, then English switches it back.
    for (const Step &step : {Step{{"ur", "", "PK"}, true}, Step{{"en", "", "US"}, false}}) {
        ASSERT_TRUE(settings->setLocale(step.locale).ok());
        SCOPED_TRACE(step.locale.language.toStdString());
        EXPECT_EQ(app->layoutDirection() == Qt::RightToLeft, step.rightToLeft);
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            click(page<HomePageMenu>(), "docketsMenuButton");
            ASSERT_NE(page<DocketsMenuPage>(), nullptr);
            pressKeys(QKeyCombination(Qt::AltModifier, key));
            // Alt+Left is Back everywhere; Alt+Right too where the back arrow points right.
            const bool back = key == Qt::Key_Left || step.rightToLeft;
            EXPECT_EQ(page<HomePageMenu>() != nullptr, back) << int(key);
            // The stack is reset before the next key is tried.
            app->pages()->popToFirst();
        }
    }
    // F1 opens help at the page's topic; Escape goes back from it.
    openFill("zReceipt");
    // F1 opens the help page on the topic for filling inputs.
    pressKeys(Qt::Key_F1);
    auto *help = page<HelpPage>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->selectedTopicId(), "dockets.filling_inputs");
    pressKeys(Qt::Key_Escape);
    // Escape leaves help and shows the fill page again.
    EXPECT_NE(fill(), nullptr);
}
