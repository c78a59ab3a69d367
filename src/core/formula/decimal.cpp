#include "decimal.h"

#include <algorithm>
#include <array>
#include <climits>

namespace quillbox {
namespace {

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

// A 256-bit magnitude: room for the exact product of two coefficients, or a coefficient
// scaled up by 10^36 before a division.
struct U256
{
    U128 hi = 0;
    U128 lo = 0;
};

constexpr std::array<U128, 39> powersOfTen = [] {
    std::array<U128, 39> powers{};
    U128 power = 1;
    for (U128 &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr U128 maxCoefficient = powersOfTen[Decimal::maxDigits] - 1;

U128 magnitudeOf(I128 value)
{
    return value < 0 ? U128(0) - U128(value) : U128(value);
}

U256 multiplyWide(U128 a, U128 b)
{
    constexpr U128 low64 = ~std::uint64_t(0);
    const U128 a0 = a & low64, a1 = a >> 64, b0 = b & low64, b1 = b >> 64;
    const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const U128 middle = (p00 >> 64) + (p01 & low64) + (p10 & low64);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (p00 & low64) | (middle << 64)};
}

// Truncated quotient and remainder of n / d (d > 0), bit by bit: only large operands take
// this path, a few hundred steps at most.
void divideWide(const U256 &n, U128 d, U256 &quotient, U128 &remainder)
{
    if (n.hi == 0) {
        quotient = {0, n.lo / d};
        remainder = n.lo % d;
        return;
    }
    U256 q;
    U128 r = 0;
    for (int bit = 255; bit >= 0; --bit) {
        const bool carry = (r >> 127) != 0;
        const U128 next = bit >= 128 ? (n.hi >> (bit - 128)) & 1 : (n.lo >> bit) & 1;
        r = (r << 1) | next;
        const bool take = carry || r >= d;
        if (take)
            r -= d; // with a carry the true remainder is r + 2^128; wrapping gives the difference
        q.hi = (q.hi << 1) | (q.lo >> 127);
        q.lo = (q.lo << 1) | U128(take ? 1 : 0);
    }
    quotient = q;
    remainder = r;
}

void increment(U256 &value)
{
    if (++value.lo == 0)
        ++value.hi;
}

bool fits(const U256 &value)
{
    return value.hi == 0 && value.lo <= maxCoefficient;
}

} // namespace

// Builds normalised values; the only place that sets a Decimal's members.
class DecimalBuilder
{
public:
    // `magnitude` <= maxCoefficient, 0 <= scale <= maxScale.
    static Decimal make(bool negative, U128 magnitude, int scale)
    {
        while (scale > 0 && magnitude % 10 == 0) {
            magnitude /= 10;
            --scale;
        }
        Decimal value;
        value.m_coefficient = negative ? -I128(magnitude) : I128(magnitude);
        value.m_scale = magnitude == 0 ? 0 : scale;
        return value;
    }

    // The value magnitude / 10^scale with as many decimals as fit (at most maxScale), rounded
    // half away from zero. Each attempt rounds the original magnitude, never a rounded one.
    static DecimalOutcome fitted(bool negative, const U256 &magnitude, int scale)
    {
        for (int drop = std::max(0, scale - Decimal::maxScale); drop <= scale; ++drop) {
            U256 rounded = magnitude;
            if (drop > 0) {
                U128 remainder = 0;
                divideWide(magnitude, powersOfTen[drop], rounded, remainder);
                if (remainder >= powersOfTen[drop] - remainder)
                    increment(rounded);
            }
            if (fits(rounded))
                return {make(negative, rounded.lo, scale - drop)};
        }
        return {{}, DecimalError::overflow};
    }

