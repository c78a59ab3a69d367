#include "snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace quillbox {

SnackBar::SnackBar(QWidget *window)
    : QWidget(window)
    , m_label(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#snackBar { background: #323232; border-radius: 4px; }"
                                 "#snackBarText { color: white; font-size: 14px; }"));
    m_label->setObjectName(QStringLiteral("snackBarText"));
    m_label->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_label);
    m_timer->setSingleShot(true);
    m_timer->setInterval(durationMs);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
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
    if (!page)
        return;
    QWidget *window = page->window();
    SnackBar *bar = of(window);
    if (!bar)
        bar = new SnackBar(window);
    bar->m_label->setText(text);
    bar->place();
    bar->QWidget::show();
    bar->raise();
    bar->m_timer->start();
}

QString SnackBar::text() const
{
    return m_label->text();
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
    m_label->setFixedWidth(width - 32);
    adjustSize();
    setFixedWidth(width);
    move((window->width() - width) / 2, window->height() - height() - margin);
}

} // namespace quillbox
