#pragma once

#include "core/help/help_model.h"

#include <QString>

#include <optional>

class QWidget;

namespace quillbox {

// Asks for a help topic by words of its title or its text: the list narrows as the user types,
// title hits first. Returns the id of the chosen topic, or nothing when the dialog was closed.
std::optional<QString> chooseHelpTopic(QWidget *parent, const QList<HelpSection> &sections,
                                       const AppLocalizations &texts);

} // namespace quillbox
