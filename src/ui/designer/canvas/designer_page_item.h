#pragma once

#include <QGraphicsItem>
#include <QSizeF>

namespace quillbox {

// The template page under the widgets: white with a grey frame, the grid every 40 units and
// the red centre cross. It clips the placed widgets to the page.
class DesignerPageItem : public QGraphicsItem
{
public:
    static constexpr double gridStep = 40;

    explicit DesignerPageItem(QSizeF pageSize);
    void setPageSize(QSizeF pageSize);
    QSizeF pageSize() const { return m_size; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QSizeF m_size;
};

} // namespace quillbox
