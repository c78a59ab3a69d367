#include "geometry_command.h"

#include <QUndoStack>

namespace quillbox {

int GeometryCommand::newGesture()
{
    static int last = 0;
    return ++last;
}

GeometryCommand::GeometryCommand(TemplateDocument *document, std::vector<Change> changes,
                                 int gesture, const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_gesture(gesture)
{
    for (Change &change : changes) {
        if (!document->widget(change.widgetId))
            continue;
        m_entries.push_back(
            {change.widgetId, document->geometryOf(change.widgetId), std::move(change.after)});
    }
    if (unchanged())
        setObsolete(true);
}

GeometryCommand::GeometryCommand(TemplateDocument *document, const QString &widgetId,
                                 const WidgetGeometry &after, int gesture, const QString &text)
    : GeometryCommand(document, std::vector<Change>{{widgetId, after}}, gesture, text)
{}

bool GeometryCommand::unchanged() const
{
    for (const Entry &entry : m_entries) {
        if (entry.before != entry.after)
            return false;
    }
    return true;
}

void GeometryCommand::redo()
{
    if (!m_document)
        return;
    bool applied = false;
    for (const Entry &entry : m_entries)
        applied = m_document->setGeometry(entry.widgetId, entry.after).ok() || applied;
    // Every widget gone since: nothing to undo.
    if (!applied)
        setObsolete(true);
}

void GeometryCommand::undo()
{
    if (!m_document)
        return;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        (void)m_document->setGeometry(it->widgetId, it->before);
}

bool GeometryCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const GeometryCommand *>(other);
    if (m_gesture == 0 || next->m_gesture != m_gesture ||
        next->m_entries.size() != m_entries.size())
        return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (next->m_entries[i].widgetId != m_entries[i].widgetId)
            return false;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i].after = next->m_entries[i].after;
    // A gesture that ends where it began leaves no step behind.
    setObsolete(unchanged());
    return true;
}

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
