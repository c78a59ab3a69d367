/*
 * Tests the help page as reached through the running application's menus. Each test pushes a
 * TopicPage carrying an optional topic id, triggers the menu's Help entry, and then drives the
 * help page by object name with clicks, key presses and window resizes. All fixture helpers go
 * through help(), so they see nothing unless a help page is on top of the stack. Width decides the
 * layout: from 900 pixels the index stands as a rail beside the topic, and below that an index
 * button opens a sliding drawer. Search tests register their checks in a dialog callback before
 * clicking the title bar's search button, because the dialog only exists while that click is
 * handled.
 */
#include "ui/help/help_page.h"

#include "core/help/help_markup.h"
#include "support/app_test.h"
#include "ui/app/quillbox_app.h"
#include "ui/help/help_drawer.h"
#include "ui/help/help_index.h"
#include "ui/home/home_page_menu.h"
#include "ui/shell/app_bar.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

namespace {

// Stands in for a page of another area that passes its own help topic to the menu.
class TopicPage : public Page
{
public:
    // The id is stored as given; std::nullopt stands for a caller that names no help topic.
    TopicPage(AppContext &context, std::optional<QString> topicId)
        : Page(context)
        , m_topicId(std::move(topicId))
    {}
    QString title() const override { return QStringLiteral("Caller"); }
    // Help reads this when it opens to decide the starting topic; an empty optional or an unknown
    // id makes it start at the first topic.
    std::optional<QString> helpTopicId() const override { return m_topicId; }

private:
    std::optional<QString> m_topicId;
};

// Help opened through the menus of the real application.
class HelpPageTest : public AppTest
{
protected:
    // qobject_cast yields null whenever the top page is not a HelpPage, for example after Exit has
    // returned to the caller.
    HelpPage *help() const { return qobject_cast<HelpPage *>(current()); }

    // Opens help the way a page of another area does: its menu's Help entry.
    void openHelpFrom(const std::optional<QString> &topicId)
    {
        // The caller page must be on the stack first: help takes its topic from it, and Exit
        // returns to it, as the tests check by the title "Caller".
        app->pages()->push(new TopicPage(app->context(), topicId));
        menuAction("menuHelp")->trigger();
        ASSERT_NE(help(), nullptr);
    }

    // Only the width varies; the height stays at 720. The wait is needed because the page is
    // resized after the window, through layout, so checking at once could still see the old width
    // and layout mode.
    void resizeTo(int width)
    {
        app->resize(width, 720);
        ASSERT_TRUE(QTest::qWaitFor([&] { return help() && help()->width() == width; }));
    }

    // Searches only below the help page, so it returns null both for an unknown name and when help
    // is not current; callers that dereference the result rely on help being open.
    template<typename T = QWidget>
    T *find(const QString &objectName) const
    {
        return help() ? help()->findChild<T *>(objectName) : nullptr;
    }

