// Pages in every interface language: no English left where a translation belongs, and the
// share window says what it could not do.

#include "core/docket/docket_model.h"
#include "core/formula/docket_formulas.h"
#include "core/locale/app_locale.h"
#include "render/page_capture.h"
#include "render/page_renderer.h"
#include "support/app_test.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/shell/share_window.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace quillbox;

namespace {

const QStringList languages{"de", "es", "fr", "hi", "id", "it", "ja",     "ko",
                            "pt", "ru", "th", "tl", "ur", "zh", "zh_Hant"};

// The interface's own words under `root`: labels, buttons, tool tips and window titles.
// Template content (field labels) and the calendar's own cells are not ours to translate.
QStringList interfaceTexts(QWidget *root)
{
    // The root's own window title goes in first, because findChildren returns only descendants and
    // never the root itself; an empty title is removed at the end with the rest.
    QStringList texts{root->windowTitle()};
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // A widget hidden relative to `root` is skipped, since its words never show. A fieldLabel
        // holds template text. Children and grandchildren of a QCalendarWidget are the calendar's
        // own day cells and navigation, so they are skipped too.
        if (!widget->isVisibleTo(root) || widget->objectName() == "fieldLabel" ||
            qobject_cast<QCalendarWidget *>(widget->parentWidget()) ||
            (widget->parentWidget() &&
             qobject_cast<QCalendarWidget *>(widget->parentWidget()->parentWidget())))
            continue;
        // Tool tips are taken from every kept widget, not only from labels and buttons.
        // QAbstractButton covers both QPushButton and QToolButton, so either kind adds its text.
        texts << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
    }
    // Widgets with no tool tip or no text add empty strings; dropping them keeps them from ever
    // counting as English or as left over.
    texts.removeAll(QString());
    return texts;
}

class LanguagesTest : public AppTest
{
protected:
    // Everything the docket side shows: the fill page, its date picker, the draft name
    // dialog refusing a name, and the share window.
    ShareRequest docketShare() const
    {
        // One PDF path serves both as the second shared file and as the mail's only attachment. It
        // sits in the pdf subfolder of completeFormsDir and is never written to disk here; only
        // its path is handed around.
        const QString pdf = storage.completeFormsDir + "/pdf/x.pdf";
        return {{{storage.completeFormsDir + "/x.png", "image/png"}, {pdf, "application/pdf"}},
                "Quillbox docket: x",
                MailRequest{"ann@example.com", "zReceipt R-0001", {pdf}}};
    }

    // Texts come from the fill page, the app bar's tool tips, the date picker, the draft name
    // dialog after a refused name, and the share window after a failed mail. Each whenDialogShows
    // handler is registered before the call that opens its dialog, so it is in place when the
    // dialog appears.
    QStringList docketTexts()
    {
        // The template is read again on each call, so each language starts from the same unfilled
        // model.
        FormModel2 model = readNamedFolderModel(storage.formTemplatesDir, "zReceipt").value();
        auto *fill = new FillDocketPage(app->context(), FillDocketMode::newFromTemplate, "zReceipt",
                                        model, std::nullopt);
        // The page is pushed so it is laid out inside the app, which makes isVisibleTo reflect
        // what the page really shows. The app bar belongs to the app rather than the page, so its
        // buttons are read separately below.
        app->pages()->push(fill);
        QStringList texts = interfaceTexts(fill);
        for (QToolButton *button : app->appBar()->findChildren<QToolButton *>())
            texts << button->toolTip();

        // This handler serves the date picker: it reads the dialog and cancels, so no date is
        // chosen.
        whenDialogShows([&](QDialog *dialog) {
            texts << interfaceTexts(dialog);
            pressButton(dialog, "cancelButton");
        });
        fill->findChild<PickerField *>("dateField")->openPicker();
        // This handler serves the draft name dialog opened by the save draft button. It types
        // "a:b" and presses OK so the refusal is on screen, reads the texts with it showing, then
        // cancels.
        whenDialogShows([&](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("textField")->setText("a:b");
            pressButton(dialog, "okButton");
            texts << interfaceTexts(dialog);
            pressButton(dialog, "cancelButton");
        });
        QTest::mouseClick(app->appBar()->findChild<QToolButton *>("saveDraftActionButton"),
                          Qt::LeftButton);
        // Popping restores the page stack, so the next call, for the next language, pushes onto
        // the same stack.
        app->pages()->pop();

        // With a mail program that cannot be started: its status and button are read too.
        ShareWindow share(
            docketShare(), app->context().texts(), [](const QUrl &) { return false; },
            [](const MailRequest &, MailDone done) { done(false); });
        // The mail function answers done(false), so clicking e-mail puts the failure status and
        // the folder button on screen, where their words are read as well.
        QTest::mouseClick(share.findChild<QPushButton *>("emailCustomerButton"), Qt::LeftButton);
        texts << interfaceTexts(&share);
        return texts;
    }
};

} // namespace

