/*
 * Builds the value sheet of a form's inputs. Each input widget becomes a node that holds either a
 * typed number or a parsed formula, and calculated nodes are linked to the inputs they name. The
 * constructor runs link, markCycles and orderNodes in that order. It then turns each node's own
 * error into its value and an issue, and computes the remaining calculated nodes in dependency
 * order. setValue reuses the order, ranks and dependents to recompute only what a changed typed
 * value reaches.
 */
#include "formula_sheet.h"

#include "core/formula/decimal_text.h"
#include "core/model/form_model.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace quillbox {
namespace {

// Names in a cycle message; a longer cycle ends in "…".
constexpr int maxNamesInCycleMessage = 10;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// An input without a name is identified by its widget id.
QString FormulaIssue::message() const
{
    return (inputName.isEmpty() ? widgetId : inputName) + QStringLiteral(": ") + error.message();
}

// Linear search that returns the first match, or null; the pointer refers into issues and is valid
// only while issues is unchanged.
const FormulaIssue *FormulaCheck::find(const QString &widgetId) const
{
    for (const FormulaIssue &issue : issues) {
        if (issue.widgetId == widgetId)
            return &issue;
    }
    return nullptr;
}

const FormulaOutcome *FormulaResults::find(const QString &widgetId) const
{
    for (const FormulaOutcome &outcome : outcomes) {
        if (outcome.widgetId == widgetId)
            return &outcome;
    }
    return nullptr;
}

FormulaSheet::FormulaSheet(const FormModel2 &model)
{
    // Only input widgets that carry input data become nodes; when a widget id repeats, the first
    // widget keeps it.
    for (const FormWidgetModel &widget : model.widgets) {
        if (widget.type != FormWidgetType::input || !widget.input ||
            m_nodeByWidgetId.contains(widget.id))
            continue;
        Node node;
        node.widgetId = widget.id;
        node.name = widget.input->inputName;
        node.calculated = widget.input->isCalculated();
        if (node.calculated) {
            FormulaError error;
            Result<Formula> parsed = parseFormula(widget.input->formula, &error);
            if (parsed.ok())
                node.formula = std::move(parsed).value();
            else
                node.ownError = error;
        } else {
            node.value = typedValue(node, widget.input->editableValue);
        }
        m_nodeByWidgetId.insert(widget.id, int(m_nodes.size()));
        m_nodes.push_back(std::move(node));
    }
    // The order matters: markCycles skips nodes that link gave an error, and orderNodes also skips
    // those that markCycles marked.
    link();
    markCycles();
    orderNodes();
    // Failed nodes get their failure as value before any computation, so a formula that uses them
    // reports dependsOnError.
    for (Node &node : m_nodes) {
        if (node.ownError) {
            node.value = FormulaValue::failure(*node.ownError);
            m_check.issues.push_back({node.widgetId, node.name, *node.ownError});
        }
    }
    for (int index : m_order)
        compute(m_nodes[std::size_t(index)]);
    // One mark per node for setValue; zero matches no generation, because setValue skips zero.
    m_marks.assign(m_nodes.size(), 0);
}

// Only a calculated node with no own error so far takes part in cycle search and ordering.
bool FormulaSheet::usable(int index) const
{
    const Node &node = m_nodes[std::size_t(index)];
    return node.calculated && !node.ownError;
}

void FormulaSheet::link()
{
    // Marks a name that more than one input carries, so a reference to it is ambiguous instead of
    // resolving to one of them.
    constexpr int shared = -2;
    QHash<QString, int> byName;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const QString &name = m_nodes[i].name;
        if (name.isEmpty())
            continue;
        const auto found = byName.find(name);
        if (found == byName.end())
            byName.insert(name, int(i));
        else
            *found = shared;
    }
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        Node &node = m_nodes[i];
        if (!node.formula)
            continue;
        for (const FormulaReference &reference : node.formula->references()) {
            const int target = byName.value(reference.name, -1);
            std::optional<FormulaErrorCode> code;
            if (target == -1)
                code = FormulaErrorCode::unknownInput;
            else if (target == shared)
                code = FormulaErrorCode::ambiguousInput;
            else if (target == int(i))
                code = FormulaErrorCode::selfReference;
            // Only the first problem, in the formula's reference order, becomes the node's error.
            if (code && !node.ownError)
                node.ownError = FormulaError{*code, reference.position, reference.name, {}};
            // -1 keeps references index-aligned with Formula::references(); compute and markCycle
            // rely on that alignment.
            node.references.push_back(code ? -1 : target);
        }
        // A node that failed to link is not registered with its targets, so setValue never
        // recomputes it and its failure stays fixed.
        if (node.ownError)
            continue;
        for (int target : node.references)
            m_nodes[std::size_t(target)].dependents.push_back(int(i));
    }
}

