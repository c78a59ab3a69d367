#pragma once

#include "core/model/template_document.h"
#include "edit/undo_pictures.h"

#include <QPointer>
#include <QUndoCommand>

#include <optional>

namespace quillbox {

// Undo steps of the designer. Each is a thin wrapper over one revertible operation of
// TemplateDocument; pushing a command onto the page's QUndoStack performs it. A command whose
// operation is refused (its widget is gone) does nothing, in either direction.

// Adds a new widget at a list position (-1: at the end).
class AddWidgetCommand : public QUndoCommand, public HoldsPictures
{
public:
    AddWidgetCommand(TemplateDocument *document, FormWidgetModel widget, int index = -1,
                     const QString &text = {});
    void redo() override;
    void undo() override;
    void collectPictures(QSet<QString> &names) const override;

private:
    QPointer<TemplateDocument> m_document;
    FormWidgetModel m_widget;
    int m_index;
    std::optional<AddedWidget> m_added;
};

// Appends a copy of a widget (see TemplateDocument::duplicateWidget). Redo after undo
// brings back the same copy, with the same id.
class DuplicateWidgetCommand : public QUndoCommand, public HoldsPictures
{
public:
    DuplicateWidgetCommand(TemplateDocument *document, const QString &sourceId,
                           const std::optional<QString> &assetPath, const QString &text = {});
    void redo() override;
    void undo() override;
    void collectPictures(QSet<QString> &names) const override;
    // The id of the copy once the command ran; empty when the source was gone.
    QString copyId() const { return m_added ? m_added->widget.id : QString(); }

private:
    QPointer<TemplateDocument> m_document;
    QString m_sourceId;
    std::optional<QString> m_assetPath;
    std::optional<AddedWidget> m_added;
};

// Removes a widget; undo puts it back at its list position with its priority, so it is
// stacked exactly as before.
class RemoveWidgetCommand : public QUndoCommand, public HoldsPictures
{
public:
    RemoveWidgetCommand(TemplateDocument *document, const QString &widgetId,
                        const QString &text = {});
    void redo() override;
    void undo() override;
    void collectPictures(QSet<QString> &names) const override;

private:
    QPointer<TemplateDocument> m_document;
    QString m_widgetId;
    std::optional<RemovedWidget> m_removed;
};

// Replaces a widget as a whole with an edited copy of the same id (a dialog's Save).
class ReplaceWidgetCommand : public QUndoCommand, public HoldsPictures
{
public:
    ReplaceWidgetCommand(TemplateDocument *document, FormWidgetModel after,
                         const QString &text = {});
    void redo() override;
    void undo() override;
    void collectPictures(QSet<QString> &names) const override;

private:
    QPointer<TemplateDocument> m_document;
    FormWidgetModel m_after;
    std::optional<FormWidgetModel> m_before;
};

// Gives the inputs and signatures the fill order of the listed ids.
class FieldOrderCommand : public QUndoCommand
{
public:
    FieldOrderCommand(TemplateDocument *document, std::vector<QString> ids,
                      const QString &text = {});
    void redo() override;
    void undo() override;

private:
    QPointer<TemplateDocument> m_document;
    std::vector<QString> m_ids;
    std::optional<FieldOrders> m_before;
};

} // namespace quillbox
