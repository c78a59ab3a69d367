/*
 * Builds geometry undo steps on the generic field command, and pushes a batch of moves only when
 * some widget really moves. Gesture numbers come from one counter, so the commands of a drag or
 * nudge that takes its own number merge only with each other.
 */
#include "geometry_command.h"

#include <QUndoStack>

namespace quillbox {

int GeometryCommand::newGesture()
{
    // Pre-incremented from 0, so numbers start at 1 and 0, the value that never merges, is never
    // returned.
    static int last = 0;
    return ++last;
}

GeometryCommand::GeometryCommand(TemplateDocument *document, std::vector<Change> changes,
                                 int gesture, const QString &text)
    : WidgetFieldCommand(document, std::move(changes), gesture, text)
{}

GeometryCommand::GeometryCommand(TemplateDocument *document, const QString &widgetId,
                                 const WidgetGeometry &after, int gesture, const QString &text)
    : GeometryCommand(document, std::vector<Change>{{widgetId, after}}, gesture, text)
{}

bool pushGeometryChanges(QUndoStack &stack, TemplateDocument &document,
                         std::vector<GeometryCommand::Change> changes, int gesture,
                         const QString &text)
{
    std::erase_if(changes, [&document](const GeometryCommand::Change &change) {
        return !document.widget(change.widgetId) ||
               document.geometryOf(change.widgetId) == change.after;
    });
    if (changes.empty())
        return false;
    stack.push(new GeometryCommand(&document, std::move(changes), gesture, text));
    return true;
}

} // namespace quillbox
