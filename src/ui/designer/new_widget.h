#pragma once

#include "core/model/form_model.h"
#include "ui/designer/designer_env.h"

#include <QSizeF>

namespace quillbox {

// The size "Add Widget" gives a new widget.
inline constexpr QSizeF addedWidgetSize{120, 80};

// A new widget of `type` in the middle of what the view shows of the page, `size` big and kept
// on the page, with the next id, priority and fill order of the document, and its type's name as
// text. Not yet added: the caller pushes it as an undo step.
FormWidgetModel newWidget(const DesignerEnv &env, FormWidgetType type,
                          QSizeF size = addedWidgetSize);

} // namespace quillbox
