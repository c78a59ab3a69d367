/*
 * Builds and runs a modal dialog that lets the user pick a help topic by typing. Each change of
 * the line edit's text goes to searchHelpTopics, and its hits refill a list drawn by a custom
 * delegate. Each list item keeps the topic id and a second line in its own data roles; the
 * delegate reads them to size and paint the row, and the choice handler reads the id back.
 * Clicking or activating an item stores that id and accepts the dialog, and the blocking exec then
 * decides between that id and nothing.
 */
#include "help_search_dialog.h"

#include "core/help/help_search.h"
#include "ui/help/help_icons.h"
#include "ui/help/help_topic_view.h"
#include "ui/shell/palette.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// Custom item roles: the topic id goes to the choice handler and the second line to the delegate.
// Both stay apart from Qt::DisplayRole, which holds the title.
constexpr int topicIdRole = Qt::UserRole;
constexpr int subtitleRole = Qt::UserRole + 1;

// A result: the title, below it the subtitle on one line cut with an ellipsis, and a
// 1-pixel divider under every result but the last.
class ResultDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height is the title line, plus the second line's height and the same 2-pixel gap paint
    // leaves, but only when a second line exists, plus the padding on both sides. For example,
    // with a 22-pixel title, a 17-pixel label and 12 pixels of padding top and bottom, a row with
    // a second line is 22+19+24 = 65 tall and one without is 46.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int titleHeight = QFontMetrics(titleFont()).height();
        const bool hasSubtitle = !index.data(subtitleRole).toString().isEmpty();
        const int subtitleHeight = hasSubtitle ? QFontMetrics(subtitleFont()).height() + 2 : 0;
        return {option.rect.width(),
                titleHeight + subtitleHeight + padding.top() + padding.bottom()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The painter is saved and restored so the font and pen changes here do not carry into the
        // view's later drawing.
        painter->save();
        // Hover and selection share one shade. Mouse tracking on the list is what lets
        // State_MouseOver reach this check.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
            painter->fillRect(option.rect, palette::hoverShade);
        // These are the same margins that sizeHint adds, so the text lands inside the height
        // computed there.
        const QRect text = option.rect.marginsRemoved(metrics::help::searchResultPadding);
        // visualAlignment turns AlignLeft into the right edge in right-to-left layouts.
        const int alignment =
            int(QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignTop));
        const QFontMetrics titleMetrics(titleFont());
        painter->setFont(titleFont());
        painter->setPen(option.palette.color(QPalette::Text));
        // The lines are cut to the padded width instead of wrapping, which keeps each row at the
        // height sizeHint gave it.
        painter->drawText(
            text, alignment,
            titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        const QString subtitle = index.data(subtitleRole).toString();
        if (!subtitle.isEmpty()) {
            painter->setFont(subtitleFont());
            painter->setPen(palette::helpSecondaryText);
            // The second line starts below the title's line height plus the 2 pixels sizeHint
            // counts for it.
            painter->drawText(
                text.adjusted(0, titleMetrics.height() + 2, 0, 0), alignment,
                QFontMetrics(subtitleFont()).elidedText(subtitle, Qt::ElideRight, text.width()));
        }
        // Comparing the row with the model's count leaves the last row without a divider. The line
        // lies on the item's own bottom edge.
        if (index.row() + 1 < index.model()->rowCount()) {
            painter->setPen(palette::divider);
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        }
        painter->restore();
    }

private:
    // These are the margins paint removes from the item rect, and sizeHint adds them back.
    static constexpr QMargins padding = metrics::help::searchResultPadding;
    static QFont titleFont() { return helpFont(HelpTextStyle::bodyLarge); }
    static QFont subtitleFont() { return helpFont(HelpTextStyle::label); }
};

} // namespace

// The dialog lives on the stack and runs modally, so the widgets parented to it go away on return.
// The lambdas that capture locals by reference are connected with the dialog as context.
std::optional<QString> chooseHelpTopic(QWidget *parent, const QList<HelpSection> &sections,
                                       const AppLocalizations &texts)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("helpSearchDialog"));
    dialog.setWindowTitle(texts.helpSearchTitle());
    dialog.setFixedWidth(metrics::searchDialogWidth);

    // The title label has no parent here; adding it to the dialog's layout reparents it.
    QLabel *title = helpLabel(texts.helpSearchTitle(), HelpTextStyle::title, 700);
    title->setObjectName(QStringLiteral("helpSearchTitle"));

    auto *field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("helpSearchField"));
    field->setPlaceholderText(texts.helpSearchHint());
    // The search icon sits inside the field on its start side.
    field->addAction(helpSearchIcon(palette::helpSecondaryText), QLineEdit::LeadingPosition);
    field->setFont(helpFont(HelpTextStyle::bodyLarge));
    field->setMinimumHeight(metrics::touchTarget);

    auto *results = new QListWidget(&dialog);
    results->setObjectName(QStringLiteral("helpSearchResults"));
    // The delegate is parented to the list. Uniform sizes are off because rows with and without a
    // second line differ in height.
    results->setItemDelegate(new ResultDelegate(results));
    results->setUniformItemSizes(false);
    results->setMouseTracking(true);
    // Horizontal scrolling is off because the delegate elides text to the row width.
    results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results->setMinimumHeight(metrics::help::searchResultsMinHeight);

    auto *buttons = new QDialogButtonBox(&dialog);
    // Close is the only button and has the reject role, so pressing it, like Escape, makes exec
    // return Rejected. Keeping it from being auto-default stops Enter in the field from pressing
    // it.
    QPushButton *close = buttons->addButton(texts.close(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFlat(true);
    close->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Rebuilds the whole list on every text change; clear() deletes the earlier items. Results
    // keep the order in which searchHelpTopics returns them.
    const auto listMatches = [&](const QString &query) {
        results->clear();
        for (const HelpSearchHit &hit : searchHelpTopics(sections, query, texts)) {
            const QString title = hit.topic.title(texts);
            auto *item = new QListWidgetItem(title, results);
            item->setData(topicIdRole, hit.topic.id);
            // A hit inside the topic shows the words it found there instead of the subtitle.
            const QString second = hit.where == HelpSearchHit::Where::body
                                       ? hit.excerpt
                                       : hit.topic.subtitle(texts).value_or(QString());
            item->setData(subtitleRole, second);
            // The tooltip shows both lines in full, since the painted lines may be cut. Without a
            // second line it is the title alone.
            item->setToolTip(second.isEmpty() ? title : title + QLatin1Char('\n') + second);
        }
    };
    QObject::connect(field, &QLineEdit::textChanged, &dialog, listMatches);
    // Called once by hand with an empty query so the list is filled before the user types; what an
    // empty query yields is up to searchHelpTopics.
    listMatches(QString());

    // Stays empty unless an item is chosen.
    std::optional<QString> chosen;
    const auto choose = [&](QListWidgetItem *item) {
        chosen = item->data(topicIdRole).toString();
        dialog.accept();
    };
    // A click and the view's activation, such as Enter on the current item, both choose the item
    // in the same way.
    QObject::connect(results, &QListWidget::itemClicked, &dialog, choose);
    QObject::connect(results, &QListWidget::itemActivated, &dialog, choose);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingLarge);
    layout->addWidget(title);
    layout->addWidget(field);
    // Stretch factor 1 gives the list all the spare height.
    layout->addWidget(results, 1);
    layout->addWidget(buttons);

    // Focus starts in the field, so typing filters at once.
    field->setFocus();
    // exec blocks until accept or reject. Only the accepted path returns the stored id.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

} // namespace quillbox
