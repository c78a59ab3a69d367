/*
 * Finds the block of nearby inputs that one input opens. Inputs are taken in fill order, and each
 * box is grown by half the gap on every side. Overlapping boxes are then joined with union-find,
 * and the chosen input's block is listed only when no earlier input belongs to it.
 */
#include "input_blocks.h"

#include "core/layout/layout_geometry.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace quillbox {

QStringList inputsOpenedBy(const FormModel2 &model, const QString &widgetId)
{
    std::vector<FormWidgetModel> inputs;
    // Signature widgets and widgets without input data are dropped, so the indices below are
    // positions in this fill order.
    for (FormWidgetModel &widget : model.orderedInputAndSignatureWidgets()) {
        if (widget.type == FormWidgetType::input && widget.input)
            inputs.push_back(std::move(widget));
    }
    // Union-find over the boxes; a page holds a few hundred inputs at most.
    std::vector<std::size_t> parent(inputs.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    const auto root = [&](std::size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    std::vector<QRectF> boxes;
    boxes.reserve(inputs.size());
    for (const FormWidgetModel &input : inputs) {
        // Growing both boxes by half the gap makes two boxes 10 units apart overlap: each grows by
        // 6 toward the other.
        const double half = inputBlockGap / 2;
        boxes.push_back(layout::widgetBox(input).adjusted(-half, -half, half, half));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        for (std::size_t j = i + 1; j < inputs.size(); ++j) {
            if (boxes[i].intersects(boxes[j]))
                parent[root(j)] = root(i);
        }
    }
    const auto chosen = std::find_if(inputs.begin(), inputs.end(),
                                     [&](const FormWidgetModel &w) { return w.id == widgetId; });
    if (chosen == inputs.end())
        return {};
    const std::size_t block = root(std::size_t(chosen - inputs.begin()));
    QStringList others;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (root(i) != block)
            continue;
        // Because i runs upward, the first member met is the earliest; if it comes before the
        // chosen input, the chosen one opens nothing.
        if (i < std::size_t(chosen - inputs.begin()))
            return {}; // another input opens this block
        if (inputs[i].id != widgetId)
            others << inputs[i].id;
    }
    return others;
}

} // namespace quillbox
