#pragma once

#include "core/layout/layout_geometry.h"
#include "core/layout/stacking.h"
#include "ui/designer/designer_env.h"

#include <QRectF>
#include <QStringList>

namespace quillbox {

class DesignerSelection;

// What the designer's keys and menus do to the selection. Each is one undo step, whatever the
// number of widgets; each does nothing when it has nothing to act on.

void selectAllWidgets(const DesignerEnv &env, DesignerSelection &selection);
void deleteSelection(DesignerEnv &env, DesignerSelection &selection);
// Selects the copies.
void duplicateSelection(DesignerEnv &env, DesignerSelection &selection);
// Moves the selection by (dx, dy); the group stops at the page's edges as a whole.
void nudgeSelection(DesignerEnv &env, const DesignerSelection &selection, double dx, double dy);
void alignSelection(DesignerEnv &env, const DesignerSelection &selection,
                    layout::Alignment alignment);
void distributeSelection(DesignerEnv &env, const DesignerSelection &selection,
                         Qt::Orientation orientation);
// Width (Horizontal) or height (Vertical) of the primary item for every selected widget.
void sameSizeAsPrimary(DesignerEnv &env, const DesignerSelection &selection,
                       Qt::Orientation orientation);
// Bring to Front, Bring Forward, Send Backward, Send to Back: new priorities in one step.
void restackSelection(DesignerEnv &env, const DesignerSelection &selection, layout::StackMove move);

// The box the geometry panel shows: the primary item's, or the selection's bounds for several.
QRectF selectionBox(const DesignerEnv &env, const DesignerSelection &selection);
// A typed box applied: one widget takes it (kept on the page, at least 40 by 40); several are
// moved by the change of the bounds' top-left corner as a group. Returns whether it changed.
bool applyTypedBox(DesignerEnv &env, const DesignerSelection &selection, const QRectF &typed);

} // namespace quillbox
