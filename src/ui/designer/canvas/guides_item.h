#pragma once

#include "core/layout/snap_index.h"

#include <QGraphicsItem>

#include <vector>

namespace quillbox {

// The smart guides of a drag, over everything else on the page: thin lines where the moving
// box met another box or the page, and marks across gaps that came out equal. Lines keep one
// pixel whatever the zoom.
class GuidesItem : public QGraphicsItem
{
public:
    explicit GuidesItem(QGraphicsItem *parent);

    void show(std::vector<layout::Guide> guides, std::vector<layout::GapMarker> gaps);
    void clear();
    const std::vector<layout::Guide> &guides() const { return m_guides; }
    const std::vector<layout::GapMarker> &gaps() const { return m_gaps; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF extent() const;

    std::vector<layout::Guide> m_guides;
    std::vector<layout::GapMarker> m_gaps;
    QRectF m_bounds;
};

} // namespace quillbox
