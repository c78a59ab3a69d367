/*
 * Drives the app's shell through a fixture that starts as a new installation does, with the home
 * tip showing. It covers the home, template and dockets menus and their back navigation, the
 * overflow menu and the dialogs its entries open, the snack bar, overwrite questions and
 * per-script fonts. A dialog is answered by a callback passed to whenDialogShows before the action
 * that opens it, and a file picker by a path queued in platform.fileAnswers beforehand, so each
 * test sets up its answers first and then triggers the menu action. Preferences are read back from
 * platform.store, and startApp starts the app again to show which of them last.
 */
#include "support/app_test.h"
#include "ui/app/quillbox_app.h"
#include "ui/home/dockets_menu_page.h"
#include "ui/home/home_page_menu.h"
#include "ui/home/template_menu_page.h"
#include "ui/shell/app_bar.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/tip_overlay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

namespace {

// The shell as a new installation shows it: the home tip comes first.
class ShellTest : public AppTest
{
protected:
    // Returning true keeps the tip a new installation shows, so tests that do not care about it
    // dismiss it first.
    bool showsHomeTip() const override { return true; }

    // Null whenever the current page is not the home menu, which tip() relies on.
    HomePageMenu *home() const { return qobject_cast<HomePageMenu *>(app->pages()->currentPage()); }

    TipOverlay *tip() const { return home() ? home()->findChild<TipOverlay *>() : nullptr; }

    void dismissTip(bool tick)
    {
        // Ticking the check box before dismissing is what makes the tip stay away. The overlay
        // goes away only after events are processed, so the helper waits until tip() finds
        // nothing.
        TipOverlay *overlay = tip();
        ASSERT_NE(overlay, nullptr);
        if (tick)
            overlay->findChild<QCheckBox *>("dontShowAgainCheckBox")->setChecked(true);
        QTest::mouseClick(overlay->findChild<QPushButton *>("tipDismissButton"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip() == nullptr; }));
    }

    void clickButton(const char *objectName) { click(current(), objectName); }

    QString buttonLabel(const char *objectName) const
    {
        auto *button = current()->findChild<MenuButton *>(objectName);
        // Gives an empty string when there is no such MenuButton, so a missing button fails the
        // comparison instead of crashing.
        return button ? button->label() : QString();
    }

    QString appBarTitle() const
    {
        return app->appBar()->findChild<QLabel *>("appBarTitle")->text();
    }
};

} // namespace

