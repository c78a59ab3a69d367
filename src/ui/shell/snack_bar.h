#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace quillbox {

// A short message at the bottom of the window for four seconds; the newest replaces the
// one shown. Failures of user actions and confirmations are reported this way.
class SnackBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int durationMs = 4000;

    // Shows `text` at the bottom of the window that holds `page`. A core error that says the
    // disk is full is put in the interface's language.
    static void show(QWidget *page, const QString &text);
    // The same with one action button ("Undo") beside the text; pressing it hides the bar
    // and runs `action` once. A newer message takes the button away.
    static void show(QWidget *page, const QString &text, const QString &actionLabel,
                     std::function<void()> action);
    // The snack bar currently shown over `window`, if any (tests read it).
    static SnackBar *of(QWidget *window);

    QString text() const;
    // The action button, or nullptr while the message has none.
    QPushButton *actionButton() const;
    QTimer *timer() const { return m_timer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SnackBar(QWidget *window);
    void place();
    // The highest free spot at or above `bottomTop` where the bar covers no button.
    int freeTop(int x, int bottomTop) const;
    void runAction();

    QLabel *m_label;
    QPushButton *m_actionButton;
    std::function<void()> m_action;
    QTimer *m_timer;
};

} // namespace quillbox
