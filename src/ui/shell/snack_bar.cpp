#include "snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace quillbox {

SnackBar::SnackBar(QWidget *window)
    : QWidget(window)
    , m_label(new QLabel(this))
    , m_actionButton(new QPushButton(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#snackBar { background: #323232; border-radius: 4px; }"
                                 "#snackBarText { color: white; font-size: 14px; }"
                                 "#snackBarAction { color: #90CAF9; font-size: 14px; "
                                 "font-weight: 600; background: transparent; border: none; "
                                 "padding: 4px 8px; }"
                                 "#snackBarAction:hover { background: #424242; }"));
    m_label->setObjectName(QStringLiteral("snackBarText"));
    m_label->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_label, 1);
    m_actionButton->setObjectName(QStringLiteral("snackBarAction"));
    m_actionButton->setCursor(Qt::PointingHandCursor);
    m_actionButton->hide();
    connect(m_actionButton, &QPushButton::clicked, this, &SnackBar::runAction);
    layout->addWidget(m_actionButton);
    m_timer->setSingleShot(true);
    m_timer->setInterval(durationMs);
    // An action is offered only while its message shows.
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_action = {};
        hide();
    });
    window->installEventFilter(this);
    hide();
}

SnackBar *SnackBar::of(QWidget *window)
{
    if (!window)
        return nullptr;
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
    if (!page)
        return;
    QWidget *window = page->window();
    SnackBar *bar = of(window);
    if (!bar)
        bar = new SnackBar(window);
    bar->m_label->setText(text);
    bar->m_action = action ? std::move(action) : std::function<void()>();
    bar->m_actionButton->setText(actionLabel);
    bar->m_actionButton->setVisible(bool(bar->m_action));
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
    return m_action ? m_actionButton : nullptr;
}

void SnackBar::runAction()
{
    // Taken first: the action may show a message of its own.
    std::function<void()> action = std::exchange(m_action, {});
    m_actionButton->hide();
    hide();
    if (action)
        action();
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::place()
{
    const QWidget *window = parentWidget();
    const int margin = 12;
    const int width = std::min(window->width() - 2 * margin, 640);
    const int actionWidth =
        m_actionButton->isVisibleTo(this) ? m_actionButton->sizeHint().width() + 8 : 0;
    m_label->setFixedWidth(std::max(40, width - 32 - actionWidth));
    adjustSize();
    setFixedWidth(width);
    move((window->width() - width) / 2, window->height() - height() - margin);
}

} // namespace quillbox
