#include "help_search.h"

#include "core/help/help_markup.h"

namespace quillbox {
namespace {

// How much of the text before the words an excerpt keeps, so the words show on a short line.
constexpr qsizetype excerptLead = 24;
const QString ellipsis = QStringLiteral("…");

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

QString excerptAround(const QString &text, qsizetype at)
{
    if (at <= excerptLead)
        return text;
    qsizetype start = at - excerptLead;
    // Start on a word where the script has spaces; otherwise at the character.
    const qsizetype space = text.indexOf(QLatin1Char(' '), start);
    if (space >= 0 && space < at)
        start = space + 1;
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
            if (listAll || topic.title(texts).contains(query, Qt::CaseInsensitive)) {
                titleHits.append({topic, HelpSearchHit::Where::title, {}});
                continue;
            }
            if (topic.subtitle(texts).value_or(QString()).contains(query, Qt::CaseInsensitive)) {
                otherHits.append({topic, HelpSearchHit::Where::subtitle, {}});
                continue;
            }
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
