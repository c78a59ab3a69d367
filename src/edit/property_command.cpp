/*
 * Turns edited widget copies into whole-widget changes keyed by each copy's own id, so the generic
 * field command can replace them and merge an edit's steps.
 */
#include "property_command.h"

namespace quillbox {

namespace {

std::vector<PropertyCommand::Change> changesOf(std::vector<FormWidgetModel> widgets)
{
    std::vector<PropertyCommand::Change> changes;
    changes.reserve(widgets.size());
    for (FormWidgetModel &widget : widgets) {
        // The id is copied out before the widget is moved into the change.
        QString id = widget.id;
        changes.push_back({std::move(id), std::move(widget)});
    }
    return changes;
}

} // namespace

PropertyCommand::PropertyCommand(TemplateDocument *document, std::vector<FormWidgetModel> after,
                                 int edit, const QString &text)
    : WidgetFieldCommand(document, changesOf(std::move(after)), edit, text)
{}

} // namespace quillbox
