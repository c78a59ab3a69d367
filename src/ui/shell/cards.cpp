#include "cards.h"

#include "ui/shell/palette.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quillbox {

QFrame *makeCard(const QString &objectName)
{
    auto *card = new QFrame;
    card->setObjectName(objectName);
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
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(metrics::nameFontPx);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    return label;
}

QWidget *makeLoadingIndicator()
{
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("loadingIndicator"));
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedWidth(metrics::cardProgressWidth);
    auto *loading = new QWidget;
    auto *layout = new QVBoxLayout(loading);
    layout->addWidget(progress, 0, Qt::AlignCenter);
    return loading;
}

} // namespace quillbox
