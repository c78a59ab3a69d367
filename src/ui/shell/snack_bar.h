#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace quillbox {

// A short message at the bottom of the window for four seconds; the newest replaces the
// one shown. Failures of user actions and confirmations are reported this way.
class SnackBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int durationMs = 4000;

    // Shows `text` at the bottom of the window that holds `page`.
    static void show(QWidget *page, const QString &text);
    // The snack bar currently shown over `window`, if any (tests read it).
    static SnackBar *of(QWidget *window);

    QString text() const;
    QTimer *timer() const { return m_timer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SnackBar(QWidget *window);
    void place();

    QLabel *m_label;
    QTimer *m_timer;
};

} // namespace quillbox
