#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace quillbox {

// The navigation drawer of narrow help pages: a panel that slides in from the start side
// over a dimmed page. A click on the dimmed part or Escape closes it.
class HelpDrawer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpDrawer(QWidget *page);

    // Shows `content` in the panel (the drawer owns it; it replaces the previous content).
    void open(QWidget *content);
    void close();
    // Closes without sliding, for a page that stops having a drawer.
    void closeAtOnce();
    bool isOpen() const { return m_open; }
    QWidget *content() const { return m_content; }
    QWidget *panel() const { return m_panel; }

signals:
    // The slide has ended, open or closed.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void slideTo(qreal progress);
    void place();
    void finishClosing();

    QWidget *m_panel;
    QPointer<QWidget> m_content;
    QVariantAnimation *m_slide;
    qreal m_progress = 0;
    bool m_open = false;
};

} // namespace quillbox
