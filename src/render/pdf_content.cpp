/*
 * Rewrites a page content stream token by token into a shorter one that draws the same page.
 * compactContentStream splits the text into operands and operators and gathers path-building
 * operators into PathParts until a paint operator arrives. It then hands the whole path to
 * appendPath, which shortens numbers, turns five-point rectangles into "re" and may move the path
 * under a translation. A stack of the output positions of open "q" operators lets a save/restore
 * pair that only set state be cut back out of the output. Anything the tokenizer does not accept,
 * and any stream that ends with a path or loose operands still pending, returns the input
 * unchanged.
 */
#include "pdf_content.h"

#include <QList>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace quillbox {
namespace {

bool isSpace(char c)
{
    // The PDF white-space characters; NUL counts as one as well.
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    // '/' is listed so that a name ends at the next '/', as in "/F1/F2"; the caller still lets '/'
    // start a token.
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

bool startsNumber(char c)
{
    // Only the first character is looked at; number() decides whether the whole token reads as a
    // number.
    return c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9');
}

// Parses the whole token as one finite number, or gives nothing: "1.5.2", "/F1" and "-" all give
// nothing. from_chars takes no leading '+', so that sign is skipped first.
std::optional<double> number(QByteArrayView token)
{
    if (token.isEmpty() || !startsNumber(token[0]))
        return std::nullopt;
    const char *begin = token.data();
    const char *end = begin + token.size();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// `token` without the zeros that say nothing: "1.50000000" is "1.5", "0.25" is ".25".
void appendShortNumber(QByteArray &out, QByteArrayView token)
{
    // Trailing zeros are cut only after a decimal point, so "100" keeps its zeros while "3.000"
    // becomes "3".
    if (token.contains('.')) {
        while (token.endsWith('0'))
            token.chop(1);
        if (token.endsWith('.'))
            token.chop(1);
    }
    bool negative = false;
    // The sign comes off so that a leading "0." can be shortened and a zero never keeps a sign:
    // "-0.0" comes out as "0", "-0.25" as "-.25" and "+5" as "5".
    if (token.startsWith('-') || token.startsWith('+')) {
        negative = token[0] == '-';
        token = token.sliced(1);
    }
    if (token.startsWith("0.") && token.size() > 2)
        token = token.sliced(1);
    if (token.isEmpty() || token == "0") {
        out += '0';
        return;
    }
    if (negative)
        out += '-';
    out += token;
}

// A coordinate relative to a path's first point, or a rectangle's size; a ten-thousandth of a
// unit is far below what any output shows.
void appendRelativeNumber(QByteArray &out, double value)
{
    char buffer[64];
    // Four decimals, then trimmed: 12.5 prints as "12.5000" and comes out "12.5", and -0.00001
    // prints as "-0.0000" and comes out "0".
    const int size = std::snprintf(buffer, sizeof buffer, "%.4f", value);
    if (size <= 0 || size >= int(sizeof buffer))
        return appendShortNumber(out, "0");
    appendShortNumber(out, QByteArrayView(buffer, size));
}

// One path-building operator with its raw operand tokens, kept so they can be rewritten as
// written, and the operands that parse as numbers, which may be fewer.
struct PathPart
{
    QByteArrayView op;
    QVarLengthArray<double, 6> values;
    QVarLengthArray<QByteArrayView, 6> operands;
};

bool isPathOperator(QByteArrayView op)
{
    return op == "m" || op == "l" || op == "c" || op == "v" || op == "y" || op == "re" || op == "h";
}

bool isPaintOperator(QByteArrayView op)
{
    return op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" ||
           op == "B*" || op == "b" || op == "b*" || op == "n";
}

// The operand count of each path operator; "v", "y" and "re" take four.
qsizetype operandCount(QByteArrayView op)
{
    if (op == "h")
        return 0;
    if (op == "m" || op == "l")
        return 2;
    return op == "c" ? 6 : 4;
}

void appendOperand(QByteArray &out, QByteArrayView operand)
{
    // Numbers are shortened and names and hex strings copied as they are; every operand is
    // followed by one space.
    if (!operand.isEmpty() && startsNumber(operand[0]))
        appendShortNumber(out, operand);
    else
        out += operand;
    out += ' ';
}

void appendAsWritten(QByteArray &out, const PathPart &part)
{
    for (QByteArrayView operand : part.operands)
        appendOperand(out, operand);
    out += part.op;
    out += '\n';
}

// Five points going right, down, left and up back to the start (as rectangles are written)
// make the same path as one "re".
bool isRectangle(const QList<PathPart> &parts, qsizetype at)
{
    // A rectangle always spans six parts, an m, four l and an h, so the parts at at+1 through at+5
    // must exist.
    if (at + 5 >= parts.size() || parts[at].op != "m" || parts[at + 5].op != "h")
        return false;
    for (qsizetype i = 1; i <= 4; ++i) {
        if (parts[at + i].op != "l")
            return false;
    }
    const auto x = [&](qsizetype i) { return parts[at + i].values[0]; };
    const auto y = [&](qsizetype i) { return parts[at + i].values[1]; };
    // Only equalities are checked, not direction, so width or height may come out negative. For
    // example, 10 20 m 30 20 l 30 50 l 10 50 l 10 20 l h becomes "10 20 20 30 re".
    return y(1) == y(0) && x(2) == x(1) && y(3) == y(2) && x(3) == x(0) && x(4) == x(0) &&
           y(4) == y(0) && x(1) != x(0) && y(2) != y(0);
}

// Writes one path and what paints it: rectangles as "re", and a painted path (no clip) of
// lines and curves from its own first point under a translation, so that equal shapes are
// equal text wherever they stand.
void appendPath(QByteArray &out, const QList<PathPart> &path, QByteArrayView clip,
                QByteArrayView paint)
{
    // The rewriting below reads values by position. It therefore runs only when every operand of
    // every part parsed and each part has its operator's count; otherwise the path goes out as
    // written.
    bool numeric = true;
    for (const PathPart &part : path)
        numeric = numeric && part.values.size() == part.operands.size() &&
                  part.values.size() == operandCount(part.op);
    if (!numeric) {
        for (const PathPart &part : path)
            appendAsWritten(out, part);
        if (!clip.isEmpty())
            (out += clip) += '\n';
        (out += paint) += '\n';
        return;
    }
    // A path is moved only when it is painted without a clip and not with "n", has more than two
    // parts, and starts with an "m" that is neither a rectangle's nor at the origin. A clip must
    // stay outside any q ... Q, because Q would undo it.
    const bool relative = clip.isEmpty() && paint != "n" && path.size() > 2 &&
                          path.first().op == "m" && !isRectangle(path, 0) &&
                          (path.first().values[0] != 0 || path.first().values[1] != 0);
    const double x0 = relative ? path.first().values[0] : 0;
    const double y0 = relative ? path.first().values[1] : 0;
    // A pure translation leaves line widths and dash lengths as they were, and the Q after the
    // paint operator restores the old matrix. For example, "100 200 m 110 200 l 110 210 l f"
    // becomes q 1 0 0 1 100 200 cm, 0 0 m, 10 0 l, 10 10 l, f, Q.
    if (relative) {
        out += "q 1 0 0 1 ";
        appendOperand(out, path.first().operands[0]);
        appendOperand(out, path.first().operands[1]);
        out += "cm\n";
    }
    for (qsizetype i = 0; i < path.size(); ++i) {
        const PathPart &part = path[i];
        if (isRectangle(path, i)) {
            // The size comes from the first two edges. The corner is moved by the translation when
            // there is one; the size never is.
            const double width = path[i + 1].values[0] - part.values[0];
            const double height = path[i + 2].values[1] - part.values[1];
            if (relative) {
                appendRelativeNumber(out, part.values[0] - x0);
                out += ' ';
                appendRelativeNumber(out, part.values[1] - y0);
                out += ' ';
            } else {
                appendOperand(out, part.operands[0]);
                appendOperand(out, part.operands[1]);
            }
            appendRelativeNumber(out, width);
            out += ' ';
            appendRelativeNumber(out, height);
            out += " re\n";
            // Skips the four lines and the close that "re" replaces.
            i += 5;
            continue;
        }
        if (!relative) {
            appendAsWritten(out, part);
            continue;
        }
        // Even positions are x and odd ones y, so each pair is taken relative to the path's first
        // point.
        for (qsizetype j = 0; j < part.values.size(); ++j) {
            // "re" gives a corner and a size: only the corner moves.
            if (part.op == "re" && j >= 2)
                appendOperand(out, part.operands[j]);
            else {
                appendRelativeNumber(out, part.values[j] - (j % 2 == 0 ? x0 : y0));
                out += ' ';
            }
        }
        out += part.op;
        out += '\n';
    }
    if (!clip.isEmpty())
        (out += clip) += '\n';
    (out += paint) += '\n';
    if (relative)
        out += "Q\n";
}

// Operators that only set state: a "q ... Q" holding nothing else draws nothing and leaves the
// state as it was.
bool isStateOperator(QByteArrayView op)
{
    // Path, paint, text and other operators are missing here on purpose, so any of them marks the
    // open saves as having drawn.
    static constexpr const char *state[] = {"cm",  "w",  "J",  "j",  "M",  "d",   "ri",
                                            "i",   "gs", "CS", "cs", "SC", "SCN", "sc",
                                            "scn", "G",  "g",  "RG", "rg", "K",   "k"};
    for (const char *name : state) {
        if (op == name)
            return true;
    }
    return false;
}

} // namespace

QByteArray compactContentStream(const QByteArray &content)
{
    QByteArray out;
    // A guess at the output size; the buffer grows past it when needed.
    out.reserve(content.size() * 2 / 3);
    // Operand tokens seen since the last operator.
    QVarLengthArray<QByteArrayView, 16> operands;
    QList<PathPart> path;
    // The pending "W" or "W*", held until the path's paint operator writes it.
    QByteArrayView clip;
    // Where each open "q" was written, and whether anything but state followed it.
    QVarLengthArray<std::pair<qsizetype, bool>, 16> saves;
    // Writes a pending path and clip unchanged, for an operator that arrives before the path is
    // painted.
    const auto flushPath = [&] {
        for (const PathPart &part : path)
            appendAsWritten(out, part);
        if (!clip.isEmpty())
            (out += clip) += '\n';
        path.clear();
        clip = {};
    };
    const qsizetype size = content.size();
    qsizetype at = 0;
    while (at < size) {
        const char c = content[at];
        if (isSpace(c)) {
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        bool operand = true;
        // Brackets are single-character operands, so arrays such as "[3 2] 0 d" pass through token
        // by token with their numbers shortened.
        if (c == '[' || c == ']') {
            // one character each
        } else if (c == '<') {
            // A hex string runs to the next '>' and counts as one operand; "<<" opens a
            // dictionary, which is not read.
            if (at + 1 < size && content[at + 1] == '<')
                return content; // dictionaries
            end = content.indexOf('>', at);
            if (end < 0)
                return content;
            ++end;
        } else if (isDelimiter(c) && c != '/') {
            return content; // strings, comments, procedures
        } else {
            while (end < size && !isSpace(content[end]) && !isDelimiter(content[end]))
                ++end;
            // A run that starts with '/' or a number character is an operand; any other run is an
            // operator.
            operand = c == '/' || startsNumber(c);
        }
        const QByteArrayView token(content.constData() + at, end - at);
        at = end;
        if (operand) {
            operands.append(token);
            continue;
        }
        if (token == "BI" || token == "ID")
            return content; // inline images
        if (isPathOperator(token)) {
            PathPart part;
            part.op = token;
            // Each operand is kept as written, and only those that parse go into values, whose
            // count appendPath checks against the operand count.
            for (QByteArrayView value : operands) {
                part.operands.append(value);
                if (const std::optional<double> number_ = number(value))
                    part.values.append(*number_);
            }
            path.append(part);
        } else if (token == "W" || token == "W*") {
            clip = token;
        } else if (isPaintOperator(token) && !path.isEmpty()) {
            appendPath(out, path, clip, token);
            path.clear();
            clip = {};
            // Painting counts as drawing for every open save, nested or not.
            for (auto &save : saves)
                save.second = true;
        } else if (token == "q" && path.isEmpty() && operands.isEmpty()) {
            // Remembers where this "q" starts in the output, so that an empty pair can be cut back
            // to it.
            saves.append({out.size(), false});
            out += "q\n";
        } else if (token == "Q" && path.isEmpty() && operands.isEmpty() && !saves.isEmpty()) {
            // A save that saw only state operators is truncated away along with everything written
            // since. For example, "q 0 g Q" leaves no output, because "g" is a state operator and
            // marks nothing.
            const auto [at, drew] = saves.back();
            saves.removeLast();
            if (drew)
                out += "Q\n";
            else
                out.truncate(at);
        } else {
            // Only a state operator with no path pending leaves the saves untouched; a text or
            // paint operator, or anything that ends a path, marks them drawn.
            if (!path.isEmpty() || !isStateOperator(token)) {
                for (auto &save : saves)
                    save.second = true;
            }
            // Anything else ends a path as written (a reader would refuse it anyway).
            flushPath();
            for (QByteArrayView value : operands)
                appendOperand(out, value);
            out += token;
            out += '\n';
        }
        operands.clear();
    }
    // A stream that ends with operands, a path or a clip still pending is returned as it came.
    if (!operands.isEmpty() || !path.isEmpty() || !clip.isEmpty())
        return content;
    return out;
}

} // namespace quillbox