// Strongly connected components (Tarjan's algorithm with an explicit stack, so a long chain
// of formulas cannot exhaust the call stack); every member of a component of two or more
// is part of a cycle.
void FormulaSheet::markCycles()
{
    const std::size_t count = m_nodes.size();
    std::vector<int> index(count, -1), low(count, 0);
    std::vector<char> onStack(count, 0);
    std::vector<int> stack;
    struct Frame
    {
        int node;
        std::size_t next;
    };
    std::vector<Frame> frames;
    int counter = 0;
    const auto visit = [&](int node) {
        index[std::size_t(node)] = low[std::size_t(node)] = counter++;
        stack.push_back(node);
        onStack[std::size_t(node)] = 1;
        frames.push_back({node, 0});
    };
    for (int root = 0; root < int(count); ++root) {
        if (!usable(root) || index[std::size_t(root)] >= 0)
            continue;
        visit(root);
        while (!frames.empty()) {
            const int node = frames.back().node;
            const std::vector<int> &references = m_nodes[std::size_t(node)].references;
            // Handles one reference per iteration. After visit, the loop continues with the new
            // frame on top, which stands in for the recursive call.
            if (frames.back().next < references.size()) {
                const int target = references[frames.back().next++];
                // Typed inputs and nodes that have already failed are skipped, so they are never
                // part of a reported cycle.
                if (!usable(target))
                    continue;
                if (index[std::size_t(target)] < 0)
                    visit(target);
                else if (onStack[std::size_t(target)])
                    low[std::size_t(node)] =
                        std::min(low[std::size_t(node)], index[std::size_t(target)]);
                continue;
            }
            // Once all references are done, the finished node's low passes to its parent, as a
            // return from recursion would.
            frames.pop_back();
            if (!frames.empty()) {
                int &parentLow = low[std::size_t(frames.back().node)];
                parentLow = std::min(parentLow, low[std::size_t(node)]);
            }
            // A component is popped only at the node where it was first entered, which is the node
            // whose low equals its index.
            if (low[std::size_t(node)] != index[std::size_t(node)])
                continue;
            std::vector<int> component;
            int member = -1;
            do {
                member = stack.back();
                stack.pop_back();
                onStack[std::size_t(member)] = 0;
                component.push_back(member);
            } while (member != node);
            // A single node is not a cycle, because link already reported a direct self-reference
            // as selfReference.
            if (component.size() > 1)
                markCycle(component);
        }
    }
}

void FormulaSheet::markCycle(std::vector<int> component)
{
    // Sorting lets binary_search test membership below and lists the names in node order.
    std::sort(component.begin(), component.end());
    for (int member : component) {
        Node &node = m_nodes[std::size_t(member)];
        QStringList others;
        for (int other : component) {
            if (other == member)
                continue;
            // At most 10 other names are listed: in a component of 13 nodes, each member lists 10
            // names and then "…".
            if (others.size() == maxNamesInCycleMessage) {
                others.append(QStringLiteral("…"));
                break;
            }
            others.append(quoted(m_nodes[std::size_t(other)].name));
        }
        FormulaError error{FormulaErrorCode::cycle, -1, {}, others.join(QStringLiteral(", "))};
        // Point at the first use of another input of the cycle.
        for (std::size_t i = 0; i < node.references.size(); ++i) {
            // references[i] and the formula's i-th reference are the same name, so the error
            // points at that name's first use; each cycle member has at least one reference inside
            // its component.
            if (std::binary_search(component.begin(), component.end(), node.references[i])) {
                error.position = node.formula->references()[i].position;
                error.name = node.formula->references()[i].name;
                break;
            }
        }
        node.ownError = error;
    }
}

// Kahn's algorithm: a node is ready once every calculated input it uses is ordered.
void FormulaSheet::orderNodes()
{
    const std::size_t count = m_nodes.size();
    // waitingFor counts the usable inputs a node still waits for; chain is the length of the
    // longest run of calculated inputs that ends at the node.
    std::vector<int> waitingFor(count, 0), chain(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!usable(int(i)))
            continue;
        for (int target : m_nodes[i].references)
            waitingFor[i] += usable(target) ? 1 : 0;
        if (waitingFor[i] == 0)
            m_order.push_back(int(i));
    }
    // m_order is read as a queue while it grows, so each node's inputs have their chain set before
    // the node itself is reached.
    for (std::size_t next = 0; next < m_order.size(); ++next) {
        const int index = m_order[next];
        for (int target : m_nodes[std::size_t(index)].references) {
            if (target >= 0)
                chain[std::size_t(index)] =
                    std::max(chain[std::size_t(index)], chain[std::size_t(target)]);
        }
        // A node using only typed inputs gets chain 1, and a node using that node gets 2.
        ++chain[std::size_t(index)];
        for (int dependent : m_nodes[std::size_t(index)].dependents) {
            if (usable(dependent) && --waitingFor[std::size_t(dependent)] == 0)
                m_order.push_back(dependent);
        }
    }
    // The chain limit is applied once the order is known, so that marking a node does not
    // change which nodes count as waiting above.
    std::vector<int> kept;
    kept.reserve(m_order.size());
    for (int index : m_order) {
        // A node's dependents have longer chains, so they also drop out of the order once the node
        // exceeds the limit.
        if (chain[std::size_t(index)] > maxFormulaChain)
            m_nodes[std::size_t(index)].ownError = FormulaError{FormulaErrorCode::chainTooLong};
        else
            kept.push_back(index);
    }
    m_order = std::move(kept);
    // m_rank gives each node its position in m_order, or -1 for a node that is never computed.
    m_rank.assign(count, -1);
    for (std::size_t rank = 0; rank < m_order.size(); ++rank)
        m_rank[std::size_t(m_order[rank])] = int(rank);
}

