/*
 * Covers its parent page with a dimming scrim and slides a panel in from the leading edge.
 * m_progress runs from 0 to 1 through a 250 ms animation and drives both the panel's position and
 * the scrim's alpha. When a closing slide finishes, the drawer hides and its content is deleted
 * later. An event filter keeps it sized to the page, and a click on the scrim or Escape closes it.
 */
#include "help_drawer.h"

#include "ui/shell/palette.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quillbox {

HelpDrawer::HelpDrawer(QWidget *page)
    : QWidget(page)
    , m_panel(new QWidget(this))
    , m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("helpDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setObjectName(QStringLiteral("helpDrawerPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(
        QStringLiteral("#helpDrawerPanel { background: %1; }").arg(palette::css(palette::surface)));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_slide->setDuration(250);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toReal();
        place();
        update();
    });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        if (!m_open)
            finishClosing();
        // settled is emitted after every slide that ends, opening or closing.
        emit settled();
    });
    page->installEventFilter(this);
    hide();
}

void HelpDrawer::open(QWidget *content)
{
    // New content deletes the previous content at once; reopening with the same widget keeps it.
    if (m_content != content)
        delete m_content;
    m_content = content;
    content->setParent(m_panel);
    m_panel->layout()->addWidget(content);
    content->show();
    m_open = true;
    setGeometry(parentWidget()->rect());
    place();
    show();
    raise();
    setFocus();
    // The slide starts from the current progress, so opening midway through a close carries on
    // from where the panel is.
    slideTo(1);
}

void HelpDrawer::close()
{
    // Closing a drawer that is already closed or closing does nothing.
    if (!m_open)
        return;
    m_open = false;
    slideTo(0);
}

void HelpDrawer::closeAtOnce()
{
    m_open = false;
    // Stopping the animation does not emit finished, so closing at once emits no settled signal.
    m_slide->stop();
    m_progress = 0;
    finishClosing();
}

void HelpDrawer::slideTo(qreal progress)
{
    m_slide->stop();
    m_slide->setStartValue(m_progress);
    m_slide->setEndValue(progress);
    m_slide->start();
}

void HelpDrawer::finishClosing()
{
    hide();
    // Later: the content may be the sender of the click that closed the drawer.
    if (m_content)
        m_content->deleteLater();
    m_content = nullptr;
}

void HelpDrawer::place()
{
    // The panel is drawerWidth wide, narrowed so drawerUncovered pixels of the page stay visible,
    // and never below 0. With a width of 300 and progress 0.5, shown is 150 and x is -150 left to
    // right, or this->width() - 150 right to left.
    const int width = std::min(metrics::help::drawerWidth,
                               std::max(0, this->width() - metrics::help::drawerUncovered));
    const int shown = qRound(width * m_progress);
    const int x = layoutDirection() == Qt::RightToLeft ? this->width() - shown : shown - width;
    m_panel->setGeometry(x, 0, width, height());
}

bool HelpDrawer::eventFilter(QObject *watched, QEvent *event)
{
    // The drawer follows resizes only while it is shown; open() sets the size again each time.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void HelpDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor dim = palette::scrim;
    dim.setAlpha(qRound(palette::scrim.alpha() * m_progress));
    painter.fillRect(rect(), dim);
}

void HelpDrawer::mousePressEvent(QMouseEvent *event)
{
    // Only presses outside the panel close it, and every press is accepted so none reaches the
    // page below.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    event->accept();
}

void HelpDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quillbox
