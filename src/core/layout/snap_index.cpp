/*
 * Finds where a dragged or resized box should snap and what to draw while it does. The constructor
 * turns the page and the other boxes into two lists of edge and centre values sorted by value (m_x
 * for x, m_y for y), each entry naming the box it came from or -1 for the page. It also stores,
 * for every box, its nearest neighbour on each side along each axis. snap() looks the moving box's
 * lines up in those lists by binary search, adds equal-gap candidates from the neighbour tables
 * while moving, applies the chosen offsets, and collects guides and gap markers for the snapped
 * box. The index holds copies taken at construction, so it reflects the boxes and page as they
 * were then.
 */
#include "snap_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbox::layout {

namespace {

// Values this close count as the same line (form units are reals).
constexpr double sameLine = 1e-6;

// The low edge along the axis: left for Horizontal, top for Vertical; trailing() below gives the
// high edge the same way.
double leading(const QRectF &box, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? box.left() : box.top();
}

double trailing(const QRectF &box, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? box.right() : box.bottom();
}

// True when the boxes share part of the other axis: they are in one row (or column).
bool inLine(const QRectF &a, const QRectF &b, Qt::Orientation orientation)
{
    // The comparisons are strict, so boxes that only touch along the other axis are not in line
    // and never become neighbours, e.g. one ending at y = 100 and one starting there.
    return orientation == Qt::Horizontal ? a.top() < b.bottom() && b.top() < a.bottom()
                                         : a.left() < b.right() && b.left() < a.right();
}

bool same(double a, double b)
{
    // Inclusive, so a difference of exactly sameLine still counts; used both for equal gaps and
    // for matching guide lines.
    return std::abs(a - b) <= sameLine;
}

} // namespace

SnapIndex::SnapIndex(std::vector<QRectF> others, QSizeF page)
    : m_boxes(std::move(others))
    , m_page(page)
{
    const int count = int(m_boxes.size());
    // Three entries per box and three for the page: the two edges and the centre of each.
    m_x.reserve(std::size_t(count) * 3 + 3);
    m_y.reserve(std::size_t(count) * 3 + 3);
    // The page's entries carry box -1, which sourceRect turns into the whole page.
    m_x.insert(m_x.end(), {{0, -1}, {page.width() / 2, -1}, {page.width(), -1}});
    m_y.insert(m_y.end(), {{0, -1}, {page.height() / 2, -1}, {page.height(), -1}});
    for (int i = 0; i < count; ++i) {
        const QRectF &box = m_boxes[std::size_t(i)];
        m_x.insert(m_x.end(), {{box.left(), i}, {box.center().x(), i}, {box.right(), i}});
        m_y.insert(m_y.end(), {{box.top(), i}, {box.center().y(), i}, {box.bottom(), i}});
    }
    const auto byValue = [](const Entry &a, const Entry &b) { return a.value < b.value; };
    // Sorted by value so nearest() and addGuides() can start with lower_bound; entries with equal
    // values stay in no particular order.
    std::sort(m_x.begin(), m_x.end(), byValue);
    std::sort(m_y.begin(), m_y.end(), byValue);

    // The gaps between neighbours, once per gesture: what an equal gap is measured against.
    m_left.assign(std::size_t(count), {});
    m_right.assign(std::size_t(count), {});
    m_above.assign(std::size_t(count), {});
    m_below.assign(std::size_t(count), {});
    for (int i = 0; i < count; ++i) {
        // neighbour() skips any box equal to the one asked about, which keeps a box in the index
        // from being its own neighbour; an exact duplicate of it is skipped too.
        m_left[std::size_t(i)] = before(m_boxes[std::size_t(i)], Qt::Horizontal);
        m_right[std::size_t(i)] = after(m_boxes[std::size_t(i)], Qt::Horizontal);
        m_above[std::size_t(i)] = before(m_boxes[std::size_t(i)], Qt::Vertical);
        m_below[std::size_t(i)] = after(m_boxes[std::size_t(i)], Qt::Vertical);
    }
}

