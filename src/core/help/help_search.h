#pragma once

#include "core/help/help_model.h"

#include <QList>
#include <QString>

namespace quillbox {

// One topic found by the help search, and where the words were found.
struct HelpSearchHit
{
    enum class Where { title, subtitle, body };

    HelpTopic topic;
    Where where = Where::title;
    // For a body hit: the sentence or list item that holds the words, cut at the front so
    // that the words show on one line; empty otherwise.
    QString excerpt;
};

// The topics whose title, subtitle or body text contains `query`, case-insensitively and as
// typed (a leading space takes part in the match). Title hits come first, then the others, each
// group in model order. Bodies are matched as the page shows them, without their markup. A
// query that is blank after trimming lists every topic as a title hit.
QList<HelpSearchHit> searchHelpTopics(const QList<HelpSection> &sections, const QString &query,
                                      const AppLocalizations &texts);

} // namespace quillbox
