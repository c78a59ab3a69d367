#pragma once

#include "core/model/form_model.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

namespace quillbox::layout {

enum class StackMove { bringToFront, bringForward, sendBackward, sendToBack };

struct PriorityChange
{
    QString widgetId;
    std::int64_t priority = 0;

    bool operator==(const PriorityChange &) const = default;
};

// The priorities that restack `selected` as `move` says, and only those that change; none when
// the selection is already there. Widgets are drawn by ascending priority and, among equal
// priorities, in list order, so only priorities change, as few as can be and within 0-9
// wherever the page allows. One step forward or backward passes the nearest widget that
// overlaps (the only ones whose order shows).
std::vector<PriorityChange> restackPriorities(const FormModel2 &model,
                                              const QSet<QString> &selected, StackMove move);

} // namespace quillbox::layout
