#pragma once

#include "edit/widget_field_command.h"

#include <vector>

namespace quillbox {

// What a PropertyCommand sets: the whole widget, replaced by an edited copy.
struct WholeWidgetField
{
    using Value = FormWidgetModel;
    static constexpr int commandId = 0x5142'0201;

    static Value read(const TemplateDocument &document, const QString &widgetId)
    {
        return *document.widget(widgetId);
    }
    static bool write(TemplateDocument &document, const QString &, const Value &widget)
    {
        return document.replaceWidget(widget).ok();
    }
};

// One change of the property panel to one or more widgets, each replaced by an edited copy.
// Typing into a field or moving a slider pushes a command for every change; commands of the
// same edit (`edit` numbers the edits, the same widgets) merge into one step that goes back to
// where the edit began. Edit 0 never merges.
class PropertyCommand : public WidgetFieldCommand<WholeWidgetField>
{
public:
    PropertyCommand(TemplateDocument *document, std::vector<FormWidgetModel> after, int edit,
                    const QString &text = {});
};

} // namespace quillbox
