#pragma once

#include <QFont>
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
    DesignerRuler(DesignerCanvas &canvas, Qt::Orientation orientation, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Across the ruler: room for the numbers in the interface's font (some scripts' fonts
    // draw digits far taller than others at the same size) and the ticks below them.
    int thickness() const { return m_thickness; }
    // The numbers' font.
    QFont labelFont() const { return m_labelFont; }
    // The distance between numbered ticks at `zoom`: at least 50 pixels apart.
    static double majorStep(double zoom);

signals:
    void thicknessChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    DesignerCanvas &m_canvas;
    Qt::Orientation m_orientation;
    std::optional<QPointF> m_pointer;
    QFont m_labelFont;
    double m_digitsAscent = 0;
    int m_thickness = 0;

    void updateThickness();
};

} // namespace quillbox
