/*
 * Shows one help topic at a time in a centred column, with an index that is a rail beside the
 * topic on wide windows and a slide-in drawer on narrow ones. The page keeps the selected topic id
 * and each section's expanded state; selectTopic updates them, refreshes the rail, swaps the
 * topic's content widget in the column and animates the scroll back to the top. The drawer's list
 * is rebuilt from that state on every opening and after changes while open, and it reports group
 * toggles back. Resizes switch layout at wideLayoutMinWidth, and a filter on the content viewport
 * keeps the column within maxColumnWidth.
 */
#include "help_page.h"

#include "core/help/help_markup.h"
#include "ui/help/help_drawer.h"
#include "ui/help/help_icons.h"
#include "ui/help/help_index.h"
#include "ui/help/help_search_dialog.h"
#include "ui/help/help_topic_view.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quillbox {

HelpPage::HelpPage(AppContext &context, const std::optional<QString> &initialTopicId,
                   QWidget *parent)
    : Page(context, parent)
    , m_sections(buildHelpModel())
    , m_selectedTopicId(resolveInitialHelpTopicId(m_sections, initialTopicId))
    , m_searchAction(new QAction(this))
    , m_contentScroll(new QScrollArea)
    , m_column(new QWidget)
    , m_columnLayout(new QVBoxLayout(m_column))
    , m_indexButtonRow(new QWidget)
    , m_indexButton(new QPushButton)
    , m_topicTitle(helpLabel(QString(), HelpTextStyle::headline, 800))
    , m_subtitleRow(new QWidget)
    , m_topicSubtitle(
          helpLabel(QString(), HelpTextStyle::bodyLarge, QFont::Normal, palette::helpSecondaryText))
    , m_footer(
          helpLabel(QString(), HelpTextStyle::bodySmall, QFont::Normal, palette::helpSecondaryText))
    , m_railDivider(new QFrame)
    , m_rail(new HelpIndexRail(m_sections))
    , m_drawer(nullptr)
    , m_scrollToTop(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("helpPage"));
    AppAnalytics::helpOpened(m_selectedTopicId);
    // Opening on a topic expands its section, so the drawer shows that topic without an extra
    // click.
    if (const std::optional<QString> section = findSectionIdForTopic(m_sections, m_selectedTopicId))
        m_expandedSections.insert(*section, true);

    m_searchAction->setObjectName(QStringLiteral("helpSearchAction"));
    // The search action sits in the app bar, so its icon is drawn in the on-primary colour.
    m_searchAction->setIcon(helpSearchIcon(palette::onPrimary));
    connect(m_searchAction, &QAction::triggered, this, &HelpPage::openSearch);

    m_indexButton->setObjectName(QStringLiteral("helpIndexButton"));
    m_indexButton->setIcon(helpMenuIcon(palette::helpPrimary));
    m_indexButton->setCursor(Qt::PointingHandCursor);
    // The index button is styled as an outlined pill with translucent hover and pressed fills in
    // the primary colour.
    m_indexButton->setStyleSheet(
        QStringLiteral(
            "#helpIndexButton { color: %1; background: transparent; border: 1px solid %2;"
            " border-radius: 17px; min-height: 22px; padding: 6px 18px; font-weight: 600; }"
            "#helpIndexButton:hover { background: %3; }"
            "#helpIndexButton:pressed { background: %4; }")
            .arg(palette::css(palette::helpPrimary), palette::css(palette::helpOutline),
                 palette::css(palette::helpPrimary, palette::hoverOpacity),
                 palette::css(palette::helpPrimary, palette::pressedOpacity)));
    connect(m_indexButton, &QPushButton::clicked, this, &HelpPage::openDrawer);
    auto *indexRow = new QHBoxLayout(m_indexButtonRow);
    indexRow->setContentsMargins(0, 0, 0, metrics::help::indexButtonGap);
    indexRow->addWidget(m_indexButton);
    indexRow->addStretch(1);

    m_topicTitle->setObjectName(QStringLiteral("helpTopicTitle"));
    m_topicSubtitle->setObjectName(QStringLiteral("helpTopicSubtitle"));
    auto *subtitleLayout = new QVBoxLayout(m_subtitleRow);
    subtitleLayout->setContentsMargins(0, 0, 0, metrics::help::subtitleGap);
    subtitleLayout->addWidget(m_topicSubtitle);
    auto *divider = new QFrame;
    divider->setObjectName(QStringLiteral("helpTopicDivider"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(metrics::help::topicDividerHeight);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::divider)));
    m_footer->setObjectName(QStringLiteral("helpFooterTip"));

    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    // The column order matters: showSelectedTopic finds its insertion point relative to the
    // subtitle row and divider added here.
    m_columnLayout->addWidget(m_indexButtonRow);
    m_columnLayout->addWidget(m_topicTitle);
    m_columnLayout->addSpacing(metrics::help::titleGap);
    m_columnLayout->addWidget(m_subtitleRow);
    m_columnLayout->addWidget(divider);
    // The topic's blocks go here (showSelectedTopic), before the footer.
    m_columnLayout->addSpacing(metrics::help::footerGap);
    m_columnLayout->addWidget(m_footer);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("helpContent"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(metrics::help::contentMargins);
    // The column is centred and sized by fitColumn; the stretch below keeps it at the top when the
    // topic is short.
    contentLayout->addWidget(m_column, 0, Qt::AlignHCenter | Qt::AlignTop);
    contentLayout->addStretch(1);
    m_contentScroll->setObjectName(QStringLiteral("helpContentScroll"));
    m_contentScroll->setWidgetResizable(true);
    m_contentScroll->setFrameShape(QFrame::NoFrame);
    m_contentScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentScroll->setWidget(content);
    // Watching the viewport's resize events lets fitColumn follow the visible width, which also
    // changes when the vertical scroll bar appears or disappears.
    m_contentScroll->viewport()->installEventFilter(this);

    m_railDivider->setObjectName(QStringLiteral("helpRailDivider"));
    m_railDivider->setFrameShape(QFrame::VLine);
    m_railDivider->setFrameShadow(QFrame::Plain);
    m_railDivider->setFixedWidth(metrics::hairline);
    m_railDivider->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::divider)));
    connect(m_rail, &HelpIndexRail::topicChosen, this,
            [this](const QString &id) { selectTopic(id); });
    connect(m_rail, &HelpIndexRail::exitChosen, this, &HelpPage::exitHelp);

    // The layout mirrors for right-to-left languages: the rail then stands on the left.
    auto *body = new QHBoxLayout(this);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_contentScroll, 1);
    body->addWidget(m_railDivider);
    body->addWidget(m_rail);

    // Created after the other children, so it is drawn above them when it covers the page.
    m_drawer = new HelpDrawer(this);

    // The animation drives the scroll bar's value from its current position to 0 over 220
    // milliseconds.
    m_scrollToTop->setDuration(220);
    m_scrollToTop->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scrollToTop, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_contentScroll->verticalScrollBar()->setValue(value.toInt());
    });

    // retranslate fills every text and inserts the first topic's content; applyLayout then picks
    // rail or drawer mode for the current width.
    retranslate();
    applyLayout();
}

