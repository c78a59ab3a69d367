/*
 * Turns the parsed blocks of a help topic into a column of widgets and provides the fonts and
 * labels the help page shares. helpFont maps a text style to a pixel size on a default font, and
 * helpLabel wraps that font into a plain-text, word-wrapping label. buildHelpBlocksView walks the
 * blocks in order, adding labels, divider lines and list rows with fixed spacings between them;
 * the list helpers append their rows and trailing gaps straight to the caller's layout.
 * buildDocumentationParagraph builds a rich-text paragraph whose link is left to the caller to
 * handle.
 */
#include "help_topic_view.h"

#include "core/l10n/app_localizations.h"
#include "ui/shell/palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// A small filled circle that marks a bullet item, level with the item's first line.
class BulletDot : public QWidget
{
public:
    // The 13-pixel height leaves room for the dot drawn from y 7 to 13, so with top alignment the
    // dot drops to about the middle of the first text line instead of its top.
    explicit BulletDot(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(6, 13);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The dot uses the widget's own text colour, so it follows palette changes the same way
        // the label beside it does.
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawEllipse(QRectF(0, 7, 6, 6));
    }
};

// Returns a frame with no parent for the caller to place. A plain HLine takes its colour from the
// style sheet's color property.
QFrame *horizontalLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // The fixed hairline height keeps the line from taking extra vertical room in the column.
    line->setFixedHeight(metrics::hairline);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::divider)));
    return line;
}

// Bullet items: the dot, 10 pixels, the text; `indent` moves the whole list in from the
// start side (right-to-left layouts mirror it).
void addBulletList(QVBoxLayout *column, const QStringList &items, bool indented)
{
    // Each item becomes its own row widget, and the caller's layout takes the row over when it is
    // added.
    for (const QString &item : items) {
        auto *row = new QWidget;
        row->setObjectName(indented ? QStringLiteral("helpIndentedBulletItem")
                                    : QStringLiteral("helpBulletItem"));
        auto *layout = new QHBoxLayout(row);
        // With no margins or spacing, the only gaps in a row are the explicit ones: the indent,
        // then the dot, the medium space and the text.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (indented)
            layout->addSpacing(metrics::help::bulletIndent);
        // The dot has stretch 0 and the text stretch 1, so the text takes all the width left over
        // and wraps within it.
        layout->addWidget(new BulletDot, 0, Qt::AlignTop);
        layout->addSpacing(metrics::spacingMedium);
        // Top-aligned like the dot: a wrapped label measured for a narrower width first
        // would otherwise sit centred below its marker.
        layout->addWidget(helpLabel(item, HelpTextStyle::bodyLarge), 1, Qt::AlignTop);
        column->addWidget(row);
        column->addSpacing(metrics::spacingSmall);
    }
    // Added once after the loop, on top of the last item's small gap; an empty list adds only this
    // gap.
    column->addSpacing(indented ? metrics::help::indentedListEndGap : metrics::help::listEndGap);
}

void addNumberedList(QVBoxLayout *column, const QStringList &items)
{
    // Numbers count from 1 by position, so the item at index 2 shows "3.".
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("helpNumberedItem"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QLabel *number =
            helpLabel(QString::number(i + 1) + QLatin1Char('.'), HelpTextStyle::bodyLarge, 700);
        number->setObjectName(QStringLiteral("helpItemNumber"));
        // The number stays on one line. The Minimum policy lets it grow wider than numberMinWidth
        // for wider numerals but never narrower.
        number->setWordWrap(false);
        // At least the width of "9." but as wide as the script needs, and always a gap
        // before the text, whichever side the text starts on.
        number->setMinimumWidth(metrics::help::numberMinWidth);
        number->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        layout->addWidget(number, 0, Qt::AlignTop);
        layout->addSpacing(metrics::spacingSmall);
        layout->addWidget(helpLabel(items[i], HelpTextStyle::bodyLarge), 1, Qt::AlignTop);
        column->addWidget(row);
        // Numbered items are separated by the regular spacing, bullet items by the small one.
        column->addSpacing(metrics::spacing);
    }
    column->addSpacing(metrics::help::listEndGap);
}

} // namespace

