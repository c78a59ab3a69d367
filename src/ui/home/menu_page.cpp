/*
 * Provides MenuButton, a push button that shows its label elided to its current width, and
 * MenuPage, the base for menu screens, which stacks such buttons in a width-capped column inside a
 * scroll area. Subclasses add buttons and gaps during construction. Each call appends to the
 * column layout, so the order of the calls is the order on screen. resizeEvent keeps the column
 * width in step with the page.
 */
#include "menu_page.h"

#include "ui/shell/palette.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quillbox {

MenuButton::MenuButton(int height, int fontSize, QWidget *parent)
    : QPushButton(parent)
{
    // Style sheets can select on this dynamic class property.
    setProperty("class", "MenuButton");
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A minimum width of 0 lets the button shrink below its label; elide then cuts the text
    // instead.
    setMinimumWidth(0);
    QFont labelFont = font();
    labelFont.setPixelSize(fontSize);
    setFont(labelFont);
    setCursor(Qt::PointingHandCursor);
}

void MenuButton::setLabel(const QString &label)
{
    // The full label is kept apart from the shown text, so a wider button can show more of it
    // again. The tooltip always carries all of it.
    m_label = label;
    setToolTip(label);
    elide();
}

void MenuButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    elide();
}

void MenuButton::elide()
{
    // The text width is the button width less the inset, clamped at 0. A 100-pixel button with an
    // inset of 32 elides to 68 pixels.
    setText(fontMetrics().elidedText(m_label, Qt::ElideRight,
                                     std::max(0, width() - metrics::menuButtonTextInset)));
}

MenuPage::MenuPage(AppContext &context, QWidget *parent)
    : Page(context, parent)
    , m_column(new QWidget)
    , m_columnLayout(new QVBoxLayout(m_column))
{
    m_column->setObjectName(QStringLiteral("menuColumn"));
    m_column->setMaximumWidth(metrics::menuColumnMaxWidth);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    // Reserved for a banner on platforms that show one; empty on the desktop.
    auto *banner = new QWidget(m_column);
    banner->setObjectName(QStringLiteral("topBannerArea"));
    // At 0 by 0 the banner takes no space but still holds the first slot in the column.
    banner->setFixedSize(0, 0);
    m_columnLayout->addWidget(banner);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("menuContent"));
    m_outerLayout = new QVBoxLayout(content);
    m_outerLayout->setContentsMargins(metrics::pageMargins);
    // The stretch after the column keeps it at the top; centreVertically adds a matching stretch
    // before it.
    m_outerLayout->addWidget(m_column, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_outerLayout->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("menuScroll"));
    // Resizable content fills the viewport, so scrolling starts only when the page is smaller than
    // the content's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

MenuButton *MenuPage::addMenuButton(const QString &objectName, int height, int fontSize,
                                    std::function<void()> onPressed)
{
    auto *button = new MenuButton(height, fontSize, m_column);
    button->setObjectName(objectName);
    // Each button gets spacing above and below it, so two adjacent buttons end up two spacings
    // apart.
    m_columnLayout->addSpacing(metrics::spacing);
    m_columnLayout->addWidget(button);
    m_columnLayout->addSpacing(metrics::spacing);
    // A button without a handler is still shown, but disabled.
    if (onPressed)
        connect(button, &QPushButton::clicked, this, std::move(onPressed));
    else
        button->setEnabled(false);
    return button;
}

void MenuPage::addGap(int height)
{
    m_columnLayout->addSpacing(height);
}

void MenuPage::centreVertically()
{
    // Inserted at index 0, before the column, so together with the trailing stretch the spare
    // height is split evenly above and below.
    m_outerLayout->insertStretch(0, 1);
}

void MenuPage::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    // The column is as wide as the page allows, up to its most.
    m_column->setFixedWidth(
        std::min(metrics::menuColumnMaxWidth, std::max(0, width() - 2 * metrics::pageMargin)));
}

} // namespace quillbox