    using AppTest::click;
    // Declaring click here would hide every click overload of AppTest, so the using-declaration
    // above keeps them callable.
    void click(const QString &objectName)
    {
        QWidget *widget = find(objectName);
        // An ASSERT inside a helper only leaves the helper, so a missing widget ends this click
        // but not the test; the object name goes into the failure message.
        ASSERT_NE(widget, nullptr) << objectName.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    QString topicTitle() const { return find<QLabel>("helpTopicTitle")->text(); }
    QScrollBar *contentScrollBar() const
    {
        return find<QScrollArea>("helpContentScroll")->verticalScrollBar();
    }
    // Returns false both for a collapsed group and for a section id that has no topic list, so a
    // misspelt id reads as closed.
    bool groupOpen(const QString &sectionId) const
    {
        QWidget *topics = find("helpDrawerTopics_" + sectionId);
        return topics && topics->isVisible();
    }

    // Waits for the slide animation to finish so later clicks land on the drawer's final geometry.
    // In left-to-right layouts the panel settles at x 0; in right-to-left ones it sits flush with
    // the right edge, so a 300-pixel panel on a 700-pixel page settles at x 400.
    void openDrawerAndWait()
    {
        click("helpIndexButton");
        ASSERT_TRUE(help()->isDrawerOpen());
        // Settled once the panel has slid fully in.
        QWidget *panel = find("helpDrawerPanel");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return panel->x() == (help()->layoutDirection() == Qt::RightToLeft
                                      ? help()->width() - panel->width()
                                      : 0);
        }));
    }

    // The search button is found through its default action's object name rather than its text, so
    // the lookup works in every language; the tooltip is checked against the page's current texts.
    void triggerSearch()
    {
        for (QToolButton *button : app->appBar()->findChildren<QToolButton *>()) {
            if (button->defaultAction() &&
                button->defaultAction()->objectName() == "helpSearchAction") {
                EXPECT_EQ(button->toolTip(), help()->texts().search());
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // A non-fatal failure, so the test goes on; any dialog callback registered beforehand then
        // never runs and its captured lists stay empty.
        ADD_FAILURE() << "no search button in the title bar";
    }
};

// Keeps the list's row order, so tests can check how results are ranked.
QStringList resultTitles(QListWidget *results)
{
    QStringList titles;
    for (int row = 0; row < results->count(); ++row)
        titles.append(results->item(row)->text());
    return titles;
}

} // namespace

TEST_F(HelpPageTest, OpensAtTheCallersTopicWithItsGroupExpanded)
{
    openHelpFrom(QStringLiteral("dockets.filling_inputs"));
    EXPECT_EQ(app->appBar()->findChild<QLabel *>("appBarTitle")->text(), "Help & Documentation");
    EXPECT_EQ(topicTitle(), "Filling in inputs");
    EXPECT_TRUE(find<HelpIndexButton>("helpIndexTopic_dockets.filling_inputs")->isSelected());
    EXPECT_FALSE(find<HelpIndexButton>("helpIndexTopic_dockets.signatures")->isSelected());

    // 899 is one pixel below the wide-layout threshold, so the index moves into the drawer, which
    // is needed to inspect the groups.
    resizeTo(899);
    openDrawerAndWait();
    EXPECT_TRUE(groupOpen("dockets"));
    // Only the caller's group opens; every other section starts collapsed.
    for (const char *closed : {"general", "platforms", "import_export", "templates"})
        EXPECT_FALSE(groupOpen(closed)) << closed;
    EXPECT_TRUE(find<HelpIndexButton>("helpDrawerTopic_dockets.filling_inputs")->isSelected());

    // A page without a topic, and a topic id that names none, start at the first topic.
    for (const std::optional<QString> &topicId :
         {std::optional<QString>(), std::optional<QString>("dockets.no_such_topic")}) {
        // Each pass returns to the first page, so openHelpFrom pushes a fresh caller and a fresh
        // help page instead of reusing the one already open.
        app->pages()->popToFirst();
        openHelpFrom(topicId);
        EXPECT_EQ(topicTitle(), "What are Templates and Dockets?");
        // The expanded state can be queried on the page without opening the drawer.
        EXPECT_TRUE(help()->isSectionExpanded("general"));
        EXPECT_FALSE(help()->isSectionExpanded("dockets"));
    }
}