    // The coefficient at a larger scale, unless it leaves the 128-bit range. (Checked by hand:
    // the 128-bit overflow builtins need a runtime helper some toolchains lack.)
    static bool scaledCoefficient(const Decimal &value, int scale, I128 &out)
    {
        const U128 factor = powersOfTen[scale - value.m_scale];
        constexpr U128 largest = ~U128(0) >> 1;
        if (magnitudeOf(value.m_coefficient) > largest / factor)
            return false;
        out = value.m_coefficient * I128(factor);
        return true;
    }
};

Decimal Decimal::fromInteger(std::int64_t value)
{
    return DecimalBuilder::make(value < 0, magnitudeOf(value), 0);
}

bool Decimal::toInt(int &out) const
{
    if (m_scale != 0 || m_coefficient < INT_MIN || m_coefficient > INT_MAX)
        return false;
    out = int(m_coefficient);
    return true;
}

int Decimal::compare(const Decimal &other) const
{
    const int sign = (m_coefficient > 0) - (m_coefficient < 0);
    const int otherSign = (other.m_coefficient > 0) - (other.m_coefficient < 0);
    if (sign != otherSign)
        return sign < otherSign ? -1 : 1;
    const int scale = std::max(m_scale, other.m_scale);
    I128 mine = 0, theirs = 0;
    // A coefficient that overflows when aligned is larger in magnitude than any coefficient
    // at that scale, so the sign alone decides.
    if (!DecimalBuilder::scaledCoefficient(*this, scale, mine))
        return sign;
    if (!DecimalBuilder::scaledCoefficient(other, scale, theirs))
        return -sign;
    return (mine > theirs) - (mine < theirs);
}

QString Decimal::toString() const
{
    U128 magnitude = magnitudeOf(m_coefficient);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + char16_t(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (digits.size() <= m_scale)
        digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, u'.');
    if (m_coefficient < 0)
        digits.prepend(u'-');
    return digits;
}

DecimalOutcome add(const Decimal &a, const Decimal &b)
{
    // When aligning overflows, the exact sum needs more than 38 digits: the other operand
    // has the larger scale and too few digits to cancel it.
    const int scale = std::max(a.scale(), b.scale());
    I128 x = 0, y = 0, sum = 0;
    if (!DecimalBuilder::scaledCoefficient(a, scale, x) ||
        !DecimalBuilder::scaledCoefficient(b, scale, y) || __builtin_add_overflow(x, y, &sum) ||
        magnitudeOf(sum) > maxCoefficient)
        return {{}, DecimalError::overflow};
    return {DecimalBuilder::make(sum < 0, magnitudeOf(sum), scale)};
}

DecimalOutcome subtract(const Decimal &a, const Decimal &b)
{
    return add(a, negate(b));
}

DecimalOutcome multiply(const Decimal &a, const Decimal &b)
{
    const bool negative = a.isNegative() != b.isNegative();
    const U256 product = multiplyWide(magnitudeOf(a.coefficient()), magnitudeOf(b.coefficient()));
    return DecimalBuilder::fitted(negative, product, a.scale() + b.scale());
}

DecimalOutcome divide(const Decimal &a, const Decimal &b)
{
    if (b.isZero())
        return {{}, DecimalError::divisionByZero};
    const bool negative = a.isNegative() != b.isNegative();
    const U128 divisor = magnitudeOf(b.coefficient());
    // a / b at maxScale decimals: |ca| * 10^(maxScale + sb - sa) / |cb|, the exponent 0..36.
    const int exponent = Decimal::maxScale + b.scale() - a.scale();
    const U256 numerator = multiplyWide(magnitudeOf(a.coefficient()), powersOfTen[exponent]);
    U256 quotient;
    U128 remainder = 0;
    divideWide(numerator, divisor, quotient, remainder);
    // When the quotient has too many digits for 18 decimals, dropping decimals from the
    // truncated quotient rounds as the exact one would: an exact half is rounded up either way.
    if (fits(quotient) && remainder >= divisor - remainder)
        increment(quotient);
    return DecimalBuilder::fitted(negative, quotient, Decimal::maxScale);
}

Decimal negate(const Decimal &a)
{
    return DecimalBuilder::make(!a.isNegative() && !a.isZero(), magnitudeOf(a.coefficient()),
                                a.scale());
}

Decimal absolute(const Decimal &a)
{
    return a.isNegative() ? negate(a) : a;
}

DecimalOutcome roundTo(const Decimal &a, int digits)
{
    if (digits < -Decimal::maxScale || digits > Decimal::maxScale)
        return {{}, DecimalError::overflow};
    if (digits >= a.scale())
        return {a};
    const int drop = a.scale() - digits; // 1..36
    const U128 magnitude = magnitudeOf(a.coefficient());
    U128 rounded = magnitude / powersOfTen[drop];
    const U128 remainder = magnitude % powersOfTen[drop];
    if (remainder >= powersOfTen[drop] - remainder)
        ++rounded;
    if (digits >= 0)
        return {DecimalBuilder::make(a.isNegative(), rounded, digits)};
    const U128 factor = powersOfTen[-digits];
    if (rounded > maxCoefficient / factor)
        return {{}, DecimalError::overflow};
    return {DecimalBuilder::make(a.isNegative(), rounded * factor, 0)};
}

DecimalOutcome decimalFromDigits(bool negative, QStringView whole, QStringView decimals)
{
    while (!decimals.isEmpty() && decimals.back().isDigit() && decimals.back().digitValue() == 0)
        decimals.chop(1);
    U128 coefficient = 0;
    for (QStringView part : {whole, decimals}) {
        for (QChar c : part) {
            if (!c.isDigit())
                return {{}, DecimalError::notADigit};
            const int digit = c.digitValue();
            if (coefficient > (maxCoefficient - U128(digit)) / 10)
                return {{}, DecimalError::overflow};
            coefficient = coefficient * 10 + U128(digit);
        }
    }
    if (decimals.size() > Decimal::maxScale)
        return {{}, DecimalError::tooManyDecimals};
    return {DecimalBuilder::make(negative, coefficient, int(decimals.size()))};
}

} // namespace quillbox
