#include "image_viewer.h"

#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QWheelEvent>

#include <cmath>

namespace quillbox {

ImageViewer::ImageViewer(const QImage &image, QWidget *parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("imageViewer"));
    auto *scene = new QGraphicsScene(this);
    auto *item = scene->addPixmap(QPixmap::fromImage(image));
    item->setTransformationMode(Qt::SmoothTransformation);
    setScene(scene);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(QColor(0xE9, 0xED, 0xF2));
    setFrameShape(QFrame::NoFrame);
}

void ImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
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
    const QSizeF room = viewport()->size() - QSizeF(24, 24);
    setZoom(std::min({1.0, room.width() / image.width(), room.height() / image.height()}));
}

void ImageViewer::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
}

void ImageViewer::wheelEvent(QWheelEvent *event)
{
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
