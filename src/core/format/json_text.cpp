/*
 * Serialises an ordered JSON value to the fixed text layout of template and draft files.
 * writeJsonText starts writeValue at depth 0. writeValue recurses into objects and arrays with two
 * more spaces of indent per level, escapes strings through writeEscapedString, and hands doubles
 * to formatJsonReal. formatJsonReal takes the shortest round-trip digits from std::to_chars in
 * scientific form and splits them into a digit string and an exponent. layoutEcmaNumber then
 * places the decimal point or exponent.
 */
#include "json_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace quillbox {
namespace {

// ECMAScript layout of a finite, positive double given its shortest decimal digits
// and the exponent n for which value = 0.digits * 10^n.
std::string layoutEcmaNumber(const std::string &digits, int n)
{
    const int k = int(digits.size());
    // Whole numbers up to 21 digits: digits "12" with n = 3 give "120".
    if (k <= n && n <= 21)
        return digits + std::string(std::size_t(n - k), '0');
    // Point inside the digits: "125" with n = 1 gives "1.25".
    if (0 < n && n <= 21)
        return digits.substr(0, std::size_t(n)) + '.' + digits.substr(std::size_t(n));
    // Small fractions with fewer than six leading zeros: "5" with n = -2 gives "0.005".
    if (-6 < n && n <= 0)
        return "0." + std::string(std::size_t(-n), '0') + digits;
    // Everything else uses an exponent: "1" with n = 22 gives "1e+21", and "1" with n = -6 gives
    // "1e-7".
    const int exponent = n - 1;
    std::string text = digits.substr(0, 1);
    if (k > 1)
        text += '.' + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(std::abs(exponent));
    return text;
}

void writeEscapedString(std::string &out, const std::string &text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

void writeValue(std::string &out, const nlohmann::ordered_json &value, int depth)
{
    using Type = nlohmann::ordered_json::value_t;
    // Members sit one level deeper than the closing bracket, which lines up with the line that
    // opened it.
    const std::string indent(std::size_t(depth + 1) * 2, ' ');
    const std::string closingIndent(std::size_t(depth) * 2, ' ');
    switch (value.type()) {
    case Type::object: {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first)
                out += ",\n";
            first = false;
            out += indent;
            writeEscapedString(out, key);
            out += ": ";
            writeValue(out, member, depth + 1);
        }
        // No newline follows the bracket, so the top-level text ends without one.
        out += '\n' + closingIndent + '}';
        return;
    }
    case Type::array: {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const auto &element : value) {
            if (!first)
                out += ",\n";
            first = false;
            out += indent;
            writeValue(out, element, depth + 1);
        }
        out += '\n' + closingIndent + ']';
        return;
    }
    case Type::string:
        writeEscapedString(out, value.get_ref<const std::string &>());
        return;
    case Type::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Type::number_integer:
        // Integers are printed as they are, without ".0"; only doubles go to formatJsonReal.
        out += std::to_string(value.get<std::int64_t>());
        return;
    case Type::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        return;
    case Type::number_float:
        out += formatJsonReal(value.get<double>());
        return;
    case Type::null:
    // Binary and discarded values have no JSON text and are written as null.
    case Type::binary:
    case Type::discarded:
        out += "null";
        return;
    }
}

} // namespace

std::string formatJsonReal(double value)
{
    // JSON has no text for these; the model never holds them after a read.
    if (!std::isfinite(value))
        return "null";
    if (value == 0)
        return std::signbit(value) ? "-0.0" : "0.0";

    const bool negative = value < 0;
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back to the same double;
    // the magnitude is formatted and the sign is added at the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);

    // Shortest scientific form is "d[.ddd]e±XX": split it into digits and exponent.
    const auto ePos = scientific.find('e');
    std::string digits = scientific.substr(0, 1);
    // "1.25e+02" gives digits "125"; "5e-03" has its 'e' at position 1 and gives "5".
    if (ePos > 1)
        digits += scientific.substr(2, ePos - 2);
    // At least one digit is always kept.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // stoi reads "+02" as 2; adding one turns d.ddd × 10^e into 0.dddd × 10^n as layoutEcmaNumber
    // expects.
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    std::string text = layoutEcmaNumber(digits, exponent + 1);
    // 120 comes out of layoutEcmaNumber as "120" and becomes "120.0"; "1.25" and "1e+21" are left
    // as they are.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return negative ? '-' + text : text;
}

std::string writeJsonText(const nlohmann::ordered_json &value)
{
    std::string out;
    writeValue(out, value, 0);
    return out;
}

} // namespace quillbox
