#pragma once

#include "core/model/template_document.h"

#include <QPointer>
#include <QUndoCommand>

#include <optional>

namespace quillbox {

// Gives a widget a new style (border, background and the box size it holds) as one undo step.
class StyleCommand : public QUndoCommand
{
public:
    StyleCommand(TemplateDocument *document, const QString &widgetId,
                 std::optional<FormWidgetStyle> after, const QString &text = {});

    void redo() override;
    void undo() override;

private:
    QPointer<TemplateDocument> m_document;
    QString m_widgetId;
    std::optional<FormWidgetStyle> m_before;
    std::optional<FormWidgetStyle> m_after;
};

} // namespace quillbox