TEST_F(ShellTest, HomeTipComesBackUntilDontShowAgainIsTicked)
{
    ASSERT_NE(tip(), nullptr) << "first start shows the tip";
    EXPECT_EQ(tip()->findChild<QLabel *>("tipTitle")->text(), "Tip:");
    saveScreenshot(app.get(), "home_tip_en");
    dismissTip(false);
    // Without the tick, nothing is written to the store.
    EXPECT_FALSE(platform.store.contains(HomePageMenu::tipDismissedKey));

    // Starting again with the store as it is shows whether the tip returns.
    startApp();
    ASSERT_NE(tip(), nullptr) << "without the tick the tip comes back";
    dismissTip(true);
    EXPECT_EQ(platform.store.boolean(HomePageMenu::tipDismissedKey), true);

    startApp();
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(ShellTest, MenusOpenInOrderAndBackReturns)
{
    dismissTip(false);
    EXPECT_EQ(appBarTitle(), "Quillbox");
    EXPECT_EQ(buttonLabel("templateMenuButton"), "Template Menu");
    EXPECT_EQ(buttonLabel("docketsMenuButton"), "Dockets Menu");
    // The back button is hidden on the home page, which has nothing below it.
    EXPECT_FALSE(app->appBar()->findChild<QToolButton *>("backButton")->isVisible());
    saveScreenshot(app.get(), "home_en");

    clickButton("templateMenuButton");
    ASSERT_NE(qobject_cast<TemplateMenuPage *>(current()), nullptr);
    EXPECT_EQ(appBarTitle(), "Templates");
    QStringList labels;
    for (const char *name : {"createTemplateButton", "editTemplateButton", "exportTemplateButton",
                             "importTemplateButton"})
        labels.append(buttonLabel(name));
    EXPECT_EQ(labels, (QStringList{"Create Template", "Edit Template", "Export Template",
                                   "Import Template"}));
    saveScreenshot(app.get(), "template_menu_en");

    // The app bar's back button returns to home, and requestPop further down does the same from
    // code.
    QTest::mouseClick(app->appBar()->findChild<QToolButton *>("backButton"), Qt::LeftButton);
    ASSERT_NE(home(), nullptr);

    clickButton("docketsMenuButton");
    ASSERT_NE(qobject_cast<DocketsMenuPage *>(current()), nullptr);
    EXPECT_EQ(appBarTitle(), "Dockets");
    EXPECT_EQ(buttonLabel("viewCompletedDocketsButton"), "View Completed Dockets");
    saveScreenshot(app.get(), "dockets_menu_en");
    app->pages()->requestPop();
    EXPECT_NE(home(), nullptr);
}

TEST_F(ShellTest, OverflowMenuHasTheStandardEntries)
{
    const QString keepPdf = "Also keep a PDF of each submitted docket";
    EXPECT_EQ(menuEntries(), (QStringList{"Language / Locale", keepPdf, "Documents folder…",
                                          "Numbering series…", "Help", "Feedback"}));

    bool selected = false;
    // A page that adds a leading entry of its own. The test expects it first, and expects the
    // documents folder and numbering series entries to be absent while this page is on top.
    struct LeadingPage : TemplateMenuPage
    {
        using TemplateMenuPage::TemplateMenuPage;
        std::function<void()> action;
        QList<AppTopMenuItem> leadingMenuItems() const override
        {
            return {{"Order Inputs", action, "orderInputs"}};
        }
    };
    auto *page = new LeadingPage(app->context());
    page->action = [&] { selected = true; };
    app->pages()->push(page);
    EXPECT_EQ(menuEntries(),
              (QStringList{"Order Inputs", "Language / Locale", keepPdf, "Help", "Feedback"}));
    // Triggering the entry by its object name, "orderInputs", runs the page's callback.
    menuAction("orderInputs")->trigger();
    EXPECT_TRUE(selected);
}

TEST_F(ShellTest, TheDocumentsFolderMovesCopiesOrTakesUpAnotherComputers)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A completed docket, so the copy can be checked in both places.
    ASSERT_TRUE(image.save(storage.completeFormsDir + "/Job.png"));
    QTemporaryDir elsewhere;
    const QString copied = elsewhere.filePath("copied"), shared = elsewhere.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(copied) && QDir().mkpath(shared));
    // Laying out the app directories in "shared" gives that folder documents of its own, which the
    // second case relies on.
    const StorageLayout theirs = initAppDirectories(shared).value();

    // QPointer turns null once the home page is deleted, showing that the app replaced it.
    QPointer<HomePageMenu> home = page<HomePageMenu>();
    // Copy: the documents are in both places, and the program works in the new one.
    platform.fileAnswers.enqueue(copied);
    auto answered = whenDialogShows([](QDialog *dialog) {
        EXPECT_TRUE(dialog->findChild<QLabel *>("questionMessage")->text().contains("copy them"));
        saveScreenshot(dialog, "documents_folder_question");
        // After this answer the files are copied, as the message promised, and the old ones stay.
        pressButton(dialog, "alternativeButton");
    });
    menuAction("menuDocumentsFolder")->trigger();
    ASSERT_TRUE(waitForAnswer(answered));
    // The storage change takes effect after the dialog closes, so the test waits for it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->context().storage.quillboxDir != storage.quillboxDir; }));
    EXPECT_EQ(app->context().storage, StorageLayout::forDocumentsDir(copied));
    EXPECT_EQ(snack(),
              "Quillbox keeps its documents in " + QDir::toNativeSeparators(copied) + " now.");
    EXPECT_TRUE(QFile::exists(copied + "/quillbox/completeforms/Job.png"));
    EXPECT_TRUE(QFile::exists(storage.completeFormsDir + "/Job.png"));
    EXPECT_EQ(settings->documentsFolder(), copied);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home.isNull() && page<HomePageMenu>(); }))
        << "every page makes way for a new home page";
    home = page<HomePageMenu>();

    // A folder with documents of its own: they are used as they are, nothing moves.
    platform.fileAnswers.enqueue(shared);
    answered = whenDialogShows([](QDialog *dialog) {
        saveScreenshot(dialog, "documents_folder_use_existing");
        pressButton(dialog, "confirmButton");
    });
    menuAction("menuDocumentsFolder")->trigger();
    ASSERT_TRUE(waitForAnswer(answered));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->context().storage == theirs; }));
    // Nothing was copied into the other folder, because it already had documents.
    EXPECT_FALSE(QFile::exists(theirs.completeFormsDir + "/Job.png"));
    EXPECT_EQ(settings->documentsFolder(), shared);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home.isNull() && page<HomePageMenu>(); }))
        << "every page makes way for a new home page";
    home = page<HomePageMenu>();

    // Cancel changes nothing; neither does the folder in use.
    platform.fileAnswers.enqueue(copied);
    answered = whenDialogShows([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
    menuAction("menuDocumentsFolder")->trigger();
    ASSERT_TRUE(waitForAnswer(answered));
    // No dialog answer is registered here: choosing the folder already in use changes nothing.
    platform.fileAnswers.enqueue(shared);
    menuAction("menuDocumentsFolder")->trigger();
    EXPECT_EQ(app->context().storage, theirs);
    EXPECT_EQ(settings->documentsFolder(), shared);
}

TEST_F(ShellTest, TheNumberingSeriesIsTypedAndCheckedInTheMenu)
{
    const QString before = settings->docketSeries();
    // The callback runs while the dialog is open. "B-2" is refused and the dialog stays, with the
    // rule shown in a label; "VAN2" is then accepted.
    auto answered = whenDialogShows([&](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>("textField");
        EXPECT_EQ(field->text(), before);
        field->setText("B-2");
        pressButton(dialog, "okButton");
        EXPECT_TRUE(dialog->isVisible()) << "a series with a dash is refused";
        QStringList shown;
        // Collects every label's text, because the rule's label has no object name to look it up
        // by.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            shown << label->text();
        EXPECT_TRUE(shown.contains("A series is 1 to 8 letters A–Z or digits."))
            << shown.join(" | ").toStdString();
        saveScreenshot(dialog, "numbering_series_refused");
        field->setText("VAN2");
        pressButton(dialog, "okButton");
    });
    menuAction("menuNumberingSeries")->trigger();
    ASSERT_TRUE(waitForAnswer(answered));
    EXPECT_EQ(settings->docketSeries(), "VAN2");
}

TEST_F(ShellTest, FeedbackAsksFirstAndReportsAFailedLaunch)
{
    dismissTip(false);
    // Cancelling the question opens no URL.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
    menuAction("menuFeedback")->trigger();
    EXPECT_TRUE(platform.openedUrls.isEmpty());

    whenDialogShows([](QDialog *dialog) {
        EXPECT_EQ(dialog->findChild<QLabel *>("questionTitle")->text(), "Open Feedback Page?");
        pressButton(dialog, "confirmButton");
    });
    menuAction("menuFeedback")->trigger();
    ASSERT_EQ(platform.openedUrls.size(), 1);
    EXPECT_EQ(platform.openedUrls[0].path(), "/feedback");
    // A launch that succeeds shows no snack bar.
    EXPECT_EQ(SnackBar::of(app.get()), nullptr);

    // The stub's next launch fails, which must be reported in a snack bar.
    platform.openUrlSucceeds = false;
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    menuAction("menuFeedback")->trigger();
    ASSERT_NE(SnackBar::of(app.get()), nullptr);
    EXPECT_EQ(SnackBar::of(app.get())->text(), "Could not open feedback page.");
}

TEST_F(ShellTest, LanguageSwitchRetranslatesOpenPagesAndMirrorsForUrdu)
{
    dismissTip(false);
    clickButton("templateMenuButton");
    // The locale is stored as a separate language and country.
    chooseLocale("Deutsch (Deutschland)");
    EXPECT_EQ(platform.store.string(AppSettings::languageKey), "de");
    EXPECT_EQ(platform.store.string(AppSettings::countryKey), "DE");
    // Expected text comes from the localization lookup, so it follows the translations rather than
    // repeating them.
    const AppLocalizations german = lookupAppLocalizations({"de", "", "DE"}).value();
    EXPECT_EQ(appBarTitle(), german.templates());
    EXPECT_EQ(buttonLabel("createTemplateButton"), german.createTemplate());
    saveScreenshot(app.get(), "template_menu_de");
    app->pages()->requestPop();
    // After the pop, the home page shows German too: pages already open are translated again.
    EXPECT_EQ(buttonLabel("templateMenuButton"), german.templateMenu())
        << "the page below was re-translated too";
    saveScreenshot(app.get(), "home_de");

    chooseLocale(QStringLiteral("اردو (پاکستان)"));
    // Urdu turns the whole application right to left, and Japanese below turns it back.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(buttonLabel("docketsMenuButton"),
              lookupAppLocalizations({"ur", "", "PK"}).value().docketsMenu());
    saveScreenshot(app.get(), "home_ur");
    clickButton("docketsMenuButton");
    saveScreenshot(app.get(), "dockets_menu_ur");
    app->pages()->requestPop();

    chooseLocale(QStringLiteral("日本語 (日本)"));
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    saveScreenshot(app.get(), "home_ja");
    clickButton("templateMenuButton");
    saveScreenshot(app.get(), "template_menu_ja");

    // Returns to English for the tests that follow.
    chooseLocale("English (United States)");
}

