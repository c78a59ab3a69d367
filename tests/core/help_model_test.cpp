/*
 * Tests the help model and its search: the fixed order of sections and topics, which topic and
 * section open for a requested id, and how a query is matched against the titles, subtitles and
 * bodies of the localization in use. Each test builds the model with buildHelpModel() and passes
 * an AppLocalizations table to every title, body and search call. Search results come back as
 * HelpSearchHit values that carry the topic, whether the title or the body matched, and an
 * excerpt.
 */
#include "core/help/help_model.h"
#include "core/help/help_search.h"
#include "support/qt_printers.h"

#include <QSet>

#include <tuple>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Maps each hit to its topic's title in the given table, keeping the order of the hits.
QStringList titles(const QList<HelpSearchHit> &hits, const AppLocalizations &texts)
{
    QStringList result;
    for (const HelpSearchHit &hit : hits)
        result.append(hit.topic.title(texts));
    return result;
}

// Runs a search and keeps only the titles, for checks that look at names rather than hit details.
QStringList titlesOf(const QList<HelpSection> &sections, const QString &query,
                     const AppLocalizations &texts)
{
    return titles(searchHelpTopics(sections, query, texts), texts);
}

} // namespace

TEST(HelpModelTest, SectionsAndTopicsInIndexOrder)
{
    const AppLocalizations texts = AppLocalizations::english();
    const QList<HelpSection> sections = buildHelpModel();
    QStringList sectionTitles;
    QStringList topicIds;
    for (const HelpSection &section : sections) {
        sectionTitles.append(section.title(texts));
        for (const HelpTopic &topic : section.topics)
            topicIds.append(topic.id);
    }
    EXPECT_EQ(sectionTitles,
              (QStringList{"General", "Platforms: Windows, Android, and iOS",
                           "Importing & Exporting", "Creating & Editing Templates", "Using Dockets",
                           "Command Line", "Documentation", "Exit Help"}));
    // A QSet drops repeats, so its size equals the list's size only when no topic id occurs twice.
    EXPECT_EQ(QSet<QString>(topicIds.begin(), topicIds.end()).size(), topicIds.size())
        << "topic ids are unique";
    // The count covers topics only; the exit entry adds a section but no topic.
    EXPECT_EQ(topicIds.size(), 30);
    EXPECT_TRUE(sections.last().topics.isEmpty()) << "the exit entry has no topics";

    const HelpTopic &ordering = helpTopicOrFirst(sections, helpTopicIds::orderingInputs);
    EXPECT_EQ(ordering.title(texts), "Order Inputs");
    EXPECT_EQ(ordering.subtitle(texts), texts.helpTopicOrderingInputsSubtitle());
    // A topic without a subtitle gives nullopt, not an empty string.
    EXPECT_EQ(helpTopicOrFirst(sections, "dockets.signatures").subtitle(texts), std::nullopt);
    const HelpTopic &documentation = helpTopicOrFirst(sections, helpTopicIds::documentation);
    EXPECT_EQ(documentation.title(texts), "Documentation");
    EXPECT_TRUE(documentation.body(texts).isEmpty());
}

// Unknown, empty and absent ids all fall back to the first topic. The "dockets" case shows a
// section id is not taken as a topic id. The wrongly cased id shows lookup is case-sensitive,
// unlike search.
TEST(HelpModelTest, InitialTopicAndItsSection)
{
    const QList<HelpSection> sections = buildHelpModel();
    struct Case
    {
        std::optional<QString> asked;
        const char *topic;
        const char *section;
    };
    const Case cases[] = {
        {helpTopicIds::fillingInputs, "dockets.filling_inputs", "dockets"},
        {helpTopicIds::templateSizeOrientation, "templates.template_size_orientation", "templates"},
        {helpTopicIds::submittingSharing, "dockets.submitting_sharing", "dockets"},
        {helpTopicIds::documentation, "documentation.external", "documentation"},
        {std::nullopt, "general.templates_and_dockets", "general"},
        {QString(), "general.templates_and_dockets", "general"},
        {"dockets", "general.templates_and_dockets", "general"},
        {"Dockets.Filling_Inputs", "general.templates_and_dockets", "general"},
    };
    for (const Case &c : cases) {
        const QString resolved = resolveInitialHelpTopicId(sections, c.asked);
        EXPECT_EQ(resolved, c.topic) << c.asked.value_or("(none)").toStdString();
        EXPECT_EQ(findSectionIdForTopic(sections, resolved), QString(c.section));
    }
    // The exit entry holds no topics, so no topic id leads to its section.
    EXPECT_EQ(findSectionIdForTopic(sections, "exit_help"), std::nullopt);
    // helpTopicOrFirst never fails: an unknown id gives the first topic of the first section.
    EXPECT_EQ(helpTopicOrFirst(sections, "nothing").id, "general.templates_and_dockets");
}