TEST_F(HelpPageTest, IndexStandsBesideTheTopicFrom900PixelsAndInADrawerBelow)
{
    openHelpFrom(QStringLiteral("templates.widget_resizing"));
    resizeTo(900);
    EXPECT_TRUE(help()->isWideLayout());
    EXPECT_TRUE(find("helpIndexRail")->isVisible());
    // The rail has a fixed width of 320 pixels at the threshold.
    EXPECT_EQ(find("helpIndexRail")->width(), 320);
    EXPECT_FALSE(find("helpIndexButton")->isVisible());
    EXPECT_FALSE(find("helpDrawer")->isVisible());

    resizeTo(899);
    EXPECT_FALSE(help()->isWideLayout());
    EXPECT_FALSE(find("helpIndexRail")->isVisible());
    EXPECT_TRUE(find("helpIndexButton")->isVisible());
    EXPECT_FALSE(help()->isDrawerOpen());
    openDrawerAndWait();
    saveScreenshot(app.get(), "help_narrow_drawer_en");

    // Widening the window removes the drawer, and the rail takes over.
    resizeTo(1280);
    // The drawer opened at 899 pixels is closed, not just hidden, when the layout turns wide.
    EXPECT_FALSE(help()->isDrawerOpen());
    EXPECT_FALSE(find("helpDrawer")->isVisible());
    // At 1280 pixels the topic column is capped at the page's maximum width rather than filling
    // the space.
    EXPECT_LE(find("helpTopicBlocks")->width(), HelpPage::maxColumnWidth);
    saveScreenshot(app.get(), "help_wide_en");
    resizeTo(640);
    saveScreenshot(app.get(), "help_narrow_en");
}

TEST_F(HelpPageTest, PageDrawsTheBlocksOfTheTopicBody)
{
    const AppLocalizations texts = AppLocalizations::english();
    openHelpFrom(QStringLiteral("platforms.windows_android_ios_workflow"));
    const QList<HelpBlock> blocks = buildTopicContent(texts.helpTopicPlatformsWorkflowBody());
    QMap<HelpBlock::Kind, int> expected;
    // Paragraphs, headings and dividers are drawn as one widget each, while list kinds get one
    // widget per item; a bullet list of three items adds 3 to its count. Numbered items are
    // checked by their number labels below instead.
    for (const HelpBlock &block : blocks)
        expected[block.kind] += block.kind == HelpBlock::Kind::paragraph ||
                                        block.kind == HelpBlock::Kind::heading ||
                                        block.kind == HelpBlock::Kind::divider
                                    ? 1
                                    : int(block.items.size());
    const auto count = [&](const char *name) {
        return int(find("helpTopicBlocks")->findChildren<QWidget *>(name).size());
    };
    EXPECT_EQ(count("helpHeading"), expected[HelpBlock::Kind::heading]);
    EXPECT_EQ(count("helpDivider"), expected[HelpBlock::Kind::divider]);
    EXPECT_EQ(count("helpParagraph"), expected[HelpBlock::Kind::paragraph]);
    EXPECT_EQ(count("helpBulletItem"), expected[HelpBlock::Kind::bulletList]);
    EXPECT_EQ(count("helpIndentedBulletItem"), expected[HelpBlock::Kind::indentedBulletList]);
    QStringList numbers;
    for (QLabel *number : find("helpTopicBlocks")->findChildren<QLabel *>("helpItemNumber"))
        numbers.append(number->text());
    EXPECT_EQ(numbers, (QStringList{"1.", "2.", "3.", "4."}));
    // Indented items stand 22 pixels further in than the bullet before them.
    QWidget *blocksView = find("helpTopicBlocks");
    QLabel *plain = blocksView->findChild<QWidget *>("helpBulletItem")->findChild<QLabel *>();
    QLabel *indented =
        blocksView->findChild<QWidget *>("helpIndentedBulletItem")->findChild<QLabel *>();
    // Positions are final only after layout runs, so the 22-pixel offset is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return indented->mapTo(blocksView, QPoint()).x() - plain->mapTo(blocksView, QPoint()).x() ==
               22;
    }));
    EXPECT_FALSE(find("helpTopicSubtitle")->isVisible()) << "this topic has no subtitle";
    EXPECT_EQ(find<QLabel>("helpFooterTip")->text(), texts.helpDirectPageTip());

    // The first topic of the general section has a subtitle, so choosing it makes the subtitle
    // label reappear.
    click("helpIndexTopic_general.templates_become_submitted_dockets");
    EXPECT_TRUE(find("helpTopicSubtitle")->isVisible());
    EXPECT_EQ(find<QLabel>("helpTopicSubtitle")->text(),
              texts.helpTopicTemplatesBecomeSubmittedSubtitle());
}

