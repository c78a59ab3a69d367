#pragma once

#include <QString>

namespace quillbox {

// Why a formula has no value. Pages choose their own text by the code; message() is the
// English text of the command line and of logs.
enum class FormulaErrorCode {
    // Reading the formula
    empty,
    tooLong,
    tooDeep,
    unexpectedCharacter,
    unexpectedEnd,
    expectedClosingParenthesis,
    unclosedBracket,
    emptyName,
    unknownFunction,
    wrongArgumentCount,
    comparisonOutsideIf,
    numberTooLarge,
    tooManyDecimals,
    // Linking the formulas of a template
    unknownInput,
    ambiguousInput,
    selfReference,
    cycle,
    chainTooLong,
    // Computing
    notANumber,
    dependsOnError,
    divisionByZero,
    overflow,
    roundDigits,
};

struct FormulaError
{
    FormulaErrorCode code = FormulaErrorCode::empty;
    // Index into the formula text of the part at fault, or -1.
    int position = -1;
    // The input the error is about: an unknown or ambiguous name, the input whose value is
    // not a number, the input a result depends on.
    QString name;
    // More for some codes: the unexpected character, the function, the inputs of a cycle.
    QString detail;

    // English, for example: unknown input "qty" at character 5.
    QString message() const;
    bool operator==(const FormulaError &) const = default;
};

// Limits on a formula, which is outside input.
inline constexpr int maxFormulaLength = 2000;
inline constexpr int maxFormulaDepth = 64;
// Calculated inputs one after another through their references.
inline constexpr int maxFormulaChain = 500;

} // namespace quillbox
