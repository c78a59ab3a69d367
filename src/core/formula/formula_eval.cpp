/*
 * Computes a parsed formula by walking its node tree from the root, with the caller supplying one
 * value pointer per referenced name. Evaluator recurses through value(), which dispatches on the
 * node kind to reference lookup, operator chains and function calls. Every step returns a
 * FormulaValue, so an operand's error travels upward unchanged and ends the work of its chain.
 * Decimal failures come back as outcomes, which fromOutcome turns into formula errors tied to a
 * text position. An if condition is evaluated on its own path, so a comparison never yields a
 * number.
 */
#include "formula_eval.h"

namespace quillbox {
namespace {

// A failed Decimal operation becomes divisionByZero when Decimal reports that, and overflow for
// any other DecimalError; position is that of the operator or call, so the message points at it.
FormulaValue fromOutcome(const DecimalOutcome &outcome, int position)
{
    if (outcome.ok())
        return FormulaValue::of(outcome.value);
    const FormulaErrorCode code = outcome.error == DecimalError::divisionByZero
                                      ? FormulaErrorCode::divisionByZero
                                      : FormulaErrorCode::overflow;
    return FormulaValue::failure({code, position, {}, {}});
}

// order is the sign of a three-way compare: negative when the left side is smaller, zero when both
// are equal.
bool holds(FormulaComparison comparison, int order)
{
    switch (comparison) {
    case FormulaComparison::less:
        return order < 0;
    case FormulaComparison::lessOrEqual:
        return order <= 0;
    case FormulaComparison::greater:
        return order > 0;
    case FormulaComparison::greaterOrEqual:
        return order >= 0;
    case FormulaComparison::equal:
        return order == 0;
    case FormulaComparison::notEqual:
        return order != 0;
    }
    return false;
}

class Evaluator
{
public:
    // Holds references to the formula and the span, so it must not outlive either; evaluateFormula
    // creates it and uses it within one call.
    Evaluator(const Formula &formula, std::span<const FormulaValue *const> references)
        : m_formula(formula)
        , m_references(references)
    {}

    FormulaValue value(int index) const
    {
        const FormulaNode &node = m_formula.nodes()[std::size_t(index)];
        switch (node.kind) {
        case FormulaNode::Kind::number:
            return FormulaValue::of(node.number);
        case FormulaNode::Kind::reference:
            return reference(node);
        case FormulaNode::Kind::negate: {
            FormulaValue operand = value(node.operands[0]);
            if (operand.ok())
                operand.number = negate(*operand.number);
            return operand;
        }
        case FormulaNode::Kind::add:
        case FormulaNode::Kind::multiply:
            return chain(node);
        case FormulaNode::Kind::compare:
            // The parser allows comparisons only as conditions.
            return FormulaValue::failure({FormulaErrorCode::comparisonOutsideIf, node.position});
        case FormulaNode::Kind::call:
            return call(node);
        }
        return FormulaValue::failure({FormulaErrorCode::unexpectedEnd});
    }

private:
    FormulaValue reference(const FormulaNode &node) const
    {
        const std::size_t index = std::size_t(node.reference);
        // If the span is shorter than the reference list, the extra names count as having no value
        // and give unknownInput.
        const FormulaValue *given = index < m_references.size() ? m_references[index] : nullptr;
        const QString &name = m_formula.references()[index].name;
        if (!given)
            return FormulaValue::failure({FormulaErrorCode::unknownInput, node.position, name});
        // notANumber passes on untouched, so the error still names the typed input at fault even
        // several formulas away; any other failure is rewrapped as dependsOnError naming this
        // reference, at its position here.
        if (given->ok() || given->error->code == FormulaErrorCode::notANumber)
            return *given;
        return FormulaValue::failure({FormulaErrorCode::dependsOnError, node.position, name});
    }

    FormulaValue chain(const FormulaNode &node) const
    {
        const bool sum = node.kind == FormulaNode::Kind::add;
        // Operands combine left to right: 8 - 3 + 1 has operands 8, 3, 1 with inverted 0, 1, 0 and
        // gives 5, then 6. Once a step fails, the loop stops and later operands are not evaluated.
        FormulaValue result = value(node.operands[0]);
        for (std::size_t i = 1; i < node.operands.size() && result.ok(); ++i) {
            const FormulaValue operand = value(node.operands[i]);
            if (!operand.ok())
                return operand;
            const Decimal &a = *result.number;
            const Decimal &b = *operand.number;
            const DecimalOutcome outcome = sum ? (node.inverted[i] ? subtract(a, b) : add(a, b))
                                               : (node.inverted[i] ? divide(a, b) : multiply(a, b));
            // The error points at this step's operator, so in 1 / 0 it points at the slash.
            result = fromOutcome(outcome, node.operatorPositions[i]);
        }
        return result;
    }

