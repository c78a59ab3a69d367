#pragma once

#include "core/locale/app_locale.h"
#include "core/model/form_model.h"

#include <QDateTime>
#include <QString>

namespace quillbox {

// Puts `symbol` directly in front of every line of `value` that holds more than blanks;
// blank lines stay as they are. The number itself is not reformatted.
QString withCurrencyPrefix(const QString &symbol, const QString &value);

// The stored currency choice of an input: "" for none, "__locale__" for the application
// locale's currency, the currency code or symbol otherwise.
QString currencyChoiceFor(const FormInputProps &input);
// The symbol shown in front of an input's value in `locale`; empty for none.
QString currencySymbolFor(const FormInputProps &input, const AppLocale &locale);

// What the template preview shows in an input: a sample by its default mode.
QString sampleValueForInput(const FormInputProps &input, const QDateTime &now);

// The template as a docket with a sample in every empty input: drawn with the docket's look,
// it is what a docket of the template prints.
FormModel2 withSampleValues(FormModel2 model, const QDateTime &now);

} // namespace quillbox
