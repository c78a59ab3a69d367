/*
 * Builds the searchable list of completed dockets: scans the folder for PNG images, keeps the
 * newest up to a limit by file time, reads each kept docket's record for its template, number,
 * submission time and computer, and folds that text for accent- and case-insensitive search. It
 * then flags numbers used more than once within the same template and sorts the list newest first.
 * sortCompletedEntries, filterCompletedEntries and completedTemplateNames then work on that list;
 * filtering returns indices, so they apply only to the same vector it was given.
 */
#include "completed_index.h"

#include "core/docket/completed_record.h"
#include "core/storage/replica_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace quillbox {
namespace {

// Past this many directory entries the folder is not read further: a folder that size is
// not one the app made.
constexpr std::size_t maxScannedEntries = 1'000'000;

// Accents and vowel points; the spacing vowel signs of Indic scripts stay, as they are letters
// to their readers.
bool isCombiningMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

QString searchTextOf(const CompletedEntry &entry, const CompletedRecord *record)
{
    // The file name without its last extension is searchable even when the record cannot be read.
    QString text = QFileInfo(entry.name).completeBaseName();
    if (record) {
        // Fields are joined by newlines, and search words never hold whitespace, so a word cannot
        // match across two fields.
        text += QLatin1Char('\n') + record->templateName;
        text += QLatin1Char('\n') + record->number;
        text += QLatin1Char('\n') + record->computer;
        for (const CompletedRecord::Value &value : record->values)
            text += QLatin1Char('\n') + value.value;
    }
    return foldForSearch(text);
}

void markSharedNumbers(std::vector<CompletedEntry> &entries)
{
    QHash<QString, int> counts;
    const auto keyOf = [](const CompletedEntry &entry) {
        // A NUL between the parts keeps pairs apart that would otherwise join alike, e.g. template
        // "A1" with number "2" and template "A" with number "12".
        return entry.templateName + QChar(0) + entry.number;
    };
    for (const CompletedEntry &entry : entries) {
        if (!entry.number.isEmpty())
            ++counts[keyOf(entry)];
    }
    for (CompletedEntry &entry : entries)
        entry.numberShared = !entry.number.isEmpty() && counts.value(keyOf(entry)) > 1;
}

bool newerFirst(const CompletedEntry &a, const CompletedEntry &b)
{
    const QDateTime aWhen = a.when();
    const QDateTime bWhen = b.when();
    // Ties on time are broken by name, A to Z ignoring letter case.
    if (aWhen != bWhen)
        return aWhen > bWhen;
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
}

} // namespace

QString foldForSearch(const QString &text)
{
    // Compatibility decomposition splits accents off letters and also turns forms such as
    // ligatures into plain letters, e.g. "é" becomes "e" plus a mark and "ﬁ" becomes "fi".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!isCombiningMark(c))
            kept.append(c);
    }
    // Case folding comes after the marks are removed.
    kept = kept.toCaseFolded();
    // Letters whose stroke is part of them, so no decomposition takes it off, though people
    // type them without it.
    for (QChar &c : kept) {
        switch (c.unicode()) {
        case 0x0142: // ł
            c = QLatin1Char('l');
            break;
        case 0x00F8: // ø
            c = QLatin1Char('o');
            break;
        case 0x0111: // đ
            c = QLatin1Char('d');
            break;
        case 0x0127: // ħ
            c = QLatin1Char('h');
            break;
        case 0x0131: // ı
            c = QLatin1Char('i');
            break;
        default:
            break;
        }
    }
    return kept;
}

