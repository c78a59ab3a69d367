// PDFs kept on submit and printing, driven through the real pages and read back with
// poppler's tools: what reaches the file or the paper, and what the user is told.

#include "core/docket/docket_model.h"
#include "support/app_test.h"
#include "support/poppler.h"
#include "ui/completed/completed_dockets_page.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/shell/share_window.h"

#include <QImage>
#include <QLineEdit>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// The part of a printed sheet that is not white, in pixels of the sheet rendered at 36 dpi.
struct Sheet
{
    // The size of the whole rendered image.
    QSize size;
    // The bounding box of all non-white pixels; it stays empty on a blank page.
    QRect inked;
};

// Renders the PDF at 36 dpi beside itself, then joins each pixel whose grey level is below 240
// into one rectangle. Pixels at (10,5) and (20,30) give QRect(10,5,11,26).
Sheet renderSheet(const QString &pdf)
{
    const QString prefix = pdf + QStringLiteral("-sheet");
    // With -singlefile, pdftoppm writes only the first page, to prefix + ".png" with no
    // page-number suffix, which is the name read back below.
    popplerOutput(QStringLiteral("pdftoppm"), {"-r", "36", "-png", "-singlefile", pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    Sheet sheet{image.size(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                sheet.inked |= QRect(x, y, 1, 1);
    return sheet;
}

// Keeps a printed sheet beside the screenshots, for people to look at.
void keepSheet(const QString &pdf)
{
    // The copy is made only when the variable names a folder that can be made. QFile::copy does
    // not overwrite, so an existing copy with the same name is kept.
    const QString folder = qEnvironmentVariable("QUILLBOX_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        QFile::copy(pdf, folder + QLatin1Char('/') + QFileInfo(pdf).fileName());
}

class PrintTest : public AppTest
{
protected:
    // Home, Dockets Menu, Create New Docket, Use on a built-in template.
    FillDocketPage *startDocket(const QString &templateName)
    {
        // Navigation uses the real buttons, the way a user would go. EXPECT_NE is used instead of
        // ASSERT_NE because gtest's ASSERT macros cannot sit in a function that returns a value.
        click(page<HomePageMenu>(), "docketsMenuButton");
        click(current(), "createNewDocketButton");
        QWidget *card = current()->findChild<QWidget *>("card_" + templateName);
        EXPECT_NE(card, nullptr) << templateName.toStdString();
        click(card, "useButton");
        return page<FillDocketPage>();
    }

    void typeInto(FillDocketPage *fill, const QString &label, const QString &text)
    {
        // The input id is found by its label; if labels repeat, the last match wins. A missing
        // label leaves the id empty, and the card look-up below then fails the ASSERT.
        QString id;
        for (const FormWidgetModel &widget : fill->model().widgets)
            if (widget.input && widget.input->label == label)
                id = widget.id;
        QWidget *card = fill->findChild<QWidget *>("inputCard_" + id);
        ASSERT_NE(card, nullptr) << label.toStdString();
        // Keys are typed into the card's text field, so the page's own edit handling runs as it
        // would for a user.
        QTest::keyClicks(card->findChild<InputTextField *>(), text);
    }

    // Submit under `name`; `overwrite` answers the overwrite questions in turn.
    void submitAs(FillDocketPage *fill, const QString &name, QList<bool> overwrite = {})
    {
        // The overwrite answers are queued inside the name dialog's handler, before OK is pressed,
        // so their handlers are ready for the questions that OK brings up.
        whenDialogShows([name, overwrite](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("textField")->setText(name);
            if (!overwrite.isEmpty())
                answerQuestions(overwrite);
            pressButton(dialog, "okButton");
        });
        click(fill, "saveFormButton");
        // Submit renders and writes on a worker thread.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            auto *page = qobject_cast<FillDocketPage *>(current());
            return !page || !page->isSubmitting();
        }));
    }

    // Each handler queues the next answer before pressing its own button, so {true, false} answers
    // the first question yes and the second no. The list is taken by value so takeFirst edits a
    // copy, and it must hold at least one answer.
    static void answerQuestions(QList<bool> answers)
    {
        const bool yes = answers.takeFirst();
        whenDialogShows([yes, answers](QDialog *question) {
            if (!answers.isEmpty())
                answerQuestions(answers);
            pressButton(question, yes ? "confirmButton" : "cancelButton");
        });
    }

    void clickBarButton(const char *objectName)
    {
        auto *button = app->appBar()->findChild<QToolButton *>(objectName);
        ASSERT_NE(button, nullptr) << objectName;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString completed(const QString &relative) const
    {
        return storage.completeFormsDir + "/" + relative;
    }

    TempDir printed;
};

} // namespace

TEST_F(PrintTest, SubmittingKeepsAPdfOnlyWhenTheSettingIsOn)
{
    QAction *keep = menuAction("menuKeepDocketPdf");
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->text(), "Also keep a PDF of each submitted docket");
    EXPECT_FALSE(keep->isChecked()) << "off until chosen";
    // Every look-up rebuilds the menu (as opening it does): read each action before the next.
    const QString keepText = keep->text();
    const QString languageText = menuAction("menuLanguageLocale")->text();
    const QStringList entries = menuEntries();
    // The keep-PDF entry must come directly after the language entry.
    EXPECT_EQ(entries.indexOf(keepText), entries.indexOf(languageText) + 1);

    FillDocketPage *first = startDocket("zInvoice");
    typeInto(first, "Customer Name", "Acme"); // required
    typeInto(first, "Email", "accounts@acme.example");
    submitAs(first, "Off");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_TRUE(QFileInfo::exists(completed("Off.png")));
    EXPECT_FALSE(QFileInfo::exists(completed("pdf/Off.pdf")));
    // Each submission produces one share request.
    ASSERT_EQ(platform.shared.size(), 1);
    // Share has the PDF all the same: drawn at submission, handed over from a temporary place.
    ASSERT_EQ(platform.shared[0].files.size(), 2);
    // The PDF is the second shared file. With the setting off it lives in the cache's share
    // folder, named after the docket.
    const QString handedOver = platform.shared[0].files[1].path;
    EXPECT_EQ(QFileInfo(handedOver), QFileInfo(platform.cacheDir() + "/share/Off.pdf"));
    // The first invoice carries number INV-0001 as text in the PDF.
    EXPECT_TRUE(popplerOutput("pdftotext", {handedOver, "-"}).contains("INV-0001"));
    ASSERT_TRUE(platform.shared[0].mail);
    EXPECT_EQ(platform.shared[0].mail->subject, "zInvoice INV-0001");
    EXPECT_EQ(platform.shared[0].mail->recipient, "accounts@acme.example");
    EXPECT_EQ(platform.shared[0].mail->attachments, QStringList{handedOver});

    // Triggering the action stores true under keep_docket_pdf and checks the action.
    menuAction("menuKeepDocketPdf")->trigger();
    EXPECT_EQ(platform.store.boolean("keep_docket_pdf"), true);
    EXPECT_TRUE(menuAction("menuKeepDocketPdf")->isChecked());
    saveScreenshot(topMenu(), "top_menu");

    FillDocketPage *fill = startDocket("zInvoice");
    typeInto(fill, "Customer Name", "Acme");
    submitAs(fill, "On");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_TRUE(QFileInfo::exists(completed("On.png")));
    // With the setting on, the PDF is kept in completeFormsDir/pdf under the docket's name. Its
    // Title metadata is that name, and it has one page.
    const QString pdf = completed("pdf/On.pdf");
    const QString info = popplerOutput("pdfinfo", {pdf});
    EXPECT_EQ(infoField(info, "Pages"), "1");
    EXPECT_EQ(infoField(info, "Title"), "On");
    // The second invoice has the second number, in the PDF as text.
    EXPECT_TRUE(popplerOutput("pdftotext", {pdf, "-"}).contains("INV-0002"));
    ASSERT_EQ(platform.shared.size(), 2);
    ASSERT_EQ(platform.shared[1].files.size(), 2);
    EXPECT_EQ(platform.shared[1].files[1].mimeType, "application/pdf");
    // The share now hands over the kept PDF instead of a cache copy.
    EXPECT_EQ(QFileInfo(platform.shared[1].files[1].path), QFileInfo(pdf));

    // The PDF folder is not a docket.
    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "viewCompletedDocketsButton");
    auto *list = page<CompletedDocketsPage>();
    ASSERT_NE(list, nullptr);
    // The list loads asynchronously, so the test waits before reading items.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isLoading(); }));
    QStringList names;
    for (const CompletedItem &item : list->items())
        names << item.name;
    names.sort();
    // Only the two images are listed; the pdf subfolder does not show as an entry.
    EXPECT_EQ(names, QStringList({"Off.png", "On.png"}));
    app->pages()->popToFirst();

    // Submitting the same name again asks for the image, then for the PDF; refusing the
    // second leaves both files as they were.
    ASSERT_TRUE(QFile::remove(pdf));
    // The kept PDF is replaced by a three-byte "old" file and the image's modification time is
    // recorded, so any rewrite of either shows up.
    printed.write("old.pdf", "old");
    ASSERT_TRUE(QFile::copy(printed.filePath("old.pdf"), pdf));
    const QDateTime pngTime = QFileInfo(completed("On.png")).lastModified();
    fill = startDocket("zInvoice");
    typeInto(fill, "Customer Name", "Acme");
    // Yes to the image and no to the PDF. Both files stay as they were, so refusing the second
    // question stops the submission before anything is written.
    submitAs(fill, "On", {true, false});
    EXPECT_EQ(page<FillDocketPage>(), fill) << "the refused submission stays on the page";
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    EXPECT_EQ(QFileInfo(completed("On.png")).lastModified(), pngTime);

    // Answering yes twice completes the submission, and the PDF is a real one-page file again.
    submitAs(fill, "On", {true, true});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));
    EXPECT_EQ(infoField(popplerOutput("pdfinfo", {pdf}), "Pages"), "1");
}

