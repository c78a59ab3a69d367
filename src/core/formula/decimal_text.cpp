/*
 * Converts between Decimal values and the text users see. readTypedNumber turns a typed field
 * value into a Decimal, and fractionDigitsFor picks how many decimals a result shows from the
 * input's currency. formatDecimal renders a Decimal with a QLocale's digits, decimal mark and
 * grouping. Formatting starts from the plain text of Decimal::toString, splits it at "." and
 * rebuilds it. The two helpers cover digit scripts and grouping where QLocale offers no overload
 * for a Decimal.
 */
#include "decimal_text.h"

#include "core/model/form_model.h"

#include <QStringList>

#include <algorithm>

namespace quillbox {
namespace {

bool isDecimalMark(QChar c)
{
    return c == u'.' || c == u',';
}

// The locale's digits for a run of ASCII digits.
QString localDigits(const QString &digits, const QLocale &locale)
{
    // A locale whose zero is ASCII "0" uses ASCII digits, so the text is returned as it is;
    // otherwise each digit value goes through QLocale::toString(int) one by one.
    if (locale.zeroDigit() == QStringLiteral("0"))
        return digits;
    QString text;
    for (QChar c : digits)
        text += locale.toString(c.digitValue());
    return text;
}

// Grouping by threes for whole parts beyond 64 bits, which QLocale cannot format.
QString groupedByThrees(const QString &digits, const QLocale &locale)
{
    const bool group = !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it:
        // "1234567" gets one before index 1 and one before index 4, giving "1,234,567".
        if (group && i > 0 && (digits.size() - i) % 3 == 0)
            text += locale.groupSeparator();
        text += localDigits(digits.mid(i, 1), locale);
    }
    return text;
}

} // namespace

std::optional<Decimal> readTypedNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Decimal();
    QStringView rest(trimmed);
    bool negative = false;
    // Besides ASCII "-" and "+", one more sign character is accepted; every sign except "+" makes
    // the value negative.
    if (rest.front() == u'-' || rest.front() == u'+' || rest.front() == QChar(0x2212)) {
        negative = rest.front() != u'+';
        rest = rest.mid(1);
    }
    qsizetype mark = -1;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (isDecimalMark(rest[i])) {
            // A second mark rejects the whole value, which is why "1,234.50" is not a number.
            if (mark >= 0)
                return std::nullopt;
            mark = i;
        } else if (!rest[i].isDigit()) {
            return std::nullopt; // also a line break inside the value
        }
    }
    const QStringView whole = mark < 0 ? rest : rest.left(mark);
    const QStringView decimals = mark < 0 ? QStringView() : rest.mid(mark + 1);
    // Rejects a lone sign or mark such as "-" or "."; "5." and ".5" are accepted with one part
    // empty.
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    const DecimalOutcome value = decimalFromDigits(negative, whole, decimals);
    if (!value.ok())
        return std::nullopt;
    return value.value;
}

int currencyMinorDigits(const QString &code)
{
    static const QStringList none{"BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW", "PYG",
                                  "RWF", "UGX", "UYI", "VND", "VUV", "XAF", "XOF", "XPF"};
    static const QStringList three{"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
    // Codes in neither list, an empty one included, get 2.
    if (none.contains(code))
        return 0;
    if (three.contains(code))
        return 3;
    return 2;
}

FractionDigits fractionDigitsFor(const FormInputProps &input, const AppLocale &locale)
{
    // Without a currency: no padding and at most four decimals.
    const FractionDigits plain{0, 4};
    QString code;
    switch (input.currencyMode) {
    case InputCurrencyMode::none:
        return plain;
    case InputCurrencyMode::locale:
        // The locale's code goes to currencyMinorDigits unchecked, so a code the lists do not hold
        // gets 2.
        code = currencyCodeForLocale(locale);
        break;
    case InputCurrencyMode::specific:
        code = input.currencyCode;
        if (code.isEmpty())
            return plain;
        if (code == QStringLiteral("¥"))
            code = currencyCodeForLocale(locale) == QStringLiteral("CNY") ? QStringLiteral("CNY")
                                                                          : QStringLiteral("JPY");
        else if (code == QStringLiteral("₩"))
            code = QStringLiteral("KRW");
        break;
    }
    const int digits = currencyMinorDigits(code);
    // Minimum equals maximum, so 5 in a two-digit currency shows as "5.00".
    return {digits, digits};
}

QString formatDecimal(const Decimal &value, const QLocale &locale, int minDigits, int maxDigits)
{
    maxDigits = std::clamp(maxDigits, 0, Decimal::maxScale);
    minDigits = std::clamp(minDigits, 0, maxDigits);
    const DecimalOutcome rounded = roundTo(value, maxDigits); // cannot fail for digits >= 0
    // On a rounding failure the unrounded value is formatted.
    const Decimal shown = rounded.ok() ? rounded.value : value;
    // The sign is taken off here and put back as the locale's negative sign at the end, so
    // grouping and digits work on the magnitude alone.
    const QString plain = absolute(shown).toString();
    const qsizetype mark = plain.indexOf(u'.');
    const QString whole = mark < 0 ? plain : plain.left(mark);
    QString decimals = mark < 0 ? QString() : plain.mid(mark + 1);
    // Worked case: 1234.5 with minimum 2 and maximum 2 stays "1234.5" after rounding; the decimals
    // "5" are padded to "50", and the whole part 1234 formats as "1,234" in an English locale,
    // giving "1,234.50".
    if (decimals.size() < minDigits)
        decimals += QString(minDigits - decimals.size(), u'0');

    bool small = false;
    // toULongLong fails for whole parts beyond 64 bits; those are grouped by hand.
    const qulonglong wholeNumber = whole.toULongLong(&small);
    QString text = small ? locale.toString(wholeNumber) : groupedByThrees(whole, locale);
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + localDigits(decimals, locale);
    // Tests the rounded value, so -0.001 shown with two decimals rounds to zero and gets no minus
    // sign.
    if (shown.isNegative())
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace quillbox
