/*
 * Builds a page that lists a form's inputs and signatures as one focusable card each and lets the
 * user reorder them. m_rows holds the order: the constructor fills it and makes one card per row,
 * and moveRow reorders it together with the list layout and the tab chain. Dragging runs through
 * eventFilter on each row's handle (press, move, release). It shows the drop line at the gap under
 * the pointer and calls moveRow on release. Alt+Up and Alt+Down on a focused card call moveRow
 * directly. Save and Cancel both go through finish, which emits finished once and pops the page.
 */
#include "order_inputs_page.h"

#include "ui/shell/cards.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace quillbox {

namespace {

// Thickness in pixels of the drop line, which showDropIndicator centres in the spacing between two
// cards.
constexpr int dropIndicatorHeight = 3;
constexpr int focusFrameWidth = 2;
constexpr int buttonRadius = 6;
constexpr double glyphScale = 1.4;
constexpr double handleScale = 1.8;
constexpr int iconWidth = 28;
constexpr int handleWidth = 32;

// The row with the keyboard focus, and the row being dragged.
QString focusedCardStyle()
{
    // The first arg fills both %1 places and the second fills both %2. The dragging rule matches
    // the property set on a handle press, and it shows only once the style re-polishes the card.
    return QStringLiteral("QFrame.Card:focus { border: %1px solid %2; }"
                          "QFrame.Card[dragging=\"true\"] { border: %1px dashed %2; }")
        .arg(focusFrameWidth)
        .arg(palette::css(palette::primary));
}

// Cancel beside the filled Save: outlined in the primary colour.
QString outlinedButtonStyle()
{
    // arg(a, b) fills %1 and %2 together, then the radius goes into %3 and the translucent primary
    // into %4.
    return QStringLiteral("QPushButton { border: 1px solid %1; color: %1; background: %2;"
                          " border-radius: %3px; font-weight: 600; }"
                          "QPushButton:hover { background: %4; }")
        .arg(palette::css(palette::primary), palette::css(palette::surface))
        .arg(buttonRadius)
        .arg(palette::css(palette::primary, palette::hoverOpacity));
}

// Row texts start at the page's leading edge, also an English caption on a right-to-left page.
void alignToLeadingEdge(QLabel *label, Qt::LayoutDirection direction)
{
    // AlignAbsolute keeps Qt from mirroring Left and Right a second time, so the side picked here
    // from the page's direction is the one used. changeEvent calls this again when the direction
    // changes.
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                        (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

// A glyph centred in a column of its own, so the row texts line up.
QLabel *glyphLabel(const QString &glyph, double scale, int width, QWidget *parent)
{
    // The font is scaled from the label's own default size, so the glyphs follow the application
    // font.
    auto *label = new QLabel(glyph, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

OrderInputsPage::OrderInputsPage(AppContext &context, const FormModel2 &form, QWidget *parent)
    : Page(context, parent)
    , m_cancelButton(new QPushButton(this))
    , m_saveButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("orderInputsPage"));
    // Rows start in the order the form model gives, which is also what orderedIds returns until
    // something moves.
    for (const FormWidgetModel &widget : form.orderedInputAndSignatureWidgets())
        m_rows.push_back({widget.id, rowText(widget), widget.type == FormWidgetType::signature});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With no fields there is no scroll area, list, layout or drop line, and those pointers stay
    // null. moveRow returns early on an empty list before it touches any of them.
    if (m_rows.empty()) {
        m_emptyText = new QLabel(this);
        m_emptyText->setObjectName(QStringLiteral("noInputsText"));
        m_emptyText->setAlignment(Qt::AlignCenter);
        m_emptyText->setWordWrap(true);
        layout->addWidget(m_emptyText, 1);
    } else {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("orderInputsList"));
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_list = new QWidget(m_scroll);
        m_listLayout = new QVBoxLayout(m_list);
        m_listLayout->setContentsMargins(metrics::pageMargins);
        m_listLayout->setSpacing(metrics::spacing);
        // Each card is stored in its row and then added to the layout in row order, so layout item
        // i is the card of m_rows[i].
        for (Row &row : m_rows) {
            row.card = makeRowCard(row);
            m_listLayout->addWidget(row.card);
        }
        // The stretch comes after the cards. It keeps them at the top and leaves the cards as the
        // first layout items, which moveRow relies on.
        m_listLayout->addStretch(1);
        // The drop line is a child of the list but is not in its layout, so showDropIndicator
        // places it by hand over the gaps.
        m_dropIndicator = new QFrame(m_list);
        m_dropIndicator->setObjectName(QStringLiteral("dropIndicator"));
        m_dropIndicator->setStyleSheet(
            QStringLiteral("background: %1;").arg(palette::css(palette::primary)));
        m_dropIndicator->hide();
        m_scroll->setWidget(m_list);
        layout->addWidget(m_scroll, 1);
    }

    auto *bottomBar = new QHBoxLayout;
    bottomBar->setContentsMargins(metrics::pageMargin, metrics::spacing, metrics::pageMargin,
                                  metrics::pageMargin);
    bottomBar->setSpacing(metrics::spacingSection);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setStyleSheet(outlinedButtonStyle());
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setProperty("role", "primary");
    for (QPushButton *button : {m_cancelButton, m_saveButton}) {
        button->setMinimumHeight(metrics::actionButtonHeight);
        button->setAutoDefault(false);
        bottomBar->addWidget(button, 1);
    }
    // Both buttons end in finish, which emits finished and closes the page.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { finish(false); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { finish(true); });
    layout->addLayout(bottomBar);

    // Fills the button texts, and the empty-list text only when that label was created.
    retranslate();
    // The keys work at once: focus given to the page goes to the first row.
    if (!m_rows.empty())
        setFocusProxy(m_rows.front().card);
}

// A caption wins over a name. A widget whose props are absent is read as default props, so it
// falls back to the type's word.
QString OrderInputsPage::rowText(const FormWidgetModel &widget)
{
    if (widget.type == FormWidgetType::signature) {
        const FormSignatureProps props = widget.signature.value_or(FormSignatureProps{});
        if (!props.label.isEmpty())
            return props.label;
        return props.name.isEmpty() ? QStringLiteral("Signature") : props.name;
    }
    const FormInputProps props = widget.input.value_or(FormInputProps{});
    if (!props.label.isEmpty())
        return props.label;
    return props.inputName.isEmpty() ? QStringLiteral("Input") : props.inputName;
}

QFrame *OrderInputsPage::makeRowCard(Row &row)
{
    // makeCard's own stylesheet is kept and the focus and dragging rules are appended to it. The
    // card is moved into the list before the layout takes it.
    QFrame *card = makeCard(QStringLiteral("orderInputRow"));
    card->setParent(m_list);
    card->setProperty("widgetId", row.id);
    card->setStyleSheet(card->styleSheet() + focusedCardStyle());
    // StrongFocus lets Tab and clicks focus the card, and the card is where eventFilter reads
    // Alt+Up and Alt+Down.
    card->setFocusPolicy(Qt::StrongFocus);
    card->setAccessibleName(row.text);
    card->installEventFilter(this);

    auto *rowLayout = new QHBoxLayout(card);
    rowLayout->setContentsMargins(metrics::cardMargins);
    rowLayout->setSpacing(metrics::spacingLarge);
    // A pen for a signature, a keyboard for an input, as the designer's type picker shows them.
    QLabel *icon = glyphLabel(row.isSignature ? QStringLiteral("✒") : QStringLiteral("⌨"),
                              glyphScale, iconWidth, card);
    icon->setObjectName(row.isSignature ? QStringLiteral("signatureIcon")
                                        : QStringLiteral("inputIcon"));
    rowLayout->addWidget(icon);
    QLabel *text = makeNameLabel(row.text);
    text->setParent(card);
    text->setObjectName(QStringLiteral("rowText"));
    alignToLeadingEdge(text, layoutDirection());
    rowLayout->addWidget(text, 1);
    // The handle gets its own event filter. Only presses on it start a drag; presses elsewhere on
    // the card just focus it.
    QLabel *handle = glyphLabel(QStringLiteral("≡"), handleScale, handleWidth, card);
    handle->setObjectName(QStringLiteral("dragHandle"));
    handle->setCursor(Qt::OpenHandCursor);
    handle->installEventFilter(this);
    rowLayout->addWidget(handle);
    // Stored so that rowOfHandle can map a filtered handle back to its row.
    row.handle = handle;
    return card;
}

void OrderInputsPage::changeEvent(QEvent *event)
{
    Page::changeEvent(event);
    // Row texts were aligned with the direction in force when they were made, and AlignAbsolute
    // does not follow a later change, so each one is aligned again here.
    if (event->type() == QEvent::LayoutDirectionChange) {
        for (const Row &row : m_rows)
            alignToLeadingEdge(row.card->findChild<QLabel *>(QStringLiteral("rowText")),
                               layoutDirection());
    }
}

QString OrderInputsPage::title() const
{
    return texts().orderInputs();
}

std::optional<QString> OrderInputsPage::helpTopicId() const
{
    return QStringLiteral("templates.ordering_inputs");
}

void OrderInputsPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    // m_emptyText exists only when the page was built with no rows.
    if (m_emptyText)
        m_emptyText->setText(texts.noInputsOrSignaturesTemplate());
    m_cancelButton->setText(texts.cancel());
    m_saveButton->setText(texts.save());
    // title() reads the same localized texts, so chromeChanged is emitted once they are all set.
    emit chromeChanged();
}

std::vector<QString> OrderInputsPage::orderedIds() const
{
    std::vector<QString> ids;
    ids.reserve(m_rows.size());
    for (const Row &row : m_rows)
        ids.push_back(row.id);
    return ids;
}

void OrderInputsPage::moveRow(int from, int gap)
{
    // Both indices are checked against the row count, and out-of-range values do nothing. Examples
    // are Alt+Up on the first row (gap -1) and Alt+Down on the last row (gap count+1).
    const int count = int(m_rows.size());
    if (from < 0 || from >= count || gap < 0 || gap > count)
        return;
    // Taking the row out first shifts every later gap up by one. With three rows, from 0 into gap
    // 2 lands at index 1, from 2 into gap 0 lands at 0, and from 1 into gap 1 or 2 is where it
    // already is.
    int to = from < gap ? gap - 1 : gap;
    if (to == from)
        return;
    // The row is copied before the erase destroys it, and its card and handle pointers travel with
    // the copy.
    Row row = m_rows[size_t(from)];
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, row);
    // The cards are the first items of the list's layout, in row order.
    m_listLayout->removeWidget(row.card);
    // Inserting at index to keeps each layout index equal to the row index.
    m_listLayout->insertWidget(to, row.card);
    // The rows' places count for the next drag at once, not after the next layout pass.
    m_listLayout->activate();
    // Tab walks the rows in the order shown.
    for (size_t i = 0; i + 1 < m_rows.size(); ++i)
        setTabOrder(m_rows[i].card, m_rows[i + 1].card);
    // The last row hands Tab on to Cancel.
    setTabOrder(m_rows.back().card, m_cancelButton);
    // The moved card is scrolled into view, for example after Alt+Down below the visible area.
    m_scroll->ensureWidgetVisible(row.card);
}