TEST_F(PrintTest, PrintingFitsOneSheetToThePaperCentred)
{
    // A landscape docket from its preview, and a stored image from the completed viewer.
    FillDocketPage *fill = startDocket("zOrder");
    typeInto(fill, "Supplier Name", "PO-31");
    clickBarButton("previewActionButton");
    ASSERT_NE(page<DocketPreviewPage>(), nullptr);
    saveScreenshot(app.get(), "docket_preview_print");
    // Each print takes one answer from printerAnswers. A path makes the printer write a PDF there;
    // the later test passes an empty string for no printer and nullopt for a cancelled dialog.
    platform.printerAnswers.enqueue(printed.filePath("order.pdf"));
    clickBarButton("printActionButton");
    EXPECT_EQ(snack(), "Sent to the printer");
    // printedDocuments records the name given to the print job, the template name here.
    EXPECT_EQ(platform.printedDocuments.last(), "zOrder");
    EXPECT_TRUE(popplerOutput("pdftotext", {printed.filePath("order.pdf"), "-"}).contains("PO-31"));
    app->pages()->popToFirst();

    QDir().mkpath(storage.completeFormsDir);
    // A solid 400×100 image is inked everywhere, so its sheet bounding box is the image itself,
    // with aspect 400/100 = 4.0.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(completed("Wide.png")));
    app->pages()->push(new CompletedDocketPreviewPage(app->context(), completed("Wide.png")));
    // No pdf/Wide.pdf exists, so the viewer creates no open-PDF button at all.
    EXPECT_EQ(app->appBar()->findChild<QToolButton *>("openPdfActionButton"), nullptr)
        << "no PDF was kept for this docket";
    platform.printerAnswers.enqueue(printed.filePath("image.pdf"));
    clickBarButton("printActionButton");
    EXPECT_EQ(snack(), "Sent to the printer");

    const struct
    {
        const char *file;
        double aspect;
    } sheets[] = {{"order.pdf", 1180.0 / 640.0}, {"image.pdf", 4.0}};
    for (const auto &expected : sheets) {
        const QString pdf = printed.filePath(expected.file);
        keepSheet(pdf);
        const QString info = popplerOutput("pdfinfo", {pdf});
        EXPECT_EQ(infoField(info, "Pages"), "1") << expected.file;
        EXPECT_TRUE(infoField(info, "Page size").contains("(A4)")) << info.toStdString();
        const Sheet sheet = renderSheet(pdf);
        ASSERT_FALSE(sheet.inked.isEmpty()) << expected.file;
        // Fitted: as wide as the printable area allows, proportions kept, centred.
        EXPECT_GT(sheet.inked.width(), sheet.size.width() * 0.8) << expected.file;
        // The tolerance is 4% of the expected aspect: for 4.0, anything from 3.84 to 4.16 passes.
        EXPECT_NEAR(double(sheet.inked.width()) / sheet.inked.height(), expected.aspect,
                    expected.aspect * 0.04)
            << expected.file;
        // QRect::right() is inclusive, so the right margin is width − 1 − right. A4 at 36 dpi is
        // about 298 px wide; ink from 20 to 277 gives margins 20 and 298 − 1 − 277 = 20.
        EXPECT_LE(std::abs(sheet.inked.left() - (sheet.size.width() - 1 - sheet.inked.right())), 2)
            << expected.file;
        EXPECT_LE(std::abs(sheet.inked.top() - (sheet.size.height() - 1 - sheet.inked.bottom())), 2)
            << expected.file;
    }
}

