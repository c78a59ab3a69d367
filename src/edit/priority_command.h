#pragma once

#include "core/layout/stacking.h"
#include "core/model/template_document.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

namespace quillbox {

// Restacks widgets as one undo step by giving them new priorities.
class PriorityCommand : public QUndoCommand
{
public:
    PriorityCommand(TemplateDocument *document, const std::vector<layout::PriorityChange> &changes,
                    const QString &text = {});

    void redo() override;
    void undo() override;

private:
    QPointer<TemplateDocument> m_document;
    std::vector<layout::PriorityChange> m_before;
    std::vector<layout::PriorityChange> m_after;
};

} // namespace quillbox