void FormulaSheet::compute(Node &node)
{
    m_arguments.clear();
    // Entries follow Formula::references() and point at the live values of the referenced nodes.
    for (int target : node.references)
        m_arguments.push_back(target >= 0 ? &m_nodes[std::size_t(target)].value : nullptr);
    node.value = evaluateFormula(*node.formula, m_arguments);
}

FormulaValue FormulaSheet::typedValue(const Node &node, const QString &text)
{
    if (std::optional<Decimal> number = readTypedNumber(text))
        return FormulaValue::of(*number);
    // Position -1 because the fault is in typed text, not in a formula; the message then has no
    // character number.
    return FormulaValue::failure({FormulaErrorCode::notANumber, -1, node.name, {}});
}

FormulaResults FormulaSheet::results() const
{
    FormulaResults results;
    for (const Node &node : m_nodes) {
        // Failed calculated inputs are included with their error; typed inputs are left out.
        if (node.calculated)
            results.outcomes.push_back({node.widgetId, node.name, node.value});
    }
    return results;
}

bool FormulaSheet::isCalculated(const QString &widgetId) const
{
    const auto found = m_nodeByWidgetId.constFind(widgetId);
    return found != m_nodeByWidgetId.constEnd() && m_nodes[std::size_t(*found)].calculated;
}

const FormulaValue *FormulaSheet::value(const QString &widgetId) const
{
    const auto found = m_nodeByWidgetId.constFind(widgetId);
    return found == m_nodeByWidgetId.constEnd() ? nullptr : &m_nodes[std::size_t(*found)].value;
}

std::vector<QString> FormulaSheet::computeOrder() const
{
    std::vector<QString> ids;
    for (int index : m_order)
        ids.push_back(m_nodes[std::size_t(index)].widgetId);
    return ids;
}

std::vector<QString> FormulaSheet::setValue(const QString &widgetId, const QString &text)
{
    const auto found = m_nodeByWidgetId.constFind(widgetId);
    if (found == m_nodeByWidgetId.constEnd())
        return {};
    Node &typed = m_nodes[std::size_t(*found)];
    // Unknown widget ids and calculated inputs cannot be typed into; both report no changes.
    if (typed.calculated)
        return {};
    FormulaValue fresh = typedValue(typed, text);
    // An unchanged value, including the same failure, recomputes nothing.
    if (fresh == typed.value)
        return {};
    typed.value = std::move(fresh);

    // A node is computed again only when an input it uses has changed; the order puts every
    // node after the ones it uses, so one pass from the first marked node is enough.
    if (++m_generation == 0) {
        std::fill(m_marks.begin(), m_marks.end(), 0);
        m_generation = 1;
    }
    int first = INT_MAX;
    const auto markDependents = [&](const Node &changed) {
        for (int dependent : changed.dependents) {
            m_marks[std::size_t(dependent)] = m_generation;
            // Dependents outside the order, such as failed nodes, are marked but never computed,
            // because the pass walks only m_order.
            if (m_rank[std::size_t(dependent)] >= 0)
                first = std::min(first, m_rank[std::size_t(dependent)]);
        }
    };
    markDependents(typed);
    std::vector<QString> changed;
    // first stays INT_MAX when no marked dependent is in the order, and the loop does not run.
    for (std::size_t rank = first == INT_MAX ? m_order.size() : std::size_t(first);
         rank < m_order.size(); ++rank) {
        Node &node = m_nodes[std::size_t(m_order[rank])];
        if (m_marks[std::size_t(m_order[rank])] != m_generation)
            continue;
        FormulaValue before = node.value;
        compute(node);
        // A recomputed node whose value is unchanged stops the spread there; only changed nodes
        // mark their own dependents.
        if (node.value == before)
            continue;
        changed.push_back(node.widgetId);
        markDependents(node);
    }
    // Widget ids of calculated inputs whose value changed, in compute order; the typed widget
    // itself is not included.
    return changed;
}

FormulaCheck checkFormulas(const FormModel2 &model)
{
    // Each call builds and computes a whole sheet, then keeps only its check.
    return FormulaSheet(model).check();
}

FormulaResults computeFormulas(const FormModel2 &model)
{
    return FormulaSheet(model).results();
}

} // namespace quillbox
