/*
 * Builds the shared pieces of list pages. makeCard() gives a styled rounded frame. makeListCard()
 * fills one with a name label, optional details and a row of flat action buttons.
 * makeLoadingIndicator() wraps a busy bar for pages that are still loading. Every widget is
 * returned without a parent, so the caller's layout takes ownership.
 */
#include "cards.h"

#include "ui/shell/palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

QFrame *makeCard(const QString &objectName)
{
    auto *card = new QFrame;
    card->setObjectName(objectName);
    // The "Card" class property is what the QFrame.Card selector in the style sheet below matches,
    // so only this frame takes the look, not frames nested inside it.
    card->setProperty("class", "Card");
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("QFrame.Card { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(palette::css(palette::surface), palette::css(palette::cardBorder))
            .arg(metrics::cardRadius));
    return card;
}

QLabel *makeNameLabel(const QString &name)
{
    auto *label = new QLabel(name);
    label->setObjectName(QStringLiteral("nameLabel"));
    // Plain text keeps characters such as < and & in a name from being read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(metrics::nameFontPx);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    return label;
}

QFrame *makeListCard(const QString &name, QWidget *details, const std::vector<CardAction> &actions)
{
    // The object name is built from the displayed name, so two cards with the same name get the
    // same object name.
    QFrame *card = makeCard(QStringLiteral("card_") + name);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(metrics::listCardMargins);
    column->addWidget(makeNameLabel(name));
    if (details)
        column->addWidget(details);
    auto *row = new QHBoxLayout;
    row->setSpacing(metrics::spacing);
    for (const CardAction &action : actions) {
        auto *button = new QPushButton(action.text);
        button->setObjectName(action.objectName);
        button->setFlat(true);
        button->setEnabled(action.enabled);
        // Only destructive buttons get a colour: red while enabled, grey while disabled.
        if (action.destructive)
            button->setStyleSheet(QStringLiteral("color: %1;")
                                      .arg(palette::css(action.enabled ? palette::destructive
                                                                       : palette::disabledAction)));
        // The button is the context, so the handler goes away with the button.
        QObject::connect(button, &QPushButton::clicked, button, action.run);
        row->addWidget(button);
    }
    // The stretch after the buttons keeps them packed at the start of the row.
    row->addStretch();
    column->addLayout(row);
    return card;
}

QWidget *makeLoadingIndicator()
{
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("loadingIndicator"));
    // A range of 0 to 0 makes the bar indeterminate (busy).
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedWidth(metrics::cardProgressWidth);
    auto *loading = new QWidget;
    auto *layout = new QVBoxLayout(loading);
    layout->addWidget(progress, 0, Qt::AlignCenter);
    return loading;
}

} // namespace quillbox
