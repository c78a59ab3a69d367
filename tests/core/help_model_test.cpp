#include "core/help/help_model.h"
#include "support/qt_printers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

QStringList titles(const QList<HelpTopic> &topics, const AppLocalizations &texts)
{
    QStringList result;
    for (const HelpTopic &topic : topics)
        result.append(topic.title(texts));
    return result;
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
    EXPECT_EQ(sectionTitles, (QStringList{"General", "Platforms: Windows, Android, and iOS",
                                          "Importing & Exporting", "Creating & Editing Templates",
                                          "Using Dockets", "Documentation", "Exit Help"}));
    EXPECT_EQ(QSet<QString>(topicIds.begin(), topicIds.end()).size(), topicIds.size())
        << "topic ids are unique";
    EXPECT_EQ(topicIds.size(), 20);
    EXPECT_TRUE(sections.last().topics.isEmpty()) << "the exit entry has no topics";

    const HelpTopic &ordering = helpTopicOrFirst(sections, helpTopicIds::orderingInputs);
    EXPECT_EQ(ordering.title(texts), "Order Inputs");
    EXPECT_EQ(ordering.subtitle(texts), texts.helpTopicOrderingInputsSubtitle());
    EXPECT_EQ(helpTopicOrFirst(sections, "dockets.signatures").subtitle(texts), std::nullopt);
    const HelpTopic &documentation = helpTopicOrFirst(sections, helpTopicIds::documentation);
    EXPECT_EQ(documentation.title(texts), "Documentation");
    EXPECT_TRUE(documentation.body(texts).isEmpty());
}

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
    EXPECT_EQ(findSectionIdForTopic(sections, "exit_help"), std::nullopt);
    EXPECT_EQ(helpTopicOrFirst(sections, "nothing").id, "general.templates_and_dockets");
}

TEST(HelpModelTest, SearchMatchesTitlesAsTypedInModelOrder)
{
    const AppLocalizations texts = AppLocalizations::english();
    const QList<HelpSection> sections = buildHelpModel();
    struct Case
    {
        const char *query;
        QStringList titles;
    };
    const QStringList signatures{"Signatures", "Saving / locking signatures"};
    const Case cases[] = {
        {"sign", signatures},
        {"SIGN", signatures},
        {"SiGnAtUrEs", signatures},
        // The space takes part in the match: only the title with a word starting "sign".
        {" sign", {"Saving / locking signatures"}},
        {"  sign", {}},
        {"signatures ", {}}, // a trailing space as well
        {"lifecycle", {}},   // subtitles are not searched
        {"ZIP", {}},         // nor are bodies
        {" & ", {"Template size & orientation", "Widget positioning & priority"}},
        {"documentation", {"Documentation"}},
        {"exit", {}}, // the exit entry is no topic
        {"order", {"Order Inputs"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titles(searchHelpTopics(sections, c.query, texts), texts), c.titles) << c.query;

    // A blank query lists every topic, in model order.
    for (const char *blank : {"", "   "}) {
        const QList<HelpTopic> all = searchHelpTopics(sections, blank, texts);
        ASSERT_EQ(all.size(), 20);
        EXPECT_EQ(all.first().id, "general.templates_and_dockets");
        EXPECT_EQ(all.last().id, "documentation.external");
    }
}

TEST(HelpModelTest, TitlesFollowTheLanguage)
{
    const QList<HelpSection> sections = buildHelpModel();
    const AppLocalizations german = lookupAppLocalizations(parseLocaleName("de")).value();
    const HelpTopic &first = sections.first().topics.first();
    EXPECT_EQ(first.title(german), german.helpTopicTemplatesAndDocketsTitle());
    EXPECT_NE(first.title(german), first.title(AppLocalizations::english()));
    // Search compares with the table the page shows, not with English.
    EXPECT_EQ(searchHelpTopics(sections, german.helpTopicSignaturesTitle(), german).first().id,
              "dockets.signatures");
}
