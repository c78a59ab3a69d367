/*
 * Shows a busy progress bar centred on an empty page and, on the first paint, queues a single
 * ready() for the next event-loop pass, emitted only if the gate still exists and is visible.
 */
#include "startup_gate.h"

#include "ui/shell/palette.h"

#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace quillbox {

StartupGate::StartupGate(AppContext &context, QWidget *parent)
    : Page(context, parent)
{
    setObjectName(QStringLiteral("startupGate"));
    auto *progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("startupProgress"));
    // A range of 0 to 0 makes the bar run without a value.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedWidth(metrics::progressBarWidth);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(progress, 0, Qt::AlignCenter);
    layout->addStretch();
}

void StartupGate::paintEvent(QPaintEvent *event)
{
    Page::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    QTimer::singleShot(0, this, [guard = QPointer<StartupGate>(this)] {
        if (guard && guard->isVisible())
            emit guard->ready();
    });
}

} // namespace quillbox
