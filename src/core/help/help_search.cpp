/*
 * Finds the help topics whose title, subtitle or body contains a query. Each topic is tested in
 * that order and counted once, under the first place that matches. Title hits and other hits are
 * gathered in two lists, then joined so that title hits come first. Bodies go through
 * buildTopicContent first, so markup such as "## " and "- " prefixes is never matched. A body hit
 * carries an excerpt that excerptAround cuts to begin near the match.
 */
#include "help_search.h"

#include "core/help/help_markup.h"

#include <algorithm>

namespace quillbox {
namespace {

// How much of the text before the words an excerpt keeps, so the words show on a short line.
constexpr qsizetype excerptLead = 24;
const QString ellipsis = QStringLiteral("…");

// Collects the paragraph or heading text and the list items of each block in order; dividers add
// nothing.
QStringList visibleTexts(const QString &body)
{
    QStringList texts;
    for (const HelpBlock &block : buildTopicContent(body)) {
        if (!block.text.isEmpty())
            texts.append(block.text);
        texts.append(block.items);
    }
    return texts;
}

// Where a clause starts: after these the excerpt reads as the start of a phrase.
const QStringList clauseBreaks{QStringLiteral(", "), QStringLiteral("; "), QStringLiteral(": "),
                               QStringLiteral(". "), QStringLiteral("، "), QStringLiteral("؛ "),
                               QStringLiteral("、"), QStringLiteral("。"), QStringLiteral("，"),
                               QStringLiteral("；"), QStringLiteral("："), QStringLiteral("「")};

QString excerptAround(const QString &text, qsizetype at)
{
    // A match within the first excerptLead characters keeps the whole text, with no ellipsis.
    if (at <= excerptLead)
        return text;
    const qsizetype earliest = at - excerptLead;
    qsizetype start = -1;
    for (const QString &mark : clauseBreaks) {
        // Searches backward from just before the match. A break counts only if it starts inside
        // the lead window and ends no later than the match, and the latest end wins. Example:
        // match at 40 gives earliest 16, and ", " at 30 gives start 32.
        const qsizetype found = text.lastIndexOf(mark, at - 1);
        if (found >= earliest && found + mark.size() <= at)
            start = std::max(start, found + mark.size());
    }
    if (start < 0) {
        // Otherwise on a word where the script has spaces, else at the character.
        const qsizetype space = text.indexOf(QLatin1Char(' '), earliest);
        // Without a clause break, the cut falls after the first space in the window: with earliest
        // 16 and a space at 20, start is 21. With no space there, it cuts at character 16.
        start = space >= 0 && space < at ? space + 1 : earliest;
    }
    return ellipsis + text.mid(start);
}

} // namespace

QList<HelpSearchHit> searchHelpTopics(const QList<HelpSection> &sections, const QString &query,
                                      const AppLocalizations &texts)
{
    const bool listAll = query.trimmed().isEmpty();
    QList<HelpSearchHit> titleHits;
    QList<HelpSearchHit> otherHits;
    for (const HelpSection &section : sections) {
        for (const HelpTopic &topic : section.topics) {
            // A blank query puts every topic under title hits before any text is compared.
            if (listAll || topic.title(texts).contains(query, Qt::CaseInsensitive)) {
                titleHits.append({topic, HelpSearchHit::Where::title, {}});
                continue;
            }
            if (topic.subtitle(texts).value_or(QString()).contains(query, Qt::CaseInsensitive)) {
                otherHits.append({topic, HelpSearchHit::Where::subtitle, {}});
                continue;
            }
            // Only the first visible text that holds the query gives the excerpt; the later ones
            // are not searched.
            for (const QString &text : visibleTexts(topic.body(texts))) {
                const qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive);
                if (at >= 0) {
                    otherHits.append({topic, HelpSearchHit::Where::body, excerptAround(text, at)});
                    break;
                }
            }
        }
    }
    return titleHits + otherHits;
}

} // namespace quillbox