TEST_F(PrintTest, WithoutAPrinterTheUserIsToldAndACancelSaysNothing)
{
    startDocket("zReceipt");
    clickBarButton("previewActionButton");
    // An empty answer means no printer, and the user is told how to add one.
    platform.printerAnswers.enqueue(QString()); // the desktop has no printer
    clickBarButton("printActionButton");
    EXPECT_EQ(snack(),
              "No printer is set up. Add a printer in the system settings, then try again.");

    // The snack is hidden so the next check sees that the cancel alone shows nothing.
    SnackBar::of(app.get())->hide();
    platform.printerAnswers.enqueue(std::nullopt); // the dialog was cancelled
    clickBarButton("printActionButton");
    EXPECT_EQ(snack(), "");

    // After switching to Urdu the same no-printer case must show the translated message.
    ASSERT_TRUE(settings->setLocale({"ur", "", "PK"}).ok());
    platform.printerAnswers.enqueue(QString());
    clickBarButton("printActionButton");
    saveScreenshot(app.get(), "docket_preview_no_printer_ur");
    saveScreenshot(topMenu(), "top_menu_ur");
    EXPECT_EQ(snack(),
              "کوئی پرنٹر سیٹ نہیں ہے۔ سسٹم کی ترتیبات میں پرنٹر شامل کریں، پھر دوبارہ کوشش "
              "کریں۔");
}

