#pragma once

#include "core/help/help_markup.h"

#include <QColor>
#include <QFont>
#include <QList>

class QLabel;
class QWidget;

namespace quillbox {

class AppLocalizations;

// The type scale of the help page, in pixels; the family follows the interface language.
enum class HelpTextStyle { headline, title, bodyLarge, bodySmall, label, titleSmall };
QFont helpFont(HelpTextStyle style, int weight = QFont::Normal);

// A label in a help text style that wraps and shows its text as typed.
QLabel *helpLabel(const QString &text, HelpTextStyle style, int weight = QFont::Normal,
                  const QColor &colour = QColor());

// The blocks of a topic body as a column of widgets. Each kind of block has its own
// objectName (helpParagraph, helpHeading, helpDivider, helpBulletItem, helpIndentedBulletItem,
// helpNumberedItem with its number in helpItemNumber).
QWidget *buildHelpBlocksView(const QList<HelpBlock> &blocks);

// The paragraph of the documentation topic; its link is reported by QLabel::linkActivated.
QLabel *buildDocumentationParagraph(const AppLocalizations &texts);

} // namespace quillbox