int OrderInputsPage::rowOfCard(const QObject *object) const
{
    // Linear scan that returns -1 for any object that is not a row's card, such as a handle.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].card == object)
            return int(i);
    }
    return -1;
}

int OrderInputsPage::rowOfHandle(const QObject *object) const
{
    // The same scan over the handles. eventFilter tries this first to tell drag events apart from
    // key events.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].handle == object)
            return int(i);
    }
    return -1;
}

int OrderInputsPage::gapAt(int listY) const
{
    // Returns the first row whose centre lies below the point, so each card's midline is the
    // boundary between two gaps. With centres at 30, 90 and 150, a y of 100 gives gap 2 and a y of
    // 200 gives gap 3, the end.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (listY < m_rows[i].card->geometry().center().y())
            return int(i);
    }
    return int(m_rows.size());
}

void OrderInputsPage::showDropIndicator(int gap)
{
    const int count = int(m_rows.size());
    int y = 0;
    if (gap < count)
        y = m_rows[size_t(gap)].card->geometry().top() -
            (metrics::spacing + dropIndicatorHeight) / 2;
    else
        y = m_rows.back().card->geometry().bottom() + (metrics::spacing - dropIndicatorHeight) / 2;
    const QRect first = m_rows.front().card->geometry();
    m_dropIndicator->setGeometry(first.left(), y, first.width(), dropIndicatorHeight);
    m_dropIndicator->show();
    // raise keeps the line drawn above any card it overlaps.
    m_dropIndicator->raise();
}

