// Reading and writing of the template model: the member rules of the file format.

#include "core/format/json_members.h"
#include "core/format/json_text.h"
#include "core/model/form_model.h"

#include <map>

namespace quillbox {
namespace {

std::string utf8(const QString &text)
{
    // toStdString yields UTF-8, the encoding nlohmann::json keeps its strings in.
    return text.toStdString();
}

// A missing or null member gives an empty optional. A present one must parse as T, and its errors
// carry the member's path, for example "widgets[0].text" followed by the inner member.
template<typename T>
Result<std::optional<T>> optionalObject(const JsonMembers &members, const char *key)
{
    const nlohmann::json *value = members.find(key);
    if (!value)
        return std::optional<T>{};
    T object;
    QB_TRY_ASSIGN(object, T::fromJson(*value, members.pathOf(key)));
    return std::optional<T>{std::move(object)};
}

// Inputs and signatures get the orders 0..n-1: stored orders first, unset ones last,
// ties by list position. Missing props are created so that the order has a home.
void normalizeFieldOrders(std::vector<FormWidgetModel> &widgets)
{
    std::int64_t next = 0;
    // Orders are handed out consecutively in the sequence the index list gives, so the first field
    // gets 0 and gaps or duplicates in stored orders disappear.
    for (std::size_t index : fieldWidgetIndicesInFillOrder(widgets))
        setFieldOrder(widgets[index], next++);
}

// Exactly one button per type in enumeration order; a later stored button of a type wins.
std::vector<FormButtonModel> ensureAllButtonTypes(const std::vector<FormButtonModel> &read)
{
    // The map keeps only the last enabled flag seen per type, so duplicate entries collapse and
    // their positions in the file are dropped.
    std::map<FormButtonType, bool> enabledByType;
    for (const FormButtonModel &button : read)
        enabledByType[button.type] = button.enabled;
    std::vector<FormButtonModel> buttons;
    std::int64_t position = 0;
    for (FormButtonType type : allFormButtonTypes) {
        const auto found = enabledByType.find(type);
        // A type absent from the file is enabled only if it is saveForm; an empty buttons array
        // therefore yields every type with saveForm alone enabled.
        const bool enabled =
            found != enabledByType.end() ? found->second : type == FormButtonType::saveForm;
        // Stored order values are ignored: each button's order is its index in allFormButtonTypes.
        buttons.push_back({type, enabled, position++});
    }
    return buttons;
}

} // namespace

Result<FormTextProps> FormTextProps::fromJson(const nlohmann::json &object, const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    // The path makes nested errors readable, for example
    // "widgets[3].input.inputTextStyle.fontSize: expected a number".
    const JsonMembers m(object, path);
    FormTextProps props;
    QB_TRY_ASSIGN(props.content, m.string("content", QString()));
    QString align;
    QB_TRY_ASSIGN(align, m.string("align", QStringLiteral("left")));
    props.align = textAlignFromString(align);
    QB_TRY_ASSIGN(props.bold, m.boolean("bold", false));
    QB_TRY_ASSIGN(props.italic, m.boolean("italic", false));
    QB_TRY_ASSIGN(props.underline, m.boolean("underline", false));
    // number accepts integral and fractional JSON numbers alike; only a non-number is an error.
    QB_TRY_ASSIGN(props.fontSize, m.number("fontSize", 14));
    // Only the low 32 bits of the integer are kept, so a stored -1 reads as 0xFFFFFFFF.
    QB_TRY_ASSIGN(props.color, m.colour("color", opaqueBlack));
    return props;
}

JsonObject FormTextProps::toJson() const
{
    JsonObject json = JsonObject::object();
    json["content"] = utf8(content);
    json["align"] = utf8(toString(align));
    json["bold"] = bold;
    json["italic"] = italic;
    json["underline"] = underline;
    json["fontSize"] = fontSize;
    // Written as unsigned, so an ARGB value with the top bit set stays positive in the file and
    // reads back through colour unchanged.
    json["color"] = std::uint64_t(color);
    return json;
}

Result<FormInputProps> FormInputProps::fromJson(const nlohmann::json &object, const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    const JsonMembers m(object, path);
    FormInputProps props;
    // Scratch for each enum member, which is read as a string before it is converted.
    QString name;
    QB_TRY_ASSIGN(props.inputName, m.string("inputName", QString()));
    QB_TRY_ASSIGN(props.label, m.string("label", QString()));
    QB_TRY_ASSIGN(name, m.string("keyboard", QString()));
    props.keyboard = inputKeyboardTypeFromString(name);
    QB_TRY_ASSIGN(name, m.string("defaultMode", QString()));
    props.defaultMode = defaultTextModeFromString(name);
    QB_TRY_ASSIGN(props.defaultCustomText, m.string("defaultCustomText", QString()));
    QB_TRY_ASSIGN(props.editableValue, m.string("editableValue", QString()));
    // A fractional order is cut towards zero (2.7 becomes 2); an absent one reads as -1.
    QB_TRY_ASSIGN(props.order, m.truncatedNumber("order", -1));
    QB_TRY_ASSIGN(name, m.string("currencyMode", QString()));
    props.currencyMode = inputCurrencyModeFromString(name);
    QB_TRY_ASSIGN(props.currencyCode, m.string("currencyCode", QString()));
    std::optional<FormTextProps> style;
    QB_TRY_ASSIGN(style, optionalObject<FormTextProps>(m, "inputTextStyle"));
    // An absent style becomes a default-constructed FormTextProps, so toJson always writes an
    // inputTextStyle object even if the file had none.
    props.inputTextStyle = style.value_or(FormTextProps{});
    QB_TRY_ASSIGN(props.formula, m.string("formula", QString()));
    QB_TRY_ASSIGN(props.numbering, m.string("numbering", QString()));
    QB_TRY_ASSIGN(props.required, m.boolean("required", false));
    return props;
}

JsonObject FormInputProps::toJson() const
{
    JsonObject json = JsonObject::object();
    json["inputName"] = utf8(inputName);
    json["label"] = utf8(label);
    json["keyboard"] = utf8(toString(keyboard));
    json["defaultMode"] = utf8(toString(defaultMode));
    json["defaultCustomText"] = utf8(defaultCustomText);
    json["editableValue"] = utf8(editableValue);
    json["order"] = order;
    json["currencyMode"] = utf8(toString(currencyMode));
    json["currencyCode"] = utf8(currencyCode);
    // Written on every save, unlike formula, numbering and required below.
    json["inputTextStyle"] = inputTextStyle.toJson();
    // Defaults are left out so that files from before these members read and write unchanged.
    if (!formula.isEmpty())
        json["formula"] = utf8(formula);
    if (!numbering.isEmpty())
        json["numbering"] = utf8(numbering);
    if (required)
        json["required"] = true;
    return json;
}

Result<FormSignatureProps> FormSignatureProps::fromJson(const nlohmann::json &object,
                                                        const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    const JsonMembers m(object, path);
    FormSignatureProps props;
    // An absent name or label reads as "signature" and "Signature".
    QB_TRY_ASSIGN(props.name, m.string("name", QStringLiteral("signature")));
    QB_TRY_ASSIGN(props.label, m.string("label", QStringLiteral("Signature")));
    QB_TRY_ASSIGN(props.penColor, m.colour("penColor", opaqueBlack));
    QB_TRY_ASSIGN(props.order, m.truncatedNumber("order", -1));
    return props;
}

JsonObject FormSignatureProps::toJson() const
{
    JsonObject json = JsonObject::object();
    json["name"] = utf8(name);
    json["label"] = utf8(label);
    json["penColor"] = std::uint64_t(penColor);
    json["order"] = order;
    return json;
}

Result<FormImageProps> FormImageProps::fromJson(const nlohmann::json &object, const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    const JsonMembers m(object, path);
    FormImageProps props;
    QB_TRY_ASSIGN(props.assetPath, m.string("assetPath", QString()));
    // An absent opacity reads as 1 and absent crops as 0.
    QB_TRY_ASSIGN(props.opacity, m.number("opacity", 1));
    QB_TRY_ASSIGN(props.cropLeft, m.number("cropLeft", 0));
    QB_TRY_ASSIGN(props.cropTop, m.number("cropTop", 0));
    QB_TRY_ASSIGN(props.cropRight, m.number("cropRight", 0));
    QB_TRY_ASSIGN(props.cropBottom, m.number("cropBottom", 0));
    return props;
}

JsonObject FormImageProps::toJson() const
{
    JsonObject json = JsonObject::object();
    json["assetPath"] = utf8(assetPath);
    json["opacity"] = opacity;
    json["cropLeft"] = cropLeft;
    json["cropTop"] = cropTop;
    json["cropRight"] = cropRight;
    json["cropBottom"] = cropBottom;
    return json;
}

Result<FormWidgetStyle> FormWidgetStyle::fromJson(const nlohmann::json &object, const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    const JsonMembers m(object, path);
    FormWidgetStyle style;
    QB_TRY_ASSIGN(style.width, m.number("width", 120));
    QB_TRY_ASSIGN(style.height, m.number("height", 60));
    QB_TRY_ASSIGN(style.borderWidth, m.number("borderWidth", 0));
    // Border and background colours use integer, not colour: the value must fit a signed 64-bit
    // integer, is kept whole without 32-bit masking, and 4.0 is refused.
    QB_TRY_ASSIGN(style.borderColor, m.integer("borderColor", opaqueBlack));
    QB_TRY_ASSIGN(style.backgroundColor, m.integer("backgroundColor", opaqueWhite));
    return style;
}

JsonObject FormWidgetStyle::toJson() const
{
    JsonObject json = JsonObject::object();
    json["width"] = width;
    json["height"] = height;
    json["borderWidth"] = borderWidth;
    json["borderColor"] = borderColor;
    json["backgroundColor"] = backgroundColor;
    return json;
}

Result<FormButtonModel> FormButtonModel::fromJson(const nlohmann::json &object, const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    const JsonMembers m(object, path);
    FormButtonModel button;
    QString type;
    QB_TRY_ASSIGN(type, m.string("type", QString()));
    button.type = formButtonTypeFromString(type);
    QB_TRY_ASSIGN(button.enabled, m.boolean("enabled", false));
    // The stored order is read strictly as an integer, but FormModel2::fromJson and toJson replace
    // it with the button's position.
    QB_TRY_ASSIGN(button.order, m.integer("order", 0));
    return button;
}

JsonObject FormButtonModel::toJson() const
{
    JsonObject json = JsonObject::object();
    json["type"] = utf8(toString(type));
    json["enabled"] = enabled;
    json["order"] = order;
    return json;
}

Result<FormWidgetModel> FormWidgetModel::fromJson(const nlohmann::json &object, const QString &path)
{
    QB_TRY(expectJsonObject(object, path));
    const JsonMembers m(object, path);
    FormWidgetModel widget;
    // id and type are required; a missing one fails as "widgets[i].id: required member is
    // missing".
    QB_TRY_ASSIGN(widget.id, m.requiredString("id"));
    QString type;
    QB_TRY_ASSIGN(type, m.requiredString("type"));
    const std::optional<FormWidgetType> knownType = formWidgetTypeFromString(type);
    // An unrecognised widget type fails the whole read, naming the member's path and the stored
    // text.
    if (!knownType)
        return fail(m.pathOf("type") + QStringLiteral(": unknown widget type \"") + type +
                    QLatin1Char('"'));
    widget.type = *knownType;
    QB_TRY_ASSIGN(widget.centerX, m.requiredNumber("centerX"));
    QB_TRY_ASSIGN(widget.centerY, m.requiredNumber("centerY"));
    // integer refuses 4.0, so the priority must be written in integer form.
    QB_TRY_ASSIGN(widget.priority, m.integer("priority", 4));
    // width and height stay unset when absent and toJson leaves them out again, so their absence
    // survives a round trip.
    QB_TRY_ASSIGN(widget.width, m.optionalNumber("width"));
    QB_TRY_ASSIGN(widget.height, m.optionalNumber("height"));
    QB_TRY_ASSIGN(widget.text, optionalObject<FormTextProps>(m, "text"));
    QB_TRY_ASSIGN(widget.image, optionalObject<FormImageProps>(m, "image"));
    QB_TRY_ASSIGN(widget.input, optionalObject<FormInputProps>(m, "input"));
    QB_TRY_ASSIGN(widget.signature, optionalObject<FormSignatureProps>(m, "signature"));
    QB_TRY_ASSIGN(widget.style, optionalObject<FormWidgetStyle>(m, "style"));
    return widget;
}

JsonObject FormWidgetModel::toJson() const
{
    JsonObject json = JsonObject::object();
    json["id"] = utf8(id);
    json["type"] = utf8(toString(type));
    json["centerX"] = centerX;
    json["centerY"] = centerY;
    json["priority"] = priority;
    if (width)
        json["width"] = *width;
    if (height)
        json["height"] = *height;
    if (text)
        json["text"] = text->toJson();
    if (image)
        json["image"] = image->toJson();
    if (input)
        json["input"] = input->toJson();
    if (signature)
        json["signature"] = signature->toJson();
    if (style)
        json["style"] = style->toJson();
    return json;
}

Result<FormModel2> FormModel2::fromJson(const nlohmann::json &object)
{
    // The top level has an empty path, so its errors read "top level: expected an object" and its
    // members are named bare, as in "formWidth".
    QB_TRY(expectJsonObject(object, QString()));
    const JsonMembers m(object, QString());
    FormModel2 model;

    // An absent or null widgets member leaves the widget list empty.
    if (const nlohmann::json *widgets = m.find("widgets")) {
        if (!widgets->is_array())
            return fail(QStringLiteral("widgets: expected an array"));
        // The same limit checkDefinitionLimits applies, checked again because fromJsonString
        // reaches this without going through a definition file.
        if (widgets->size() > maxFormWidgets)
            return fail(QStringLiteral("widgets: more than %1 widgets").arg(maxFormWidgets));
        // Reserving is bounded by the limit just checked.
        model.widgets.reserve(widgets->size());
        for (std::size_t i = 0; i < widgets->size(); ++i) {
            FormWidgetModel widget;
            // The first widget that fails aborts the read, and its error names its index, as in
            // "widgets[4]".
            QB_TRY_ASSIGN(widget,
                          FormWidgetModel::fromJson((*widgets)[i], jsonElementPath("widgets", i)));
            model.widgets.push_back(std::move(widget));
        }
    }
    // Both steps run on every read, after all widgets are in, whatever the file holds.
    makeWidgetIdsUnique(model.widgets);
    normalizeFieldOrders(model.widgets);

    const nlohmann::json *buttons = m.find("buttons");
    // A buttons member that is not an array is treated like a missing one and gives
    // defaultButtons, whereas a non-array widgets member is an error.
    if (buttons && buttons->is_array()) {
        std::vector<FormButtonModel> read;
        for (std::size_t i = 0; i < buttons->size(); ++i) {
            FormButtonModel button;
            QB_TRY_ASSIGN(button,
                          FormButtonModel::fromJson((*buttons)[i], jsonElementPath("buttons", i)));
            // Any button entry that fails to parse still fails the whole read.
            read.push_back(button);
        }
        model.buttons = ensureAllButtonTypes(read);
    } else {
        model.buttons = defaultButtons();
    }

    // Read after widgets and buttons, so a widget error is reported before a missing formWidth;
    // requiredInteger refuses 640.0.
    QB_TRY_ASSIGN(model.formWidth, m.requiredInteger("formWidth"));
    QB_TRY_ASSIGN(model.formHeight, m.requiredInteger("formHeight"));
    QB_TRY_ASSIGN(model.name, m.optionalString("name"));
    return model;
}

Result<FormModel2> FormModel2::fromJsonBytes(const QByteArray &utf8Text)
{
    nlohmann::json document;
    try {
        // Malformed text throws a nlohmann exception, which is turned into an error carrying the
        // parser's message.
        document = nlohmann::json::parse(utf8Text.cbegin(), utf8Text.cend());
    } catch (const nlohmann::json::exception &error) {
        return fail(QStringLiteral("invalid JSON: ") + QString::fromUtf8(error.what()));
    }
    return fromJson(document);
}

Result<FormModel2> FormModel2::fromJsonString(const QString &text)
{
    // The QString is encoded as UTF-8 and then parsed the same way as file bytes.
    return fromJsonBytes(text.toUtf8());
}

JsonObject FormModel2::toJson() const
{
    // Members are added in the order they appear in the file, since writeJsonText keeps stored
    // order.
    JsonObject json = JsonObject::object();
    json["formWidth"] = formWidth;
    json["formHeight"] = formHeight;
    if (name)
        json["name"] = utf8(*name);
    JsonObject widgetArray = JsonObject::array();
    for (const FormWidgetModel &widget : widgets)
        widgetArray.push_back(widget.toJson());
    json["widgets"] = std::move(widgetArray);
    JsonObject buttonArray = JsonObject::array();
    std::int64_t position = 0;
    // Each button is taken by value, so renumbering orders to 0..n-1 by position changes only what
    // is written, not the model.
    for (FormButtonModel button : buttons) {
        button.order = position++;
        buttonArray.push_back(button.toJson());
    }
    json["buttons"] = std::move(buttonArray);
    return json;
}

QString FormModel2::toJsonString() const
{
    // writeJsonText returns UTF-8, which fromStdString decodes.
    return QString::fromStdString(writeJsonText(toJson()));
}

} // namespace quillbox
