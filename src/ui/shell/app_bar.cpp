/*
 * Builds the title bar and its overflow menu. AppBar shows the page given to showPage(). Each
 * refresh() throws away the previous trailing buttons, then adds one tool button per page action
 * plus a fresh overflow button from buildAppTopMenu(). placeTitle() then sets every position by
 * hand, and it runs again on each resize. The overflow menu is rebuilt each time it opens, from
 * the page's texts and settings at that moment. Its entries are connected with the page as their
 * context, so they stop working once the page is gone. MenuInWindow keeps that menu inside the
 * window.
 */
#include "app_bar.h"

#include "ui/shell/documents_folder_flow.h"
#include "ui/shell/feedback.h"
#include "ui/shell/locale_picker.h"
#include "ui/shell/numbering_series_dialog.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/snack_bar.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace quillbox {
namespace {

// Moves a pop-up menu inside the window it belongs to as it opens; the toolkit only keeps
// it on the screen, which lets a menu at the window's edge hang outside the window.
class MenuInWindow : public QObject
{
public:
    // Parented to the menu, so the filter is destroyed together with it.
    explicit MenuInWindow(QMenu *menu)
        : QObject(menu)
        , m_menu(menu)
    {}

protected:
    // Clamps the menu's rectangle to the owner window as it is shown. For example, with a window
    // spanning global x 100 to 899 and a 200-wide menu at x 850, moveRight(899) brings its left
    // edge to 700, and moveLeft(max(700, 100)) keeps it there.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_menu && event->type() == QEvent::Show) {
            const QWidget *owner =
                m_menu->parentWidget() ? m_menu->parentWidget()->window() : nullptr;
            if (owner) {
                // The window's rectangle in global coordinates, the same space as the menu's
                // geometry.
                const QRect window(owner->mapToGlobal(QPoint(0, 0)), owner->size());
                QRect placed = m_menu->geometry();
                placed.moveRight(std::min(placed.right(), window.right()));
                // The left edge is applied after the right one, so a menu wider than the window
                // keeps its left edge inside. In the same way the top wins over the bottom.
                placed.moveLeft(std::max(placed.left(), window.left()));
                placed.moveBottom(std::min(placed.bottom(), window.bottom()));
                placed.moveTop(std::max(placed.top(), window.top()));
                m_menu->move(placed.topLeft());
            }
        }
        // The event is passed on, never consumed, so the menu still shows normally.
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu *m_menu;
};

} // namespace

