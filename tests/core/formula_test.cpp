// Formulas one at a time: what they compute, exactly, and how they fail.

#include "core/formula/decimal.h"
#include "core/formula/decimal_text.h"
#include "core/formula/formula.h"
#include "core/formula/formula_sheet.h"
#include "core/model/form_model.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace quillbox;

namespace {

// Turns a case description into a gtest parameter name by replacing each character that is not a
// letter or digit with an underscore, e.g. "ends early" becomes "ends_early"; gtest accepts only
// letters, digits and underscores there.
std::string testName(const char *what)
{
    std::string name(what);
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// Same widget shape as in the sheet tests: id "w_" plus the name, with the text going to the
// formula when calculated and to the editable value otherwise.
FormWidgetModel inputWidget(const QString &name, const QString &value, bool calculated = false)
{
    FormWidgetModel widget;
    widget.id = QStringLiteral("w_") + name;
    widget.type = FormWidgetType::input;
    widget.input = FormInputProps{};
    widget.input->inputName = name;
    (calculated ? widget.input->formula : widget.input->editableValue) = value;
    return widget;
}

// Typed inputs the formulas of the tables below can use.
FormModel2 typedInputs()
{
    FormModel2 model;
    // "twice" appears twice so a reference to it is ambiguous; "bad" and "lines" hold text that is
    // not a number; "empty" counts as 0.
    for (const auto &[name, value] :
         std::initializer_list<std::pair<const char *, const char *>>{{"qty", "3"},
                                                                      {"Unit Price", "19.99"},
                                                                      {"rate", "0,19"},
                                                                      {"spaced", " 2.5 "},
                                                                      {"empty", ""},
                                                                      {"bad", "12 apples"},
                                                                      {"lines", "1\n2"},
                                                                      {"twice", "1"},
                                                                      {"twice", "2"},
                                                                      {"数量", "4"}})
        model.widgets.push_back(inputWidget(QString::fromUtf8(name), QString::fromUtf8(value)));
    // The last widget, named 数量, gets the id w_count instead of one built from its name.
    model.widgets.back().id = QStringLiteral("w_count");
    // Index 8 is the second "twice"; its own id keeps the widget ids distinct, so the two share
    // only the input name.
    model.widgets[8].id = QStringLiteral("w_twice2");
    return model;
}

// The value or error of `formula` computed over typedInputs().
FormulaValue compute(const QString &formula)
{
    // A fresh model on each call, with the formula added as the calculated input "result" after
    // the typed ones.
    FormModel2 model = typedInputs();
    model.widgets.push_back(inputWidget(QStringLiteral("result"), formula, true));
    const FormulaResults results = computeFormulas(model);
    const FormulaOutcome *outcome = results.find(QStringLiteral("w_result"));
    // If no outcome comes back for w_result, an unexpectedEnd failure is returned so callers still
    // get an error rather than a null.
    return outcome ? outcome->value : FormulaValue::failure({FormulaErrorCode::unexpectedEnd});
}

} // namespace

struct ValueCase
{
    const char *formula;
    const char *value;
};

// gtest prints a parameter through PrintTo, so a failing case shows its formula.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.formula;
}

class FormulaValueTest : public testing::TestWithParam<ValueCase>
{};

// Compares decimal text, where trailing zeros are dropped, so "1.50000000000000000000000" reads
// back as "1.5".
TEST_P(FormulaValueTest, ComputesTheExactDecimal)
{
    const FormulaValue value = compute(QString::fromUtf8(GetParam().formula));
    ASSERT_TRUE(value.ok()) << value.error->message().toStdString();
    EXPECT_EQ(value.number->toString().toStdString(), GetParam().value);
}