QString HelpPage::title() const
{
    return texts().helpPageTitle();
}

QList<QAction *> HelpPage::appBarActions() const
{
    return {m_searchAction};
}

void HelpPage::retranslate()
{
    // Widgets built with texts baked in, the topic content and an open drawer's list, are rebuilt
    // rather than updated.
    const AppLocalizations texts = this->texts();
    m_searchAction->setText(texts.search());
    m_searchAction->setToolTip(texts.search());
    m_indexButton->setText(texts.helpIndex());
    m_footer->setText(texts.helpDirectPageTip());
    m_rail->refresh(texts, m_selectedTopicId);
    showSelectedTopic();
    rebuildOpenDrawer();
}

void HelpPage::selectTopic(const QString &topicId, bool closeDrawer)
{
    // Reselecting the current topic changes nothing, but the drawer is still closed if asked.
    if (topicId != m_selectedTopicId) {
        m_selectedTopicId = topicId;
        if (const std::optional<QString> section = findSectionIdForTopic(m_sections, topicId))
            m_expandedSections.insert(*section, true);
        m_rail->refresh(texts(), m_selectedTopicId);
        showSelectedTopic();
        scrollContentToTop();
        // A drawer that stays open is rebuilt so its selection and expanded groups match the new
        // topic.
        if (!closeDrawer)
            rebuildOpenDrawer();
    }
    if (closeDrawer)
        m_drawer->close();
}

void HelpPage::showTopicOrStart(const std::optional<QString> &topicId)
{
    // resolveInitialHelpTopicId chooses the topic for a given or missing id before selection
    // proceeds as usual.
    selectTopic(resolveInitialHelpTopicId(m_sections, topicId));
}

bool HelpPage::closeOverlay()
{
    // Returns true only when it closed an open drawer, so the caller knows the request was
    // consumed.
    if (!isDrawerOpen())
        return false;
    m_drawer->close();
    return true;
}

bool HelpPage::isDrawerOpen() const
{
    return m_drawer->isOpen();
}

bool HelpPage::isSectionExpanded(const QString &sectionId) const
{
    return m_expandedSections.value(sectionId, false);
}

void HelpPage::openDrawer()
{
    // The wide layout has its index beside the topic and no drawer.
    if (!m_wide)
        m_drawer->open(buildDrawerIndex());
}

void HelpPage::openSearch()
{
    // If the page is destroyed while the search is open, the guard becomes null and the result is
    // dropped.
    QPointer<HelpPage> guard(this);
    const std::optional<QString> chosen = chooseHelpTopic(this, m_sections, texts());
    if (guard && chosen)
        selectTopic(*chosen, true);
}

void HelpPage::exitHelp()
{
    const auto leave = [this] {
        // Pops only if this page is still on top, so a deferred call after another page was
        // pushed, or after this one left, does nothing.
        if (context().pages->currentPage() == this)
            context().pages->requestPop();
    };
    if (m_drawer->isOpen()) {
        // The drawer goes first, the page right after the next frame.
        m_drawer->close();
        // The drawer's close starts first; the page is popped on the next event-loop pass.
        QTimer::singleShot(0, this, leave);
        return;
    }
    leave();
}

