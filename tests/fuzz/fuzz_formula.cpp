// Formulas are typed by template authors and read from files. Any text either parses or fails
// with a position inside it; a parsed formula computes to a number or to an error of the
// computing kind, the same each time, and a number is normalised.

#include "core/formula/formula.h"
#include "core/formula/formula_eval.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using quillbox::FormulaErrorCode;

[[noreturn]] void failWith(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool isComputingError(FormulaErrorCode code)
{
    return code == FormulaErrorCode::notANumber || code == FormulaErrorCode::dependsOnError ||
           code == FormulaErrorCode::divisionByZero || code == FormulaErrorCode::overflow ||
           code == FormulaErrorCode::roundDigits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quillbox;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    FormulaError error;
    const Result<Formula> formula = parseFormula(text, &error);
    if (!formula.ok()) {
        if (error.position < -1 || error.position > text.size())
            failWith("a parse error outside the text");
        if (isComputingError(error.code))
            failWith("a computing error from the parser");
        return 0;
    }
    // References alternate between a number, text that is not one, and an error elsewhere.
    std::vector<FormulaValue> values;
    for (std::size_t i = 0; i < formula->references().size(); ++i) {
        const QString &name = formula->references()[i].name;
        switch (i % 3) {
        case 0:
            values.push_back(FormulaValue::of(Decimal::fromInteger(std::int64_t(i) - 1)));
            break;
        case 1:
            values.push_back(FormulaValue::failure({FormulaErrorCode::notANumber, -1, name}));
            break;
        default:
            values.push_back(FormulaValue::failure({FormulaErrorCode::cycle, -1, name}));
            break;
        }
    }
    std::vector<const FormulaValue *> pointers;
    for (const FormulaValue &value : values)
        pointers.push_back(&value);
    const FormulaValue result = evaluateFormula(*formula, pointers);
    if (!(evaluateFormula(*formula, pointers) == result))
        failWith("two computations differ");
    if (result.ok()) {
        const Decimal &number = *result.number;
        if (number.scale() < 0 || number.scale() > Decimal::maxScale ||
            (number.scale() > 0 && number.coefficient() % 10 == 0) ||
            (number.isZero() && number.scale() != 0))
            failWith("a number that is not normalised");
    } else if (!isComputingError(result.error->code)) {
        failWith("a parsed formula failing with a reading error");
    }
    return 0;
}
