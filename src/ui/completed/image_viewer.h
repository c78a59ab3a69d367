#pragma once

#include <QGraphicsView>

namespace quillbox {

// Shows one image centred and fitted to the window; the mouse wheel (or + and -) zooms
// between 0.2 and 6 times, dragging pans, 0 fits it again.
class ImageViewer : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double minimumZoom = 0.2;
    static constexpr double maximumZoom = 6.0;

    explicit ImageViewer(const QImage &image, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void fitToWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double m_zoom = 1.0;
    bool m_fitted = false;
};

} // namespace quillbox
