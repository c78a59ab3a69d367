/*
 * Turns the line-based markup of a help body into a list of blocks by scanning the lines once,
 * with an index that every branch moves forward. Blank lines, dividers and headings each take one
 * line. A list takes the whole run of lines of its own kind, and a paragraph takes lines up to the
 * next one that endsParagraph accepts. endsParagraph makes the same tests as the branches, so a
 * paragraph stops exactly where another block would begin.
 */
#include "help_markup.h"

#include <QRegularExpression>

namespace quillbox {
namespace {

const QString indentedBullet = QStringLiteral("  - ");
const QString bullet = QStringLiteral("- ");
const QString heading = QStringLiteral("## ");
const QString divider = QStringLiteral("---");

// ASCII digits only: numerals of other scripts are text, not list numbers.
qsizetype numberPrefixLength(const QString &trimmed)
{
    static const QRegularExpression prefix(QStringLiteral("^[0-9]+\\. "));
    const QRegularExpressionMatch match = prefix.match(trimmed);
    // capturedLength includes the dot and the space, so "12. Save" gives 4 and the item text
    // starts right after it; a line with no match gives 0, which callers read as "not numbered".
    return match.hasMatch() ? match.capturedLength() : 0;
}

// The indented bullet is tested on the raw line, because its leading spaces matter; the other
// tests use the trimmed line, as in buildTopicContent.
bool endsParagraph(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed == divider || trimmed.startsWith(heading) ||
           line.startsWith(indentedBullet) || trimmed.startsWith(bullet) ||
           numberPrefixLength(trimmed) > 0;
}

} // namespace

QList<HelpBlock> buildTopicContent(const QString &body)
{
    const QStringList lines = body.split(QLatin1Char('\n'));
    QList<HelpBlock> blocks;
    qsizetype i = 0;
    while (i < lines.size()) {
        const QString &line = lines[i];
        const QString trimmed = line.trimmed();
        // A blank line adds no block; it only ends the list or paragraph before it.
        if (trimmed.isEmpty()) {
            ++i;
        } else if (trimmed == divider) {
            blocks.append({HelpBlock::Kind::divider, {}, {}});
            ++i;
        } else if (trimmed.startsWith(heading)) {
            // The text after the prefix is trimmed again, so "##   Title" gives "Title".
            blocks.append({HelpBlock::Kind::heading, trimmed.mid(heading.size()).trimmed(), {}});
            ++i;
        } else if (line.startsWith(indentedBullet)) {
            HelpBlock list{HelpBlock::Kind::indentedBulletList, {}, {}};
            // The run stops at the first line without the exact two-space prefix, so a following
            // "- " line starts a separate bullet list.
            for (; i < lines.size() && lines[i].startsWith(indentedBullet); ++i)
                list.items.append(lines[i].mid(indentedBullet.size()).trimmed());
            blocks.append(list);
        } else if (trimmed.startsWith(bullet)) {
            // Indented items that follow an ordinary one join its list, not indented.
            HelpBlock list{HelpBlock::Kind::bulletList, {}, {}};
            for (; i < lines.size() && lines[i].trimmed().startsWith(bullet); ++i)
                list.items.append(lines[i].trimmed().mid(bullet.size()).trimmed());
            blocks.append(list);
        } else if (numberPrefixLength(trimmed) > 0) {
            HelpBlock list{HelpBlock::Kind::numberedList, {}, {}};
            for (; i < lines.size(); ++i) {
                const QString item = lines[i].trimmed();
                const qsizetype prefix = numberPrefixLength(item);
                if (prefix == 0)
                    break;
                // The written number is dropped, so lines "3. a" and "7. b" give two items that
                // are drawn as 1 and 2.
                list.items.append(item.mid(prefix));
            }
            blocks.append(list);
        } else {
            QStringList joined{trimmed};
            // The first line is already taken, so the loop starts at the next one; each line is
            // trimmed and the lines are joined with single spaces, so "Save\n  now" becomes "Save
            // now".
            for (++i; i < lines.size() && !endsParagraph(lines[i]); ++i)
                joined.append(lines[i].trimmed());
            blocks.append({HelpBlock::Kind::paragraph, joined.join(QLatin1Char(' ')), {}});
        }
    }
    return blocks;
}

} // namespace quillbox
