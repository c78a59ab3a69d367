#include "property_command.h"

namespace quillbox {

PropertyCommand::PropertyCommand(TemplateDocument *document, std::vector<FormWidgetModel> after,
                                 int edit, const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_after(std::move(after))
    , m_edit(edit)
{}

void PropertyCommand::redo()
{
    if (!m_document)
        return;
    if (m_before.empty()) {
        // Only widgets still there take part; none left makes the step a no-op.
        std::vector<FormWidgetModel> present;
        for (FormWidgetModel &after : m_after) {
            if (const FormWidgetModel *widget = m_document->widget(after.id)) {
                m_before.push_back(*widget);
                present.push_back(std::move(after));
            }
        }
        m_after = std::move(present);
        if (m_after.empty()) {
            setObsolete(true);
            return;
        }
    }
    for (const FormWidgetModel &after : m_after)
        (void)m_document->replaceWidget(after);
}

void PropertyCommand::undo()
{
    if (!m_document)
        return;
    for (const FormWidgetModel &before : m_before)
        (void)m_document->replaceWidget(before);
}

bool PropertyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const PropertyCommand *>(other);
    if (m_edit == 0 || next->m_edit != m_edit || next->m_after.size() != m_after.size())
        return false;
    for (std::size_t i = 0; i < m_after.size(); ++i) {
        if (next->m_after[i].id != m_after[i].id)
            return false;
    }
    m_after = next->m_after;
    // Typed back to what it was: no step at all.
    setObsolete(m_after == m_before);
    return true;
}

} // namespace quillbox
