#pragma once

#include "core/model/template_document.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

namespace quillbox {

// One change of the property panel to one or more widgets, each replaced by an edited copy.
// Typing into a field or moving a slider pushes a command for every change; commands of the
// same edit (`edit` numbers the edits, the same widgets) merge into one step that goes back to
// where the edit began. Edit 0 never merges.
class PropertyCommand : public QUndoCommand
{
public:
    static constexpr int commandId = 0x5142'0201;

    PropertyCommand(TemplateDocument *document, std::vector<FormWidgetModel> after, int edit,
                    const QString &text = {});

    void redo() override;
    void undo() override;
    int id() const override { return commandId; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    QPointer<TemplateDocument> m_document;
    std::vector<FormWidgetModel> m_after;
    // The widgets before the first redo, in the order of `m_after`; empty until then.
    std::vector<FormWidgetModel> m_before;
    int m_edit;
};

} // namespace quillbox