QRectF SnapIndex::sourceRect(int box) const
{
    // A negative index means the page, as a rectangle from the origin.
    return box < 0 ? QRectF(QPointF(0, 0), m_page) : m_boxes[std::size_t(box)];
}

void SnapIndex::nearest(const std::vector<Entry> &entries, double value, double tolerance,
                        double &bestDelta, bool &found) const
{
    // Only entries from value - tolerance to value + tolerance are visited. bestDelta and found
    // are shared by the calls for one axis, so the nearest over all its lines wins, and on a tie
    // the earlier stays because the test is strictly less. Example: lo at 98, tolerance 5, an
    // entry at 100 gives delta +2, so the box moves 2 right.
    auto it = std::lower_bound(entries.begin(), entries.end(), value - tolerance,
                               [](const Entry &e, double v) { return e.value < v; });
    for (; it != entries.end() && it->value <= value + tolerance; ++it) {
        ++m_lookups;
        const double delta = it->value - value;
        if (!found || std::abs(delta) < std::abs(bestDelta)) {
            bestDelta = delta;
            found = true;
        }
    }
}

void SnapIndex::addGuides(const std::vector<Entry> &entries, Qt::Orientation orientation,
                          const QRectF &box, const std::vector<double> &lines,
                          std::vector<Guide> &guides) const
{
    // A vertical guide (orientation Vertical) runs along y over the boxes that share its x.
    const bool vertical = orientation == Qt::Vertical;
    for (double line : lines) {
        // Matches entries within sameLine of the line; the guide then spans from the box to the
        // farthest of their sources, the whole page for a page line.
        auto it = std::lower_bound(entries.begin(), entries.end(), line - sameLine,
                                   [](const Entry &e, double v) { return e.value < v; });
        double from = vertical ? box.top() : box.left();
        double to = vertical ? box.bottom() : box.right();
        bool any = false;
        for (; it != entries.end() && it->value <= line + sameLine; ++it) {
            ++m_lookups;
            const QRectF source = sourceRect(it->box);
            from = std::min(from, vertical ? source.top() : source.left());
            to = std::max(to, vertical ? source.bottom() : source.right());
            any = true;
        }
        if (!any)
            continue;
        const Guide guide{orientation, line, from, to};
        // Two lines of the box can reach the same sources with the same span; the duplicate guide
        // is dropped.
        if (std::find(guides.begin(), guides.end(), guide) == guides.end())
            guides.push_back(guide);
    }
}

SnapIndex::Neighbour SnapIndex::neighbour(const QRectF &box, Qt::Orientation orientation,
                                          bool ahead) const
{
    Neighbour found;
    // A linear pass over every box, each counted as a lookup.
    for (int i = 0; i < int(m_boxes.size()); ++i) {
        ++m_lookups;
        const QRectF &other = m_boxes[std::size_t(i)];
        if (other == box || !inLine(box, other, orientation))
            continue;
        const QRectF &first = ahead ? box : other;
        const QRectF &second = ahead ? other : box;
        // Example along x with ahead: box 100..150, other 170..200 gives a gap of 20. Overlaps
        // deeper than sameLine come out negative and are rejected; the smallest accepted gap wins,
        // the lower index on a tie.
        const double gap = leading(second, orientation) - trailing(first, orientation);
        if (gap >= -sameLine && (found.box < 0 || gap < found.gap))
            found = {i, gap};
    }
    return found;
}

SnapIndex::Neighbour SnapIndex::before(const QRectF &box, Qt::Orientation orientation) const
{
    return neighbour(box, orientation, false);
}

SnapIndex::Neighbour SnapIndex::after(const QRectF &box, Qt::Orientation orientation) const
{
    return neighbour(box, orientation, true);
}