bool OrderInputsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the handle starts a drag; the rest of a card takes focus for the keys.
    if (const int handleRow = rowOfHandle(watched); handleRow >= 0) {
        // watched is a handle here, the widget rowOfHandle matched.
        auto *handle = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            // m_dragRow at 0 or more marks a drag in progress, and moves and releases are ignored
            // while it is -1. Presses of other buttons fall through to Page's filter. Returning
            // true keeps the press from the label itself.
            m_dragRow = handleRow;
            QFrame *card = m_rows[size_t(handleRow)].card;
            card->setFocus();
            // Setting the property alone does not restyle the card. The polish below re-evaluates
            // the stylesheet so the dashed border from focusedCardStyle shows.
            card->setProperty("dragging", true);
            card->style()->polish(card);
            handle->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        case QEvent::MouseMove: {
            if (m_dragRow < 0)
                break;
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Pointer positions arrive in handle coordinates and are mapped to the list, the space
            // that card geometries and gapAt use.
            const QPoint inList = handle->mapTo(m_list, mouse->position().toPoint());
            // The vertical margin makes the area scroll when the pointer nears its top or bottom
            // edge, so a drag can reach rows outside the view.
            m_scroll->ensureVisible(inList.x(), inList.y(), 0, metrics::pageMargin * 2);
            showDropIndicator(gapAt(inList.y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (m_dragRow < 0)
                break;
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The index is read and cleared before moveRow. The card is fetched first because
            // moveRow changes which row sits at that index.
            const int from = m_dragRow;
            m_dragRow = -1;
            m_dropIndicator->hide();
            QFrame *card = m_rows[size_t(from)].card;
            card->setProperty("dragging", false);
            card->style()->polish(card);
            handle->setCursor(Qt::OpenHandCursor);
            // The gap comes from the release point, not from where the drop line was last shown.
            moveRow(from, gapAt(handle->mapTo(m_list, mouse->position().toPoint()).y()));
            // The card was taken before the move, so focus stays with the dragged field at its new
            // place.
            card->setFocus();
            return true;
        }
        default:
            break;
        }
        // Any other event on a handle goes to the base filter.
        return Page::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const int row = rowOfCard(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // Exactly Alt is required, so combinations such as Alt+Shift+Up pass on.
        if (row >= 0 && key->modifiers() == Qt::AltModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            QFrame *card = m_rows[size_t(row)].card;
            // Up targets gap row-1 and Down targets gap row+2, which moveRow turns into positions
            // row-1 and row+1.
            moveRow(row, key->key() == Qt::Key_Up ? row - 1 : row + 2);
            card->setFocus();
            return true;
        }
    }
    return Page::eventFilter(watched, event);
}

void OrderInputsPage::finish(bool saved)
{
    // A second press while the page is closing does nothing.
    if (m_finished)
        return;
    m_finished = true;
    // Listeners of finished may delete the page. The QPointer tells whether this page still exists
    // before the page stack is touched.
    QPointer<OrderInputsPage> guard(this);
    emit finished(saved, orderedIds());
    // The page pops itself only while it is still the current page, so a listener that changed the
    // current page keeps that page.
    if (guard && context().pages && context().pages->currentPage() == this)
        context().pages->pop();
}

} // namespace quillbox