    FormulaValue call(const FormulaNode &node) const
    {
        switch (node.function) {
        case FormulaFunction::sum:
        case FormulaFunction::min:
        case FormulaFunction::max:
            return aggregate(node);
        case FormulaFunction::abs: {
            FormulaValue operand = value(node.operands[0]);
            if (operand.ok())
                operand.number = absolute(*operand.number);
            return operand;
        }
        case FormulaFunction::round:
            return round(node);
        case FormulaFunction::ifElse: {
            bool taken = false;
            if (std::optional<FormulaError> error = condition(node.operands[0], taken))
                return FormulaValue::failure(*error);
            // Only the chosen branch is evaluated, so an error in the other branch never surfaces.
            return value(node.operands[taken ? 1 : 2]);
        }
        }
        return FormulaValue::failure({FormulaErrorCode::unknownFunction, node.position});
    }

    FormulaValue aggregate(const FormulaNode &node) const
    {
        FormulaValue result = value(node.operands[0]);
        for (std::size_t i = 1; i < node.operands.size() && result.ok(); ++i) {
            const FormulaValue operand = value(node.operands[i]);
            if (!operand.ok())
                return operand;
            // Strict comparisons keep the earlier operand on a tie, so max(5, 5) returns the first
            // argument.
            const int order = operand.number->compare(*result.number);
            switch (node.function) {
            case FormulaFunction::min:
                if (order < 0)
                    result = operand;
                break;
            case FormulaFunction::max:
                if (order > 0)
                    result = operand;
                break;
            default:
                // An overflowing sum is reported at the call's position, not at the argument that
                // tipped it over.
                result = fromOutcome(add(*result.number, *operand.number), node.position);
                break;
            }
        }
        return result;
    }

    FormulaValue round(const FormulaNode &node) const
    {
        const FormulaValue operand = value(node.operands[0]);
        if (!operand.ok())
            return operand;
        // digits stays 0 with a single argument. A second argument must be a whole number from
        // -maxScale to maxScale; otherwise the call reports roundDigits.
        int digits = 0;
        if (node.operands.size() > 1) {
            const FormulaValue count = value(node.operands[1]);
            if (!count.ok())
                return count;
            if (!count.number->toInt(digits) || digits < -Decimal::maxScale ||
                digits > Decimal::maxScale)
                return FormulaValue::failure({FormulaErrorCode::roundDigits, node.position});
        }
        return fromOutcome(roundTo(*operand.number, digits), node.position);
    }

    std::optional<FormulaError> condition(int index, bool &taken) const
    {
        const FormulaNode &node = m_formula.nodes()[std::size_t(index)];
        if (node.kind != FormulaNode::Kind::compare) {
            const FormulaValue plain = value(index);
            if (!plain.ok())
                return plain.error;
            // A plain condition is true when its value is not zero: if(qty, a, b) takes a when qty
            // is 3 and b when qty is 0.
            taken = !plain.number->isZero();
            return std::nullopt;
        }
        // The left side is evaluated first, so when both sides fail, the left error is the one
        // reported.
        const FormulaValue left = value(node.operands[0]);
        if (!left.ok())
            return left.error;
        const FormulaValue right = value(node.operands[1]);
        if (!right.ok())
            return right.error;
        taken = holds(node.comparison, left.number->compare(*right.number));
        return std::nullopt;
    }

    const Formula &m_formula;
    std::span<const FormulaValue *const> m_references;
};

} // namespace

FormulaValue evaluateFormula(const Formula &formula,
                             std::span<const FormulaValue *const> references)
{
    // A Formula with no nodes, such as a default-constructed one, has no root to read.
    if (formula.nodes().empty())
        return FormulaValue::failure({FormulaErrorCode::empty});
    return Evaluator(formula, references).value(formula.root());
}

} // namespace quillbox