void HelpPage::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    applyLayout();
}

bool HelpPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the content viewport refit the column; everything else passes through
    // unchanged.
    if (watched == m_contentScroll->viewport() && event->type() == QEvent::Resize)
        fitColumn();
    return Page::eventFilter(watched, event);
}

void HelpPage::applyLayout()
{
    // A width equal to wideLayoutMinWidth already counts as wide.
    m_wide = width() >= wideLayoutMinWidth;
    m_rail->setVisible(m_wide);
    m_railDivider->setVisible(m_wide);
    // The index button only makes sense where there is a drawer for it to open.
    m_indexButtonRow->setVisible(!m_wide);
    // isVisible rather than isOpen, so a drawer still sliding shut is also removed at once when
    // the wide layout takes over.
    if (m_wide && m_drawer->isVisible())
        m_drawer->closeAtOnce();
}

void HelpPage::fitColumn()
{
    // For example, if the margins add up to 48 pixels, a 600-pixel viewport gives 552; a viewport
    // narrower than the margins gives 0 rather than a negative width.
    const int available = m_contentScroll->viewport()->width() -
                          metrics::help::contentMargins.left() -
                          metrics::help::contentMargins.right();
    m_column->setFixedWidth(std::clamp(available, 0, maxColumnWidth));
}

void HelpPage::showSelectedTopic()
{
    const AppLocalizations texts = this->texts();
    // An unknown id falls back to the first topic, so the page always has something to show.
    const HelpTopic &topic = helpTopicOrFirst(m_sections, m_selectedTopicId);
    m_topicTitle->setText(topic.title(texts));
    const std::optional<QString> subtitle = topic.subtitle(texts);
    m_topicSubtitle->setText(subtitle.value_or(QString()));
    // Hiding the row also hides its bottom gap, so a topic without a subtitle has no empty space
    // under its title.
    m_subtitleRow->setVisible(subtitle.has_value());

    QWidget *content = nullptr;
    // The documentation topic is a single paragraph whose link opens the external page; every
    // other topic renders its markup as blocks.
    if (topic.id == QLatin1String(helpTopicIds::documentation)) {
        QLabel *paragraph = buildDocumentationParagraph(texts);
        paragraph->setContentsMargins(0, 0, 0, metrics::spacing);
        connect(paragraph, &QLabel::linkActivated, this, &HelpPage::openDocumentationPage);
        content = paragraph;
    } else {
        content = buildHelpBlocksView(buildTopicContent(topic.body(texts)));
    }
    // The new content replaces the old one at its index; the first time it goes two places after
    // the subtitle row, just after the divider.
    const int at = m_topicContent ? m_columnLayout->indexOf(m_topicContent)
                                  : m_columnLayout->indexOf(m_subtitleRow) + 2;
    // Deleting the old widget also removes it from the layout; on the first call the pointer is
    // null and nothing is deleted.
    delete m_topicContent;
    m_topicContent = content;
    m_columnLayout->insertWidget(at, content);
    content->show(); // now, not on the next pass of the event loop
}

void HelpPage::scrollContentToTop()
{
    QScrollBar *bar = m_contentScroll->verticalScrollBar();
    // Any running scroll is stopped first; if the view is already at the top nothing starts.
    m_scrollToTop->stop();
    if (bar->value() == 0)
        return;
    m_scrollToTop->setStartValue(bar->value());
    m_scrollToTop->setEndValue(0);
    m_scrollToTop->start();
}

void HelpPage::openDocumentationPage()
{
    QPointer<HelpPage> guard(this);
    // The guard covers the page being destroyed during the call; the snack bar appears only if the
    // page still exists and is visible.
    const bool opened = context().platform->openUrl(QUrl(documentationPageUrl()));
    if (!opened && guard && isVisible())
        SnackBar::show(this, texts().couldNotOpenDocumentationPage());
}

void HelpPage::rebuildOpenDrawer()
{
    // open replaces the drawer's content, so the old list is discarded and the new one shows
    // current state.
    if (m_drawer->isOpen())
        m_drawer->open(buildDrawerIndex());
}

QWidget *HelpPage::buildDrawerIndex()
{
    // A fresh list from the current selection and expanded states, with its signals wired back
    // into the page.
    auto *index =
        new HelpIndexDrawerList(m_sections, texts(), m_selectedTopicId, m_expandedSections);
    connect(index, &HelpIndexDrawerList::topicChosen, this,
            [this](const QString &id) { selectTopic(id, true); });
    connect(index, &HelpIndexDrawerList::exitChosen, this, &HelpPage::exitHelp);
    connect(index, &HelpIndexDrawerList::sectionToggled, this,
            [this](const QString &sectionId, bool expanded) {
                // Remembered so the next list built opens with the same groups expanded.
                m_expandedSections.insert(sectionId, expanded);
            });
    return index;
}

} // namespace quillbox
