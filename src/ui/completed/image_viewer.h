#pragma once

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;

namespace quillbox {

// Shows one image centred and fitted to the window; the mouse wheel (or + and -) zooms
// between 0.2 and 6 times, dragging pans, 0 fits it again. Below full size it shows a copy
// scaled down with area averaging, so thin borders stay smooth instead of breaking up.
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
    void showScaledCopy();

    QImage m_image;
    QGraphicsPixmapItem *m_item = nullptr;
    double m_zoom = 1.0;
    bool m_fitted = false;
};

} // namespace quillbox
