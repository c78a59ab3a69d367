#pragma once

#include "core/formula/decimal.h"
#include "core/locale/app_locale.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace quillbox {

struct FormInputProps;

// The number a typed value stands for in a formula, or nothing when it is not a number.
// Surrounding spaces are ignored and an empty value is 0; "." or "," is the decimal mark (at
// most one, so grouped thousands such as "1,234.50" are not a number); a leading "-" or "+"
// is allowed; digits of any script count. A value of several lines is not a number: which
// line would it be?
std::optional<Decimal> readTypedNumber(const QString &text);

// Decimals shown for a calculated value.
struct FractionDigits
{
    int minimum = 0;
    int maximum = 4;
    bool operator==(const FractionDigits &) const = default;
};

// The minor digits of an ISO 4217 currency: 2 for most, 0 for yen, won and a few more, 3 for
// some dinars and rials.
int currencyMinorDigits(const QString &code);

// With a currency its minor digits, exactly; without one at most four, trailing zeros dropped.
// A "¥" symbol is yuan (two digits) where the application currency is the yuan, else yen.
FractionDigits fractionDigitsFor(const FormInputProps &input, const AppLocale &locale);

// `value` in the locale's digits, decimal mark and grouping ("1,234.50", "1.234,50"), rounded
// half away from zero to `maxDigits` decimals and padded with zeros to `minDigits`.
QString formatDecimal(const Decimal &value, const QLocale &locale, int minDigits, int maxDigits);

} // namespace quillbox
