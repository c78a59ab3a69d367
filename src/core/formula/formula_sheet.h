#pragma once

#include "core/formula/formula.h"
#include "core/formula/formula_eval.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace quillbox {

struct FormModel2;

// A calculated input whose formula cannot be used, and why.
struct FormulaIssue
{
    QString widgetId;
    QString inputName;
    FormulaError error;

    // The input's name and the reason: total: unknown input "qty" at character 5.
    QString message() const;
};

// The formulas of a template that do not parse or do not link, in widget order.
struct FormulaCheck
{
    std::vector<FormulaIssue> issues;

    bool ok() const { return issues.empty(); }
    const FormulaIssue *find(const QString &widgetId) const;
};

struct FormulaOutcome
{
    QString widgetId;
    QString inputName;
    FormulaValue value;
};

// The value (or the error) of every calculated input, in widget order.
struct FormulaResults
{
    std::vector<FormulaOutcome> outcomes;

    const FormulaOutcome *find(const QString &widgetId) const;
};

// The formulas of a template, parsed once and linked by input name, with the current value
// of every input. Calculated inputs are computed in dependency order; after one input
// changes, only the calculated inputs downstream of it are computed again.
//
// A formula that does not parse, names an unknown input or a name two inputs share, uses its
// own input, or is part of a cycle has that error as its value; the calculated inputs that
// use it report `dependsOnError`. A typed value that is not a number (readTypedNumber) makes
// the results that use it fail with `notANumber` naming that input.
class FormulaSheet
{
public:
    explicit FormulaSheet(const FormModel2 &model);

    const FormulaCheck &check() const { return m_check; }
    FormulaResults results() const;
    bool isCalculated(const QString &widgetId) const;
    // The current value of any input, typed or calculated; nullptr for an unknown id.
    const FormulaValue *value(const QString &widgetId) const;
    // Widget ids of the calculated inputs that can be computed, in the order they are.
    std::vector<QString> computeOrder() const;

    // Takes the new typed value of an input and computes again what depends on it. Returns the
    // widget ids of the calculated inputs whose value or error changed, in compute order.
    // Calculated inputs and unknown ids are ignored.
    std::vector<QString> setValue(const QString &widgetId, const QString &text);

private:
    struct Node
    {
        QString widgetId;
        QString name;
        bool calculated = false;
        std::optional<Formula> formula; // set for calculated inputs whose formula parses
        // For each formula reference, the node it names (-1 when it names none).
        std::vector<int> references;
        // Calculated inputs whose formulas use this one.
        std::vector<int> dependents;
        // A parse or link error: the node is never computed and keeps this as its value.
        std::optional<FormulaError> ownError;
        FormulaValue value;
    };

    // A calculated node that may still be computed.
    bool usable(int index) const;
    void link();
    void markCycles();
    void markCycle(std::vector<int> component);
    void orderNodes();
    void compute(Node &node);
    static FormulaValue typedValue(const Node &node, const QString &text);

    std::vector<Node> m_nodes;
    QHash<QString, int> m_nodeByWidgetId;
    // Nodes without an own error, each after the nodes it uses.
    std::vector<int> m_order;
    std::vector<int> m_rank; // position in m_order, -1 when not in it
    FormulaCheck m_check;
    // Scratch space of setValue(), kept to spare allocations per typed character.
    std::vector<std::uint32_t> m_marks;
    std::uint32_t m_generation = 0;
    std::vector<int> m_pending;
    std::vector<const FormulaValue *> m_arguments;
};

// Parses and links the formulas of `model`; the issues name each input at fault.
FormulaCheck checkFormulas(const FormModel2 &model);
// Computes every calculated input of `model` from the values typed into it.
FormulaResults computeFormulas(const FormModel2 &model);

} // namespace quillbox
