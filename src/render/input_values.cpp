/*
 * Works out what an input shows. It gives the stored currency choice and its symbol for a locale,
 * puts that symbol in front of each line of a value, and picks the sample values that fill empty
 * inputs so a template looks like a docket of it.
 */
#include "input_values.h"

#include "core/docket/docket_model.h"

#include <QStringList>

namespace quillbox {

QString withCurrencyPrefix(const QString &symbol, const QString &value)
{
    if (symbol.isEmpty() || value.isEmpty())
        return value;
    // Only lines with more than blanks get the symbol, and the untrimmed line keeps its spaces:
    // with "$", the value "12\n\n 3" becomes "$12\n\n$ 3".
    QStringList lines = value.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (!line.trimmed().isEmpty())
            line.prepend(symbol);
    }
    return lines.join(QLatin1Char('\n'));
}

QString currencyChoiceFor(const FormInputProps &input)
{
    switch (input.currencyMode) {
    case InputCurrencyMode::none:
        break;
    case InputCurrencyMode::locale:
        return localeCurrencyChoice;
    case InputCurrencyMode::specific:
        return input.currencyCode;
    }
    // Reached for `none`, and for any mode value outside the cases above, which both mean no
    // currency.
    return {};
}

QString currencySymbolFor(const FormInputProps &input, const AppLocale &locale)
{
    return resolveCurrencySymbol(currencyChoiceFor(input), locale);
}

QString sampleValueForInput(const FormInputProps &input, const QDateTime &now)
{
    const QString plain = input.keyboard == InputKeyboardType::number
                              ? QStringLiteral("123")
                              : QStringLiteral("Sample Text");
    switch (input.defaultMode) {
    case DefaultTextMode::none:
        return plain;
    case DefaultTextMode::date:
    case DefaultTextMode::time:
        return defaultValueForInput(input, now);
    case DefaultTextMode::custom:
        // A custom mode with no custom text falls back to the plain sample.
        return input.defaultCustomText.isEmpty() ? plain : input.defaultCustomText;
    }
    return plain;
}

FormModel2 withSampleValues(FormModel2 model, const QDateTime &now)
{
    for (FormWidgetModel &widget : model.widgets) {
        // Only inputs with no value get a sample, so values already typed are kept as they are.
        if (widget.type == FormWidgetType::input && widget.input &&
            widget.input->editableValue.isEmpty())
            widget.input->editableValue = sampleValueForInput(*widget.input, now);
    }
    return model;
}

} // namespace quillbox