QFont helpFont(HelpTextStyle style, int weight)
{
    // Starts at the body size, so any style the switch does not name falls back to it.
    int pixelSize = metrics::help::bodyLargePx;
    switch (style) {
    case HelpTextStyle::headline:
        pixelSize = metrics::help::headlinePx;
        break;
    case HelpTextStyle::title:
        pixelSize = metrics::help::titlePx;
        break;
    case HelpTextStyle::bodyLarge:
        pixelSize = metrics::help::bodyLargePx;
        break;
    case HelpTextStyle::bodySmall:
        pixelSize = metrics::help::bodySmallPx;
        break;
    case HelpTextStyle::label:
    // Label and titleSmall share one size; only the weight argument can tell them apart.
    case HelpTextStyle::titleSmall:
        pixelSize = metrics::help::labelPx;
        break;
    }
    // A fresh font sets only size and weight, so the family keeps following the language.
    QFont font;
    font.setPixelSize(pixelSize);
    // The int goes straight to QFont::Weight, so callers pass numeric weights such as 700 or 800.
    font.setWeight(QFont::Weight(weight));
    return font;
}

QLabel *helpLabel(const QString &text, HelpTextStyle style, int weight, const QColor &colour)
{
    // The label has no parent; the layout it is added to takes it over.
    auto *label = new QLabel(text);
    // PlainText keeps topic text that contains markup from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(helpFont(style, weight));
    // An invalid colour, the default, leaves the inherited palette, so the label follows its
    // parent's text colour.
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

QWidget *buildHelpBlocksView(const QList<HelpBlock> &blocks)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("helpTopicBlocks"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Blocks are laid out strictly in order, and each case adds its own leading and trailing
    // space. The gap between two blocks is therefore the sum of both: a paragraph followed by a
    // heading gets spacing plus spacingMedium.
    for (const HelpBlock &block : blocks) {
        switch (block.kind) {
        case HelpBlock::Kind::paragraph: {
            QLabel *paragraph = helpLabel(block.text, HelpTextStyle::bodyLarge);
            paragraph->setObjectName(QStringLiteral("helpParagraph"));
            column->addWidget(paragraph);
            column->addSpacing(metrics::spacing);
            break;
        }
        case HelpBlock::Kind::heading: {
            QLabel *heading = helpLabel(block.text, HelpTextStyle::title, 800);
            heading->setObjectName(QStringLiteral("helpHeading"));
            column->addSpacing(metrics::spacingMedium);
            column->addWidget(heading);
            column->addSpacing(metrics::spacingSmall);
            break;
        }
        case HelpBlock::Kind::divider: {
            QFrame *line = horizontalLine();
            line->setObjectName(QStringLiteral("helpDivider"));
            // Large gaps on both sides set the divider apart from its neighbours.
            column->addSpacing(metrics::spacingLarge);
            column->addWidget(line);
            column->addSpacing(metrics::spacingLarge);
            break;
        }
        case HelpBlock::Kind::bulletList:
            addBulletList(column, block.items, false);
            break;
        case HelpBlock::Kind::indentedBulletList:
            addBulletList(column, block.items, true);
            break;
        case HelpBlock::Kind::numberedList:
            addNumberedList(column, block.items);
            break;
        }
    }
    return view;
}

QLabel *buildDocumentationParagraph(const AppLocalizations &texts)
{
    // Only the translated pieces are HTML-escaped. The colour comes from QColor::name, and the
    // href is a fixed word that linkActivated hands to the caller, not an address.
    const QString link =
        QStringLiteral("<a href=\"documentation\" style=\"color: %1; font-weight: 700; "
                       "text-decoration: underline;\">%2</a>")
            .arg(palette::helpPrimary.name(), texts.helpDocumentationLink().toHtmlEscaped());
    auto *paragraph = new QLabel(texts.helpDocumentationPrefix().toHtmlEscaped() + link +
                                 texts.helpDocumentationSuffix().toHtmlEscaped());
    paragraph->setObjectName(QStringLiteral("helpDocumentationParagraph"));
    paragraph->setTextFormat(Qt::RichText);
    paragraph->setWordWrap(true);
    paragraph->setFont(helpFont(HelpTextStyle::bodyLarge));
    // The link opens through the platform services, never by itself.
    paragraph->setOpenExternalLinks(false);
    // Mouse and keyboard can both reach the link, while the text itself cannot be selected.
    paragraph->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // No context menu is offered, so right-clicking the paragraph does nothing.
    paragraph->setContextMenuPolicy(Qt::NoContextMenu);
    return paragraph;
}

} // namespace quillbox