TEST_F(HelpPageTest, ChoosingATopicScrollsToItsTopAndTheShownTopicChangesNothing)
{
    openHelpFrom(QStringLiteral("dockets.submitting_sharing"));
    resizeTo(1000);
    QScrollBar *bar = contentScrollBar();
    // Waiting for a nonzero maximum ensures the topic is taller than the view, so scrolling to the
    // end really moves the bar.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    QWidget *blocks = find("helpTopicBlocks");

    // Clicking the topic already shown keeps both the scroll position and the very same blocks
    // widget, compared by pointer.
    click("helpIndexTopic_dockets.submitting_sharing");
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(find("helpTopicBlocks"), blocks) << "the shown topic is not built again";

    click("helpIndexTopic_templates.navigating_canvas");
    EXPECT_EQ(topicTitle(), "Navigating the canvas");
    EXPECT_EQ(help()->selectedTopicId(), "templates.navigating_canvas");
    EXPECT_TRUE(find<HelpIndexButton>("helpIndexTopic_templates.navigating_canvas")->isSelected());
    EXPECT_FALSE(find<HelpIndexButton>("helpIndexTopic_dockets.submitting_sharing")->isSelected());
    // The reset to the top happens after the new content is laid out, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 0; }));
    EXPECT_TRUE(help()->isSectionExpanded("templates")) << "its group opens in the drawer";
    // Choosing a topic opens its own group without closing the caller's group.
    EXPECT_TRUE(help()->isSectionExpanded("dockets"));
}

TEST_F(HelpPageTest, DrawerChoosesTopicsAndRemembersItsGroups)
{
    openHelpFrom(QStringLiteral("dockets.signatures"));
    resizeTo(700);
    openDrawerAndWait();
    // The dockets group starts open because it holds the caller's topic, so this click collapses
    // it while the next opens import_export.
    click("helpDrawerSection_dockets");
    click("helpDrawerSection_import_export");
    EXPECT_FALSE(groupOpen("dockets"));
    EXPECT_TRUE(groupOpen("import_export"));
    click("helpDrawerTopic_import_export.import_templates");
    EXPECT_EQ(topicTitle(), "Importing templates");
    EXPECT_FALSE(help()->isDrawerOpen());
    // The drawer is closed at once but stays visible until its slide-out ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !find("helpDrawer")->isVisible(); }));

    openDrawerAndWait();
    // Group states chosen by hand survive closing and reopening the drawer.
    EXPECT_FALSE(groupOpen("dockets")) << "collapsed by the user";
    EXPECT_TRUE(groupOpen("import_export"));
    EXPECT_FALSE(groupOpen("general"));
    EXPECT_TRUE(
        find<HelpIndexButton>("helpDrawerTopic_import_export.import_templates")->isSelected());

    // Escape closes the drawer and leaves the page open.
    QTest::keyClick(find("helpDrawer"), Qt::Key_Escape);
    EXPECT_FALSE(help()->isDrawerOpen());
    EXPECT_NE(help(), nullptr);

    // Exit Help from the drawer closes it, then leaves help for the caller.
    openDrawerAndWait();
    click("helpDrawerExit");
    // Leaving help happens after the drawer closes, so the test polls for the caller page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return current() && current()->title() == "Caller"; }));
}

