/*
 * The single-widget constructor passes edit 0, so its step never merges; an empty style means the
 * widget has none of its own.
 */
#include "style_command.h"

namespace quillbox {

StyleCommand::StyleCommand(TemplateDocument *document, std::vector<Change> changes, int edit,
                           const QString &text)
    : WidgetFieldCommand(document, std::move(changes), edit, text)
{}

StyleCommand::StyleCommand(TemplateDocument *document, const QString &widgetId,
                           std::optional<FormWidgetStyle> after, const QString &text)
    : StyleCommand(document, std::vector<Change>{{widgetId, std::move(after)}}, 0, text)
{}

} // namespace quillbox
