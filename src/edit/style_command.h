#pragma once

#include "edit/widget_field_command.h"

#include <optional>

namespace quillbox {

// What a StyleCommand sets: a widget's style, or none of its own.
struct StyleField
{
    using Value = std::optional<FormWidgetStyle>;
    static constexpr int commandId = 0x5142'0202;

    static Value read(const TemplateDocument &document, const QString &widgetId)
    {
        return document.widget(widgetId)->style;
    }
    static bool write(TemplateDocument &document, const QString &widgetId, const Value &style)
    {
        return document.setStyle(widgetId, style).ok();
    }
};

// Gives one or more widgets a new style (border, background and the box size it holds) as one
// undo step; the property panel's edits of one slide merge.
class StyleCommand : public WidgetFieldCommand<StyleField>
{
public:
    StyleCommand(TemplateDocument *document, std::vector<Change> changes, int edit = 0,
                 const QString &text = {});
    StyleCommand(TemplateDocument *document, const QString &widgetId,
                 std::optional<FormWidgetStyle> after, const QString &text = {});
};

} // namespace quillbox
