/*
 * Shows one image in a graphics view that fits it to the window on first show and then zooms by
 * wheel or keys. Every zoom goes through setZoom, which clamps the factor, sets the view's
 * transform and has showScaledCopy swap the pixmap item's picture. At a device ratio of 1 or more
 * the item shows the original; below that it shows a smooth-scaled smaller copy, and the item's
 * scale cancels the shrink so its scene size stays the image size. m_image keeps the original, so
 * each copy is made from it rather than from an earlier copy.
 */
#include "image_viewer.h"

#include "ui/shell/palette.h"

#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QWheelEvent>

#include <cmath>

namespace quillbox {

ImageViewer::ImageViewer(const QImage &image, QWidget *parent)
    : QGraphicsView(parent)
    , m_image(image)
{
    setObjectName(QStringLiteral("imageViewer"));
    setFocusPolicy(Qt::StrongFocus);
    auto *scene = new QGraphicsScene(this);
    m_item = scene->addPixmap(QPixmap::fromImage(image));
    m_item->setTransformationMode(Qt::SmoothTransformation);
    // The scene rectangle is the image size, which fitToWindow reads back; the rescaled copies
    // keep the same scene size because the item scale makes up the difference.
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(image.size())));
    setScene(scene);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(palette::pageBackdrop);
    setFrameShape(QFrame::NoFrame);
}

void ImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // Fitting waits for the first show, when the viewport has its real size; later shows keep
    // whatever zoom the user chose.
    if (!m_fitted) {
        m_fitted = true;
        fitToWindow();
    }
}

void ImageViewer::fitToWindow()
{
    // The whole page at once, never enlarged: submitted images hold twice the page's pixels.
    const QSizeF image = sceneRect().size();
    if (image.isEmpty())
        return;
    const QSizeF room =
        viewport()->size() - QSizeF(metrics::pagePreviewMargin, metrics::pagePreviewMargin);
    // Example: a 2000×1000 image with 1040×540 of room gives min(1, 0.52, 0.54) = 0.52.
    setZoom(std::min({1.0, room.width() / image.width(), room.height() / image.height()}));
}

void ImageViewer::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
    showScaledCopy();
}

void ImageViewer::showScaledCopy()
{
    if (m_image.isNull())
        return;
    // The view's own scaling samples the image (bilinear at best), which drops thin lines
    // when it shrinks by more than half; a copy averaged down to the shown size does not.
    const qreal ratio = m_zoom * devicePixelRatioF();
    if (ratio >= 1.0) {
        m_item->setPixmap(QPixmap::fromImage(m_image));
        m_item->setScale(1.0);
        return;
    }
    // Example: a 1000-pixel-wide image at zoom 0.3 on a screen with device pixel ratio 2 gives
    // ratio 0.6 and a 600-wide copy, scaled back by 1000/600 so the view's 0.3 transform shows it
    // at 300 logical pixels; at zoom 0.5 the ratio is 1.0 and the original is used.
    const QSize shown = (QSizeF(m_image.size()) * ratio).toSize().expandedTo(QSize(1, 1));
    m_item->setPixmap(
        QPixmap::fromImage(m_image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_item->setScale(qreal(m_image.width()) / shown.width());
}

void ImageViewer::wheelEvent(QWheelEvent *event)
{
    // One notch is 120; each notch multiplies the zoom by 1.15, touchpad fractions give partial
    // powers, and setZoom clamps the result to 0.2–6.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    setZoom(m_zoom * std::pow(1.15, steps));
    event->accept();
}

void ImageViewer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setZoom(m_zoom * 1.25);
        return;
    case Qt::Key_Minus:
        setZoom(m_zoom / 1.25);
        return;
    case Qt::Key_0:
        fitToWindow();
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

} // namespace quillbox