TEST_F(LanguagesTest, DocketPagesShowNoEnglishInAnyLanguage)
{
    // No locale has been set yet, so these are the English words that each translation is checked
    // against.
    const QStringList englishTexts = docketTexts();
    std::set<QString> english;
    // A text counts as English when it holds a run of two or more ASCII letters. "Copy image"
    // matches; "12.50" does not.
    const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    // Names and loanwords every table keeps as they are.
    const QStringList kept{"OK", "Menu", "Quillbox docket: x", "x.png", "x.pdf", "zReceipt"};
    // Texts in `kept` are left out even though they contain letters, since translations keep them
    // unchanged.
    for (const QString &text : englishTexts) {
        if (words.match(text).hasMatch() && !kept.contains(text))
            english.insert(text);
    }
    // These checks stop the test from passing with nothing to compare. More than 15 distinct
    // English strings must be found, and "Copy image" shows the share window's texts are among
    // them.
    ASSERT_GT(english.size(), 15u);
    EXPECT_TRUE(english.count("Copy image")) << "the share window is looked at";

    // Only exact matches with an English string are reported, so a translation that merely
    // contains an English word is not caught.
    for (const QString &language : languages) {
        ASSERT_TRUE(settings->setLocale(parseLocaleName(language)).ok());
        QStringList left;
        for (const QString &text : docketTexts()) {
            if (english.count(text))
                left << text;
        }
        // A string repeated across widgets is listed once in the failure message.
        left.removeDuplicates();
        EXPECT_TRUE(left.isEmpty())
            << language.toStdString() << ": " << left.join(" | ").toStdString();
        // Japanese alone also gets a screenshot of the share window after a failed mail. The
        // window is shown first so that it is drawn.
        if (language == "ja") {
            ShareWindow share(
                docketShare(), app->context().texts(), [](const QUrl &) { return false; },
                [](const MailRequest &, MailDone done) { done(false); });
            share.show();
            QTest::mouseClick(share.findChild<QPushButton *>("emailCustomerButton"),
                              Qt::LeftButton);
            saveScreenshot(&share, "share_window_ja");
        }
    }
}

