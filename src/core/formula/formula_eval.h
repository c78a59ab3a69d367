#pragma once

#include "core/formula/decimal.h"
#include "core/formula/formula.h"
#include "core/formula/formula_error.h"

#include <optional>
#include <span>

namespace quillbox {

// A number given to or produced by a formula, or why there is none.
struct FormulaValue
{
    std::optional<Decimal> number;
    std::optional<FormulaError> error; // set exactly when `number` is not

    static FormulaValue of(const Decimal &value) { return {value, std::nullopt}; }
    static FormulaValue failure(FormulaError error) { return {std::nullopt, std::move(error)}; }
    bool ok() const { return number.has_value(); }
    bool operator==(const FormulaValue &) const = default;
};

// Computes `formula` with the values of its references, one per Formula::references() entry.
// Only the branch of an `if` that is taken is computed, so `if(qty = 0, 0, total / qty)` has
// a value when qty is 0. A reference without a value passes on "not a number" (naming the
// input at fault) as it is and any other error as `dependsOnError` naming the reference.
// The recursion follows the parsed tree, whose depth the parser bounds.
FormulaValue evaluateFormula(const Formula &formula,
                             std::span<const FormulaValue *const> references);

} // namespace quillbox
