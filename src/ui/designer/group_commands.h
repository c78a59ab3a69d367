#pragma once

#include "core/layout/stacking.h"
#include "core/model/template_document.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

namespace quillbox {

// Moves or resizes several widgets as one undo step: a group drag, a nudge of the selection,
// align, distribute, same size, a typed geometry. Commands of the same gesture over the same
// widgets merge, so a whole drag stays one step.
class GroupGeometryCommand : public QUndoCommand
{
public:
    static constexpr int commandId = 0x5142'0101;

    struct Change
    {
        QString widgetId;
        WidgetGeometry after;
    };

    // `gesture` from WidgetGeometryCommand::newGesture(); 0 never merges.
    GroupGeometryCommand(TemplateDocument *document, std::vector<Change> changes, int gesture = 0,
                         const QString &text = {});

    void redo() override;
    void undo() override;
    int id() const override { return commandId; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    struct Entry
    {
        QString widgetId;
        WidgetGeometry before;
        WidgetGeometry after;
    };
    bool unchanged() const;

    QPointer<TemplateDocument> m_document;
    std::vector<Entry> m_entries;
    int m_gesture;
};

// Restacks widgets as one undo step by giving them new priorities.
class PriorityCommand : public QUndoCommand
{
public:
    PriorityCommand(TemplateDocument *document, const std::vector<layout::PriorityChange> &changes,
                    const QString &text);

    void redo() override;
    void undo() override;

private:
    QPointer<TemplateDocument> m_document;
    std::vector<layout::PriorityChange> m_before;
    std::vector<layout::PriorityChange> m_after;
};

// Pushes the changes that differ from the document as one step; false when nothing changes.
bool pushGeometryChanges(QUndoStack &stack, TemplateDocument &document,
                         std::vector<GroupGeometryCommand::Change> changes, int gesture = 0,
                         const QString &text = {});

} // namespace quillbox
