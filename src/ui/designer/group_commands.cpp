/*
 * Provides undo commands that change widget geometry and stacking priority in a TemplateDocument,
 * and a helper that pushes geometry changes only when they differ from the document. Each command
 * reads its "before" values from the document in its constructor, so it has to be built before the
 * document changes. redo and undo then write the after or before values. Both commands reach the
 * document through a QPointer and do nothing once it is destroyed. Geometry commands that share a
 * nonzero gesture and cover the same widgets in the same order fold into the first one.
 */
#include "group_commands.h"

#include <QUndoStack>

namespace quillbox {

GroupGeometryCommand::GroupGeometryCommand(TemplateDocument *document, std::vector<Change> changes,
                                           int gesture, const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_gesture(gesture)
{
    // Widgets the document no longer has are skipped.
    for (Change &change : changes) {
        if (!document->widget(change.widgetId))
            continue;
        m_entries.push_back(
            {change.widgetId, document->geometryOf(change.widgetId), std::move(change.after)});
    }
    // A command that changes nothing is marked obsolete, so QUndoStack discards it instead of
    // keeping an empty step.
    if (unchanged())
        setObsolete(true);
}

bool GroupGeometryCommand::unchanged() const
{
    for (const Entry &entry : m_entries) {
        if (entry.before != entry.after)
            return false;
    }
    return true;
}

void GroupGeometryCommand::redo()
{
    if (!m_document)
        return;
    for (const Entry &entry : m_entries)
        (void)m_document->setGeometry(entry.widgetId, entry.after);
}

void GroupGeometryCommand::undo()
{
    if (!m_document)
        return;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        (void)m_document->setGeometry(it->widgetId, it->before);
}

bool GroupGeometryCommand::mergeWith(const QUndoCommand *other)
{
    // The static_cast relies on QUndoStack calling mergeWith only for commands with the same id(),
    // and here that is always commandId.
    const auto *next = static_cast<const GroupGeometryCommand *>(other);
    // The widget lists must match pairwise, so a gesture that gains or loses a widget starts a new
    // step.
    if (m_gesture == 0 || next->m_gesture != m_gesture ||
        next->m_entries.size() != m_entries.size())
        return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (next->m_entries[i].widgetId != m_entries[i].widgetId)
            return false;
    }
    // The command keeps its own befores and takes the newer afters. Drag steps 0→5 and 5→9 merge
    // into one entry that goes from 0 to 9.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i].after = next->m_entries[i].after;
    // A gesture that ends where it began leaves no step behind.
    setObsolete(unchanged());
    return true;
}

PriorityCommand::PriorityCommand(TemplateDocument *document,
                                 const std::vector<layout::PriorityChange> &changes,
                                 const QString &text)
    : QUndoCommand(text)
    , m_document(document)
{
    // Only widgets that exist are recorded, so m_before and m_after keep the same length and
    // order.
    for (const layout::PriorityChange &change : changes) {
        if (const FormWidgetModel *widget = document->widget(change.widgetId)) {
            m_before.push_back({change.widgetId, widget->priority});
            m_after.push_back(change);
        }
    }
    if (m_after.empty())
        setObsolete(true);
}

void PriorityCommand::redo()
{
    if (!m_document)
        return;
    for (const layout::PriorityChange &change : m_after)
        (void)m_document->setPriority(change.widgetId, change.priority);
}

void PriorityCommand::undo()
{
    if (!m_document)
        return;
    for (const layout::PriorityChange &change : m_before)
        (void)m_document->setPriority(change.widgetId, change.priority);
}

bool pushGeometryChanges(QUndoStack &stack, TemplateDocument &document,
                         std::vector<GroupGeometryCommand::Change> changes, int gesture,
                         const QString &text)
{
    // Nudging three widgets, one of which already sits at its target, pushes a command for the
    // other two only.
    std::erase_if(changes, [&document](const GroupGeometryCommand::Change &change) {
        return !document.widget(change.widgetId) ||
               document.geometryOf(change.widgetId) == change.after;
    });
    if (changes.empty())
        return false;
    // QUndoStack::push runs redo at once, so the document is already changed when this returns
    // true.
    stack.push(new GroupGeometryCommand(&document, std::move(changes), gesture, text));
    return true;
}

} // namespace quillbox
