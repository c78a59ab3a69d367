#pragma once

#include <QWidget>

#include <optional>

namespace quillbox {

class DesignerCanvas;

// A thin ruler along the top (Horizontal) or the left (Vertical) of the designer's canvas:
// form units at the current pan and zoom, with a mark where the pointer is.
class DesignerRuler : public QWidget
{
    Q_OBJECT

public:
    static constexpr int thickness = 18;

    DesignerRuler(DesignerCanvas &canvas, Qt::Orientation orientation, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The distance between numbered ticks at `zoom`: at least 50 pixels apart.
    static double majorStep(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DesignerCanvas &m_canvas;
    Qt::Orientation m_orientation;
    std::optional<QPointF> m_pointer;
};

} // namespace quillbox
