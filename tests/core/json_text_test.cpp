/*
 * Tests the JSON text writer. formatJsonReal prints doubles in the shortest form that reads back
 * to the same value, switching to exponent form at the same points as ECMAScript and adding ".0"
 * to whole numbers. writeJsonText pretty-prints with two-space indents, escapes only what JSON
 * requires and ends without a newline.
 */
#include "core/format/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using quillbox::formatJsonReal;
using quillbox::writeJsonText;
using Json = nlohmann::ordered_json;

struct RealCase
{
    double value;
    const char *text;
};

// Lets GoogleTest print a case as its expected text in failure messages.
void PrintTo(const RealCase &c, std::ostream *os)
{
    *os << c.text;
}

class RealFormTest : public testing::TestWithParam<RealCase>
{};

TEST_P(RealFormTest, MatchesEcmaScriptWithPointZero)
{
    EXPECT_EQ(formatJsonReal(GetParam().value), GetParam().text);
}

// The cases mark the switch points: 1e20 stays plain with ".0" while 1e21 becomes "1e+21", and
// 1e-6 stays plain while 1e-7 becomes "1e-7". Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RealFormTest,
    testing::Values(RealCase{120, "120.0"}, RealCase{0.5, "0.5"}, RealCase{0, "0.0"},
                    RealCase{-0.0, "-0.0"}, RealCase{-3.25, "-3.25"}, RealCase{1e21, "1e+21"},
                    RealCase{1e20, "100000000000000000000.0"}, RealCase{1e-7, "1e-7"},
                    RealCase{1e-6, "0.000001"}, RealCase{123e-20, "1.23e-18"},
                    RealCase{5e-324, "5e-324"},
                    RealCase{1.7976931348623157e308, "1.7976931348623157e+308"},
                    RealCase{0.1 + 0.2, "0.30000000000000004"}, RealCase{320.5, "320.5"},
                    RealCase{123456789012345680000.0, "123456789012345680000.0"},
                    RealCase{1.5e300, "1.5e+300"}, RealCase{-2e-7, "-2e-7"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(JsonTextTest, RealsReadBackToTheSameDouble)
{
    // Includes the smallest subnormal and the largest double, so both ends of the range read back
    // exactly.
    for (double value : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-300, 6.02214076e23, 4.9406564584124654e-324,
                         std::numeric_limits<double>::max()}) {
        const std::string text = formatJsonReal(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(JsonTextTest, WritesTwoSpaceIndentWithoutFinalNewline)
{
    Json value = Json::object();
    value["a"] = 1;
    value["list"] = Json::array({Json::object(), Json::array(), true, nullptr});
    value["nested"] = Json::object({{"x", 2.0}});
    value["empty"] = Json::object();
    // Empty containers stay on one line as {} and [], and 2.0 keeps its ".0".
    EXPECT_EQ(writeJsonText(value), "{\n"
                                    "  \"a\": 1,\n"
                                    "  \"list\": [\n"
                                    "    {},\n"
                                    "    [],\n"
                                    "    true,\n"
                                    "    null\n"
                                    "  ],\n"
                                    "  \"nested\": {\n"
                                    "    \"x\": 2.0\n"
                                    "  },\n"
                                    "  \"empty\": {}\n"
                                    "}");
}

TEST(JsonTextTest, EscapesOnlyQuoteBackslashAndControlCharacters)
{
    const std::string text = "q\" b\\ \b\t\n\f\r \x01\x1f\x7f é 中 /";
    EXPECT_EQ(writeJsonText(Json(text)),
              "\"q\\\" b\\\\ \\b\\t\\n\\f\\r \\u0001\\u001f\x7f é 中 /\"");
}

TEST(JsonTextTest, WritesLargeUnsignedAndNegativeIntegers)
{
    // A value above the 32-bit signed range and a negative 64-bit value are written as plain
    // integers, with no decimal part.
    EXPECT_EQ(writeJsonText(Json(std::uint64_t(4294967295u))), "4294967295");
    EXPECT_EQ(writeJsonText(Json(std::int64_t(-16777216))), "-16777216");
}
