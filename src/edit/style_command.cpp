#include "style_command.h"

namespace quillbox {

StyleCommand::StyleCommand(TemplateDocument *document, const QString &widgetId,
                           std::optional<FormWidgetStyle> after, const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_widgetId(widgetId)
    , m_after(std::move(after))
{
    const FormWidgetModel *widget = document->widget(widgetId);
    if (!widget || widget->style == m_after)
        setObsolete(true);
    else
        m_before = widget->style;
}

void StyleCommand::redo()
{
    if (m_document && !m_document->setStyle(m_widgetId, m_after))
        setObsolete(true);
}

void StyleCommand::undo()
{
    if (m_document)
        (void)m_document->setStyle(m_widgetId, m_before);
}

} // namespace quillbox