TEST_F(PrintTest, ABlankFormPrintsTheTemplateWithoutSampleValues)
{
    // From the template picker's preview (the designer opens the same page).
    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "createNewDocketButton");
    saveScreenshot(app.get(), "template_picker");
    // The preview button opens the form preview, not a fill page, so no sample values are typed.
    click(current()->findChild<QWidget *>("card_zReceipt"), "previewButton");
    ASSERT_NE(page<FormPreviewPage>(), nullptr);
    saveScreenshot(app.get(), "form_preview_print_blank");
    platform.printerAnswers.enqueue(printed.filePath("blank.pdf"));
    clickBarButton("printBlankFormActionButton");
    EXPECT_EQ(snack(), "Sent to the printer");
    EXPECT_EQ(platform.printedDocuments.last(), "zReceipt");

    keepSheet(printed.filePath("blank.pdf"));
    const QString text = popplerOutput("pdftotext", {printed.filePath("blank.pdf"), "-"});
    EXPECT_EQ(infoField(popplerOutput("pdfinfo", {printed.filePath("blank.pdf")}), "Pages"), "1");
    // The template's own labels must be printed, while the sample values checked below must not
    // appear.
    for (const char *label : {"Receipt No.", "Paid By"})
        EXPECT_TRUE(text.contains(label)) << label;
    // (The number sample "123" is part of the template's own address; with a currency it is not.)
    for (const QString &sample :
         {QStringLiteral("Sample Text"), QStringLiteral("John Smith"), QStringLiteral("$123"),
          QStringLiteral("Cash"), QDate::currentDate().toString("yyyy-MM-dd")})
        EXPECT_FALSE(text.contains(sample)) << sample.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrintTest, AKeptPdfOpensFromTheViewerAndGoesWithTheShare)
{
    // The kept PDF only needs to exist: opening passes just its URL, so a header-only file is
    // enough.
    QDir().mkpath(storage.completeFormsDir + "/pdf");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(completed("Job.png")));
    const QString pdf = printed.write("Job.pdf", "%PDF-1.4");
    ASSERT_TRUE(QFile::copy(pdf, completed("pdf/Job.pdf")));

    // Because pdf/Job.pdf sits beside Job.png, the viewer offers the open-PDF button.
    app->pages()->push(new CompletedDocketPreviewPage(app->context(), completed("Job.png")));
    saveScreenshot(app.get(), "completed_viewer_with_pdf");
    clickBarButton("openPdfActionButton");
    ASSERT_FALSE(platform.openedUrls.isEmpty());
    EXPECT_EQ(QFileInfo(platform.openedUrls.last().toLocalFile()),
              QFileInfo(completed("pdf/Job.pdf")));
    // When the URL cannot be opened, the viewer reports it in a snack.
    platform.openUrlSucceeds = false;
    clickBarButton("openPdfActionButton");
    EXPECT_EQ(snack(), "No program could open the file.");
    app->pages()->popToFirst();

    click(page<HomePageMenu>(), "docketsMenuButton");
    click(current(), "viewCompletedDocketsButton");
    auto *list = page<CompletedDocketsPage>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isLoading(); }));
    // One item: the pdf folder is not listed as a docket.
    ASSERT_EQ(list->items().size(), 1u);
    // Sharing a completed image finds its kept PDF and sends it as the second file.
    list->shareFile(list->items()[0]);
    ASSERT_EQ(platform.shared.size(), 1);
    const ShareRequest request = platform.shared[0];
    const QList<SharedFile> &files = request.files;
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[1].mimeType, "application/pdf");

    // The share window shows each file's own folder.
    QList<QUrl> launched;
    // The mail function is left empty, since no mail button is clicked here.
    ShareWindow share(request, app->context().texts(),
                      [&](const QUrl &url) {
                          launched.append(url);
                          return true;
                      },
                      {});
    // The clicks run in the same order as the indices checked below: image folder, PDF folder,
    // then the image file.
    QTest::mouseClick(share.findChild<QPushButton *>("showInFolderButton"), Qt::LeftButton);
    QTest::mouseClick(share.findChild<QPushButton *>("showPdfInFolderButton"), Qt::LeftButton);
    QTest::mouseClick(share.findChild<QPushButton *>("openFileButton"), Qt::LeftButton);
    ASSERT_EQ(launched.size(), 3);
    EXPECT_EQ(QFileInfo(launched[0].toLocalFile()), QFileInfo(storage.completeFormsDir));
    EXPECT_EQ(QFileInfo(launched[1].toLocalFile()), QFileInfo(storage.completeFormsDir + "/pdf"));
    EXPECT_EQ(QFileInfo(launched[2].toLocalFile()), QFileInfo(completed("Job.png")));
    // With only the image shared, the PDF folder button is never created, not merely hidden.
    ShareWindow imageOnly({files.mid(0, 1), "Quillbox docket", {}}, app->context().texts(), {}, {});
    EXPECT_EQ(imageOnly.findChild<QPushButton *>("showPdfInFolderButton"), nullptr);
}