// Returns a new three-dot tool button owned by `parent`. The button holds no entries until its
// menu is about to open.
QToolButton *buildAppTopMenu(Page *page, const std::optional<QString> &helpTopicId,
                             const QList<AppTopMenuItem> &leadingItems, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("appTopMenuButton"));
    button->setText(QStringLiteral("⋮"));
    if (page)
        button->setToolTip(page->texts().menu());
    button->setAutoRaise(true);
    // The menu opens on a plain click, with no separate arrow to press.
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("appTopMenu"));
    button->setMenu(menu);
    // The menu owns the filter, so nothing else has to delete it.
    menu->installEventFilter(new MenuInWindow(menu));

    // Built when opened, so the entries are always in the current language.
    QObject::connect(
        menu, &QMenu::aboutToShow, menu,
        [menu, page = QPointer<Page>(page), helpTopicId, leadingItems] {
            // The entries from the previous opening are removed first. If the page has since been
            // destroyed, the menu stays empty.
            menu->clear();
            if (!page)
                return;
            const AppLocalizations texts = page->texts();
            for (const AppTopMenuItem &item : leadingItems) {
                QAction *action = menu->addAction(item.label);
                action->setObjectName(item.objectName);
                // Shown only: the menu's own copy of the key must not compete
                // with the page's.
                action->setShortcut(item.shortcut);
                action->setShortcutContext(Qt::WidgetShortcut);
                // isEnabled is optional; when it is absent the entry stays enabled.
                if (item.isEnabled)
                    action->setEnabled(item.isEnabled());
                // The page is the context of the connection, so the handler is disconnected once
                // the page is destroyed.
                QObject::connect(action, &QAction::triggered, page, item.onSelected);
            }
            QAction *locale = menu->addAction(texts.languageLocale());
            locale->setObjectName(QStringLiteral("menuLanguageLocale"));
            QObject::connect(locale, &QAction::triggered, page,
                             [page] { showLocalePickerDialog(page->context(), page); });
            // The keep-PDF toggle appears only when there are settings to store it in. It shows
            // the stored value each time the menu opens.
            if (AppSettings *settings = page->context().settings) {
                QAction *keepPdf = menu->addAction(texts.keepDocketPdf());
                keepPdf->setObjectName(QStringLiteral("menuKeepDocketPdf"));
                keepPdf->setCheckable(true);
                keepPdf->setChecked(settings->keepDocketPdf());
                QObject::connect(keepPdf, &QAction::triggered, page, [page, settings](bool keep) {
                    const Result<void> stored = settings->setKeepDocketPdf(keep);
                    // A failure to store the setting is shown on a snack bar over the page.
                    if (!stored)
                        SnackBar::show(page, stored.error());
                });
            }
            // On the home page only: no page is open whose files would move under it, nor a
            // docket showing its next number.
            if (page->context().pages && page->context().pages->depth() == 1) {
                QAction *documents = menu->addAction(texts.documentsFolderMenu());
                documents->setObjectName(QStringLiteral("menuDocumentsFolder"));
                QObject::connect(documents, &QAction::triggered, page,
                                 [page] { changeDocumentsFolder(page->context(), page); });
                QAction *series = menu->addAction(texts.numberingSeriesMenu());
                series->setObjectName(QStringLiteral("menuNumberingSeries"));
                QObject::connect(series, &QAction::triggered, page,
                                 [page] { askNumberingSeries(page->context(), page); });
            }
            QAction *help = menu->addAction(texts.help());
            help->setObjectName(QStringLiteral("menuHelp"));
            QObject::connect(help, &QAction::triggered, page, [page, helpTopicId] {
                // Help opens only while the page is visible and a help opener has been provided.
                if (page->isVisible() && page->context().openHelp)
                    page->context().openHelp(helpTopicId);
            });
            QAction *feedback = menu->addAction(texts.feedback());
            feedback->setObjectName(QStringLiteral("menuFeedback"));
            QObject::connect(feedback, &QAction::triggered, page,
                             [page] { openFeedbackPage(page->context(), page); });
        });
    return button;
}

