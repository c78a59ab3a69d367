#pragma once

#include "core/model/template_document.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

class QUndoStack;

namespace quillbox {

// Moves or resizes one or more widgets as one undo step: a drag, a nudge of the selection,
// align, distribute, same size, a typed geometry, the resize dialog. Commands of the same
// gesture over the same widgets merge into one step that goes back to where the gesture began;
// a gesture that ends where it began leaves no step. Widgets that are gone are left out.
class GeometryCommand : public QUndoCommand
{
public:
    static constexpr int commandId = 0x5142'0001;

    struct Change
    {
        QString widgetId;
        WidgetGeometry after;
    };

    // A number for a new gesture; 0 never merges.
    static int newGesture();

    GeometryCommand(TemplateDocument *document, std::vector<Change> changes, int gesture = 0,
                    const QString &text = {});
    GeometryCommand(TemplateDocument *document, const QString &widgetId,
                    const WidgetGeometry &after, int gesture = 0, const QString &text = {});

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

// Pushes the changes that differ from the document as one step; false when nothing changes.
bool pushGeometryChanges(QUndoStack &stack, TemplateDocument &document,
                         std::vector<GeometryCommand::Change> changes, int gesture = 0,
                         const QString &text = {});

} // namespace quillbox
