/*
 * Offers values typed earlier into a template's inputs, taken from completed records whose JSON
 * files lie in a records folder beside their PNGs. forTemplate keeps that template's records,
 * newest file first, within a bound on files read and records kept. suggest and companions scan
 * the records in that order, so newer records win.
 */
#include "value_suggestions.h"
#include "core/storage/replica_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace quillbox {

ValueSuggestions ValueSuggestions::forTemplate(const QString &completeFormsDir,
                                               const QString &templateName, int maxDockets)
{
    ValueSuggestions suggestions;
    if (templateName.isEmpty())
        return suggestions;
    // Records of other templates are read too before they can be told apart: bounded.
    const int maxRead = maxDockets * 5;
    const QFileInfoList records =
        QDir(completeFormsDir + QStringLiteral("/records"))
            .entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    int read = 0;
    for (const QFileInfo &file : records) {
        // The read count covers every file looked at, including replica files skipped and records
        // that fail to read.
        if (read++ >= maxRead || int(suggestions.m_records.size()) >= maxDockets)
            break;
        if (isReplicaArtifact(file.fileName()))
            continue;
        // readCompletedRecord is given the PNG with the record's base name in the parent folder,
        // not the JSON path.
        const QString png =
            completeFormsDir + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".png");
        Result<CompletedRecord> record = readCompletedRecord(png);
        // Records that fail to read or belong to another template are passed over.
        if (record && record->templateName == templateName)
            suggestions.m_records.push_back(std::move(*record));
    }
    return suggestions;
}

QStringList ValueSuggestions::suggest(const QString &inputName, const QString &typed,
                                      int limit) const
{
    QStringList found;
    // Whitespace-only text suggests nothing. Matching uses the trimmed text, but the exclusion
    // compares untrimmed: typing "Ann " still suggests "Ann".
    if (inputName.isEmpty() || typed.trimmed().isEmpty())
        return found;
    QSet<QString> seen;
    for (const CompletedRecord &record : m_records) {
        for (const CompletedRecord::Value &value : record.values) {
            if (value.name != inputName || value.value == typed || seen.contains(value.value) ||
                !value.value.contains(typed.trimmed(), Qt::CaseInsensitive))
                continue;
            // The seen set keeps a value found in several records from being listed twice.
            seen.insert(value.value);
            found.append(value.value);
            if (found.size() >= limit)
                return found;
        }
    }
    return found;
}

std::vector<CompletedRecord::Value> ValueSuggestions::companions(const QString &inputName,
                                                                 const QString &value) const
{
    // The first record holding the pair is the most recent one; its values for other inputs are
    // returned, and none when no record holds the pair.
    for (const CompletedRecord &record : m_records) {
        const bool held =
            std::any_of(record.values.begin(), record.values.end(), [&](const auto &earlier) {
                return earlier.name == inputName && earlier.value == value;
            });
        if (!held)
            continue;
        std::vector<CompletedRecord::Value> others;
        for (const CompletedRecord::Value &earlier : record.values) {
            if (earlier.name != inputName)
                others.push_back(earlier);
        }
        return others;
    }
    return {};
}

} // namespace quillbox