TEST_F(ShellTest, LocalePickerCancelChangesNothing)
{
    dismissTip(false);
    whenDialogShows([](QDialog *dialog) {
        auto *combo = dialog->findChild<QComboBox *>("localeComboBox");
        EXPECT_EQ(combo->currentText(), "English (United States)");
        EXPECT_EQ(combo->count(), 19);
        // Picking another entry and then cancelling must leave the locale as it was, with no write
        // to the store.
        combo->setCurrentIndex(3);
        saveScreenshot(dialog, "locale_picker");
        pressButton(dialog, "cancelButton");
    });
    menuAction("menuLanguageLocale")->trigger();
    EXPECT_EQ(settings->locale(), (AppLocale{"en", "", "US"}));
    EXPECT_EQ(platform.store.writeCount(), 0);
}

TEST_F(ShellTest, SnackBarShowsTheNewestTextForFourSeconds)
{
    dismissTip(false);
    SnackBar::show(current(), "first");
    // The second call replaces the first text in the same bar rather than queuing it.
    SnackBar::show(current(), "second");
    SnackBar *bar = SnackBar::of(app.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->text(), "second");
    EXPECT_EQ(bar->timer()->interval(), 4000);
    EXPECT_TRUE(bar->timer()->isActive());
    EXPECT_GT(bar->y(), app->height() / 2) << "at the bottom of the window";
    // Restarting the timer with zero makes it expire at the next event loop turn.
    bar->timer()->start(0); // let the four seconds pass at once
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }));
}

