#pragma once

#include "edit/content_command.h"

#include <QString>

#include <optional>

namespace quillbox {

struct DesignerEnv;

// The first step of every content editor: the members of `defaults` the widget lacks are put
// in at once, as an opening step that the editor's Save merges into. Returns the session that
// Save names, or nothing when the widget is gone.
std::optional<int> beginContentEdit(DesignerEnv &env, const QString &widgetId,
                                    WidgetContent defaults);

// An editor's Save: pushes the edit as one undo step, unless the page or the widget is gone or
// nothing changed.
void saveContent(DesignerEnv &env, const QString &widgetId, WidgetContent after, int session);

} // namespace quillbox
