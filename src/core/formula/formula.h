#pragma once

#include "core/formula/decimal.h"
#include "core/formula/formula_error.h"
#include "core/result.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quillbox {

enum class FormulaFunction : std::uint8_t { sum, min, max, abs, round, ifElse };
enum class FormulaComparison : std::uint8_t {
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    equal,
    notEqual
};

// One node of a parsed formula. Chains of + and - (and of * and /) are one node each with
// their operands side by side, so the tree is no deeper than the formula's nesting.
struct FormulaNode
{
    enum class Kind : std::uint8_t { number, reference, negate, add, multiply, compare, call };

    Kind kind = Kind::number;
    FormulaFunction function = FormulaFunction::sum;
    FormulaComparison comparison = FormulaComparison::equal;
    // Index into the formula text, for errors.
    int position = 0;
    // For `reference`: index into Formula::references().
    int reference = -1;
    Decimal number;
    // Indices into Formula::nodes().
    std::vector<int> operands;
    // For `add` and `multiply`: 1 where the operand is subtracted or divided by, and where
    // the operator before each operand stands (the chain's start for the first).
    std::vector<std::uint8_t> inverted;
    std::vector<int> operatorPositions;
};

// An input name a formula uses, with where it first appears.
struct FormulaReference
{
    QString name;
    int position = 0;
};

// A parsed formula: read once, evaluated many times.
class Formula
{
public:
    const QString &text() const { return m_text; }
    const std::vector<FormulaNode> &nodes() const { return m_nodes; }
    int root() const { return m_root; }
    // Each name once, in order of first use.
    const std::vector<FormulaReference> &references() const { return m_references; }

private:
    friend class FormulaParser;
    QString m_text;
    std::vector<FormulaNode> m_nodes;
    int m_root = 0;
    std::vector<FormulaReference> m_references;
};

// Grammar (spaces allowed between parts):
//   formula   = sum
//   sum       = product { ("+" | "-") product }
//   product   = unary { ("*" | "/") unary }
//   unary     = ("-" | "+") unary | primary
//   primary   = number | name | "[" any but "]" "]" | function "(" arguments ")" | "(" sum ")"
//   if        = "if" "(" sum [ ("<" | "<=" | ">" | ">=" | "=" | "<>") sum ] "," sum "," sum ")"
// A number has "." as its decimal mark; a name is letters, digits and "_", not starting with
// a digit. Function names ignore case (sum, min, max, abs, round, if); input names do not.
// On failure `error`, when given, receives the structured reason.
Result<Formula> parseFormula(const QString &text, FormulaError *error = nullptr);

} // namespace quillbox