TEST(HelpModelTest, SearchMatchesTitlesAsTypedInModelOrder)
{
    const AppLocalizations texts = AppLocalizations::english();
    const QList<HelpSection> sections = buildHelpModel();
    struct Case
    {
        const char *query;
        QStringList firstTitles; // the title hits, which come before any other hit
    };
    const QStringList signatures{"Signatures", "Saving / locking signatures"};
    const Case cases[] = {
        {"sign", signatures},
        {"SIGN", signatures},
        {"SiGnAtUrEs", signatures},
        // The space takes part in the match: only the title with a word starting "sign".
        {" & ", {"Template size & orientation", "Widget positioning & priority"}},
        {"documentation", {"Documentation"}},
        {"order", {"Order Inputs"}},
        {"PDF", {"PDF files"}},
        {"print", {"Printing"}},
    };
    for (const Case &c : cases) {
        const QList<HelpSearchHit> hits = searchHelpTopics(sections, c.query, texts);
        QList<HelpSearchHit> titleHits;
        for (const HelpSearchHit &hit : hits)
            if (hit.where == HelpSearchHit::Where::title)
                titleHits.append(hit);
        EXPECT_EQ(titles(titleHits, texts), c.firstTitles) << c.query;
        // The first titleHits.size() hits must be exactly the title hits. For example, "sign" has
        // two title hits, so hits 0 and 1 must be the two signature titles, in model order.
        EXPECT_EQ(titles(hits.mid(0, titleHits.size()), texts), c.firstTitles) << c.query;
    }
    // Only topics are searched, so a section title such as "Exit Help" is never a hit.
    EXPECT_FALSE(titlesOf(sections, "exit", texts).contains("Exit Help"))
        << "the exit entry is no topic";

    // A blank query lists every topic, in model order.
    for (const char *blank : {"", "   "}) {
        const QList<HelpSearchHit> all = searchHelpTopics(sections, blank, texts);
        // ASSERT stops the case before first() and last() could run on an empty list. A query of
        // only spaces counts as blank.
        ASSERT_EQ(all.size(), 30);
        EXPECT_EQ(all.first().topic.id, "general.templates_and_dockets");
        EXPECT_EQ(all.last().topic.id, "documentation.external");
    }
}

TEST(HelpModelTest, SearchFindsWordsInsideTopicsAfterTheTitleHits)
{
    const AppLocalizations texts = AppLocalizations::english();
    const QList<HelpSection> sections = buildHelpModel();
    // Collects topic ids in hit order, for checks on which topics are found and in what sequence.
    const auto idsOf = [&](const QString &query) {
        QStringList ids;
        for (const HelpSearchHit &hit : searchHelpTopics(sections, query, texts))
            ids.append(hit.topic.id);
        return ids;
    };

    // "pdf" and "print" name one topic each and are spoken of in others.
    for (const auto &[query, titled, inside] :
         {std::tuple{"pdf", "dockets.pdf", "dockets.submitting_sharing"},
          std::tuple{"Print", "dockets.printing", "dockets.filling_inputs"},
          std::tuple{"snap", "templates.guides_snapping", "templates.arrange_menu"}}) {
        const QStringList ids = idsOf(query);
        // ASSERT stops the case so ids.first() never runs on an empty list.
        ASSERT_FALSE(ids.isEmpty()) << query;
        EXPECT_EQ(ids.first(), titled) << query;
        // mid(1) skips the title hit, so the topic that only mentions the word must be among the
        // later hits.
        EXPECT_TRUE(ids.mid(1).contains(inside)) << query;
    }
    // Each topic comes once, however often the words occur in it.
    const QStringList pdf = idsOf("pdf");
    // Same set-size check as for topic ids: one hit per topic even when the word occurs many times
    // in its body.
    EXPECT_EQ(QSet<QString>(pdf.begin(), pdf.end()).size(), pdf.size());

    // A subtitle counts as text of the topic; a body hit carries the words it found, without
    // the markup around them, and starts near them.
    EXPECT_EQ(idsOf("lifecycle"), (QStringList{"general.templates_become_submitted_dockets"}));
    // A query of two words matches as a phrase and, in the shown model, never as a title.
    const QList<HelpSearchHit> zip = searchHelpTopics(sections, "zip file", texts);
    ASSERT_FALSE(zip.isEmpty());
    for (const HelpSearchHit &hit : zip) {
        EXPECT_EQ(hit.where, HelpSearchHit::Where::body);
        EXPECT_TRUE(hit.excerpt.contains("ZIP file", Qt::CaseInsensitive))
            << hit.excerpt.toStdString();
        EXPECT_FALSE(hit.excerpt.startsWith("- ") || hit.excerpt.startsWith("#"));
        // The excerpt starts at most 26 characters before the match, so the found words sit near
        // its start.
        EXPECT_LE(hit.excerpt.indexOf("ZIP file", 0, Qt::CaseInsensitive), 26)
            << hit.excerpt.toStdString();
    }
    // An excerpt starts where a phrase starts when there is one close before the words.
    for (const HelpSearchHit &hit : searchHelpTopics(sections, "pdf", texts)) {
        if (hit.topic.id == "templates.navigating_canvas") {
            // The leading ellipsis marks text cut off before the excerpt.
            EXPECT_TRUE(hit.excerpt.startsWith("…Also keep a PDF")) << hit.excerpt.toStdString();
        }
    }
    // value() throws if the locale has no table, which fails the test rather than running on an
    // empty table.
    const AppLocalizations japanese = lookupAppLocalizations(parseLocaleName("ja")).value();
    for (const HelpSearchHit &hit : searchHelpTopics(sections, "PDF", japanese)) {
        // Japanese has no spaces: the phrase starts after the opening quote.
        if (hit.topic.id == "dockets.submitting_sharing") {
            // The excerpt starts after the opening quote, because there are no spaces to mark
            // where the phrase begins.
            EXPECT_TRUE(hit.excerpt.startsWith("…提出した伝票ごとにPDF"))
                << hit.excerpt.toStdString();
        }
    }
    // Markup is not text: "##" and "---" find nothing.
    EXPECT_TRUE(idsOf("##").isEmpty());
    EXPECT_TRUE(idsOf("---").isEmpty());
    // A phrase that occurs nowhere gives an empty list, not a fallback.
    EXPECT_TRUE(idsOf("no such words anywhere").isEmpty());
}