TEST_F(HelpPageTest, SearchListsMatchingTitlesAndShowsTheChosenTopic)
{
    openHelpFrom(std::nullopt);
    QStringList all;
    QStringList signTitles;
    QStringList spacedTitles;
    // Everything is read and done inside the callback, because the dialog and its list are gone
    // once triggerSearch returns.
    whenDialogShows([&](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>("helpSearchField");
        auto *results = dialog->findChild<QListWidget *>("helpSearchResults");
        EXPECT_EQ(dialog->width(), 520);
        EXPECT_EQ(dialog->focusWidget(), field);
        EXPECT_EQ(field->placeholderText(), "Type to search help topics...");
        all = resultTitles(results);
        QTest::keyClicks(field, "sign");
        signTitles = resultTitles(results);
        field->clear();
        // Matching ignores case, and a leading space requires a word start after a space, so
        // "Signatures" at the very start of a title no longer matches while "Saving / locking
        // signatures" does.
        QTest::keyClicks(field, " SIGN");
        spacedTitles = resultTitles(results);
        saveScreenshot(dialog, "help_search_en");
        field->clear();
        QTest::keyClicks(field, "SIGN");
        // Upper case ranks the same way as the lower-case query, so row 0 is "Signatures", the
        // topic checked after the dialog closes.
        QListWidgetItem *first = results->item(0);
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(first).center());
    });
    triggerSearch();
    // An empty query lists all 30 topics.
    EXPECT_EQ(all.size(), 30);
    // Title hits first; topics that only speak of signing follow.
    ASSERT_GE(signTitles.size(), 3);
    EXPECT_EQ(signTitles.mid(0, 2), (QStringList{"Signatures", "Saving / locking signatures"}));
    // The space takes part: of the titles, only the one with a word starting "sign".
    EXPECT_EQ(spacedTitles.first(), "Saving / locking signatures");
    ASSERT_NE(help(), nullptr) << "choosing a result keeps help open";
    EXPECT_EQ(topicTitle(), "Signatures");

    // On a narrow window a result also closes the drawer; Close chooses nothing.
    resizeTo(800);
    openDrawerAndWait();
    whenDialogShows([](QDialog *dialog) {
        auto *results = dialog->findChild<QListWidget *>("helpSearchResults");
        QTest::keyClicks(dialog->findChild<QLineEdit *>("helpSearchField"), "order");
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(results->item(0)).center());
    });
    triggerSearch();
    EXPECT_EQ(topicTitle(), "Order Inputs");
    EXPECT_FALSE(help()->isDrawerOpen());

    // Closing the dialog without choosing leaves the shown topic unchanged.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "closeButton"); });
    triggerSearch();
    EXPECT_EQ(topicTitle(), "Order Inputs");
}

