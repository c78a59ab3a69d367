#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace quillbox::layout {

// Which lines of a moving box may snap: all six while it moves, only the dragged edges while
// it is resized.
struct SnapLines
{
    bool left = false;
    bool horizontalCentre = false;
    bool right = false;
    bool top = false;
    bool verticalCentre = false;
    bool bottom = false;

    static SnapLines all() { return {true, true, true, true, true, true}; }
};

// A line to draw while the pointer is down: vertical (x = at, from y = from to y = to) or
// horizontal (y = at, from x = from to x = to).
struct Guide
{
    Qt::Orientation orientation = Qt::Vertical;
    double at = 0;
    double from = 0;
    double to = 0;

    bool operator==(const Guide &) const = default;
};

// One of two or more equal gaps: along x (a horizontal gap from x = from to x = to, drawn at
// y = at) or along y.
struct GapMarker
{
    Qt::Orientation orientation = Qt::Horizontal;
    double from = 0;
    double to = 0;
    double at = 0;

    bool operator==(const GapMarker &) const = default;
};

struct SnapResult
{
    // Add to the moving box (only the snapped lines of a resize move).
    QPointF offset;
    bool snappedX = false;
    bool snappedY = false;
    std::vector<Guide> guides;
    std::vector<GapMarker> gaps;
};

// What a moving box may snap to: the page's edges and centre lines and the edges and centres
// of the other boxes. Built once when a drag starts; each step then looks its lines up in
// sorted lists, so a step costs a few binary searches plus one pass for the neighbours of
// equal gaps, never a comparison of every pair.
class SnapIndex
{
public:
    SnapIndex() = default;
    SnapIndex(std::vector<QRectF> others, QSizeF page);

    // The nearest snap of each axis within `tolerance` (form units), with the guides and the
    // equal-gap markers of the snapped box. Equal gaps are offered while moving only.
    SnapResult snap(const QRectF &box, SnapLines lines, double tolerance) const;

    std::size_t size() const { return m_boxes.size(); }
    // How many lines and boxes the last snap() looked at: a step stays far below the number of
    // pairs of boxes.
    std::size_t lastSnapLookups() const { return m_lookups; }

private:
    struct Entry
    {
        double value;
        int box; // -1: the page
    };
    // The nearest neighbour of a box in its row (or column) and the gap to it.
    struct Neighbour
    {
        int box = -1;
        double gap = 0;
    };

    QRectF sourceRect(int box) const;
    void nearest(const std::vector<Entry> &entries, double value, double tolerance,
                 double &bestDelta, bool &found) const;
    void addGuides(const std::vector<Entry> &entries, Qt::Orientation orientation,
                   const QRectF &box, const std::vector<double> &lines,
                   std::vector<Guide> &guides) const;
    // Neighbours of a box that is not in the index: the nearest before it, or after it when
    // `ahead`.
    Neighbour neighbour(const QRectF &box, Qt::Orientation orientation, bool ahead) const;
    Neighbour before(const QRectF &box, Qt::Orientation orientation) const;
    Neighbour after(const QRectF &box, Qt::Orientation orientation) const;
    void gapCandidates(const QRectF &box, Qt::Orientation orientation,
                       std::vector<double> &leadingEdges) const;
    void addGapMarkers(const QRectF &box, Qt::Orientation orientation,
                       std::vector<GapMarker> &gaps) const;

    std::vector<QRectF> m_boxes;
    QSizeF m_page;
    mutable std::size_t m_lookups = 0;
    std::vector<Entry> m_x;
    std::vector<Entry> m_y;
    // Per box: its neighbour before and after it along x and along y.
    std::vector<Neighbour> m_left, m_right, m_above, m_below;
};

} // namespace quillbox::layout
