/*
 * Implements the designer's add, duplicate, remove, replace and field-order commands. Each redo
 * calls one document operation and keeps the record it returns: the added widget with its
 * position, the removed widget, the previous widget or the previous field orders. Undo hands that
 * record back to the matching revert call. A refused redo clears the record and marks the command
 * obsolete. The picture methods name the image files of the widgets each command can bring back.
 */
#include "widget_commands.h"

#include "core/storage/template_images.h"
#include "core/storage/template_listing.h"

namespace quillbox {

namespace {

// A widget without an image file gives an empty name, which is not inserted.
void addPicture(const FormWidgetModel &widget, QSet<QString> &names)
{
    if (const QString name = imageFileName(widget); !name.isEmpty())
        names.insert(name);
}

} // namespace

AddWidgetCommand::AddWidgetCommand(TemplateDocument *document, FormWidgetModel widget, int index,
                                   const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_widget(std::move(widget))
    , m_index(index)
{}

void AddWidgetCommand::redo()
{
    if (!m_document)
        return;
    // On success the document's record of where the widget went is kept for revertAdd; on failure
    // the step becomes obsolete.
    Result<AddedWidget> added = m_document->addWidget(m_widget, m_index);
    if (added) {
        m_added = std::move(added).value();
    } else {
        m_added.reset();
        setObsolete(true);
    }
}

void AddWidgetCommand::undo()
{
    if (m_document && m_added)
        (void)m_document->revertAdd(*m_added);
}

DuplicateWidgetCommand::DuplicateWidgetCommand(TemplateDocument *document, const QString &sourceId,
                                               const std::optional<QString> &assetPath,
                                               const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_sourceId(sourceId)
    , m_assetPath(assetPath)
{}

void DuplicateWidgetCommand::redo()
{
    if (!m_document)
        return;
    // The first redo asks the document for a new copy. Later redos re-add that stored copy at its
    // stored index, so the copy keeps the same id across undo and redo.
    Result<AddedWidget> added = m_added ? m_document->addWidget(m_added->widget, m_added->index)
                                        : m_document->duplicateWidget(m_sourceId, m_assetPath);
    if (added) {
        m_added = std::move(added).value();
    } else if (!m_added) {
        setObsolete(true);
    }
}

void DuplicateWidgetCommand::undo()
{
    if (m_document && m_added)
        (void)m_document->revertAdd(*m_added);
}

RemoveWidgetCommand::RemoveWidgetCommand(TemplateDocument *document, const QString &widgetId,
                                         const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_widgetId(widgetId)
{}

void RemoveWidgetCommand::redo()
{
    if (!m_document)
        return;
    Result<RemovedWidget> removed = m_document->removeWidget(m_widgetId);
    if (removed) {
        m_removed = std::move(removed).value();
    } else {
        m_removed.reset();
        setObsolete(true);
    }
}

void RemoveWidgetCommand::undo()
{
    if (m_document && m_removed)
        (void)m_document->restoreWidget(*m_removed);
}

ReplaceWidgetCommand::ReplaceWidgetCommand(TemplateDocument *document, FormWidgetModel after,
                                           const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_after(std::move(after))
{}

void ReplaceWidgetCommand::redo()
{
    if (!m_document)
        return;
    Result<FormWidgetModel> before = m_document->replaceWidget(m_after);
    if (before) {
        m_before = std::move(before).value();
    } else {
        m_before.reset();
        setObsolete(true);
    }
}

void ReplaceWidgetCommand::undo()
{
    if (m_document && m_before)
        (void)m_document->replaceWidget(*m_before);
}

FieldOrderCommand::FieldOrderCommand(TemplateDocument *document, std::vector<QString> ids,
                                     const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_ids(std::move(ids))
{}

void FieldOrderCommand::redo()
{
    // Whatever the apply call returns is kept as the orders to restore; if it is empty, undo does
    // nothing.
    if (m_document)
        m_before = m_document->applyFieldOrder(m_ids);
}

void FieldOrderCommand::undo()
{
    if (m_document && m_before)
        m_document->setFieldOrders(*m_before);
}

void AddWidgetCommand::collectPictures(QSet<QString> &names) const
{
    addPicture(m_widget, names);
}

void DuplicateWidgetCommand::collectPictures(QSet<QString> &names) const
{
    // Before the first run, only the asset path passed in can name the copy's picture, trimmed and
    // reduced to its base name.
    if (m_added)
        addPicture(m_added->widget, names);
    else if (m_assetPath && !m_assetPath->trimmed().isEmpty())
        names.insert(baseNameOfPath(m_assetPath->trimmed()));
}

void RemoveWidgetCommand::collectPictures(QSet<QString> &names) const
{
    if (m_removed)
        addPicture(m_removed->widget, names);
}

void ReplaceWidgetCommand::collectPictures(QSet<QString> &names) const
{
    // Both the new and the old widget are named, since undo and redo switch between them.
    addPicture(m_after, names);
    if (m_before)
        addPicture(*m_before, names);
}

} // namespace quillbox
