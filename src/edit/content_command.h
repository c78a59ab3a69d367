#pragma once

#include "core/model/template_document.h"
#include "edit/undo_pictures.h"

#include <QPointer>
#include <QUndoCommand>

#include <optional>

namespace quillbox {

// The properties a content editor writes; a member left empty is not touched.
struct WidgetContent
{
    std::optional<FormTextProps> text;
    std::optional<FormImageProps> image;
    std::optional<FormInputProps> input;
    std::optional<FormSignatureProps> signature;

    bool isEmpty() const { return !text && !image && !input && !signature; }
};

// Sets a widget's content properties through the document's set-properties operations; undo
// gives back what the widget had, also "no properties". A content editor first puts default
// properties into a widget that lacks them (an opening step) and on Save pushes its edit: the
// edit merges into the opening step of the same editor session, so an editor that is saved is
// always one undo step, and a later session never merges into an earlier one.
class WidgetContentCommand : public QUndoCommand, public HoldsPictures
{
public:
    static constexpr int commandId = 0x5142'0010;

    WidgetContentCommand(TemplateDocument *document, const QString &widgetId, WidgetContent after,
                         int session, bool opening, const QString &text = {});

    void redo() override;
    void undo() override;
    int id() const override { return commandId; }
    bool mergeWith(const QUndoCommand *other) override;
    void collectPictures(QSet<QString> &names) const override;

private:
    QPointer<TemplateDocument> m_document;
    QString m_widgetId;
    WidgetContent m_after;
    // The whole widget before the first redo: undo restores the touched members from it.
    std::optional<FormWidgetModel> m_before;
    int m_session;
    bool m_opening;
};

} // namespace quillbox
