/*
 * Builds a widget of `type` that is not yet in the document. A scratch copy of the model gives it
 * its id and defaults at the visible centre, or at the page centre when the view gives none; the
 * box is then kept on the page, and empty text gets the type's name.
 */
#include "new_widget.h"

#include "core/layout/layout_geometry.h"
#include "ui/designer/designer_prompts.h"

namespace quillbox {

FormWidgetModel newWidget(const DesignerEnv &env, FormWidgetType type, QSizeF size)
{
    // A scratch copy gives the new widget its id, priority, style and fill order.
    FormModel2 scratch = env.document->model();
    const QSizeF page(double(scratch.formWidth), double(scratch.formHeight));
    const QPointF centre =
        env.visibleCentre ? env.visibleCentre() : QPointF(page.width() / 2, page.height() / 2);
    FormWidgetModel widget = scratch.addWidget(type, centre.x(), centre.y());
    FormWidgetStyle style = widget.style.value_or(FormWidgetStyle{});
    const QRectF box = layout::typedGeometry(
        QRectF(centre - QPointF(size.width(), size.height()) / 2, size), page);
    style.width = box.width();
    style.height = box.height();
    widget.style = style;
    // The centre comes from the kept box, so a box pushed back onto the page moves its centre with
    // it.
    widget.centerX = box.center().x();
    widget.centerY = box.center().y();
    if (!widget.text)
        widget.text = FormTextProps{};
    if (widget.text->content.isEmpty())
        widget.text->content = widgetTypeLabel(type, env.texts());
    return widget;
}

} // namespace quillbox