// A docket says the same whatever language the program speaks: the page has its own font,
// not the interface's, and the command line draws it the same way.
TEST_F(LanguagesTest, ADocketRendersTheSameBytesInEveryInterfaceLanguage)
{
    const FormModel2 templateModel =
        readNamedFolderModel(storage.formTemplatesDir, "zReceipt").value();
    // Both createDraftFromTemplate and the renderer options get this fixed moment, so date values
    // on the page do not come from the clock.
    const QDateTime now(QDate(2026, 3, 14), QTime(9, 26));
    FormModel2 docket = createDraftFromTemplate(templateModel, now);
    // Each empty input that is not calculated gets a value, so the page has text to compare. A
    // number keyboard gets "12.50"; any other input gets its label plus " 12.50", so "Paid By"
    // becomes "Paid By 12.50".
    for (FormWidgetModel &widget : docket.widgets) {
        if (widget.input && widget.input->editableValue.isEmpty() && !widget.input->isCalculated())
            widget.input->editableValue = widget.input->keyboard == InputKeyboardType::number
                                              ? QStringLiteral("12.50")
                                              : widget.input->label + " 12.50";
    }
    // The page's own locale stays US English throughout, independent of the interface locale
    // changed in the loop below.
    const AppLocale pageLocale{"en", "", "US"};
    // As the fill page holds it: the calculated inputs show their results.
    ASSERT_TRUE(applyFormulas(docket, pageLocale).empty());

    TempDir out;
    const QString file = out.write("docket.json", docket.toJsonString().toUtf8());
    QProcess cli;
    // The command line renders the same JSON with the same documents folder and the en_US locale;
    // its PNG bytes become the expected output.
    cli.start(QUILLBOX_CLI_PATH, {"render", file, "--out", out.filePath("cli.png"), "--documents",
                                  documents.path(), "--locale", "en_US"});
    // The command line gets 60 seconds. A non-zero exit prints its stderr in the failure message.
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QFile cliPng(out.filePath("cli.png"));
    ASSERT_TRUE(cliPng.open(QIODevice::ReadOnly));
    const QByteArray expected = cliPng.readAll();

    // English, right-to-left Urdu, Japanese and Simplified Chinese interfaces must each give
    // exactly the command line's bytes.
    for (const char *language : {"en_US", "ur_PK", "ja_JP", "zh_CN"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(settings->setLocale(parseLocaleName(language)).ok());
        RenderOptions options;
        options.locale = pageLocale;
        options.now = now;
        const Result<QByteArray> png =
            capturePagePng(PageRenderer(storage, docket, std::move(options)), 2);
        ASSERT_TRUE(png.ok());
        // The comparison is byte for byte with no pixel tolerance, so any change of font or layout
        // fails it.
        EXPECT_TRUE(*png == expected) << "differs from the command line's render";
        // The PNG is kept only when the screenshot folder variable is set and the folder can be
        // made; a failed write is ignored.
        if (const QString folder = qEnvironmentVariable("QUILLBOX_SCREENSHOT_DIR");
            !folder.isEmpty() && QDir().mkpath(folder)) {
            QFile shot(folder + "/docket_interface_" + language + ".png");
            if (shot.open(QIODevice::WriteOnly))
                shot.write(*png);
        }

        // The fill page measures with the same font: a date that fits is not warned about.
        auto *fill = new FillDocketPage(app->context(), FillDocketMode::newFromTemplate, "zReceipt",
                                        docket, std::nullopt);
        app->pages()->push(fill);
        // The warning label sits beside the picker inside its card, so the search starts from the
        // picker's parent.
        QWidget *dateCard = fill->findChild<PickerField *>("dateField")->parentWidget();
        EXPECT_FALSE(dateCard->findChild<QLabel *>("fitWarning")->isVisibleTo(fill));
        app->pages()->pop();
    }
}

TEST_F(LanguagesTest, TheShareWindowSaysWhatCouldNotBeLaunched)
{
    // The folder has to exist before image.save can write into it.
    ASSERT_TRUE(QDir().mkpath(storage.completeFormsDir));
    const QString path = storage.completeFormsDir + "/shared.png";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path));
    // `launched` records each URL passed to the launch function, and `launches` is its answer.
    // `mailed` and `mailStarts` do the same for the mail function. The flags are flipped later to
    // cover success.
    QList<QUrl> launched;
    bool launches = false;
    const QString pdf = storage.completeFormsDir + "/pdf/shared.pdf";
    QList<MailRequest> mailed;
    bool mailStarts = false;
    ShareWindow share(
        {{{path, "image/png"}, {pdf, "application/pdf"}},
         "Quillbox docket: shared",
         MailRequest{"ann@example.com", "zReceipt R-0007", {pdf}}},
        app->context().texts(),
        [&](const QUrl &url) {
            launched << url;
            return launches;
        },
        [&](const MailRequest &request, MailDone done) {
            mailed << request;
            done(mailStarts);
        });
    share.show();
    // The status label is looked up on each call, so it returns the current text.
    const auto status = [&] { return share.findChild<QLabel *>("shareStatus")->text(); };
    EXPECT_EQ(share.windowTitle(), "Share");

    // Copying does not go through the launch function. That is why `launched` ends up holding only
    // two URLs: open file and show in folder.
    QTest::mouseClick(share.findChild<QPushButton *>("copyImageButton"), Qt::LeftButton);
    EXPECT_EQ(status(), "Copied to the clipboard.");
    QTest::mouseClick(share.findChild<QPushButton *>("openFileButton"), Qt::LeftButton);
    // Opening fails because `launches` is false, and its message replaces the copy status.
    EXPECT_EQ(status(), "No program could open the file.") << "the earlier status is replaced";
    QTest::mouseClick(share.findChild<QPushButton *>("showInFolderButton"), Qt::LeftButton);
    EXPECT_EQ(status(), "The folder could not be shown.");
    // The file URL is the shared image itself; show in folder launches completeFormsDir, the
    // folder that holds it.
    ASSERT_EQ(launched.size(), 2);
    EXPECT_EQ(launched[0], QUrl::fromLocalFile(path));
    EXPECT_EQ(launched[1], QUrl::fromLocalFile(storage.completeFormsDir));

    launches = true;
    QTest::mouseClick(share.findChild<QPushButton *>("openFileButton"), Qt::LeftButton);
    // After a launch that worked, the status becomes an empty string.
    EXPECT_EQ(status(), QString()) << "a launch that worked leaves no stale failure";

    // No mail program: said so, and the PDF's folder is offered in its place.
    auto *folder = share.findChild<QPushButton *>("mailShowInFolderButton");
    // The folder button is hidden until a mail attempt fails.
    EXPECT_FALSE(folder->isVisible());
    QTest::mouseClick(share.findChild<QPushButton *>("emailCustomerButton"), Qt::LeftButton);
    ASSERT_EQ(mailed.size(), 1);
    // The attachment list reaches the mail function as given in the request: just the PDF.
    EXPECT_EQ(mailed[0].attachments, QStringList{pdf});
    EXPECT_EQ(status(), "No e-mail program could be started. Attach the PDF to a message "
                        "yourself: it is in this folder.");
    ASSERT_TRUE(folder->isVisible());
    saveScreenshot(&share, "share_window_no_mail_program");
    // `launches` is true by now. The button opens the PDF's own folder (completeFormsDir/pdf), not
    // the image's.
    QTest::mouseClick(folder, Qt::LeftButton);
    EXPECT_EQ(launched.last(), QUrl::fromLocalFile(storage.completeFormsDir + "/pdf"));

    // When the mail starts, the status changes and the folder button is hidden again.
    mailStarts = true;
    QTest::mouseClick(share.findChild<QPushButton *>("emailCustomerButton"), Qt::LeftButton);
    EXPECT_EQ(status(), "A new message with the PDF is open in your e-mail program.");
    EXPECT_FALSE(folder->isVisible());
}