// The back button and the title are placed by hand. The trailing container has its own layout,
// which holds the page's buttons and the overflow button.
AppBar::AppBar(QWidget *parent)
    : QWidget(parent)
    , m_back(new QToolButton(this))
    , m_title(new QLabel(this))
    , m_trailing(new QWidget(this))
    , m_trailingLayout(new QHBoxLayout(m_trailing))
{
    setObjectName(QStringLiteral("appBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(metrics::appBarHeight);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setAutoRaise(true);
    m_back->setText(QStringLiteral("←"));
    // The window holds the keys (Alt+Left, Esc); a focus ring would look like a hover.
    m_back->setFocusPolicy(Qt::NoFocus);
    // The bar only reports the click through backRequested; whoever is connected decides what
    // going back means.
    connect(m_back, &QToolButton::clicked, this, &AppBar::backRequested);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_trailingLayout->setContentsMargins(0, 0, 0, 0);
    m_trailingLayout->setSpacing(metrics::appBarActionSpacing);
}

// The page is held through a QPointer, so a destroyed page reads as none on the next refresh.
void AppBar::showPage(Page *page, bool canGoBack)
{
    m_page = page;
    m_canGoBack = canGoBack;
    refresh();
}

// Rebuilds the bar from scratch for the current page and back state.
void AppBar::refresh()
{
    // takeAt(0) is repeated until the layout is empty. Each layout item is deleted at once, and
    // its widget is deleted later.
    while (QLayoutItem *item = m_trailingLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Detached at once so the bar never shows or finds the old buttons.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_back->setVisible(m_canGoBack);
    // The arrow points towards the leading edge of the current layout direction.
    m_back->setText(layoutDirection() == Qt::RightToLeft ? QStringLiteral("→")
                                                         : QStringLiteral("←"));
    // With no page, the title is cleared and no trailing buttons are added; the back arrow still
    // follows m_canGoBack.
    if (!m_page) {
        m_title->clear();
        return;
    }
    m_back->setToolTip(m_page->texts().back());
    m_title->setText(m_page->title());
    // Each button shares its page action, so its text, icon, enabled state and checked state
    // follow the action.
    for (QAction *action : m_page->appBarActions()) {
        auto *button = new QToolButton(m_trailing);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        // An action that carries a menu opens it on click.
        if (action->menu())
            button->setPopupMode(QToolButton::InstantPopup);
        m_trailingLayout->addWidget(button);
    }
    m_trailingLayout->addWidget(
        buildAppTopMenu(m_page, m_page->helpTopicId(), m_page->leadingMenuItems(), m_trailing));
    // Children added to a container that is already shown stay hidden until they are shown
    // themselves, so every new button is shown here.
    for (QWidget *button : m_trailing->findChildren<QToolButton *>())
        button->show();
    m_trailing->show();
    // The trailing width has probably changed, so every position is computed again.
    placeTitle();
}

// Nothing in the bar is laid out automatically, so each resize places everything again.
void AppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTitle();
}

// The back button sits on the leading side and the trailing buttons on the other side, both
// centred vertically. The title is then fitted between them.
void AppBar::placeTitle()
{
    const int margin = metrics::appBarInset;
    const QSize backSize = m_back->sizeHint();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int y = (height() - backSize.height()) / 2;
    m_back->setGeometry(rtl ? width() - margin - backSize.width() : margin, y, backSize.width(),
                        backSize.height());
    // Without this call, the size hint could still reflect the buttons before the last refresh.
    m_trailing->adjustSize();
    const QSize trailing = m_trailing->sizeHint();
    m_trailing->setGeometry(rtl ? margin : width() - margin - trailing.width(),
                            (height() - trailing.height()) / 2, trailing.width(),
                            trailing.height());
    // Centred on the bar, kept clear of the buttons on both sides; when the centred room is
    // too small for it, the title takes all the room between the buttons instead.
    const QString full = m_page ? m_page->title() : QString();
    // Without a back arrow, only the margin is kept clear on that side.
    const int backEdge = m_canGoBack ? backSize.width() + 2 * margin : margin;
    const int trailingEdge = trailing.width() + 2 * margin;
    // Example: width 400, margin 8, a back button 32 wide and trailing buttons 100 wide give
    // backEdge 48, trailingEdge 116, side 116 and centredWidth 168. A title needing 200 does not
    // fit, so it takes 400 - 48 - 116 = 236 and starts at 48.
    const int side = std::max(backEdge, trailingEdge);
    const int centredWidth = std::max(0, width() - 2 * side);
    // The title's pixel width plus a few pixels of slack.
    const int needed = m_title->fontMetrics().horizontalAdvance(full) + 4;
    int left = side;
    int titleWidth = centredWidth;
    if (needed > centredWidth) {
        titleWidth = std::max(0, width() - backEdge - trailingEdge);
        left = rtl ? trailingEdge : backEdge;
    }
    m_title->setGeometry(left, 0, titleWidth, height());
    // Whatever still does not fit is cut at the end with an ellipsis.
    const QString shown = m_title->fontMetrics().elidedText(full, Qt::ElideRight, titleWidth);
    m_title->setText(shown);
    // The whole title stays one hover away when it had to be cut.
    m_title->setToolTip(shown == full ? QString() : full);
}

} // namespace quillbox
