/*
 * Builds the English line for a FormulaError: one fixed phrase per code, some completed from the
 * error's name or detail or from the shared limit constants, then the position when there is one.
 * The text is rebuilt on every call.
 */
#include "formula_error.h"

namespace quillbox {
namespace {

// Wraps text in straight double quotes; quotes already inside the text are left as they are.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString FormulaError::message() const
{
    // Stays empty for a code with no case below, so only the position suffix would remain.
    QString text;
    switch (code) {
    case FormulaErrorCode::empty:
        text = QStringLiteral("the formula is empty");
        break;
    case FormulaErrorCode::tooLong:
        text = QStringLiteral("the formula is longer than %1 characters").arg(maxFormulaLength);
        break;
    case FormulaErrorCode::tooDeep:
        text = QStringLiteral("the formula nests deeper than %1 levels").arg(maxFormulaDepth);
        break;
    case FormulaErrorCode::unexpectedCharacter:
        // For this code, detail holds the character the parser stopped at.
        text = QStringLiteral("unexpected ") + quoted(detail);
        break;
    case FormulaErrorCode::unexpectedEnd:
        text = QStringLiteral("the formula ends where a value is expected");
        break;
    case FormulaErrorCode::expectedClosingParenthesis:
        text = QStringLiteral("expected \")\"");
        break;
    case FormulaErrorCode::unclosedBracket:
        text = QStringLiteral("the name has no closing \"]\"");
        break;
    case FormulaErrorCode::emptyName:
        text = QStringLiteral("empty name \"[]\"");
        break;
    case FormulaErrorCode::unknownFunction:
        text = QStringLiteral("unknown function ") + quoted(detail);
        break;
    case FormulaErrorCode::wrongArgumentCount:
        text = quoted(detail) + QStringLiteral(" has the wrong number of values");
        break;
    case FormulaErrorCode::comparisonOutsideIf:
        text = QStringLiteral("a comparison is allowed only as the condition of \"if\"");
        break;
    case FormulaErrorCode::numberTooLarge:
        text = QStringLiteral("the number has more than 38 digits");
        break;
    case FormulaErrorCode::tooManyDecimals:
        text = QStringLiteral("the number has more than 18 decimals");
        break;
    case FormulaErrorCode::unknownInput:
        // For the input-related codes the input comes from name, not from detail.
        text = QStringLiteral("unknown input ") + quoted(name);
        break;
    case FormulaErrorCode::ambiguousInput:
        text = QStringLiteral("more than one input is named ") + quoted(name);
        break;
    case FormulaErrorCode::selfReference:
        text = QStringLiteral("the formula uses its own input");
        break;
    case FormulaErrorCode::cycle:
        // detail is not quoted here because markCycle already quotes each name and joins them with
        // commas, giving for example: through "b", "c".
        text = QStringLiteral("the formula uses itself through ") + detail;
        break;
    case FormulaErrorCode::chainTooLong:
        text = QStringLiteral("more than %1 calculated inputs depend on one another")
                   .arg(maxFormulaChain);
        break;
    case FormulaErrorCode::notANumber:
        text = QStringLiteral("input ") + quoted(name) + QStringLiteral(" is not a number");
        break;
    case FormulaErrorCode::dependsOnError:
        text = QStringLiteral("input ") + quoted(name) + QStringLiteral(" has no value");
        break;
    case FormulaErrorCode::divisionByZero:
        text = QStringLiteral("division by zero");
        break;
    case FormulaErrorCode::overflow:
        text = QStringLiteral("the number is too large");
        break;
    case FormulaErrorCode::roundDigits:
        text = QStringLiteral("\"round\" takes a whole number of digits from -18 to 18");
        break;
    }
    // position is a zero-based index into the formula text, and -1 means none; it is shown
    // counting from one, so index 4 reads "at character 5".
    if (position >= 0)
        text += QStringLiteral(" at character %1").arg(position + 1);
    return text;
}

} // namespace quillbox
