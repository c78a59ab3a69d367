/*
 * Shows short messages, with an optional action, in a bar at the bottom of a top-level window. One
 * bar is made per window on first use and found again by object name; each show replaces its text
 * and action and restarts the timer that hides it. The bar filters its window's resize events to
 * place itself again, and it moves up past any visible button it would cover. Disk-full messages
 * from the core are rewritten into the interface's language on the way in.
 */
#include "snack_bar.h"

#include "core/storage/write_errors.h"
#include "ui/shell/page.h"
#include "ui/shell/palette.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace quillbox {

namespace {

// The core tells a full disk in English, in a form of its own; it is shown in the interface's
// language, whatever page words stand before it.
QString inInterfaceLanguage(QWidget *page, const QString &text)
{
    // Text without the core's disk-full form is shown unchanged.
    const std::optional<DiskFullMention> diskFull = findDiskFullMessage(text);
    if (!diskFull)
        return text;
    const Page *owner = nullptr;
    // The language comes from the nearest Page among the widget and its parents, or failing that
    // from the first Page found anywhere in its window.
    for (QWidget *widget = page; widget && !owner; widget = widget->parentWidget())
        owner = qobject_cast<const Page *>(widget);
    if (!owner)
        owner = page->window()->findChild<const Page *>();
    if (!owner)
        return text;
    // Only the matched span is replaced, so the words around it stay: e.g. "Could not save: "
    // followed by the core's sentence keeps its prefix, and only the sentence becomes the
    // localized one.
    QString shown = text;
    return shown.replace(diskFull->start, diskFull->length,
                         owner->texts().diskFull(diskFull->path));
}

} // namespace

SnackBar::SnackBar(QWidget *window)
    : QWidget(window)
    , m_label(new QLabel(this))
    , m_actionButton(new QPushButton(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground);
    // The fourth argument appears twice, so the text and the action share one font size.
    setStyleSheet(QStringLiteral("#snackBar { background: %1; border-radius: %2px; }"
                                 "#snackBarText { color: %3; font-size: %4px; }"
                                 "#snackBarAction { color: %5; font-size: %4px; "
                                 "font-weight: 600; background: transparent; border: none; "
                                 "padding: 4px 8px; }"
                                 "#snackBarAction:hover { background: %6; }")
                      .arg(palette::css(palette::snackBar))
                      .arg(metrics::snackBarRadius)
                      .arg(palette::css(palette::snackBarText))
                      .arg(metrics::snackBarFontPx)
                      .arg(palette::css(palette::snackBarAction),
                           palette::css(palette::snackBarActionHover)));
    m_label->setObjectName(QStringLiteral("snackBarText"));
    m_label->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(metrics::snackBarMargins);
    layout->addWidget(m_label, 1);
    m_actionButton->setObjectName(QStringLiteral("snackBarAction"));
    m_actionButton->setCursor(Qt::PointingHandCursor);
    m_actionButton->hide();
    connect(m_actionButton, &QPushButton::clicked, this, &SnackBar::runAction);
    layout->addWidget(m_actionButton);
    m_timer->setSingleShot(true);
    // Each show restarts this timer, so the latest message always gets the full duration.
    m_timer->setInterval(durationMs);
    // An action is offered only while its message shows.
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_action = {};
        hide();
    });
    // Filtering the window's events lets the bar follow its resizes; see eventFilter.
    window->installEventFilter(this);
    hide();
}

SnackBar *SnackBar::of(QWidget *window)
{
    if (!window)
        return nullptr;
    // Looks only at direct children, by name, matching show, which creates the bar with the
    // top-level window as its parent.
    return window->window()->findChild<SnackBar *>(QStringLiteral("snackBar"),
                                                   Qt::FindDirectChildrenOnly);
}

void SnackBar::show(QWidget *page, const QString &text)
{
    show(page, text, {}, {});
}

