/*
 * Builds the two forms of the help index. HelpIndexButton is a flat button with word-wrapped text
 * whose height follows its width; it paints a rounded fill for the selected, pressed or hovered
 * state and an optional chevron, and mirrors both for right-to-left layouts. HelpIndexRail creates
 * its labels and buttons once from the sections, keeps them by id, and gets texts and selection
 * later through refresh, after which it scrolls the selection into view. HelpIndexDrawerList
 * builds a finished, translated list in one go, with collapsible groups whose open state comes
 * from the caller and is reported back on each toggle.
 */
#include "help_index.h"

#include "ui/help/help_icons.h"
#include "ui/help/help_topic_view.h"
#include "ui/shell/palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace quillbox {
namespace {

constexpr int chevronSpace = metrics::help::chevronSpace;

// Widget-resizable, so the content takes the viewport's width and its wrapping entries follow it;
// only vertical scrolling is possible.
QScrollArea *plainScrollArea(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

HelpIndexButton::HelpIndexButton(int weight, const QMargins &padding, QWidget *parent)
    : QAbstractButton(parent)
    , m_weight(weight)
    , m_padding(padding)
{
    // WA_Hover makes the button repaint on enter and leave, so the hover shade chosen in
    // paintEvent follows the pointer.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a mouse click does not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setFont(helpFont(HelpTextStyle::label));
    // Height-for-width lets a layout give a long title more lines when the entry is narrow.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HelpIndexButton::setSelected(bool selected)
{
    // An unchanged selection skips the geometry and repaint work.
    if (m_selected == selected)
        return;
    m_selected = selected;
    updateGeometry(); // bold text may wrap differently
    update();
}

void HelpIndexButton::setChevron(std::optional<bool> expanded)
{
    // nullopt removes the chevron and returns its space to the text; any change alters the text
    // width, so the wrapped height is recomputed.
    m_chevron = expanded;
    updateGeometry();
    update();
}

QFont HelpIndexButton::textFont() const
{
    QFont font = this->font();
    // Selection overrides the configured weight: a 500-weight topic entry is drawn at 700 only
    // while selected.
    font.setWeight(QFont::Weight(m_selected ? 700 : m_weight));
    return font;
}

int HelpIndexButton::textWidth(int width) const
{
    // Width left for text after horizontal padding and, with a chevron, its reserved space; kept
    // at least 1 so the measuring box is never empty or negative.
    return std::max(1,
                    width - m_padding.left() - m_padding.right() - (m_chevron ? chevronSpace : 0));
}

int HelpIndexButton::heightForWidth(int width) const
{
    const QFontMetrics metrics(textFont());
    // The 100000-pixel-tall box leaves height unbounded, so the result is the full wrapped height;
    // empty text still gets one line's height.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, textWidth(width), 100000), Qt::TextWordWrap, text());
    return std::max(bounds.height(), metrics.height()) + m_padding.top() + m_padding.bottom();
}

QSize HelpIndexButton::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    // Preferred width: the text on one line plus padding, chevron space and 2 pixels; the
    // preferred height is then measured at that width.
    const int width = metrics.horizontalAdvance(text()) + m_padding.left() + m_padding.right() +
                      (m_chevron ? chevronSpace : 0) + 2;
    return {width, heightForWidth(width)};
}

QSize HelpIndexButton::minimumSizeHint() const
{
    // The minimum allows only 40 pixels of text, so a layout may narrow the entry a long way and
    // let heightForWidth add lines.
    return {m_padding.left() + m_padding.right() + 40, heightForWidth(sizeHint().width())};
}

void HelpIndexButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the antialiased edge and the focus pen stay inside the widget's
    // rectangle.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = Qt::transparent;
    // Selection takes precedence over pressed, pressed over hover; with none the background stays
    // transparent.
    if (m_selected)
        fill = palette::primaryContainer;
    else if (isDown())
        fill = palette::pressedShade;
    else if (underMouse())
        fill = palette::hoverShade;
    // With Tab-only focus, this ring appears for keyboard navigation and not after a click.
    painter.setPen(hasFocus() ? QPen(palette::helpPrimary, 1.5) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, metrics::help::entryRadius, metrics::help::entryRadius);

    const Qt::LayoutDirection direction = layoutDirection();
    // Text and chevron rectangles are built in left-to-right terms and then mirrored with
    // QStyle::visualRect, so in a right-to-left layout the text starts after the right padding and
    // the chevron sits at the left.
    const QRect logicalText(m_padding.left(), m_padding.top(), textWidth(width()),
                            height() - m_padding.top() - m_padding.bottom());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(textFont());
    painter.drawText(QStyle::visualRect(direction, rect(), logicalText),
                     int(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter)) |
                         Qt::TextWordWrap,
                     text());

