/*
 * Builds the fixed help index and finds topics in it. Sections and topics store pointers to
 * AppLocalizations member functions instead of strings. The title, subtitle and body accessors
 * call those members on the table they are given, so one model serves every language. The lookups
 * walk sections and topics in model order and take the first match. helpTopicOrFirst falls back to
 * the first topic of the first section, and resolveInitialHelpTopicId uses it to turn an absent or
 * unknown id into an id that exists.
 */
#include "help_model.h"

namespace quillbox {

QString HelpTopic::title(const AppLocalizations &texts) const
{
    // Calls the member through the pointer-to-member, so titleText must be set; every topic and
    // section built below sets it.
    return (texts.*titleText)();
}

std::optional<QString> HelpTopic::subtitle(const AppLocalizations &texts) const
{
    // A null subtitle key means the topic has no subtitle, which is not the same as a subtitle
    // whose text is empty.
    if (!subtitleText)
        return std::nullopt;
    return (texts.*subtitleText)();
}

QString HelpTopic::body(const AppLocalizations &texts) const
{
    // A topic without a body key, such as the documentation topic, gives an empty string;
    // buildTopicContent turns that into no blocks, so search finds nothing in its body.
    return bodyText ? (texts.*bodyText)() : QString();
}

QString HelpSection::title(const AppLocalizations &texts) const
{
    return (texts.*titleText)();
}

QList<HelpSection> buildHelpModel()
{
    using L = AppLocalizations;
    // The order here is the display order. Most ids are plain strings, but the ones pages pass to
    // help come from helpTopicIds, so both sides use the same constant. The documentation topic
    // uses its section's title key as its own title and has no body. The exit section comes last
    // and has no topics, so the topic lookups never return anything from it.
    return {
        {"general",
         &L::general,
         {{"general.templates_and_dockets", &L::helpTopicTemplatesAndDocketsTitle,
           &L::helpTopicTemplatesAndDocketsSubtitle, &L::helpTopicTemplatesAndDocketsBody},
          {"general.templates_become_submitted_dockets", &L::helpTopicTemplatesBecomeSubmittedTitle,
           &L::helpTopicTemplatesBecomeSubmittedSubtitle,
           &L::helpTopicTemplatesBecomeSubmittedBody}}},
        {"platforms",
         &L::helpSectionPlatformsWorkflow,
         {{"platforms.windows_android_ios_workflow", &L::helpTopicPlatformsWorkflowTitle, nullptr,
           &L::helpTopicPlatformsWorkflowBody},
          {helpTopicIds::sharingBetweenComputers, &L::helpTopicSharingComputersTitle, nullptr,
           &L::helpTopicSharingComputersBody}}},
        {"import_export",
         &L::helpSectionImportExport,
         {{"import_export.export_templates", &L::helpTopicExportTemplatesTitle, nullptr,
           &L::helpTopicExportTemplatesBody},
          {"import_export.import_templates", &L::helpTopicImportTemplatesTitle, nullptr,
           &L::helpTopicImportTemplatesBody},
          {"import_export.export_draft_dockets", &L::helpTopicDraftDocketsTitle,
           &L::helpTopicDraftDocketsSubtitle, &L::helpTopicDraftDocketsBody}}},
        {"templates",
         &L::helpSectionTemplates,
         {{helpTopicIds::templateSizeOrientation, &L::helpTopicTemplateSizeTitle, nullptr,
           &L::helpTopicTemplateSizeBody},
          {"templates.navigating_canvas", &L::helpTopicNavigatingCanvasTitle, nullptr,
           &L::helpTopicNavigatingCanvasBody},
          {"templates.widgets_overview", &L::helpTopicWidgetsOverviewTitle, nullptr,
           &L::helpTopicWidgetsOverviewBody},
          {"templates.selecting_widgets", &L::helpTopicSelectingWidgetsTitle, nullptr,
           &L::helpTopicSelectingWidgetsBody},
          {"templates.widget_positioning_priority", &L::helpTopicWidgetPositioningTitle, nullptr,
           &L::helpTopicWidgetPositioningBody},
          {"templates.guides_snapping", &L::helpTopicGuidesSnappingTitle, nullptr,
           &L::helpTopicGuidesSnappingBody},
          {"templates.arrange_menu", &L::helpTopicArrangeMenuTitle, nullptr,
           &L::helpTopicArrangeMenuBody},
          {"templates.position_panel", &L::helpTopicPositionPanelTitle, nullptr,
           &L::helpTopicPositionPanelBody},
          {"templates.widget_resizing", &L::helpTopicWidgetResizingTitle, nullptr,
           &L::helpTopicWidgetResizingBody},
          {"templates.editing_widget_content", &L::helpTopicEditingWidgetsTitle, nullptr,
           &L::helpTopicEditingWidgetsBody},
          {helpTopicIds::orderingInputs, &L::orderInputs, &L::helpTopicOrderingInputsSubtitle,
           &L::helpTopicOrderingInputsBody},
          {"templates.duplicating_deleting_widgets", &L::helpTopicDuplicatingDeletingTitle, nullptr,
           &L::helpTopicDuplicatingDeletingBody},
          {"templates.copy_paste", &L::helpTopicCopyPasteTitle, nullptr,
           &L::helpTopicCopyPasteBody}}},
        {"dockets",
         &L::helpSectionDockets,
         {{helpTopicIds::fillingInputs, &L::helpTopicFillingInputsTitle, nullptr,
           &L::helpTopicFillingInputsBody},
          {"dockets.multiline_inputs", &L::helpTopicMultilineInputsTitle, nullptr,
           &L::helpTopicMultilineInputsBody},
          {"dockets.signatures", &L::helpTopicSignaturesTitle, nullptr,
           &L::helpTopicSignaturesBody},
          {"dockets.saving_locking_signatures", &L::helpTopicSavingLockingSignaturesTitle, nullptr,
           &L::helpTopicSavingLockingSignaturesBody},
          {helpTopicIds::submittingSharing, &L::helpTopicSubmittingSharingTitle, nullptr,
           &L::helpTopicSubmittingSharingBody},
          {"dockets.pdf", &L::helpTopicPdfTitle, nullptr, &L::helpTopicPdfBody},
          {"dockets.printing", &L::helpTopicPrintingTitle, nullptr, &L::helpTopicPrintingBody},
          {"dockets.recovery", &L::helpTopicRecoveryTitle, nullptr, &L::helpTopicRecoveryBody}}},
        {"command_line",
         &L::helpSectionCommandLine,
         {{"command_line.quillbox_cli", &L::helpTopicCommandLineTitle, nullptr,
           &L::helpTopicCommandLineBody}}},
        {"documentation",
         &L::helpSectionDocumentation,
         {{helpTopicIds::documentation, &L::helpSectionDocumentation, nullptr, nullptr}}},
        {exitHelpSectionId, &L::exitHelp, {}},
    };
}

QString resolveInitialHelpTopicId(const QList<HelpSection> &sections,
                                  const std::optional<QString> &id)
{
    // An absent id becomes an empty string. No topic has that id, so the result is the first
    // topic's id.
    return helpTopicOrFirst(sections, id.value_or(QString())).id;
}

std::optional<QString> findSectionIdForTopic(const QList<HelpSection> &sections,
                                             const QString &topicId)
{
    // Returns the first section that holds the topic, and nullopt when no topic has that id.
    for (const HelpSection &section : sections) {
        for (const HelpTopic &topic : section.topics) {
            if (topic.id == topicId)
                return section.id;
        }
    }
    return std::nullopt;
}

const HelpTopic &helpTopicOrFirst(const QList<HelpSection> &sections, const QString &id)
{
    for (const HelpSection &section : sections) {
        for (const HelpTopic &topic : section.topics) {
            if (topic.id == id)
                return topic;
        }
    }
    // first() on an empty list is undefined, so the model must have at least one section, and its
    // first section at least one topic; the first section of buildHelpModel has two.
    return sections.first().topics.first();
}

} // namespace quillbox