void SnapIndex::gapCandidates(const QRectF &box, Qt::Orientation orientation,
                              std::vector<double> &leadingEdges) const
{
    const bool across = orientation == Qt::Horizontal;
    const std::vector<Neighbour> &beforeOf = across ? m_left : m_above;
    const std::vector<Neighbour> &afterOf = across ? m_right : m_below;
    const double extent = across ? box.width() : box.height();
    const Neighbour previous = before(box, orientation);
    const Neighbour next = after(box, orientation);
    // Up to three leading-edge positions: centred between both neighbours, repeating the previous
    // box's own gap before it, or repeating the next box's gap after it.
    if (previous.box >= 0 && next.box >= 0) {
        // Midway: the same gap on both sides.
        const double room = leading(m_boxes[std::size_t(next.box)], orientation) -
                            trailing(m_boxes[std::size_t(previous.box)], orientation);
        // Example: previous ends at 100, next starts at 200, the box is 60 wide: room 100, leading
        // edge at 120, a gap of 20 on each side. A box wider than the room gets no midway
        // candidate.
        if (room >= extent)
            leadingEdges.push_back(trailing(m_boxes[std::size_t(previous.box)], orientation) +
                                   (room - extent) / 2);
    }
    // Puts the box after the previous one at the gap that box keeps to its own previous neighbour,
    // e.g. previous ends at 300 with a gap of 20 before it: leading edge at 320.
    if (previous.box >= 0 && beforeOf[std::size_t(previous.box)].box >= 0)
        leadingEdges.push_back(trailing(m_boxes[std::size_t(previous.box)], orientation) +
                               beforeOf[std::size_t(previous.box)].gap);
    // The mirror case places the trailing edge at the next box's leading edge minus its gap after,
    // so the extent is subtracted to get the leading edge.
    if (next.box >= 0 && afterOf[std::size_t(next.box)].box >= 0)
        leadingEdges.push_back(leading(m_boxes[std::size_t(next.box)], orientation) -
                               afterOf[std::size_t(next.box)].gap - extent);
}

void SnapIndex::addGapMarkers(const QRectF &box, Qt::Orientation orientation,
                              std::vector<GapMarker> &gaps) const
{
    const bool across = orientation == Qt::Horizontal;
    const std::vector<Neighbour> &beforeOf = across ? m_left : m_above;
    const std::vector<Neighbour> &afterOf = across ? m_right : m_below;
    // The snapped box's neighbours are measured now; the neighbours' own neighbours come from the
    // tables built with the index.
    const Neighbour previous = before(box, orientation);
    const Neighbour next = after(box, orientation);
    // A marker sits across the middle of the part the two boxes share.
    const auto marker = [&](const QRectF &first, const QRectF &second) {
        const double from = trailing(first, orientation);
        const double to = leading(second, orientation);
        const double low =
            across ? std::max(first.top(), second.top()) : std::max(first.left(), second.left());
        const double high = across ? std::min(first.bottom(), second.bottom())
                                   : std::min(first.right(), second.right());
        // at is the middle of the overlap on the other axis, e.g. tops 0 and 20, bottoms 100 and
        // 80: overlap 20..80, at 50.
        const GapMarker gap{orientation, from, to, (low + high) / 2};
        if (std::find(gaps.begin(), gaps.end(), gap) == gaps.end())
            gaps.push_back(gap);
    };
    // Three cases can each mark pairs: the box between two equal gaps, the box repeating the gap
    // before its previous neighbour, and the mirror after its next one; a pair marked twice is
    // kept once.
    if (previous.box >= 0 && next.box >= 0 && same(previous.gap, next.gap)) {
        marker(m_boxes[std::size_t(previous.box)], box);
        marker(box, m_boxes[std::size_t(next.box)]);
    }
    if (previous.box >= 0) {
        const Neighbour further = beforeOf[std::size_t(previous.box)];
        if (further.box >= 0 && same(further.gap, previous.gap)) {
            marker(m_boxes[std::size_t(further.box)], m_boxes[std::size_t(previous.box)]);
            marker(m_boxes[std::size_t(previous.box)], box);
        }
    }
    if (next.box >= 0) {
        const Neighbour further = afterOf[std::size_t(next.box)];
        if (further.box >= 0 && same(further.gap, next.gap)) {
            marker(box, m_boxes[std::size_t(next.box)]);
            marker(m_boxes[std::size_t(next.box)], m_boxes[std::size_t(further.box)]);
        }
    }
}

