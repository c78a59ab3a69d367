#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quillbox {

// A first-use tip laid over a whole page: a dimmed layer with a card holding the title,
// the body, an optional "do not show again" box and the closing button. It stores nothing;
// the page persists the choice it receives in closed().
class TipOverlay : public QWidget
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        QString body;
        QString dontShowAgainLabel;
        QString dismissLabel;
    };

    TipOverlay(QWidget *page, const Texts &texts, bool showDontShowAgain);

    void setTexts(const Texts &texts);

signals:
    // Emitted when the button is pressed, with the tick state (false when not offered).
    void closed(bool dontShowAgain);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_body;
    QCheckBox *m_dontShowAgain;
    QPushButton *m_dismiss;
};

} // namespace quillbox