struct OverwriteCase
{
    // The case's name, reused as the test name and printed output.
    const char *what;
    bool folder;        // a folder (draft docket) or a file (completed docket)
    bool occupied;      // something is already there
    const char *answer; // button to press, "escape", or nullptr when no question is expected
    bool expected;
};

// Lets gtest print the case by its name instead of dumping its bytes.
void PrintTo(const OverwriteCase &c, std::ostream *os)
{
    *os << c.what;
}

class OverwriteTest : public ShellTest, public testing::WithParamInterface<OverwriteCase>
{};

TEST_P(OverwriteTest, AsksOnlyWhenSomethingWouldBeReplaced)
{
    const OverwriteCase &c = GetParam();
    // The folder case uses a draft docket directory and the file case a completed docket image.
    const QString target = documents.filePath(c.folder ? "drafts/D" : "done/D.png");
    if (c.folder) {
        // An unoccupied folder is created empty, which counts as nothing to replace.
        QDir().mkpath(target);
        if (c.occupied)
            documents.write("drafts/D/D.json", "{}");
    } else if (c.occupied) {
        documents.write("done/D.png", "png");
    }
    bool asked = false;
    QString title;
    QString message;
    whenDialogShows([&](QDialog *dialog) {
        asked = true;
        title = dialog->findChild<QLabel *>("questionTitle")->text();
        message = dialog->findChild<QLabel *>("questionMessage")->text();
        if (QString(c.answer) == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            pressButton(dialog, c.answer);
    });
    // Each case calls one of the two checks, depending on whether the target is a folder or a
    // file.
    const bool answer = c.folder
                            ? confirmOverwriteDirectoryIfExists(current(), target, "draft docket")
                            : confirmOverwriteFileIfExists(current(), target);
    EXPECT_EQ(answer, c.expected);
    // The question is asked exactly when the case gives an answer to press.
    EXPECT_EQ(asked, c.answer != nullptr);
    if (asked && c.folder) {
        EXPECT_EQ(title, "Overwrite existing draft docket?");
        EXPECT_EQ(message, "A draft docket with this name already exists. Saving will overwrite "
                           "the existing folder contents.");
    } else if (asked) {
        EXPECT_EQ(title, "Overwrite existing completed docket?");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, OverwriteTest,
    testing::Values(OverwriteCase{"empty folder", true, false, nullptr, true},
                    OverwriteCase{"folder overwrite", true, true, "confirmButton", true},
                    OverwriteCase{"folder cancel", true, true, "cancelButton", false},
                    OverwriteCase{"folder escape", true, true, "escape", false},
                    OverwriteCase{"no file", false, false, nullptr, true},
                    OverwriteCase{"file overwrite", false, true, "confirmButton", true},
                    OverwriteCase{"file escape", false, true, "escape", false}),
    [](const auto &info) {
        // gtest test names allow only letters, digits and underscores, so spaces become
        // underscores.
        std::string name = info.param.what;
        for (char &ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(ShellTest, OverwriteQuestionIsNotAskedForAPageNoLongerShown)
{
    documents.write("drafts/D/D.json", "{}");
    // The folder is occupied, but the widget was never shown, so no question is asked and the
    // answer is false.
    QWidget hidden;
    EXPECT_FALSE(
        confirmOverwriteDirectoryIfExists(&hidden, documents.filePath("drafts/D"), "draft docket"));
}

TEST_F(ShellTest, EveryScriptGetsAFontThatDrawsIt)
{
    struct ScriptCase
    {
        AppLocale locale;
        const char *family; // the face Debian's fallback would not pick on its own
        const char *shot;
    };
    const ScriptCase cases[] = {
        {{"hi", "", "IN"}, "Noto Sans Devanagari", "home_tip_hi"},
        {{"th", "", "TH"}, "Noto Sans Thai", "home_tip_th"},
        {{"ur", "", "PK"}, "Noto Naskh Arabic", "home_tip_ur"},
        {{"ja", "", "JP"}, "Noto Sans CJK JP", "home_tip_ja"},
        {{"ko", "", "KR"}, "Noto Sans CJK KR", "home_tip_ko"},
        {{"zh", "Hans", "CN"}, "Noto Sans CJK SC", "home_tip_zh_Hans"},
        {{"zh", "Hant", "TW"}, "Noto Sans CJK TC", "home_tip_zh_Hant"},
    };
    for (const ScriptCase &c : cases) {
        // Each locale is saved and the app started again, so the tip's fonts are chosen at start.
        ASSERT_TRUE(settings->setLocale(c.locale).ok());
        startApp();
        ASSERT_NE(tip(), nullptr);
        auto *body = tip()->findChild<QLabel *>("tipBody");
        // QFontInfo reports the family actually resolved, not just the one asked for.
        EXPECT_EQ(QFontInfo(body->font()).family(), c.family) << c.shot;
        // Of these scripts, only Urdu is right to left.
        EXPECT_EQ(body->layoutDirection(),
                  c.locale.language == "ur" ? Qt::RightToLeft : Qt::LeftToRight);
        saveScreenshot(app.get(), c.shot);
    }
    // Restores English for the tests that follow.
    ASSERT_TRUE(settings->setLocale({"en", "", "US"}).ok());
}