TEST(HelpModelTest, TitlesFollowTheLanguage)
{
    const QList<HelpSection> sections = buildHelpModel();
    const AppLocalizations german = lookupAppLocalizations(parseLocaleName("de")).value();
    const HelpTopic &first = sections.first().topics.first();
    EXPECT_EQ(first.title(german), german.helpTopicTemplatesAndDocketsTitle());
    // Guards against the German table falling back to English, which would make the later search
    // checks prove nothing.
    EXPECT_NE(first.title(german), first.title(AppLocalizations::english()));
    // Search compares with the table the page shows, not with English.
    EXPECT_EQ(
        searchHelpTopics(sections, german.helpTopicSignaturesTitle(), german).first().topic.id,
        "dockets.signatures");
    // Words inside the topics are looked up in the same table.
    EXPECT_FALSE(searchHelpTopics(sections, german.keepDocketPdf(), german).isEmpty());
    // The same German phrase finds nothing when searched with the English table, so body text
    // comes from the table passed in.
    EXPECT_TRUE(
        searchHelpTopics(sections, german.keepDocketPdf(), AppLocalizations::english()).isEmpty());
}

// The sharing topic in every language: listed with the platforms, found by its title and by
// Syncthing, and it calls the menu entries, buttons and marks it sends people to what they
// say in that language.
TEST(HelpModelTest, SharingTopicInEveryLanguageNamesTheControlsAsLabelled)
{
    const QList<HelpSection> sections = buildHelpModel();
    EXPECT_EQ(findSectionIdForTopic(sections, helpTopicIds::sharingBetweenComputers), "platforms");
    // Sixteen locales; value() fails the test if any has no table.
    for (const char *locale : {"de", "en", "es", "fr", "hi", "id", "it", "ja", "ko", "pt", "ru",
                               "th", "tl", "ur", "zh", "zh_Hant"}) {
        const AppLocalizations texts = lookupAppLocalizations(parseLocaleName(locale)).value();
        const HelpTopic &topic = helpTopicOrFirst(sections, helpTopicIds::sharingBetweenComputers);
        ASSERT_EQ(topic.id, helpTopicIds::sharingBetweenComputers);
        // The full localized title must put this topic first.
        const QList<HelpSearchHit> byTitle = searchHelpTopics(sections, topic.title(texts), texts);
        ASSERT_FALSE(byTitle.isEmpty()) << locale;
        EXPECT_EQ(byTitle.first().topic.id, helpTopicIds::sharingBetweenComputers) << locale;
        // The flag becomes true once any hit is the sharing topic; later hits cannot reset it.
        bool bySyncthing = false;
        for (const HelpSearchHit &hit : searchHelpTopics(sections, "syncthing", texts))
            bySyncthing |= hit.topic.id == helpTopicIds::sharingBetweenComputers;
        EXPECT_TRUE(bySyncthing) << locale;

        const QString body = topic.body(texts);
        // Each label comes from the same table as the body, so the body must quote the control's
        // text exactly as shown in that language.
        for (const QString &label :
             {texts.documentsFolderMenu(), texts.useThem(), texts.numberingSeriesMenu(),
              texts.viewCompletedDockets(), texts.numberOnTwoDockets(),
              texts.changedOnTwoComputers(), texts.keepThisVersion(), texts.keepOtherVersion(),
              texts.keepBothVersions()})
            EXPECT_TRUE(body.contains(label)) << locale << " " << label.toStdString();
        // Placeholders and the numbered-copy pattern are not translated and must appear unchanged
        // in every language.
        for (const char *verbatim : {"{series}", "INV-{series}-{0000}", "NAME (2)"})
            EXPECT_TRUE(body.contains(QLatin1String(verbatim))) << locale << " " << verbatim;
    }
}
