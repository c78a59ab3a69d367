#pragma once

#include "core/model/form_enums.h"
#include "core/result.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace quillbox {

// The JSON object type the writer produces: members keep the order in which they were added.
using JsonObject = nlohmann::ordered_json;

inline constexpr std::uint32_t opaqueBlack = 0xFF000000u;
inline constexpr std::uint32_t opaqueWhite = 0xFFFFFFFFu;

// Text of a static text widget, and the text style of an input's value.
struct FormTextProps
{
    QString content;
    TextAlignment align = TextAlignment::left;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double fontSize = 14;
    std::uint32_t color = opaqueBlack;

    static Result<FormTextProps> fromJson(const nlohmann::json &object, const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormTextProps &) const = default;
};

// A typed input field; `editableValue` holds what was typed in a docket.
struct FormInputProps
{
    QString inputName;
    QString label;
    InputKeyboardType keyboard = InputKeyboardType::text;
    DefaultTextMode defaultMode = DefaultTextMode::none;
    QString defaultCustomText;
    QString editableValue;
    std::int64_t order = -1;
    InputCurrencyMode currencyMode = InputCurrencyMode::none;
    QString currencyCode;
    FormTextProps inputTextStyle;
    // The three below are written only when set, so a file that uses none of them keeps its
    // text. A non-empty `formula` makes the input calculated: its value is never typed.
    QString formula;
    // A pattern such as "INV-{0000}": the braces hold the docket counter.
    QString numbering;
    // The docket cannot be submitted while this input is empty.
    bool required = false;

    bool isCalculated() const { return !formula.isEmpty(); }

    static Result<FormInputProps> fromJson(const nlohmann::json &object, const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormInputProps &) const = default;
};

// A box the person filling the docket signs in.
struct FormSignatureProps
{
    QString name = QStringLiteral("signature");
    QString label = QStringLiteral("Signature");
    std::uint32_t penColor = opaqueBlack;
    std::int64_t order = -1;

    static Result<FormSignatureProps> fromJson(const nlohmann::json &object,
                                               const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormSignatureProps &) const = default;
};

// An image placed on the page; crops are carried through for files that have them.
struct FormImageProps
{
    QString assetPath;
    double opacity = 1;
    double cropLeft = 0;
    double cropTop = 0;
    double cropRight = 0;
    double cropBottom = 0;

    static Result<FormImageProps> fromJson(const nlohmann::json &object, const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormImageProps &) const = default;
};

// Box size, border and background of a widget. Colours keep the integer that was read.
struct FormWidgetStyle
{
    double width = 120;
    double height = 60;
    double borderWidth = 0;
    std::int64_t borderColor = opaqueBlack;
    std::int64_t backgroundColor = opaqueWhite;

    static Result<FormWidgetStyle> fromJson(const nlohmann::json &object, const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormWidgetStyle &) const = default;
};

// One of the four action buttons the fill page offers.
struct FormButtonModel
{
    FormButtonType type = FormButtonType::saveForm;
    bool enabled = false;
    std::int64_t order = 0;

    static Result<FormButtonModel> fromJson(const nlohmann::json &object, const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormButtonModel &) const = default;
};

// One placed widget: a box centred at (centerX, centerY), drawn in ascending priority.
struct FormWidgetModel
{
    QString id;
    FormWidgetType type = FormWidgetType::text;
    double centerX = 0;
    double centerY = 0;
    std::int64_t priority = 4;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<FormTextProps> text;
    std::optional<FormImageProps> image;
    std::optional<FormInputProps> input;
    std::optional<FormSignatureProps> signature;
    std::optional<FormWidgetStyle> style;

    // A text widget with default text properties, the default style and priority 4.
    static FormWidgetModel textWidget(const QString &id, double centerX, double centerY);

    static Result<FormWidgetModel> fromJson(const nlohmann::json &object, const QString &path = {});
    JsonObject toJson() const;
    bool operator==(const FormWidgetModel &) const = default;
};

// A template (or a docket in progress): a fixed-size page with its widgets and buttons.
// The most widgets a definition may hold. Real templates have hundreds; every reader, list and
// page walks all of them, so a file of tens of thousands of tiny widgets is refused when read
// (and at import) instead of costing minutes wherever it shows up.
inline constexpr std::size_t maxFormWidgets = 10'000;

struct FormModel2
{
    std::int64_t formWidth = 640;
    std::int64_t formHeight = 1180;
    std::optional<QString> name;
    std::vector<FormWidgetModel> widgets;
    std::vector<FormButtonModel> buttons;

    static FormModel2 defaultForm(const std::optional<QString> &name = std::nullopt);
    static std::vector<FormButtonModel> defaultButtons();

    static Result<FormModel2> fromJson(const nlohmann::json &object);
    static Result<FormModel2> fromJsonString(const QString &text);
    static Result<FormModel2> fromJsonBytes(const QByteArray &utf8);
    // Serialises a normalised copy: buttons are numbered by their position. The model
    // itself is not changed.
    JsonObject toJson() const;
    // The exact text form of template and draft files.
    QString toJsonString() const;

    // The operations below replace `widgets` / `buttons` with a new list instead of editing
    // the list in place, so a caller still holding the previous list is not disturbed.
    FormWidgetModel addWidget(FormWidgetType type, double centerX, double centerY);
    void removeWidget(const QString &id);
    void ensureSaveSignatureButtonEnabled();

    void applyFieldOrder(const std::vector<QString> &ids);
    std::vector<FormWidgetModel> orderedInputAndSignatureWidgets() const;

    // The first widget with this id (ids are unique once a file is read).
    const FormWidgetModel *findWidget(const QString &id) const;
    FormWidgetModel *findWidget(const QString &id);

    // One more than the largest fill order of an input or signature (0 when there is none).
    std::int64_t nextFieldOrder() const;

    bool operator==(const FormModel2 &) const = default;
};

// Id for a new widget: "w_" and the current time in microseconds since 1970.
QString makeWidgetId();

// Field-order helpers shared by the reader and the model operations.
bool isFieldWidget(const FormWidgetModel &widget);
std::int64_t fieldOrderOf(const FormWidgetModel &widget);
void setFieldOrder(FormWidgetModel &widget, std::int64_t order);
// Renames repeated ids (a file may carry them) by appending "_2", "_3"... to the later
// widgets, so that every id names exactly one widget.
void makeWidgetIdsUnique(std::vector<FormWidgetModel> &widgets);
// Widget indices of the inputs and signatures, stored order first (unset last), ties by position.
std::vector<std::size_t> fieldWidgetIndicesInFillOrder(const std::vector<FormWidgetModel> &widgets);

} // namespace quillbox