// Cases are named by index, since formulas contain characters gtest does not allow in names.
INSTANTIATE_TEST_SUITE_P(
    Formula, FormulaValueTest,
    testing::Values(
        // Money is decimal: none of these comes out as binary floating point would.
        ValueCase{"0.1 + 0.2", "0.3"}, ValueCase{"19.99 * 3", "59.97"},
        ValueCase{"1.1 * 1.1", "1.21"}, ValueCase{"0.3 - 0.1", "0.2"},
        ValueCase{"round(1.005, 2)", "1.01"}, ValueCase{"round(-1.005, 2)", "-1.01"},
        ValueCase{"round(2.5)", "3"}, ValueCase{"round(-2.5)", "-3"},
        ValueCase{"round(2.4999)", "2"}, ValueCase{"round(1250, -2)", "1300"},
        ValueCase{"Round(2.345, 2)", "2.35"},
        // Quotients: 18 decimals, the last rounded half away from zero.
        ValueCase{"1 / 3", "0.333333333333333333"}, ValueCase{"2 / 3", "0.666666666666666667"},
        ValueCase{"-2 / 3", "-0.666666666666666667"}, ValueCase{"10 / 4", "2.5"},
        ValueCase{"1 / 3 * 3", "0.999999999999999999"},
        ValueCase{"100000000000000000000 / 3", "33333333333333333333.333333333333333333"},
        // Precedence and signs.
        ValueCase{"2 + 3 * 4", "14"}, ValueCase{"(2 + 3) * 4", "20"}, ValueCase{"2 - 3 - 4", "-5"},
        ValueCase{"24 / 4 / 2", "3"}, ValueCase{"2 * -3 + 1", "-5"}, ValueCase{"-2 * -3", "6"},
        ValueCase{"--2", "2"}, ValueCase{"-(1 + 2)", "-3"}, ValueCase{"+5", "5"},
        ValueCase{"  7  ", "7"}, ValueCase{".5 + 5.", "5.5"},
        ValueCase{"1.50000000000000000000000", "1.5"},
        // Conditions, and only the branch taken is computed.
        ValueCase{"if(qty > 2, 1, 0)", "1"}, ValueCase{"if(qty <= 2, 1, 0)", "0"},
        ValueCase{"if(qty >= 3, 1, 0)", "1"}, ValueCase{"if(qty < 3, 1, 0)", "0"},
        ValueCase{"if(qty = 3.0, 1, 0)", "1"}, ValueCase{"if(qty <> 3, 1, 0)", "0"},
        ValueCase{"if(0, 1, 2)", "2"}, ValueCase{"if(qty - 3, 1, 2)", "2"},
        ValueCase{"if(empty = 0, 0, 1 / empty)", "0"}, ValueCase{"if(1, 2, bad)", "2"},
        ValueCase{"if(0.1 + 0.2 = 0.3, 1, 0)", "1"},
        // Functions, whatever the case of their names.
        ValueCase{"sum(1, 2, 3.5)", "6.5"}, ValueCase{"SUM(qty, 1)", "4"},
        ValueCase{"min(3, -1, 2)", "-1"}, ValueCase{"max(3, -1, 2)", "3"},
        ValueCase{"abs(-4.25)", "4.25"}, ValueCase{"sum(min(1, 2), max(3, 4), abs(-5))", "10"},
        // Names: plain, in brackets, in any script.
        ValueCase{"qty * [Unit Price]", "59.97"}, ValueCase{"[qty] + 1", "4"},
        ValueCase{"数量 * 2", "8"},
        // Typed values: a comma mark, surrounding spaces, empty counts as 0.
        ValueCase{"rate * 100", "19"}, ValueCase{"spaced * 2", "5"}, ValueCase{"empty + 1", "1"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

struct ErrorCase
{
    // Description of the case, turned into its test name by testName.
    const char *what;
    std::string formula;
    FormulaErrorCode code;
    int position; // -1 when none
    const char *name;
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.what;
}

class FormulaErrorTest : public testing::TestWithParam<ErrorCase>
{};

// Positions are 0-based character indexes into the formula, e.g. "qty + * 2" fails at 6, the "*".
TEST_P(FormulaErrorTest, NamesTheReasonAndWhere)
{
    const ErrorCase &c = GetParam();
    const FormulaValue value = compute(QString::fromStdString(c.formula));
    ASSERT_FALSE(value.ok()) << c.what << ": " << value.number->toString().toStdString();
    EXPECT_EQ(value.error->code, c.code) << value.error->message().toStdString();
    EXPECT_EQ(value.error->position, c.position) << value.error->message().toStdString();
    EXPECT_EQ(value.error->name.toStdString(), c.name);
}

// Parse errors point at the offending character; overflow and division by zero point at the
// operator, e.g. 20 nines and a space put "*" at index 21; errors from typed text have no position
// and carry the typed input's name.
INSTANTIATE_TEST_SUITE_P(
    Formula, FormulaErrorTest,
    testing::Values(
        ErrorCase{"blank", "  ", FormulaErrorCode::empty, -1, ""},
        ErrorCase{"ends early", "qty +", FormulaErrorCode::unexpectedEnd, -1, ""},
        ErrorCase{"two operators", "qty + * 2", FormulaErrorCode::unexpectedCharacter, 6, ""},
        ErrorCase{"stray character", "1 $ 2", FormulaErrorCode::unexpectedCharacter, 2, ""},
        ErrorCase{"stray parenthesis", "1 + 2)", FormulaErrorCode::unexpectedCharacter, 5, ""},
        ErrorCase{"lone mark", "1 + .", FormulaErrorCode::unexpectedCharacter, 4, ""},
        ErrorCase{"open parenthesis", "(1 + 2", FormulaErrorCode::expectedClosingParenthesis, 6,
                  ""},
        ErrorCase{"open call", "sum(1, 2", FormulaErrorCode::expectedClosingParenthesis, 8, ""},
        ErrorCase{"comma in parentheses", "(1, 2)", FormulaErrorCode::expectedClosingParenthesis, 2,
                  ""},
        ErrorCase{"open bracket", "1 + [Unit Price", FormulaErrorCode::unclosedBracket, 4, ""},
        ErrorCase{"empty bracket", "[] + 1", FormulaErrorCode::emptyName, 0, ""},
        ErrorCase{"unknown function", "2 * foo(1)", FormulaErrorCode::unknownFunction, 4, ""},
        ErrorCase{"round of three", "round(1, 2, 3)", FormulaErrorCode::wrongArgumentCount, 0, ""},
        ErrorCase{"if of two", "if(1, 2)", FormulaErrorCode::wrongArgumentCount, 0, ""},
        ErrorCase{"abs of none", "abs()", FormulaErrorCode::wrongArgumentCount, 0, ""},
        ErrorCase{"bare comparison", "qty > 2", FormulaErrorCode::comparisonOutsideIf, 4, ""},
        ErrorCase{"two comparisons", "if(1 < 2 < 3, 1, 0)", FormulaErrorCode::comparisonOutsideIf,
                  9, ""},
        ErrorCase{"comparison in sum", "sum(1 = 2)", FormulaErrorCode::comparisonOutsideIf, 6, ""},
        ErrorCase{"19 decimals", "0.1234567890123456789", FormulaErrorCode::tooManyDecimals, 0, ""},
        ErrorCase{"39 digits", std::string(39, '9'), FormulaErrorCode::numberTooLarge, 0, ""},
        ErrorCase{"too long",
                  "1" + std::string(maxFormulaLength / 2, ' ') + "+" +
                      std::string(maxFormulaLength / 2, ' ') + "1",
                  FormulaErrorCode::tooLong, -1, ""},
        ErrorCase{"parentheses too deep",
                  std::string(maxFormulaDepth + 1, '(') + "1" +
                      std::string(maxFormulaDepth + 1, ')'),
                  FormulaErrorCode::tooDeep, maxFormulaDepth, ""},
        ErrorCase{"signs too deep", std::string(maxFormulaDepth + 1, '-') + "1",
                  FormulaErrorCode::tooDeep, maxFormulaDepth, ""},
        ErrorCase{"calls too deep",
                  [] {
                      // Builds maxFormulaDepth + 1 nested abs calls; each "abs(" is 4 characters,
                      // so the first call past the limit starts at 4 * maxFormulaDepth.
                      std::string text;
                      for (int i = 0; i <= maxFormulaDepth; ++i)
                          text += "abs(";
                      return text + "1" + std::string(maxFormulaDepth + 1, ')');
                  }(),
                  FormulaErrorCode::tooDeep, 4 * maxFormulaDepth, ""},
        ErrorCase{"unknown input", "qty * nope", FormulaErrorCode::unknownInput, 6, "nope"},
        ErrorCase{"unknown bracket name", "[Unit price]", FormulaErrorCode::unknownInput, 0,
                  "Unit price"},
        ErrorCase{"shared name", "twice + 1", FormulaErrorCode::ambiguousInput, 0, "twice"},
        ErrorCase{"division by zero", "1 / 0", FormulaErrorCode::divisionByZero, 2, ""},
        ErrorCase{"division by empty", "qty / (qty - 3)", FormulaErrorCode::divisionByZero, 4, ""},
        ErrorCase{"overflowing product", std::string(20, '9') + " * " + std::string(20, '9'),
                  FormulaErrorCode::overflow, 21, ""},
        ErrorCase{"overflowing sum", std::string(38, '9') + " + 1", FormulaErrorCode::overflow, 39,
                  ""},
        ErrorCase{"overflowing quotient", std::string(31, '9') + " / 0.00000001",
                  FormulaErrorCode::overflow, 32, ""},
        ErrorCase{"round to half digits", "round(1, 0.5)", FormulaErrorCode::roundDigits, 0, ""},
        ErrorCase{"round to 19 digits", "round(1, 19)", FormulaErrorCode::roundDigits, 0, ""},
        ErrorCase{"text value", "bad * 2", FormulaErrorCode::notANumber, -1, "bad"},
        ErrorCase{"several lines", "lines + 1", FormulaErrorCode::notANumber, -1, "lines"},
        ErrorCase{"text in a condition", "if(bad > 1, 1, 0)", FormulaErrorCode::notANumber, -1,
                  "bad"}),
    [](const auto &info) { return testName(info.param.what); });

// Exactly maxFormulaDepth levels of parentheses or of signs parse, one level below the cases that
// fail as tooDeep.
TEST(FormulaTest, NestingUpToTheLimitParses)
{
    const std::string deep =
        std::string(maxFormulaDepth, '(') + "1" + std::string(maxFormulaDepth, ')');
    EXPECT_TRUE(parseFormula(QString::fromStdString(deep)).ok());
    EXPECT_TRUE(parseFormula(QString::fromStdString(std::string(maxFormulaDepth, '-') + "1")).ok());
    // A long flat chain is no nesting at all.
    std::string chain = "1";
    // Appends "+1" while the text stays within maxFormulaLength, so the chain has 1 + 2k
    // characters and computes to k + 1; for an even limit of 10 that is "1+1+1+1+1", giving 5 = 10
    // / 2.
    while (chain.size() + 2 <= std::size_t(maxFormulaLength))
        chain += "+1";
    const Result<Formula> formula = parseFormula(QString::fromStdString(chain));
    ASSERT_TRUE(formula.ok()) << formula.error().toStdString();
    EXPECT_EQ(compute(QString::fromStdString(chain)).number->toString(),
              QString::number(maxFormulaLength / 2));
}

// The error position counts from 0 but the message counts from 1: "*" sits at index 6 and is
// reported as character 7. The FormulaError out-parameter gets the same message as the Result.
TEST(FormulaTest, ParseErrorsCarryAReadableMessage)
{
    FormulaError error;
    const Result<Formula> formula = parseFormula(QStringLiteral("qty + * 2"), &error);
    ASSERT_FALSE(formula.ok());
    EXPECT_EQ(formula.error(), QStringLiteral("unexpected \"*\" at character 7"));
    EXPECT_EQ(error.message(), formula.error());
}

// Repeats of b and [a b] are not listed again, and a, first used inside the condition, comes last.
TEST(FormulaTest, ReferencesAreListedOnceInOrderOfFirstUse)
{
    const Result<Formula> formula =
        parseFormula(QStringLiteral("b + [a b] * b + sum(c, [a b]) + if(a > 1, 2, 3)"));
    ASSERT_TRUE(formula.ok());
    QStringList names;
    for (const FormulaReference &reference : formula->references())
        names.append(reference.name);
    EXPECT_EQ(names, (QStringList{"b", "a b", "c", "a"}));
    // The position of "a b" is 4, where its opening bracket stands.
    EXPECT_EQ(formula->references()[1].position, 4);
}

// 10000 additions of 0.01 land exactly on 100 with no drift, and two minor digits format it as
// "100.00".
TEST(DecimalTest, TenThousandCentsMakeExactlyOneHundred)
{
    const Decimal cent = readTypedNumber(QStringLiteral("0.01")).value();
    Decimal total;
    for (int i = 0; i < 10000; ++i)
        total = add(total, cent).value;
    EXPECT_EQ(total, Decimal::fromInteger(100));
    EXPECT_EQ(formatDecimal(total, QLocale(QStringLiteral("en_US")), 2, 2), "100.00");
}

// 38 nines against 10^-18 would need 56 digits at one scale, yet compare still orders them, also
// when negated.
TEST(DecimalTest, ComparesValuesTooFarApartToAlign)
{
    const Decimal huge = decimalFromDigits(false, QString(38, u'9'), {}).value;
    const Decimal tiny = decimalFromDigits(false, u"0", u"000000000000000001").value;
    EXPECT_EQ(huge.compare(tiny), 1);
    EXPECT_EQ(tiny.compare(huge), -1);
    EXPECT_EQ(negate(huge).compare(negate(tiny)), -1);
    EXPECT_EQ(negate(tiny).compare(huge), -1);
    // Scale is ignored: 2 and 2.000 compare equal.
    EXPECT_EQ(Decimal::fromInteger(2).compare(readTypedNumber("2.000").value()), 0);
}

TEST(DecimalTest, LargeOperandsThatCancelStillAddExactly)
{
    // Aligning 10^37 to one decimal leaves 38 digits, yet the sum is small.
    const Decimal big = decimalFromDigits(false, QStringLiteral("1") + QString(37, u'0'), {}).value;
    // almost is -(10^37 - 0.1): a negative 37 nines with one decimal 9, so adding it to 10^37
    // leaves 0.1.
    const Decimal almost = decimalFromDigits(true, QString(37, u'9'), u"9").value;
    const DecimalOutcome sum = add(big, almost);
    ASSERT_TRUE(sum.ok());
    EXPECT_EQ(sum.value.toString(), "0.1");
    // With the sign flipped the sum is 2 * 10^37 - 0.1, 38 integer digits plus a decimal, which
    // does not fit, so the outcome is not ok.
    EXPECT_FALSE(add(big, negate(almost)).ok());
}

TEST(DecimalTest, ProductsBeyondEighteenDecimalsRoundHalfAwayFromZero)
{
    const Decimal third = divide(Decimal::fromInteger(1), Decimal::fromInteger(3)).value;
    // 0.333...3 (18 threes) squared is 0.111...1 (17 ones) 0888...9: rounds to ...111.
    EXPECT_EQ(multiply(third, third).value.toString(), "0.111111111111111111");
    // half is 5 * 10^-18; times 0.1 it is 5 * 10^-19, one digit past the 18 kept, which rounds
    // away from zero to plus or minus 10^-18.
    const Decimal half = decimalFromDigits(false, u"0", u"000000000000000005").value;
    EXPECT_EQ(multiply(half, readTypedNumber("0.1").value()).value.toString(),
              "0.000000000000000001");
    EXPECT_EQ(multiply(negate(half), readTypedNumber("0.1").value()).value.toString(),
              "-0.000000000000000001");
    // A product with more digits than fit keeps the decimals that do, rounded.
    const Decimal big = decimalFromDigits(false, u"1000000000000000000000", {}).value; // 10^21
    EXPECT_EQ(multiply(big, third).value.toString(), "333333333333333333000");
    // large has 24 digits; its product with 1/7 has 23 integer digits, leaving 15 decimals within
    // the 38 digits the overflow cases allow, and the decimals beyond are rounded away.
    const Decimal seventh = divide(Decimal::fromInteger(1), Decimal::fromInteger(7)).value;
    const Decimal large = decimalFromDigits(false, u"142857142857142857142857", {}).value;
    const DecimalOutcome wide = multiply(large, seventh);
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(wide.value.toString(), "20408163265306122428571.408163265306122");
}

struct TypedCase
{
    const char *text;
    const char *value; // nullptr: not a number
};

void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class TypedNumberTest : public testing::TestWithParam<TypedCase>
{};

// A null expected value means readTypedNumber must return no value at all.
TEST_P(TypedNumberTest, ReadsWhatTheNumberFilterKeeps)
{
    const std::optional<Decimal> value = readTypedNumber(QString::fromUtf8(GetParam().text));
    if (!GetParam().value) {
        EXPECT_FALSE(value.has_value()) << value->toString().toStdString();
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->toString().toStdString(), GetParam().value);
}

// Accepted: a comma or point as decimal mark, surrounding whitespace including a trailing newline,
// empty text as 0 and full-width digits. Refused: group separators, two marks, inner text or line
// breaks, a lone mark or sign, exponents, superscript digits and 19 decimals.
INSTANTIATE_TEST_SUITE_P(
    Formula, TypedNumberTest,
    testing::Values(TypedCase{"3,50", "3.5"}, TypedCase{" 2.5 ", "2.5"}, TypedCase{"", "0"},
                    TypedCase{" \t", "0"}, TypedCase{"-4", "-4"}, TypedCase{"+4", "4"},
                    TypedCase{",5", "0.5"}, TypedCase{"5.", "5"}, TypedCase{"5\n", "5"},
                    TypedCase{"００１２", "12"}, TypedCase{"1,234.50", nullptr},
                    TypedCase{"1.2.3", nullptr}, TypedCase{"12 apples", nullptr},
                    TypedCase{"1 000", nullptr}, TypedCase{"1\n2", nullptr},
                    TypedCase{".", nullptr}, TypedCase{"-", nullptr}, TypedCase{"1e5", nullptr},
                    TypedCase{"²", nullptr}, TypedCase{"0.1234567890123456789", nullptr}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

struct FormatCase
{
    const char *value;
    const char *locale;
    int minDigits;
    int maxDigits;
    const char *text;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.value << " in " << c.locale;
}

class FormatDecimalTest : public testing::TestWithParam<FormatCase>
{};

// The minimum and maximum fraction digits decide padding and rounding: 1234.5 with 2 and 2 gives
// "1,234.50", 0.005 rounds half away from zero to "0.01", and with 0 to 4 trailing zeros are
// dropped and -0.00004 rounds to "0" without a sign.
TEST_P(FormatDecimalTest, UsesTheLocaleMarksAndDigits)
{
    const FormatCase &c = GetParam();
    const Decimal value = readTypedNumber(QString::fromUtf8(c.value)).value();
    EXPECT_EQ(formatDecimal(value, QLocale(QString::fromUtf8(c.locale)), c.minDigits, c.maxDigits)
                  .toStdString(),
              c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Formula, FormatDecimalTest,
    testing::Values(
        // With a currency: its minor digits, exactly.
        FormatCase{"59.97", "de_DE", 2, 2, "59,97"},
        FormatCase{"1234.5", "en_US", 2, 2, "1,234.50"},
        FormatCase{"1234.5", "de_DE", 2, 2, "1.234,50"},
        FormatCase{"-1234.5", "en_US", 2, 2, "-1,234.50"},
        FormatCase{"0.005", "en_US", 2, 2, "0.01"}, FormatCase{"1234.5", "ja_JP", 0, 0, "1,235"},
        FormatCase{"1234567.25", "ja_JP", 2, 2, "1,234,567.25"},
        FormatCase{"123456789012345678901234.5", "en_US", 2, 2,
                   "123,456,789,012,345,678,901,234.50"},
        // Without one: at most four decimals, trailing zeros dropped.
        FormatCase{"2.50", "en_US", 0, 4, "2.5"}, FormatCase{"3", "de_DE", 0, 4, "3"},
        FormatCase{"0.333333", "de_DE", 0, 4, "0,3333"},
        FormatCase{"1234.56789", "en_US", 0, 4, "1,234.5679"},
        FormatCase{"-0.00004", "en_US", 0, 4, "0"}, FormatCase{"12.5", "ja_JP", 0, 4, "12.5"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

// With no currency mode the digits are 0 to 4. Locale mode takes the locale's currency: two for
// en_US, none for ja_JP and ko_KR. Specific mode reads the code, and the same "¥" gives 0 under
// en_US but 2 under zh_CN; KWD gives 3; an empty code falls back to 0 to 4.
TEST(FormatDecimalTest, MinorDigitsFollowTheInputsCurrency)
{
    const AppLocale enUS{"en", "", "US"}, jaJP{"ja", "", "JP"}, zhCN{"zh", "Hans", "CN"};
    FormInputProps input;
    EXPECT_EQ(fractionDigitsFor(input, enUS), (FractionDigits{0, 4}));
    input.currencyMode = InputCurrencyMode::locale;
    EXPECT_EQ(fractionDigitsFor(input, enUS), (FractionDigits{2, 2}));
    EXPECT_EQ(fractionDigitsFor(input, jaJP), (FractionDigits{0, 0}));
    EXPECT_EQ(fractionDigitsFor(input, {"ko", "", "KR"}), (FractionDigits{0, 0}));
    input.currencyMode = InputCurrencyMode::specific;
    input.currencyCode = QStringLiteral("€");
    EXPECT_EQ(fractionDigitsFor(input, jaJP), (FractionDigits{2, 2}));
    input.currencyCode = QStringLiteral("¥");
    EXPECT_EQ(fractionDigitsFor(input, enUS), (FractionDigits{0, 0}));
    EXPECT_EQ(fractionDigitsFor(input, zhCN), (FractionDigits{2, 2}));
    input.currencyCode = QStringLiteral("KWD");
    EXPECT_EQ(fractionDigitsFor(input, enUS), (FractionDigits{3, 3}));
    input.currencyCode.clear();
    EXPECT_EQ(fractionDigitsFor(input, enUS), (FractionDigits{0, 4}));
}
