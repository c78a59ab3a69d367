#pragma once

#include <QObject>

class QScrollBar;
class QWidget;

namespace quillbox {

class DesignerCanvas;

// The scroll bars beside the designer's canvas. Their range is the page with its margin, and
// the view's own place as well, so a view panned away never jumps; moving them pans the view.
class CanvasScrollBars : public QObject
{
    Q_OBJECT

public:
    CanvasScrollBars(DesignerCanvas &canvas, QWidget *parent);

    QScrollBar *horizontal() const { return m_horizontal; }
    QScrollBar *vertical() const { return m_vertical; }

private:
    void follow();
    void scrolled(Qt::Orientation orientation, int value);

    DesignerCanvas &m_canvas;
    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
    int m_x = 0;
    int m_y = 0;
    bool m_following = false;
};

} // namespace quillbox
