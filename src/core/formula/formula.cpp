/*
 * Parses formula text into a Formula: a flat vector of nodes that refer to each other by index,
 * the index of the root node, and the distinct names the formula references. FormulaParser walks
 * the text once, and each parse method returns the index of the node it built or -1. The first
 * error is recorded, and callers then return -1 up to run(), which either reports that error or
 * moves the nodes and references into the Formula. Precedence comes from the call order sum,
 * product, unary, primary. Comparisons are parsed only as the first argument of if.
 */
#include "formula.h"

#include <QHash>

#include <optional>

namespace quillbox {
namespace {

// One entry of the function table: the name, matched case-insensitively against the typed name,
// and the inclusive range of argument counts.
struct FunctionInfo
{
    const char16_t *name;
    FormulaFunction function;
    int minArguments;
    int maxArguments;
};

// Stands for no upper argument limit in the table.
constexpr int unbounded = 1 << 30;

constexpr FunctionInfo functions[] = {
    {u"sum", FormulaFunction::sum, 1, unbounded}, {u"min", FormulaFunction::min, 1, unbounded},
    {u"max", FormulaFunction::max, 1, unbounded}, {u"abs", FormulaFunction::abs, 1, 1},
    {u"round", FormulaFunction::round, 1, 2},     {u"if", FormulaFunction::ifElse, 3, 3},
};

// A bare name starts with a letter or underscore; names with other characters are written in
// brackets.
bool startsName(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool continuesName(QChar c)
{
    // Marks belong to the letters of many scripts (Devanagari vowel signs, for one).
    return c.isLetter() || c.isMark() || c.isDigit() || c == u'_';
}

// Numbers in a formula use ASCII digits only, unlike typed values, which accept any script.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Recursive descent over the grammar in formula.h. Every descent into a nested part passes
// through enter(), so the recursion is bounded by maxFormulaDepth; the loops only advance.
class FormulaParser
{
public:
    explicit FormulaParser(const QString &text)
        : m_text(text)
    {}

    bool run(Formula &formula, FormulaError &error)
    {
        // Checked before any scanning, so overlong text fails without being parsed.
        if (m_text.size() > maxFormulaLength)
            return failed(error, {FormulaErrorCode::tooLong});
        skipSpaces();
        if (atEnd())
            return failed(error, {FormulaErrorCode::empty});
        // Trailing text after a complete expression, as in "1 2", fails in expectEndOfPart with
        // "2" reported as unexpected.
        const int root = parseSum();
        if (root >= 0)
            expectEndOfPart(false);
        // m_error is checked rather than root because expectEndOfPart records its failure without
        // changing root.
        if (m_error)
            return failed(error, *m_error);
        formula.m_text = m_text;
        formula.m_nodes = std::move(m_nodes);
        formula.m_root = root;
        formula.m_references = std::move(m_references);
        return true;
    }

private:
    static bool failed(FormulaError &out, const FormulaError &error)
    {
        out = error;
        return false;
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_at); }

    void skipSpaces()
    {
        while (!atEnd() && m_text.at(m_at).isSpace())
            ++m_at;
    }

    // Keeps only the first error; returning -1 lets parse methods write return fail(...) and
    // unwind.
    int fail(FormulaErrorCode code, int position, const QString &detail = {})
    {
        if (!m_error)
            m_error = FormulaError{code, position, {}, detail};
        return -1;
    }

    int failUnexpected()
    {
        if (atEnd())
            return fail(FormulaErrorCode::unexpectedEnd, -1);
        const QChar c = peek();
        // A character outside the Basic Multilingual Plane is reported whole, with both halves of
        // its surrogate pair, as the detail.
        const int length = c.isHighSurrogate() && m_at + 1 < m_text.size() ? 2 : 1;
        return fail(FormulaErrorCode::unexpectedCharacter, int(m_at), m_text.mid(m_at, length));
    }

    bool atComparison() const
    {
        const QChar c = peek();
        return c == u'<' || c == u'>' || c == u'=';
    }

    // After a complete value: a comparison here is one outside an `if` condition, anything
    // else that is not `allowed` is unexpected. `inside` means a closing ")" or "," may follow.
    bool expectEndOfPart(bool inside)
    {
        skipSpaces();
        if (atComparison())
            return fail(FormulaErrorCode::comparisonOutsideIf, int(m_at)) >= 0;
        if (atEnd() || (inside && (peek() == u')' || peek() == u',')))
            return true;
        return failUnexpected() >= 0;
    }

    bool enter(int position)
    {
        // Callers decrement m_depth once the nested part is parsed. The nestings counted are unary
        // signs, parentheses and function calls.
        if (++m_depth > maxFormulaDepth) {
            fail(FormulaErrorCode::tooDeep, position);
            return false;
        }
        return true;
    }

    int addNode(FormulaNode node)
    {
        m_nodes.push_back(std::move(node));
        // Operands are always added before the node that holds them, so every operand index is
        // smaller than its parent's.
        return int(m_nodes.size()) - 1;
    }

    // A chain of operands joined by the two operators of one precedence level.
    template<typename Next>
    int parseChain(FormulaNode::Kind kind, char16_t plain, char16_t inverse, Next next)
    {
        // Flattens a run of one precedence level into a single node: "a - b + c" gives operands a,
        // b, c with inverted 0, 1, 0, where 1 marks a "-" or "/" before the operand. The first
        // operand gets flag 0 and the chain's start as its operator position, so the three vectors
        // stay the same length.
        const int start = int(m_at);
        const int first = next();
        if (first < 0)
            return -1;
        FormulaNode chain;
        chain.kind = kind;
        chain.position = start;
        chain.operands.push_back(first);
        chain.inverted.push_back(0);
        chain.operatorPositions.push_back(start);
        for (skipSpaces(); peek() == plain || peek() == inverse; skipSpaces()) {
            chain.inverted.push_back(peek() == inverse ? 1 : 0);
            chain.operatorPositions.push_back(int(m_at));
            ++m_at;
            const int operand = next();
            if (operand < 0)
                return -1;
            chain.operands.push_back(operand);
        }
        // A single operand needs no chain node and is returned as it is.
        return chain.operands.size() == 1 ? first : addNode(std::move(chain));
    }

    int parseSum()
    {
        return parseChain(FormulaNode::Kind::add, u'+', u'-', [this] { return parseProduct(); });
    }

    int parseProduct()
    {
        return parseChain(FormulaNode::Kind::multiply, u'*', u'/', [this] { return parseUnary(); });
    }

    int parseUnary()
    {
        skipSpaces();
        // Repeated signs recurse, each through enter, so "--5" is two nested negations; "+" only
        // passes its operand through.
        const QChar sign = peek();
        if (sign != u'-' && sign != u'+')
            return parsePrimary();
        const int position = int(m_at);
        ++m_at;
        if (!enter(position))
            return -1;
        const int operand = parseUnary();
        --m_depth;
        if (operand < 0 || sign == u'+')
            return operand;
        FormulaNode node;
        node.kind = FormulaNode::Kind::negate;
        node.position = position;
        node.operands.push_back(operand);
        return addNode(std::move(node));
    }

    int parsePrimary()
    {
        skipSpaces();
        const QChar c = peek();
        // A leading "." starts a number too, so ".5" is 0.5.
        if (isAsciiDigit(c) || c == u'.')
            return parseNumber();
        if (c == u'[')
            return parseBracketName();
        if (startsName(c))
            return parseNameOrCall();
        // Parentheses add no node; the grouping lives in the shape of the tree.
        if (c == u'(') {
            const int position = int(m_at);
            ++m_at;
            if (!enter(position))
                return -1;
            const int inner = parseSum();
            // Inside parentheses a comparison is reported as outside an if. Anything but ")" or
            // "," is unexpected, and a "," then fails at the check below.
            if (inner < 0 || !expectEndOfPart(true))
                return -1;
            if (peek() != u')')
                return fail(FormulaErrorCode::expectedClosingParenthesis, int(m_at));
            ++m_at;
            --m_depth;
            return inner;
        }
        return failUnexpected();
    }

    int parseNumber()
    {
        const int start = int(m_at);
        while (isAsciiDigit(peek()))
            ++m_at;
        // Signs are never part of the number; parseUnary handles them, which is why negative is
        // false below.
        const QStringView whole = QStringView(m_text).mid(start, m_at - start);
        QStringView decimals;
        if (peek() == u'.') {
            const int decimalsStart = int(++m_at);
            while (isAsciiDigit(peek()))
                ++m_at;
            decimals = QStringView(m_text).mid(decimalsStart, m_at - decimalsStart);
        }
        // Only a lone "." reaches here with both parts empty.
        if (whole.isEmpty() && decimals.isEmpty())
            return fail(FormulaErrorCode::unexpectedCharacter, start, QStringLiteral("."));
        const DecimalOutcome value = decimalFromDigits(false, whole, decimals);
        if (!value.ok())
            return fail(value.error == DecimalError::tooManyDecimals
                            ? FormulaErrorCode::tooManyDecimals
                            : FormulaErrorCode::numberTooLarge,
                        start);
        FormulaNode node;
        node.kind = FormulaNode::Kind::number;
        node.position = start;
        node.number = value.value;
        return addNode(std::move(node));
    }

    int parseBracketName()
    {
        const int start = int(m_at);
        // Everything up to the next "]" is the name, spaces and operators included, so "[Unit
        // price]" refers to "Unit price"; a name cannot contain "]".
        const qsizetype close = m_text.indexOf(u']', start + 1);
        if (close < 0)
            return fail(FormulaErrorCode::unclosedBracket, start);
        // m_at moves past "]" before the empty check, so "[]" is reported at its "[" as emptyName.
        m_at = close + 1;
        if (close == start + 1)
            return fail(FormulaErrorCode::emptyName, start);
        return addReference(m_text.mid(start + 1, close - start - 1), start);
    }

    int parseNameOrCall()
    {
        const int start = int(m_at);
        while (!atEnd() && continuesName(peek()))
            ++m_at;
        const QString name = m_text.mid(start, m_at - start);
        // Spaces between a name and "(" are allowed, so "sum (a)" is a call. A name not followed
        // by "(" is a reference even when it matches a function, so "sum" alone refers to
        // something named sum.
        skipSpaces();
        if (peek() != u'(')
            return addReference(name, start);
        for (const FunctionInfo &info : functions) {
            if (name.compare(QStringView(info.name), Qt::CaseInsensitive) == 0)
                return parseCall(info, name, start);
        }
        // The name is kept as typed in the error detail.
        return fail(FormulaErrorCode::unknownFunction, start, name);
    }

    int parseCall(const FunctionInfo &info, const QString &name, int start)
    {
        ++m_at; // "("
        // The call counts as one nesting from its name's position; m_depth goes back down after
        // the closing ")".
        if (!enter(start))
            return -1;
        FormulaNode call;
        call.kind = FormulaNode::Kind::call;
        call.function = info.function;
        call.position = start;
        skipSpaces();
        // Empty parentheses leave zero operands, which the count check below rejects, since every
        // function in the table needs at least one.
        if (peek() != u')') {
            for (;;) {
                const bool condition =
                    info.function == FormulaFunction::ifElse && call.operands.empty();
                // Only the first argument of if may hold a comparison; anywhere else one fails in
                // expectEndOfPart.
                const int argument = condition ? parseCondition() : parseSum();
                if (argument < 0 || !expectEndOfPart(true))
                    return -1;
                call.operands.push_back(argument);
                if (peek() != u',')
                    break;
                // A trailing comma, as in "sum(a,)", makes the next parseSum fail on ")" as
                // unexpected.
                ++m_at;
            }
        }
        if (peek() != u')')
            return fail(FormulaErrorCode::expectedClosingParenthesis, int(m_at));
        ++m_at;
        --m_depth;
        const int count = int(call.operands.size());
        // Counted after ")", so errors inside the arguments are reported first; "round(a, 2, 3)"
        // has three arguments, above round's two, and fails with wrongArgumentCount naming
        // "round".
        if (count < info.minArguments || count > info.maxArguments)
            return fail(FormulaErrorCode::wrongArgumentCount, start, name);
        return addNode(std::move(call));
    }

    int parseCondition()
    {
        const int start = int(m_at);
        const int left = parseSum();
        if (left < 0)
            return -1;
        skipSpaces();
        if (!atComparison())
            return left; // a plain value: true unless zero
        FormulaNode node;
        node.kind = FormulaNode::Kind::compare;
        node.position = start;
        const QChar first = peek();
        ++m_at;
        const QChar second = peek();
        // Two-character operators are matched first; "<>" means not equal and a single "=" means
        // equal.
        if (first == u'<' && second == u'=') {
            node.comparison = FormulaComparison::lessOrEqual;
            ++m_at;
        } else if (first == u'<' && second == u'>') {
            node.comparison = FormulaComparison::notEqual;
            ++m_at;
        } else if (first == u'>' && second == u'=') {
            node.comparison = FormulaComparison::greaterOrEqual;
            ++m_at;
        } else {
            node.comparison = first == u'<'   ? FormulaComparison::less
                              : first == u'>' ? FormulaComparison::greater
                                              : FormulaComparison::equal;
        }
        // One comparison per condition: in "if(a < b < c, 1, 2)" the second "<" is left for
        // expectEndOfPart, which reports comparisonOutsideIf.
        const int right = parseSum();
        if (right < 0)
            return -1;
        node.operands = {left, right};
        return addNode(std::move(node));
    }

    int addReference(const QString &name, int position)
    {
        // Names are deduplicated exactly, case included. "a + a*2" gives one reference, kept with
        // the position of its first use, and two reference nodes sharing its index.
        auto found = m_referenceIndex.constFind(name);
        if (found == m_referenceIndex.constEnd()) {
            found = m_referenceIndex.insert(name, int(m_references.size()));
            m_references.push_back({name, position});
        }
        FormulaNode node;
        node.kind = FormulaNode::Kind::reference;
        node.position = position;
        node.reference = *found;
        return addNode(std::move(node));
    }

    // A reference to the caller's string, so the parser must not outlive the text it was given.
    const QString &m_text;
    qsizetype m_at = 0;
    // Current nesting counted by enter, compared with maxFormulaDepth.
    int m_depth = 0;
    // The first error met; set once and never replaced.
    std::optional<FormulaError> m_error;
    std::vector<FormulaNode> m_nodes;
    std::vector<FormulaReference> m_references;
    QHash<QString, int> m_referenceIndex;
};

Result<Formula> parseFormula(const QString &text, FormulaError *error)
{
    Formula formula;
    FormulaError reason;
    // error may be null; the message passed to fail is kept either way.
    if (!FormulaParser(text).run(formula, reason)) {
        if (error)
            *error = reason;
        return fail(reason.message());
    }
    return formula;
}

} // namespace quillbox