Result<std::vector<CompletedEntry>> listCompletedEntries(const QString &folder, std::size_t limit)
{
    std::vector<CompletedEntry> entries;
    const QFileInfo info(folder);
    // A missing folder gives an empty list.
    if (!info.exists())
        return entries;
    if (!info.isDir() || !info.isReadable())
        return fail(QStringLiteral("Cannot list %1").arg(folder));
    // File names and times first (no file is opened), so only the records of the kept
    // dockets are read.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    std::size_t scanned = 0;
    // scanned counts each entry the iterator returns, including the ones skipped below, so the cap
    // bounds the work.
    while (it.hasNext() && scanned++ < maxScannedEntries) {
        it.next();
        const QFileInfo file = it.fileInfo();
        // The extension check ignores letter case; names that isReplicaToolName matches are
        // skipped.
        if (!file.fileName().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
            isReplicaToolName(file.fileName()))
            continue;
        CompletedEntry entry;
        entry.path = file.filePath();
        entry.name = file.fileName();
        entry.modified = file.lastModified();
        entries.push_back(std::move(entry));
    }
    // Only partitions, not sorts: the limit newest by file time end up first in any order and the
    // rest are dropped; e.g. with limit 2 and times 5, 9, 7 it keeps 9 and 7.
    if (entries.size() > limit) {
        std::nth_element(entries.begin(), entries.begin() + std::ptrdiff_t(limit), entries.end(),
                         [](const CompletedEntry &a, const CompletedEntry &b) {
                             return a.modified > b.modified;
                         });
        entries.resize(limit);
    }
    for (CompletedEntry &entry : entries) {
        const Result<CompletedRecord> record = readCompletedRecord(entry.path);
        // A docket whose record cannot be read is still listed with empty template, number and
        // computer, searchable by its file name.
        if (record) {
            entry.templateName = record->templateName;
            entry.number = record->number;
            entry.submitted = record->submitted;
            entry.computer = record->computer;
        }
        entry.searchText = searchTextOf(entry, record ? &*record : nullptr);
    }
    markSharedNumbers(entries);
    // The final order uses when() with the name as tie-break, not the file time alone used for the
    // limit.
    sortCompletedEntries(entries, CompletedSort::newestFirst);
    return entries;
}

void sortCompletedEntries(std::vector<CompletedEntry> &entries, CompletedSort order)
{
    const auto byName = [](const CompletedEntry &a, const CompletedEntry &b) {
        // Names equal ignoring case are ordered newest first.
        const int names = a.name.compare(b.name, Qt::CaseInsensitive);
        return names != 0 ? names < 0 : newerFirst(a, b);
    };
    switch (order) {
    case CompletedSort::newestFirst:
        // stable_sort keeps the incoming order among entries the comparison treats as equal.
        std::stable_sort(entries.begin(), entries.end(), newerFirst);
        break;
    case CompletedSort::oldestFirst:
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return newerFirst(b, a); });
        break;
    case CompletedSort::aToZ:
        std::stable_sort(entries.begin(), entries.end(), byName);
        break;
    case CompletedSort::zToA:
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const auto &a, const auto &b) { return byName(b, a); });
        break;
    }
}

std::vector<std::size_t> filterCompletedEntries(const std::vector<CompletedEntry> &entries,
                                                const CompletedFilter &filter)
{
    // The search is folded the same way as the entries, then split on whitespace; e.g. "  Łódź  7
    // " gives the words "lodz" and "7".
    const QStringList words =
        foldForSearch(filter.search).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<std::size_t> kept;
    kept.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CompletedEntry &entry = entries[i];
        // An empty template filter passes every entry; otherwise the match is exact, letter case
        // included.
        if (!filter.templateName.isEmpty() && entry.templateName != filter.templateName)
            continue;
        // Every word must appear somewhere in the search text; with no words every entry passes.
        const bool found = std::all_of(words.begin(), words.end(), [&](const QString &word) {
            return entry.searchText.contains(word);
        });
        if (found)
            kept.push_back(i);
    }
    return kept;
}

QStringList completedTemplateNames(const std::vector<CompletedEntry> &entries)
{
    // Each name is kept once in its exact form, so names differing only in letter case both
    // appear, then all are sorted ignoring case.
    QSet<QString> seen;
    QStringList names;
    for (const CompletedEntry &entry : entries) {
        if (!entry.templateName.isEmpty() && !seen.contains(entry.templateName)) {
            seen.insert(entry.templateName);
            names.append(entry.templateName);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace quillbox