TEST_F(HelpPageTest, SearchFindsWordsInsideTopicsAndOpensThem)
{
    openHelpFrom(std::nullopt);
    resizeTo(1000);
    struct Seen
    {
        QStringList titles;
        QStringList secondLines;
    };
    // A chooseRow beyond the last result closes the dialog instead of choosing; each result's
    // second line is read from the item's Qt::UserRole + 1 data.
    const auto search = [&](const QString &query, const QString &shot, int chooseRow) {
        Seen seen;
        whenDialogShows([&](QDialog *dialog) {
            auto *results = dialog->findChild<QListWidget *>("helpSearchResults");
            QTest::keyClicks(dialog->findChild<QLineEdit *>("helpSearchField"), query);
            seen.titles = resultTitles(results);
            for (int row = 0; row < results->count(); ++row)
                seen.secondLines.append(results->item(row)->data(Qt::UserRole + 1).toString());
            saveScreenshot(dialog, shot);
            if (chooseRow < results->count())
                QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                                  results->visualItemRect(results->item(chooseRow)).center());
            else
                pressButton(dialog, "closeButton");
        });
        triggerSearch();
        return seen;
    };

    const AppLocalizations english = AppLocalizations::english();
    // "pdf" is in no title but one, yet spoken of in several topics: the titled one leads, and
    // the others show the words they hold instead of their subtitle.
    const Seen pdf = search("pdf", "help_search_pdf_en", 1);
    ASSERT_GE(pdf.titles.size(), 3);
    EXPECT_EQ(pdf.titles.first(), english.helpTopicPdfTitle());
    EXPECT_TRUE(pdf.titles.contains(english.helpTopicSubmittingSharingTitle()));
    EXPECT_TRUE(pdf.titles.contains(english.helpTopicPrintingTitle()) ||
                pdf.titles.contains(english.helpTopicFillingInputsTitle()));
    // Row 0 is the titled hit; every later row must show words containing "PDF" as its second
    // line.
    for (qsizetype row = 1; row < pdf.secondLines.size(); ++row)
        EXPECT_TRUE(pdf.secondLines[row].contains("PDF", Qt::CaseInsensitive))
            << pdf.secondLines[row].toStdString();
    // Row 1 was chosen, so the page must show that body hit's topic.
    EXPECT_EQ(topicTitle(), pdf.titles[1]) << "a hit inside a topic opens that topic";
    saveScreenshot(app.get(), "help_after_search_pdf_en");

    const Seen print = search("print", "help_search_print_en", 0);
    ASSERT_FALSE(print.titles.isEmpty());
    EXPECT_EQ(print.titles.first(), english.helpTopicPrintingTitle());
    EXPECT_EQ(topicTitle(), english.helpTopicPrintingTitle());

    // The same in the languages of the other scripts: the words are looked up in the table
    // the page shows.
    for (const auto &[label, locale] : {std::pair{QStringLiteral("日本語 (日本)"), "ja"},
                                        std::pair{QStringLiteral("اردو (پاکستان)"), "ur"}}) {
        chooseLocale(label);
        const AppLocalizations texts = lookupAppLocalizations(parseLocaleName(locale)).value();
        // The upper-case query must still find the same topics through the translated texts.
        const Seen found = search("PDF", QStringLiteral("help_search_pdf_") + locale, 0);
        ASSERT_GE(found.titles.size(), 3) << locale;
        EXPECT_EQ(found.titles.first(), texts.helpTopicPdfTitle()) << locale;
        EXPECT_TRUE(found.titles.contains(texts.helpTopicSubmittingSharingTitle())) << locale;
        EXPECT_EQ(topicTitle(), texts.helpTopicPdfTitle()) << locale;
        saveScreenshot(app.get(), QStringLiteral("help_topic_pdf_") + locale);
    }
}

TEST_F(HelpPageTest, DocumentationLinkOpensTheSiteAndReportsAFailure)
{
    openHelpFrom(std::nullopt);
    click("helpIndexTopic_documentation.external");
    EXPECT_EQ(topicTitle(), "Documentation");
    auto *paragraph = find<QLabel>("helpDocumentationParagraph");
    ASSERT_NE(paragraph, nullptr);
    // The documentation topic is drawn as a single linked paragraph and builds no blocks view.
    EXPECT_EQ(find("helpTopicBlocks"), nullptr);
    // As from the keyboard: Tab moves onto the link, Return follows it.
    paragraph->setFocus();
    QTest::keyClick(paragraph, Qt::Key_Tab);
    EXPECT_EQ(paragraph->selectedText(), "HERE");
    QTest::keyClick(paragraph, Qt::Key_Return);
    // The fixture's platform records each URL it is asked to open, so exactly one request is
    // expected.
    ASSERT_EQ(platform.openedUrls.size(), 1);
    EXPECT_EQ(platform.openedUrls[0], QUrl(documentationPageUrl()));
    EXPECT_EQ(platform.openedUrls[0].path(), "/documentation");
    // A successful open shows no snack bar.
    EXPECT_EQ(SnackBar::of(app.get()), nullptr);

    // With opening made to fail, the same key press must report the failure in a snack bar and
    // leave help open.
    platform.openUrlSucceeds = false;
    QTest::keyClick(paragraph, Qt::Key_Return);
    ASSERT_NE(SnackBar::of(app.get()), nullptr);
    EXPECT_EQ(SnackBar::of(app.get())->text(), "Could not open documentation page.");
    EXPECT_NE(help(), nullptr);
}

