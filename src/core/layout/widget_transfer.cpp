/*
 * Carries designer widgets through the clipboard and readies them for a paste.
 * encodeWidgetTransfer writes them as a JSON object tagged with a marker key; decodeWidgetTransfer
 * checks size, shape and count before reading each widget and stops at the first one that fails.
 * preparedForPaste then places the decoded widgets' boxes with pastedBoxes and gives each a fresh
 * id, a fill order if it is a field, and a size in its style when placing shrank it.
 */
#include "widget_transfer.h"

#include "core/format/json_text.h"
#include "core/layout/layout_geometry.h"
#include "core/model/template_document.h"

#include <nlohmann/json.hpp>

#include <QSet>

namespace quillbox::layout {

namespace {

constexpr const char *marker = "quillboxWidgets";

} // namespace

QByteArray encodeWidgetTransfer(const WidgetTransfer &transfer)
{
    JsonObject object;
    // Reading back checks only that this key is present, not its value.
    object[marker] = 1;
    object["template"] = transfer.templateKey.toStdString();
    object["assetFolder"] = transfer.assetFolder.toStdString();
    JsonObject widgets = JsonObject::array();
    for (const FormWidgetModel &widget : transfer.widgets)
        widgets.push_back(widget.toJson());
    object["widgets"] = std::move(widgets);
    return QByteArray::fromStdString(writeJsonText(object));
}

Result<WidgetTransfer> decodeWidgetTransfer(const QByteArray &payload)
{
    // Checked before parsing, so an oversized payload is never parsed.
    if (payload.size() > maximumTransferBytes)
        return fail(QStringLiteral("the copied widgets are too large"));
    // Parsed without exceptions: a malformed payload yields a discarded value, which fails
    // is_object() below and is reported as not copied widgets.
    const nlohmann::json object = nlohmann::json::parse(
        payload.constData(), payload.constData() + payload.size(), nullptr, false);
    if (!object.is_object() || !object.contains(marker) || !object.contains("widgets") ||
        !object["widgets"].is_array())
        return fail(QStringLiteral("not copied widgets"));
    const nlohmann::json &list = object["widgets"];
    if (list.size() > maximumTransferWidgets)
        return fail(QStringLiteral("too many copied widgets"));
    WidgetTransfer transfer;
    // A missing or non-string key reads as an empty QString instead of failing the decode.
    const auto text = [&object](const char *key) {
        const auto it = object.find(key);
        return it != object.end() && it->is_string()
                   ? QString::fromStdString(it->get<std::string>())
                   : QString();
    };
    transfer.templateKey = text("template");
    transfer.assetFolder = text("assetFolder");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Result<FormWidgetModel> widget =
            FormWidgetModel::fromJson(list[i], QStringLiteral("widgets[%1]").arg(i));
        if (!widget)
            return fail(widget.error());
        if (!hasOnlyFiniteNumbers(*widget))
            return fail(QStringLiteral("widgets[%1]: a number is not finite").arg(i));
        transfer.widgets.push_back(std::move(widget).value());
    }
    return transfer;
}

std::vector<FormWidgetModel> preparedForPaste(std::vector<FormWidgetModel> widgets,
                                              const FormModel2 &target, bool sameTemplate)
{
    const QSizeF page(double(target.formWidth), double(target.formHeight));
    std::vector<QRectF> boxes;
    boxes.reserve(widgets.size());
    for (const FormWidgetModel &widget : widgets)
        boxes.push_back(widgetBox(widget));
    const std::vector<QRectF> placed = pastedBoxes(boxes, sameTemplate, page);

    QSet<QString> taken;
    for (const FormWidgetModel &widget : target.widgets)
        taken.insert(widget.id);
    // Fill orders continue from the target's next one and rise only for field widgets, in the
    // order given.
    std::int64_t order = target.nextFieldOrder();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        FormWidgetModel &widget = widgets[i];
        // Drawn again until unused both in the target and among the widgets already given ids
        // here, since each new id joins taken.
        QString id = makeWidgetId();
        while (taken.contains(id))
            id = makeWidgetId();
        taken.insert(id);
        widget.id = id;
        if (isFieldWidget(widget))
            setFieldOrder(widget, order++);
        const QRectF &box = placed[i];
        // Only the centre is stored, so a widget keeps its size unless placing changed it.
        widget.centerX = box.center().x();
        widget.centerY = box.center().y();
        // A box shrunk to fit a smaller page needs a style to hold the new size.
        if (box.size() != boxes[i].size()) {
            if (!widget.style)
                widget.style = FormWidgetStyle{};
            widget.style->width = box.width();
            widget.style->height = box.height();
        }
    }
    return widgets;
}

} // namespace quillbox::layout
