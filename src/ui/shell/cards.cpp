#include "cards.h"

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
    card->setStyleSheet(QStringLiteral("QFrame.Card { background: white; border: 1px solid "
                                       "#DDE3EA; border-radius: 8px; }"));
    return card;
}

QLabel *makeNameLabel(const QString &name)
{
    auto *label = new QLabel(name);
    label->setObjectName(QStringLiteral("nameLabel"));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(16);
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
    progress->setFixedWidth(200);
    auto *loading = new QWidget;
    auto *layout = new QVBoxLayout(loading);
    layout->addWidget(progress, 0, Qt::AlignCenter);
    return loading;
}

} // namespace quillbox
