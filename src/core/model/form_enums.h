#pragma once

#include <QString>

#include <optional>

namespace quillbox {

// Every enumeration is stored in files by the name of its value, exactly as spelled here;
// the declaration order is the enumeration order the file format and the pages rely on.

enum class FormWidgetType { text, image, input, signature };
enum class FormButtonType { saveSignature, clearSignature, clearForm, saveForm };
enum class InputKeyboardType { text, number };
enum class DefaultTextMode { none, date, time, custom };
enum class InputCurrencyMode { none, locale, specific };
enum class TextAlignment { left, right, center, justify, start, end };

inline constexpr FormButtonType allFormButtonTypes[] = {
    FormButtonType::saveSignature, FormButtonType::clearSignature, FormButtonType::clearForm,
    FormButtonType::saveForm};

QString toString(FormWidgetType value);
QString toString(FormButtonType value);
QString toString(InputKeyboardType value);
QString toString(DefaultTextMode value);
QString toString(InputCurrencyMode value);
QString toString(TextAlignment value);

// Name-to-value lookups: exact, case-sensitive. Only the widget type has no fallback,
// because a widget of unknown kind cannot be drawn or filled.
std::optional<FormWidgetType> formWidgetTypeFromString(const QString &name);
FormButtonType formButtonTypeFromString(const QString &name);
InputKeyboardType inputKeyboardTypeFromString(const QString &name);
DefaultTextMode defaultTextModeFromString(const QString &name);
InputCurrencyMode inputCurrencyModeFromString(const QString &name);
TextAlignment textAlignFromString(const QString &name);

} // namespace quillbox
