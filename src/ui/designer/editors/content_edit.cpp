/*
 * Brackets one edit of a widget's content with undo commands that share a session number.
 * beginContentEdit first pushes, as one command, defaults only for the content kinds the widget
 * lacks, then hands back a new session. saveContent later pushes the edited content under that
 * same session. Session numbers come from one counter shared by all calls.
 */
#include "content_edit.h"

#include "ui/designer/designer_env.h"

#include <QUndoStack>

namespace quillbox {

std::optional<int> beginContentEdit(DesignerEnv &env, const QString &widgetId,
                                    WidgetContent defaults)
{
    // Incremented before use, so the first session is 1.
    static int lastSession = 0;
    const FormWidgetModel *widget = env.document->widget(widgetId);
    if (!widget)
        return std::nullopt;
    const int session = ++lastSession;
    // Defaults are kept only for kinds the widget does not yet have, so existing content is never
    // overwritten here.
    if (widget->text)
        defaults.text.reset();
    if (widget->image)
        defaults.image.reset();
    if (widget->input)
        defaults.input.reset();
    if (widget->signature)
        defaults.signature.reset();
    if (!defaults.isEmpty())
        env.undoStack->push(new WidgetContentCommand(env.document, widgetId, std::move(defaults),
                                                     session, true, env.texts().editContent()));
    // The widget is looked up again after the push before the session is returned.
    if (!env.document->widget(widgetId))
        return std::nullopt;
    return session;
}

void saveContent(DesignerEnv &env, const QString &widgetId, WidgetContent after, int session)
{
    // Nothing is saved while the page is not shown, or once the widget is gone.
    const FormWidgetModel *widget = env.pageShown() ? env.document->widget(widgetId) : nullptr;
    if (!widget)
        return;
    // Skips the push when every kind given is absent or equal to the widget's current content.
    if ((!after.text || after.text == widget->text) &&
        (!after.image || after.image == widget->image) &&
        (!after.input || after.input == widget->input) &&
        (!after.signature || after.signature == widget->signature))
        return;
    env.undoStack->push(new WidgetContentCommand(env.document, widgetId, std::move(after), session,
                                                 false, env.texts().editContent()));
}

} // namespace quillbox