TEST_F(HelpPageTest, MenuHelpGoesToTheStartAndExitHelpLeaves)
{
    openHelpFrom(QStringLiteral("templates.ordering_inputs"));
    const int depth = app->pages()->depth();
    menuAction("menuHelp")->trigger();
    // Triggering Help while help is shown reuses the page, without pushing another, and returns it
    // to the first topic.
    EXPECT_EQ(app->pages()->depth(), depth) << "no second help page";
    EXPECT_EQ(topicTitle(), "What are Templates and Dockets?");

    click("helpIndexExit");
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->title(), "Caller");
}

TEST_F(HelpPageTest, LanguageChangeShowsAtOnceAndUrduMirrors)
{
    openHelpFrom(QStringLiteral("dockets.filling_inputs"));
    // The new language must show on the open page at once, without reopening help.
    chooseLocale("Deutsch (Deutschland)");
    const AppLocalizations german = lookupAppLocalizations({"de", "", "DE"}).value();
    EXPECT_EQ(topicTitle(), german.helpTopicFillingInputsTitle());
    EXPECT_EQ(app->appBar()->findChild<QLabel *>("appBarTitle")->text(), german.helpPageTitle());
    EXPECT_EQ(find<QLabel>("helpIndexHeading")->text(), german.helpIndex());
    EXPECT_EQ(find<HelpIndexButton>("helpIndexTopic_dockets.signatures")->text(),
              german.helpTopicSignaturesTitle());
    saveScreenshot(app.get(), "help_wide_de");

    chooseLocale(QStringLiteral("اردو (پاکستان)"));
    const AppLocalizations urdu = lookupAppLocalizations({"ur", "", "PK"}).value();
    EXPECT_EQ(topicTitle(), urdu.helpTopicFillingInputsTitle());
    EXPECT_EQ(help()->layoutDirection(), Qt::RightToLeft);
    // Placement follows the mirrored layout only after relayout, so it is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return find("helpIndexRail")->x() < find("helpContentScroll")->x();
    })) << "the rail stands on the left";
    saveScreenshot(app.get(), "help_wide_ur");

    resizeTo(700);
    openDrawerAndWait();
    EXPECT_EQ(find<QLabel>("helpDrawerHeading")->text(), urdu.helpIndex());
    // In right-to-left mode the open panel sits away from the left edge.
    EXPECT_GT(find("helpDrawerPanel")->x(), 0) << "the drawer slides in from the right";
    saveScreenshot(app.get(), "help_narrow_drawer_ur");

    // The open drawer follows a change of language too.
    chooseLocale("English (United States)");
    EXPECT_EQ(find<QLabel>("helpDrawerHeading")->text(), "Help Index");
    EXPECT_EQ(help()->layoutDirection(), Qt::LeftToRight);
    // Switching back to English mirrors the open drawer back to x 0 without closing it.
    EXPECT_EQ(find("helpDrawerPanel")->x(), 0);
}

TEST_F(HelpPageTest, SharingTopicIsInTheIndexAndFollowsTheLanguage)
{
    openHelpFrom(std::nullopt);
    resizeTo(1000);
    click(QStringLiteral("helpIndexTopic_") + helpTopicIds::sharingBetweenComputers);
    const AppLocalizations english = AppLocalizations::english();
    EXPECT_EQ(topicTitle(), english.helpTopicSharingComputersTitle());
    // The topic body holds 5 headings.
    EXPECT_EQ(find("helpTopicBlocks")->findChildren<QWidget *>("helpHeading").size(), 5);
    saveScreenshot(app.get(), "help_topic_sharing_en");

    chooseLocale(QStringLiteral("اردو (پاکستان)"));
    const AppLocalizations urdu = lookupAppLocalizations({"ur", "", "PK"}).value();
    EXPECT_EQ(topicTitle(), urdu.helpTopicSharingComputersTitle());
    // The selection is kept by id, so a language change keeps the same topic and shows its
    // translated title.
    EXPECT_EQ(help()->selectedTopicId(), helpTopicIds::sharingBetweenComputers);
    saveScreenshot(app.get(), "help_topic_sharing_ur");
}