void SnackBar::show(QWidget *page, const QString &text, const QString &actionLabel,
                    std::function<void()> action)
{
    // A null page shows nothing.
    if (!page)
        return;
    QWidget *window = page->window();
    SnackBar *bar = of(window);
    if (!bar)
        bar = new SnackBar(window);
    bar->m_label->setText(inInterfaceLanguage(page, text));
    // An empty function clears any action left from the previous message, and the button is shown
    // only when there is an action.
    bar->m_action = action ? std::move(action) : std::function<void()>();
    bar->m_actionButton->setText(actionLabel);
    bar->m_actionButton->setVisible(bool(bar->m_action));
    // Placed after the button's visibility is set, because place reserves room for the button only
    // when it is visible.
    bar->place();
    bar->QWidget::show();
    bar->raise();
    bar->m_timer->start();
}

QString SnackBar::text() const
{
    return m_label->text();
}

QPushButton *SnackBar::actionButton() const
{
    // Returns null when no action is pending, even if the button still holds an old label.
    return m_action ? m_actionButton : nullptr;
}

void SnackBar::runAction()
{
    // Taken first: the action may show a message of its own.
    std::function<void()> action = std::exchange(m_action, {});
    // Hidden before the action runs, so a message shown by the action is not hidden afterwards.
    m_actionButton->hide();
    hide();
    if (action)
        action();
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the window the bar sits in move it, and the event still goes on to that
    // window.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::place()
{
    const QWidget *window = parentWidget();
    const int margin = metrics::snackBarWindowMargin;
    // The width is the window minus both margins, capped at the maximum: e.g. a 500 px window with
    // a margin of 16 gives 468, unless the cap is smaller.
    const int width = std::min(window->width() - 2 * margin, metrics::snackBarMaxWidth);
    const int actionWidth = m_actionButton->isVisibleTo(this)
                                ? m_actionButton->sizeHint().width() + metrics::spacing
                                : 0;
    const int sides = metrics::snackBarMargins.left() + metrics::snackBarMargins.right();
    // The label gets what is left after the side margins and the action button, but never less
    // than the minimum text width.
    m_label->setFixedWidth(std::max(metrics::snackBarTextMinWidth, width - sides - actionWidth));
    // adjustSize sets the height that the wrapped text needs at that width.
    adjustSize();
    setFixedWidth(width);
    const int x = (window->width() - width) / 2;
    // The bar is centred horizontally, and freeTop starts from the bottom position, one margin
    // above the window's lower edge.
    move(x, freeTop(x, window->height() - height() - margin));
}

int SnackBar::freeTop(int x, int bottomTop) const
{
    // A bar over a button would take its clicks (Submit at the end of the fill page, say):
    // it moves up past every button it would cover, or stays at the bottom when none is free.
    const QWidget *window = parentWidget();
    // Collected once: visible buttons of this window, outside the bar itself, as the rectangles
    // actually on screen in window coordinates.
    QList<QRect> buttons;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window || isAncestorOf(button) || !button->isVisible())
            continue;
        const QRect shown = button->visibleRegion().boundingRect();
        if (!shown.isEmpty())
            buttons.append(QRect(button->mapTo(window, shown.topLeft()), shown.size()));
    }
    const int margin = metrics::snackBarWindowMargin;
    int top = bottomTop;
    // Each clash moves the bar to a margin above the highest covering button and tries again: e.g.
    // with a bar height of 48, a margin of 8 and a button top at 600, the next try is at 544.
    while (top >= margin) {
        const QRect bar(x, top, width(), height());
        int clash = -1;
        for (const QRect &button : buttons) {
            if (button.intersects(bar))
                clash = clash < 0 ? button.top() : std::min(clash, button.top());
        }
        if (clash < 0)
            return top;
        top = clash - height() - margin;
    }
    // When there is no room left above the top margin, the bar falls back to the bottom place even
    // though it covers a button.
    return bottomTop;
}

} // namespace quillbox
