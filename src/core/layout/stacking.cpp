#include "stacking.h"

#include "core/layout/layout_geometry.h"

#include <algorithm>
#include <optional>

namespace quillbox::layout {
namespace {

constexpr std::int64_t lowest = 0;
constexpr std::int64_t highest = 9;

// Indices into the widget list, bottom first.
std::vector<int> paintOrder(const FormModel2 &model)
{
    std::vector<int> order(model.widgets.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&model](int a, int b) {
        return model.widgets[std::size_t(a)].priority < model.widgets[std::size_t(b)].priority;
    });
    return order;
}

std::vector<int> reordered(const FormModel2 &model, const std::vector<int> &order,
                           const QSet<QString> &selected, StackMove move)
{
    const auto isSelected = [&](int index) {
        return selected.contains(model.widgets[std::size_t(index)].id);
    };
    std::vector<int> result = order;
    if (move == StackMove::bringToFront || move == StackMove::sendToBack) {
        // Selected ones keep their order among themselves.
        std::stable_partition(result.begin(), result.end(), [&](int index) {
            return move == StackMove::sendToBack ? isSelected(index) : !isSelected(index);
        });
        return result;
    }
    const bool up = move == StackMove::bringForward;
    if (!up)
        std::reverse(result.begin(), result.end());
    // Walking from the far end, each selected widget passes the nearest unselected one that
    // overlaps it; one that overlaps nothing stays.
    for (int at = int(result.size()) - 1; at >= 0; --at) {
        const int index = result[std::size_t(at)];
        if (!isSelected(index))
            continue;
        const QRectF box = widgetBox(model.widgets[std::size_t(index)]);
        for (int other = at + 1; other < int(result.size()); ++other) {
            const int candidate = result[std::size_t(other)];
            if (isSelected(candidate) ||
                !box.intersects(widgetBox(model.widgets[std::size_t(candidate)])))
                continue;
            std::rotate(result.begin() + at, result.begin() + at + 1, result.begin() + other + 1);
            break;
        }
    }
    if (!up)
        std::reverse(result.begin(), result.end());
    return result;
}

// Priorities that draw the list indices in `order`, bottom first. Walking `upward`, each takes
// its old priority where that keeps the order (else the nearest that does); walking down is the
// mirror. `keep` false numbers from the bottom, ignoring the old values.
std::vector<std::int64_t> assign(const FormModel2 &model, const std::vector<int> &order,
                                 bool upward, bool keep)
{
    std::vector<std::int64_t> priorities(model.widgets.size());
    const int count = int(order.size());
    std::optional<std::int64_t> previous;
    int previousIndex = -1;
    for (int step = 0; step < count; ++step) {
        const int at = upward ? step : count - 1 - step;
        const int index = order[std::size_t(at)];
        const std::int64_t old = keep ? model.widgets[std::size_t(index)].priority : lowest;
        std::int64_t value = old;
        if (previous) {
            // Equal priorities draw in list order: a tie keeps the order only one way round.
            const bool tieKeepsOrder = upward ? index > previousIndex : index < previousIndex;
            const std::int64_t bound = tieKeepsOrder ? *previous : *previous + (upward ? 1 : -1);
            value = upward ? std::max(keep ? old : bound, bound) : std::min(old, bound);
        }
        priorities[std::size_t(index)] = value;
        previous = value;
        previousIndex = index;
    }
    return priorities;
}

bool inRange(const std::vector<std::int64_t> &priorities)
{
    return std::all_of(priorities.begin(), priorities.end(),
                       [](std::int64_t p) { return p >= lowest && p <= highest; });
}

} // namespace

std::vector<PriorityChange> restackPriorities(const FormModel2 &model,
                                              const QSet<QString> &selected, StackMove move)
{
    const std::vector<int> order = paintOrder(model);
    const std::vector<int> wanted = reordered(model, order, selected, move);
    if (wanted == order)
        return {};
    const auto changesOf = [&model](const std::vector<std::int64_t> &priorities) {
        std::vector<PriorityChange> changes;
        for (std::size_t i = 0; i < priorities.size(); ++i) {
            if (priorities[i] != model.widgets[i].priority)
                changes.push_back({model.widgets[i].id, priorities[i]});
        }
        return changes;
    };
    std::optional<std::vector<PriorityChange>> best;
    for (const bool upward : {true, false}) {
        const std::vector<std::int64_t> priorities = assign(model, wanted, upward, true);
        if (!inRange(priorities))
            continue;
        std::vector<PriorityChange> changes = changesOf(priorities);
        if (!best || changes.size() < best->size())
            best = std::move(changes);
    }
    if (best)
        return *best;
    // No room around the old values: number the page afresh from the bottom.
    return changesOf(assign(model, wanted, true, false));
}

} // namespace quillbox::layout
