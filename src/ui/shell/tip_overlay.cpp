/*
 * Implements the dimmed overlay that centres a tip card over a page and reports the user's choice
 * on dismissal. The constructor builds the card and wraps it in a scroll area so a long body stays
 * reachable. It then installs itself as event filter on the page and sizes itself to the page;
 * eventFilter keeps that size through every resize of the page. paintEvent fills the whole area
 * with the scrim colour, and setTexts can be called again later to change the words in place.
 */
#include "tip_overlay.h"

#include "ui/shell/palette.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillbox {

// The labels, box and button start without a parent and are adopted by the card when added to its
// layout below.
TipOverlay::TipOverlay(QWidget *page, const Texts &texts, bool showDontShowAgain)
    : QWidget(page)
    , m_title(new QLabel)
    , m_body(new QLabel)
    , m_dontShowAgain(new QCheckBox)
    , m_dismiss(new QPushButton)
{
    setObjectName(QStringLiteral("tipOverlay"));

    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("tipCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // Styled by the application's sheet (#tipCard): a border rather than a blurred shadow,
    // which would re-blur on every repaint.
    card->setMaximumWidth(metrics::tipCardMaxWidth);

    m_title->setObjectName(QStringLiteral("tipTitle"));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::tipTitleScale);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_body->setObjectName(QStringLiteral("tipBody"));
    m_body->setWordWrap(true);
    // Plain text keeps a body containing markup characters from being read as rich text.
    m_body->setTextFormat(Qt::PlainText);
    QFont bodyFont = m_body->font();
    bodyFont.setPointSizeF(bodyFont.pointSizeF() * metrics::tipBodyScale);
    m_body->setFont(bodyFont);
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgainCheckBox"));
    m_dontShowAgain->setVisible(showDontShowAgain);
    m_dismiss->setObjectName(QStringLiteral("tipDismissButton"));
    m_dismiss->setProperty("role", "primary");
    m_dismiss->setDefault(true);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_dismiss);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(metrics::tipCardMargins);
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addSpacing(metrics::spacingLarge);
    column->addWidget(m_body);
    column->addSpacing(metrics::spacingLarge);
    column->addWidget(m_dontShowAgain);
    column->addLayout(buttonRow);

    // The card scrolls inside the overlay when the body is longer than the window.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("tipHolder"));
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(metrics::pageMargins);
    holderLayout->addStretch();
    // Stretch factor 1 gives the card the width between the two stretches, up to its maximum
    // width, so it stays centred with the page margins on narrow pages.
    holderLayout->addWidget(card, 1);
    holderLayout->addStretch();
    auto *centring = new QVBoxLayout;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tipScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Transparent through the application's sheet (#tipScroll, #tipHolder).
    scroll->viewport()->setAutoFillBackground(false);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("tipHolder"));
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // The stretches above and below centre the card vertically while it is shorter than the
    // viewport; once it is taller they shrink to nothing and the area scrolls.
    innerLayout->addStretch();
    innerLayout->addWidget(holder);
    innerLayout->addStretch();
    scroll->setWidget(inner);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(scroll);
    setLayout(centring);

    connect(m_dismiss, &QPushButton::clicked, this,
            [this] { emit closed(m_dontShowAgain->isVisible() && m_dontShowAgain->isChecked()); });

    setTexts(texts);
    // With the filter on the page, each later page resize reaches eventFilter; raise puts the
    // overlay above siblings created before it.
    page->installEventFilter(this);
    setGeometry(page->rect());
    raise();
    show();
    m_dismiss->setFocus();
}

void TipOverlay::setTexts(const Texts &texts)
{
    m_title->setText(texts.title);
    m_body->setText(texts.body);
    m_dontShowAgain->setText(texts.dontShowAgainLabel);
    m_dismiss->setText(texts.dismissLabel);
}

bool TipOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts only to its parent's resizes; the event is never consumed, and other objects pass
    // through unchanged.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TipOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The scroll area and holders are transparent, so this fill dims the whole page around the
    // card.
    painter.fillRect(rect(), palette::scrim);
}

} // namespace quillbox
