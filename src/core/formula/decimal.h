#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace quillbox {

// An exact decimal number for money: a signed coefficient of at most 38 digits and a scale of
// 0 to 18 decimals (value = coefficient / 10^scale).
//
// Our own type rather than a library: Debian 12 packages neither Intel's decimal
// floating-point library nor libmpdec, and Boost's cpp_dec_float is a floating type with
// guard digits and no rounding mode to choose, which would bring the Boost headers for less
// control than this. A 128-bit integer with a bounded scale is exact for sums, differences and
// products of typed amounts, and every operation checks its range: a result that does not fit
// is an error, never a wrong number.
//
// Values are kept normalised (no trailing zeros in the decimals, zero has scale 0), so equal
// numbers compare equal member by member.
class Decimal
{
public:
    __extension__ typedef __int128 Coefficient;
    // Decimals a value keeps; products and quotients are rounded to them, half away from zero.
    static constexpr int maxScale = 18;
    static constexpr int maxDigits = 38;

    constexpr Decimal() = default;
    static Decimal fromInteger(std::int64_t value);

    Coefficient coefficient() const { return m_coefficient; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_coefficient == 0; }
    bool isNegative() const { return m_coefficient < 0; }
    // A whole number within int range, or false.
    bool toInt(int &out) const;

    // -1, 0 or 1. Never fails: operands too far apart to align compare by magnitude.
    int compare(const Decimal &other) const;
    bool operator==(const Decimal &) const = default;

    // Plain text with "." as the decimal mark and no grouping: "-1234.5".
    QString toString() const;

private:
    friend class DecimalBuilder;
    Coefficient m_coefficient = 0;
    int m_scale = 0;
};

enum class DecimalError { none, overflow, divisionByZero, tooManyDecimals, notADigit };

// A result of decimal arithmetic: the value, or why there is none.
struct DecimalOutcome
{
    Decimal value;
    DecimalError error = DecimalError::none;

    bool ok() const { return error == DecimalError::none; }
};

DecimalOutcome add(const Decimal &a, const Decimal &b);
DecimalOutcome subtract(const Decimal &a, const Decimal &b);
// Exact when the product has at most 18 decimals and 38 digits; otherwise rounded half away
// from zero to the decimals that fit. Overflow only when the whole part does not fit.
DecimalOutcome multiply(const Decimal &a, const Decimal &b);
// Rounded half away from zero to 18 decimals (fewer when the whole part needs the digits).
DecimalOutcome divide(const Decimal &a, const Decimal &b);
Decimal negate(const Decimal &a);
Decimal absolute(const Decimal &a);
// Rounded half away from zero to `digits` decimals; a negative count rounds to tens,
// hundreds... `digits` must be within -maxScale..maxScale.
DecimalOutcome roundTo(const Decimal &a, int digits);

// Builds a value from decimal digit characters (any Unicode decimal digits): the whole part
// and the decimals, without sign or mark (anything else is `notADigit`). Trailing zeros in the
// decimals do not count towards the 18 allowed.
DecimalOutcome decimalFromDigits(bool negative, QStringView whole, QStringView decimals);

} // namespace quillbox
