/*
 * Converts each form enumeration to and from the name it is stored under, using one constant table
 * per enumeration. Both directions scan the same table, so every name is written and read alike.
 * toString gives an empty string for a value its table lacks. The FromString functions return
 * nullopt for an unknown widget-type name and a fixed fallback for every other unknown name.
 */
#include "form_enums.h"

#include <array>
#include <utility>

namespace quillbox {
namespace {

// Pairs each enumerator with its stored name; N must equal the table's entry count.
template<typename E, std::size_t N>
using NameTable = std::array<std::pair<E, const char *>, N>;

constexpr NameTable<FormWidgetType, 4> widgetTypeNames{{{FormWidgetType::text, "text"},
                                                        {FormWidgetType::image, "image"},
                                                        {FormWidgetType::input, "input"},
                                                        {FormWidgetType::signature, "signature"}}};
constexpr NameTable<FormButtonType, 4> buttonTypeNames{
    {{FormButtonType::saveSignature, "saveSignature"},
     {FormButtonType::clearSignature, "clearSignature"},
     {FormButtonType::clearForm, "clearForm"},
     {FormButtonType::saveForm, "saveForm"}}};
constexpr NameTable<InputKeyboardType, 2> keyboardNames{
    {{InputKeyboardType::text, "text"}, {InputKeyboardType::number, "number"}}};
constexpr NameTable<DefaultTextMode, 4> defaultModeNames{{{DefaultTextMode::none, "none"},
                                                          {DefaultTextMode::date, "date"},
                                                          {DefaultTextMode::time, "time"},
                                                          {DefaultTextMode::custom, "custom"}}};
constexpr NameTable<InputCurrencyMode, 3> currencyModeNames{
    {{InputCurrencyMode::none, "none"},
     {InputCurrencyMode::locale, "locale"},
     {InputCurrencyMode::specific, "specific"}}};
constexpr NameTable<TextAlignment, 6> alignmentNames{{{TextAlignment::left, "left"},
                                                      {TextAlignment::right, "right"},
                                                      {TextAlignment::center, "center"},
                                                      {TextAlignment::justify, "justify"},
                                                      {TextAlignment::start, "start"},
                                                      {TextAlignment::end, "end"}}};

// Linear search. An enumerator missing from the table, or a value cast from an out-of-range
// integer, yields an empty string.
template<typename E, std::size_t N>
QString nameOf(const NameTable<E, N> &table, E value)
{
    for (const auto &[candidate, name] : table) {
        if (candidate == value)
            return QString::fromLatin1(name);
    }
    return {};
}

template<typename E, std::size_t N>
std::optional<E> valueOf(const NameTable<E, N> &table, const QString &name)
{
    for (const auto &[value, candidate] : table) {
        // Exact comparison, so "Left" or " left" does not match.
        if (name == QLatin1StringView(candidate))
            return value;
    }
    return std::nullopt;
}

} // namespace

QString toString(FormWidgetType value)
{
    return nameOf(widgetTypeNames, value);
}
QString toString(FormButtonType value)
{
    return nameOf(buttonTypeNames, value);
}
QString toString(InputKeyboardType value)
{
    return nameOf(keyboardNames, value);
}
QString toString(DefaultTextMode value)
{
    return nameOf(defaultModeNames, value);
}
QString toString(InputCurrencyMode value)
{
    return nameOf(currencyModeNames, value);
}
QString toString(TextAlignment value)
{
    return nameOf(alignmentNames, value);
}

std::optional<FormWidgetType> formWidgetTypeFromString(const QString &name)
{
    return valueOf(widgetTypeNames, name);
}

FormButtonType formButtonTypeFromString(const QString &name)
{
    // An unrecognized button name becomes saveForm rather than an error, so the file still loads
    // with a save-form button in its place.
    return valueOf(buttonTypeNames, name).value_or(FormButtonType::saveForm);
}

InputKeyboardType inputKeyboardTypeFromString(const QString &name)
{
    // Falls back to text, the first keyboard type.
    return valueOf(keyboardNames, name).value_or(InputKeyboardType::text);
}

DefaultTextMode defaultTextModeFromString(const QString &name)
{
    // Falls back to none, so an unknown mode gives no default text mode.
    return valueOf(defaultModeNames, name).value_or(DefaultTextMode::none);
}

InputCurrencyMode inputCurrencyModeFromString(const QString &name)
{
    // Falls back to none for an unrecognized currency mode.
    return valueOf(currencyModeNames, name).value_or(InputCurrencyMode::none);
}

TextAlignment textAlignFromString(const QString &name)
{
    // Falls back to left, the first alignment.
    return valueOf(alignmentNames, name).value_or(TextAlignment::left);
}

} // namespace quillbox
