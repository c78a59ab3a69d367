#pragma once

#include "edit/widget_field_command.h"

#include <vector>

class QUndoStack;

namespace quillbox {

// What a GeometryCommand sets: where a widget stands and how large it is.
struct GeometryField
{
    using Value = WidgetGeometry;
    static constexpr int commandId = 0x5142'0001;

    static Value read(const TemplateDocument &document, const QString &widgetId)
    {
        return document.geometryOf(widgetId);
    }
    static bool write(TemplateDocument &document, const QString &widgetId, const Value &geometry)
    {
        return document.setGeometry(widgetId, geometry).ok();
    }
};

// Moves or resizes one or more widgets as one undo step: a drag, a nudge of the selection,
// align, distribute, same size, a typed geometry, the resize dialog. Commands of the same
// gesture over the same widgets merge into one step that goes back to where the gesture began.
class GeometryCommand : public WidgetFieldCommand<GeometryField>
{
public:
    // A number for a new gesture; 0 never merges.
    static int newGesture();

    GeometryCommand(TemplateDocument *document, std::vector<Change> changes, int gesture = 0,
                    const QString &text = {});
    GeometryCommand(TemplateDocument *document, const QString &widgetId,
                    const WidgetGeometry &after, int gesture = 0, const QString &text = {});
};

// Pushes the changes that differ from the document as one step; false when nothing changes.
bool pushGeometryChanges(QUndoStack &stack, TemplateDocument &document,
                         std::vector<GeometryCommand::Change> changes, int gesture = 0,
                         const QString &text = {});

} // namespace quillbox
