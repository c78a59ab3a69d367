/*
 * An undoable edit of one widget's content parts: text, image, input and signature. redo snapshots
 * the whole widget the first time it runs, then sets only the parts present in m_after; undo
 * restores those same parts from the snapshot, so parts this edit never set stay as they are. An
 * opening step absorbs the next non-opening step of the same session and widget. collectPictures
 * reports the image names on both sides of the edit, so pictures that an undo or redo could bring
 * back are known.
 */
#include "content_command.h"

#include "core/storage/template_listing.h"

namespace quillbox {
namespace {

// Sets the members that `touched` holds, to their values in `values` (absent: removed).
void apply(TemplateDocument &document, const QString &id, const WidgetContent &touched,
           const WidgetContent &values)
{
    // The parts to set come from `touched`; when undoing, a part missing from the snapshot is
    // cleared.
    if (touched.text)
        (void)document.setTextProps(id, values.text);
    if (touched.image)
        (void)document.setImageProps(id, values.image);
    if (touched.input)
        (void)document.setInputProps(id, values.input);
    if (touched.signature)
        (void)document.setSignatureProps(id, values.signature);
}

WidgetContent contentOf(const FormWidgetModel &widget)
{
    return {widget.text, widget.image, widget.input, widget.signature};
}

} // namespace

WidgetContentCommand::WidgetContentCommand(TemplateDocument *document, const QString &widgetId,
                                           WidgetContent after, int session, bool opening,
                                           const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_widgetId(widgetId)
    , m_after(std::move(after))
    , m_session(session)
    , m_opening(opening)
{}

void WidgetContentCommand::redo()
{
    if (!m_document)
        return;
    const FormWidgetModel *widget = m_document->widget(m_widgetId);
    // The widget is gone, so the step is marked obsolete and the stack can drop it.
    if (!widget) {
        setObsolete(true);
        return;
    }
    // Only the first redo takes the snapshot; a redo after an undo keeps the state from before the
    // original edit.
    if (!m_before)
        m_before = *widget;
    apply(*m_document, m_widgetId, m_after, m_after);
}

void WidgetContentCommand::undo()
{
    if (m_document && m_before)
        apply(*m_document, m_widgetId, m_after, contentOf(*m_before));
}

void WidgetContentCommand::collectPictures(QSet<QString> &names) const
{
    // The before side counts too, since an undo puts its image back.
    for (const std::optional<FormImageProps> &image :
         {m_after.image, m_before ? m_before->image : std::nullopt}) {
        if (image && !image->assetPath.trimmed().isEmpty())
            names.insert(baseNameOfPath(image->assetPath.trimmed()));
    }
}

bool WidgetContentCommand::mergeWith(const QUndoCommand *other)
{
    // Assumes `other` is a WidgetContentCommand.
    const auto *edit = static_cast<const WidgetContentCommand *>(other);
    if (!m_opening || edit->m_opening || edit->m_session != m_session ||
        edit->m_widgetId != m_widgetId)
        return false;
    // Nothing ran between the two: this step's snapshot is also what the edit started from.
    if (edit->m_after.text)
        m_after.text = edit->m_after.text;
    if (edit->m_after.image)
        m_after.image = edit->m_after.image;
    if (edit->m_after.input)
        m_after.input = edit->m_after.input;
    if (edit->m_after.signature)
        m_after.signature = edit->m_after.signature;
    // A step merges at most once: after this it is no longer opening, so later edits become steps
    // of their own.
    m_opening = false;
    setText(edit->text());
    return true;
}

} // namespace quillbox
