#pragma once

#include "core/l10n/app_localizations.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillbox {

// A text of the help model is read from the table of the current language each time it is
// shown, so a page that stays open follows a change of language.
using HelpText = QString (AppLocalizations::*)() const;

// One help topic: a fixed id and the keys of its title, optional subtitle and body.
struct HelpTopic
{
    QString id;
    HelpText titleText = nullptr;
    HelpText subtitleText = nullptr; // none: the topic has no subtitle
    HelpText bodyText = nullptr;     // none: the page shows something else (documentation)

    QString title(const AppLocalizations &texts) const;
    std::optional<QString> subtitle(const AppLocalizations &texts) const;
    QString body(const AppLocalizations &texts) const;
};

// A titled group of topics in the help index.
struct HelpSection
{
    QString id;
    HelpText titleText = nullptr;
    QList<HelpTopic> topics;

    QString title(const AppLocalizations &texts) const;
};

// The topic ids pages hand to the overflow menu's Help entry.
namespace helpTopicIds {
inline constexpr char templateSizeOrientation[] = "templates.template_size_orientation";
inline constexpr char orderingInputs[] = "templates.ordering_inputs";
inline constexpr char fillingInputs[] = "dockets.filling_inputs";
inline constexpr char submittingSharing[] = "dockets.submitting_sharing";
inline constexpr char sharingBetweenComputers[] = "platforms.sharing_between_computers";
// The topic whose content is the link to the online documentation instead of a body.
inline constexpr char documentation[] = "documentation.external";
} // namespace helpTopicIds

// The last entry of the index leaves the help page; it has no topics.
inline constexpr char exitHelpSectionId[] = "exit_help";

// Every section of the help index in display order; the first topic of the first section
// is where help starts.
QList<HelpSection> buildHelpModel();

// `id` when some topic has exactly that id, otherwise the first topic's id.
QString resolveInitialHelpTopicId(const QList<HelpSection> &sections,
                                  const std::optional<QString> &id);
std::optional<QString> findSectionIdForTopic(const QList<HelpSection> &sections,
                                             const QString &topicId);
// The topic with `id`, or the first topic when none has it. The model must hold a topic.
const HelpTopic &helpTopicOrFirst(const QList<HelpSection> &sections, const QString &id);

} // namespace quillbox
