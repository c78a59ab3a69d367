#pragma once

#include "core/l10n/app_localizations.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quillbox {

// A one-line text question ("Draft name", "Docket name", "Filename").
struct TextQuestion
{
    QString title;
    QString fieldLabel;
    QString initialText;
    QString cancelLabel;
    QString okLabel;
    // Says why a trimmed answer cannot be taken (empty when it can); the dialog stays open
    // and shows the reason.
    std::function<QString(const QString &)> validate;
};

// Returns the answer with white space trimmed from both ends, or nothing when cancelled
// or dismissed. Enter answers like the OK button.
std::optional<QString> askText(QWidget *parent, const TextQuestion &question);

// A `validate` for names that become one folder or file name (drafts, dockets): the reason
// in the interface language, empty when the name can be taken.
std::function<QString(const QString &)> folderNameCheck(const AppLocalizations &texts);

} // namespace quillbox
