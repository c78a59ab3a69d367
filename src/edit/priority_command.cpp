/*
 * Records each listed widget's current priority at construction, then writes the new priorities on
 * redo and the recorded ones on undo.
 */
#include "priority_command.h"

namespace quillbox {

PriorityCommand::PriorityCommand(TemplateDocument *document,
                                 const std::vector<layout::PriorityChange> &changes,
                                 const QString &text)
    : QUndoCommand(text)
    , m_document(document)
{
    // Ids of widgets not in the document are skipped in both lists, so before and after stay
    // paired; when none are left, the command is marked obsolete.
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

} // namespace quillbox
