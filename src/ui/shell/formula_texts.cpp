/*
 * Maps each formula error code to one localized sentence; several codes share a sentence, so the
 * user sees fewer kinds of fault than the parser tells apart.
 */
#include "formula_texts.h"

namespace quillbox {

QString formulaErrorText(const FormulaError &error, const AppLocalizations &texts,
                         const QString &formula)
{
    switch (error.code) {
    case FormulaErrorCode::empty:
        return texts.formulaEmpty();
    case FormulaErrorCode::tooLong:
    // Length, nesting and chain limits all read as one "too complex" message.
    case FormulaErrorCode::tooDeep:
    case FormulaErrorCode::chainTooLong:
        return texts.formulaTooComplex();
    case FormulaErrorCode::unknownFunction:
        return texts.formulaUnknownFunction(error.detail);
    case FormulaErrorCode::wrongArgumentCount:
        return texts.formulaWrongArgumentCount(error.detail);
    case FormulaErrorCode::unexpectedCharacter:
    case FormulaErrorCode::unexpectedEnd:
    case FormulaErrorCode::expectedClosingParenthesis:
    case FormulaErrorCode::unclosedBracket:
    case FormulaErrorCode::emptyName:
    case FormulaErrorCode::comparisonOutsideIf:
        // Counted from 1; an error without a place is where the formula ends too soon.
        return texts.formulaCannotBeRead(
            QString::number((error.position >= 0 ? error.position : formula.size()) + 1));
    case FormulaErrorCode::numberTooLarge:
    case FormulaErrorCode::tooManyDecimals:
    case FormulaErrorCode::overflow:
        return texts.formulaNumberTooLarge();
    // Input-related errors name the input through error.name, while unknownFunction and
    // wrongArgumentCount pass error.detail.
    case FormulaErrorCode::unknownInput:
        return texts.formulaUnknownInput(error.name);
    case FormulaErrorCode::ambiguousInput:
        return texts.formulaAmbiguousInput(error.name);
    case FormulaErrorCode::selfReference:
    case FormulaErrorCode::cycle:
        return texts.formulaUsesItself();
    case FormulaErrorCode::notANumber:
        return texts.formulaInputNotANumber(error.name);
    case FormulaErrorCode::dependsOnError:
        return texts.formulaInputHasNoValue(error.name);
    case FormulaErrorCode::divisionByZero:
        return texts.formulaDivisionByZero();
    case FormulaErrorCode::roundDigits:
        return texts.formulaRoundDigits();
    }
    // Reached only for a code outside the cases above; it then answers as for an empty formula.
    return texts.formulaEmpty();
}

} // namespace quillbox