SnapResult SnapIndex::snap(const QRectF &box, SnapLines lines, double tolerance) const
{
    // Reset per call so lastSnapLookups() counts only this snap.
    m_lookups = 0;
    SnapResult result;
    // All six lines means a move; any fewer is a resize, which gets neither equal-gap snapping nor
    // gap markers.
    const bool moving = lines.left && lines.horizontalCentre && lines.right && lines.top &&
                        lines.verticalCentre && lines.bottom;

    const auto axis = [&](Qt::Orientation orientation, bool first, bool centre, bool last,
                          double &offset, bool &snapped) {
        const bool across = orientation == Qt::Horizontal;
        const std::vector<Entry> &entries = across ? m_x : m_y;
        const double lo = leading(box, orientation);
        const double hi = trailing(box, orientation);
        const double mid = (lo + hi) / 2;
        double best = 0;
        bool found = false;
        if (first)
            nearest(entries, lo, tolerance, best, found);
        if (centre)
            nearest(entries, mid, tolerance, best, found);
        if (last)
            nearest(entries, hi, tolerance, best, found);
        if (moving) {
            std::vector<double> candidates;
            gapCandidates(box, orientation, candidates);
            // Candidates are positions of the leading edge, so each delta is measured from lo even
            // for a centred or trailing fit.
            for (double edge : candidates) {
                const double delta = edge - lo;
                // An edge line wins a tie: it also draws a guide.
                if (std::abs(delta) <= tolerance &&
                    (!found || std::abs(delta) < std::abs(best) - sameLine)) {
                    best = delta;
                    found = true;
                }
            }
        }
        // An axis with nothing within tolerance gets offset 0 and its snapped flag false.
        offset = found ? best : 0;
        snapped = found;
    };

    double dx = 0;
    double dy = 0;
    axis(Qt::Horizontal, lines.left, lines.horizontalCentre, lines.right, dx, result.snappedX);
    axis(Qt::Vertical, lines.top, lines.verticalCentre, lines.bottom, dy, result.snappedY);
    result.offset = {dx, dy};

    // What the box looks like once snapped: a resize moves only its dragged edges.
    QRectF snapped = box;
    if (moving) {
        snapped.translate(dx, dy);
    } else {
        // A resize applies dx and dy only to the dragged edges, so the box changes size instead of
        // moving; the result's offset still holds the full dx and dy.
        if (lines.left)
            snapped.setLeft(box.left() + dx);
        if (lines.right)
            snapped.setRight(box.right() + dx);
        if (lines.top)
            snapped.setTop(box.top() + dy);
        if (lines.bottom)
            snapped.setBottom(box.bottom() + dy);
    }

    // Guides come from the snapped box's selected lines, so a line already lying on an entry draws
    // a guide even when another line decided the snap.
    std::vector<double> xs;
    if (lines.left)
        xs.push_back(snapped.left());
    if (lines.horizontalCentre)
        xs.push_back(snapped.center().x());
    if (lines.right)
        xs.push_back(snapped.right());
    std::vector<double> ys;
    if (lines.top)
        ys.push_back(snapped.top());
    if (lines.verticalCentre)
        ys.push_back(snapped.center().y());
    if (lines.bottom)
        ys.push_back(snapped.bottom());
    // The x values are drawn as vertical guides and the y values as horizontal ones.
    addGuides(m_x, Qt::Vertical, snapped, xs, result.guides);
    addGuides(m_y, Qt::Horizontal, snapped, ys, result.guides);
    if (moving) {
        // The markers use the snapped box, while the gap candidates were found from the box before
        // snapping.
        addGapMarkers(snapped, Qt::Horizontal, result.gaps);
        addGapMarkers(snapped, Qt::Vertical, result.gaps);
    }
    return result;
}

} // namespace quillbox::layout