    if (m_chevron) {
        const QRect logicalChevron(width() - m_padding.right() - chevronSpace, 0, chevronSpace,
                                   height());
        const QPointF centre = QStyle::visualRect(direction, rect(), logicalChevron).center();
        // tip is the middle point's vertical offset: expanded gives −3, so the middle sits 3 above
        // centre and the ends 3 below (pointing up); collapsed flips both (pointing down). The
        // ends sit 5 pixels either side.
        const qreal tip = *m_chevron ? -3 : 3;
        QPainterPath path;
        path.moveTo(centre + QPointF(-5, -tip));
        path.lineTo(centre + QPointF(0, tip));
        path.lineTo(centre + QPointF(5, -tip));
        QPen pen(palette::helpSecondaryText, 2);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

// Creates every widget once with empty text; refresh fills in texts and selection, so it must be
// called before the rail is useful.
HelpIndexRail::HelpIndexRail(const QList<HelpSection> &sections, QWidget *parent)
    : QScrollArea(parent)
    , m_sections(sections)
    , m_heading(helpLabel(QString(), HelpTextStyle::titleSmall, 600))
{
    setObjectName(QStringLiteral("helpIndexRail"));
    setFixedWidth(railWidth);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("helpIndexRailContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(metrics::help::railMargins);
    column->setSpacing(0);
    m_heading->setObjectName(QStringLiteral("helpIndexHeading"));
    column->addWidget(m_heading);
    column->addSpacing(metrics::spacing);
    for (const HelpSection &section : m_sections) {
        // The exit section becomes a single bold button in place of a title and topic list.
        if (section.id == QLatin1String(exitHelpSectionId)) {
            m_exit = new HelpIndexButton(700, metrics::help::railExitPadding);
            m_exit->setObjectName(QStringLiteral("helpIndexExit"));
            connect(m_exit, &QAbstractButton::clicked, this, &HelpIndexRail::exitChosen);
            column->addWidget(m_exit);
            column->addSpacing(metrics::spacingSmall);
            continue;
        }
        // Section titles are plain labels, kept by section id so refresh can set their text.
        QLabel *title = helpLabel(QString(), HelpTextStyle::label, 700, palette::helpSecondaryText);
        title->setObjectName(QStringLiteral("helpIndexSection_") + section.id);
        title->setContentsMargins(metrics::help::sectionTitleMargins);
        m_sectionTitles.insert(section.id, title);
        column->addWidget(title);
        for (const HelpTopic &topic : section.topics) {
            auto *entry = new HelpIndexButton(500, metrics::help::railTopicPadding);
            entry->setObjectName(QStringLiteral("helpIndexTopic_") + topic.id);
            // The topic id is captured by value, so the signal carries the id and the rail needs
            // no lookup from button to topic.
            connect(entry, &QAbstractButton::clicked, this,
                    [this, id = topic.id] { emit topicChosen(id); });
            m_topics.insert(topic.id, entry);
            column->addWidget(entry);
        }
        column->addSpacing(metrics::spacingSmall);
    }
    // The trailing stretch keeps entries packed at the top when the rail is taller than its
    // content.
    column->addStretch(1);
    setWidget(content);
}

void HelpIndexRail::refresh(const AppLocalizations &texts, const QString &selectedTopicId)
{
    // moved is computed before the stored id is replaced; only a real change of selection scrolls,
    // so a retranslation leaves the scroll position alone.
    const bool moved = selectedTopicId != m_selectedTopicId;
    m_selectedTopicId = selectedTopicId;
    m_heading->setText(texts.helpIndex());
    for (const HelpSection &section : m_sections) {
        if (section.id == QLatin1String(exitHelpSectionId)) {
            m_exit->setText(section.title(texts));
            continue;
        }
        // Walks the same m_sections the constructor used, so every title and topic looked up here
        // was created there.
        m_sectionTitles.value(section.id)->setText(section.title(texts));
        for (const HelpTopic &topic : section.topics) {
            HelpIndexButton *entry = m_topics.value(topic.id);
            entry->setText(topic.title(texts));
            entry->setSelected(topic.id == selectedTopicId);
        }
    }
    // A hidden rail is skipped here; showEvent reveals the selection once it appears.
    if (moved && isVisible())
        revealSelected();
}

void HelpIndexRail::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    revealSelected();
}

void HelpIndexRail::revealSelected()
{
    // Deferred by a zero timer so pending layout has placed the entries first; the id is read when
    // the timer fires, so several quick requests all scroll to the latest selection. An id with no
    // entry does nothing, and 24 pixels of margin keep the entry off the edge.
    QTimer::singleShot(0, this, [this] {
        if (HelpIndexButton *entry = m_topics.value(m_selectedTopicId))
            ensureWidgetVisible(entry, 0, 24);
    });
}

// Everything shown is set in the constructor and never refreshed, so a new language, selection or
// group state needs a new list.
HelpIndexDrawerList::HelpIndexDrawerList(const QList<HelpSection> &sections,
                                         const AppLocalizations &texts,
                                         const QString &selectedTopicId,
                                         const QHash<QString, bool> &expanded, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("helpDrawerIndex"));

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(metrics::help::drawerHeaderMargins);
    headerRow->setSpacing(0);
    auto *icon = new QLabel;
    icon->setPixmap(
        helpQuestionIcon(palette::helpPrimary).pixmap(metrics::iconSize, metrics::iconSize));
    headerRow->addWidget(icon);
    headerRow->addSpacing(metrics::spacingMedium);
    QLabel *heading = helpLabel(texts.helpIndex(), HelpTextStyle::bodyLarge, 700);
    heading->setObjectName(QStringLiteral("helpDrawerHeading"));
    headerRow->addWidget(heading, 1);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    // A plain line frame draws in its foreground colour, which the style sheet sets to the divider
    // colour.
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::divider)));

    auto *groups = new QWidget;
    auto *groupColumn = new QVBoxLayout(groups);
    groupColumn->setContentsMargins(metrics::help::drawerGroupMargins);
    groupColumn->setSpacing(metrics::spacingPacked);
    for (const HelpSection &section : sections) {
        if (section.id == QLatin1String(exitHelpSectionId)) {
            auto *exit = new HelpIndexButton(500, metrics::help::drawerExitPadding);
            exit->setObjectName(QStringLiteral("helpDrawerExit"));
            exit->setText(section.title(texts));
            connect(exit, &QAbstractButton::clicked, this, &HelpIndexDrawerList::exitChosen);
            groupColumn->addWidget(exit);
            continue;
        }
        // Named as the platform keeps a group's state, one name per section.
        auto *group = new QWidget;
        group->setObjectName(QStringLiteral("help_section_") + section.id);
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(0, 0, 0, 0);
        groupLayout->setSpacing(metrics::spacingPacked);
        // A section missing from expanded starts collapsed.
        const bool open = expanded.value(section.id, false);
        auto *toggle = new HelpIndexButton(600, metrics::help::drawerSectionPadding);
        toggle->setObjectName(QStringLiteral("helpDrawerSection_") + section.id);
        toggle->setText(section.title(texts));
        toggle->setChevron(open);
        // Replaces the label font set by the constructor; textFont still applies this button's
        // weight 600 on top of it.
        toggle->setFont(helpFont(HelpTextStyle::bodyLarge));
        groupLayout->addWidget(toggle);
        auto *topics = new QWidget;
        topics->setObjectName(QStringLiteral("helpDrawerTopics_") + section.id);
        auto *topicColumn = new QVBoxLayout(topics);
        topicColumn->setContentsMargins(metrics::help::drawerTopicsMargins);
        topicColumn->setSpacing(metrics::spacingPacked);
        for (const HelpTopic &topic : section.topics) {
            auto *entry = new HelpIndexButton(500, metrics::help::drawerTopicPadding);
            entry->setObjectName(QStringLiteral("helpDrawerTopic_") + topic.id);
            entry->setText(topic.title(texts));
            entry->setSelected(topic.id == selectedTopicId);
            connect(entry, &QAbstractButton::clicked, this,
                    [this, id = topic.id] { emit topicChosen(id); });
            topicColumn->addWidget(entry);
        }
        groupLayout->addWidget(topics);
        // The topics widget's own visibility is the group's open state; the toggle below reads it
        // back rather than keeping a separate flag.
        topics->setVisible(open);
        connect(toggle, &QAbstractButton::clicked, this, [this, toggle, topics, id = section.id] {
            // isVisibleTo(this) reports the widget's state relative to the list, so it is correct
            // even while the list itself is hidden or the drawer is sliding. The new state is
            // emitted so the owner can rebuild the list with the same groups open.
            const bool nowOpen = !topics->isVisibleTo(this);
            topics->setVisible(nowOpen);
            toggle->setChevron(nowOpen);
            emit sectionToggled(id, nowOpen);
        });
        groupColumn->addWidget(group);
    }
    groupColumn->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(divider);
    // Only the groups scroll; the header and divider stay fixed above them.
    QScrollArea *scroll = plainScrollArea(groups);
    scroll->setObjectName(QStringLiteral("helpDrawerScroll"));
    column->addWidget(scroll, 1);
}

} // namespace quillbox
