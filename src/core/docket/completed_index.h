#pragma once

#include "core/docket/completed_dockets.h"
#include "core/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace quillbox {

// A completed docket as the list shows it: its file, and what its record says when it has a
// readable one. A docket without a record keeps an empty template and an invalid submission
// time; it is still listed, by file name and file time.
struct CompletedEntry : CompletedItem
{
    QString templateName;
    QString number;
    QDateTime submitted; // UTC; invalid without a record
    QString computer;    // the computer it was submitted on, when its record says
    // Another listed docket of the same template carries the same number: computers that
    // share the folder numbered offline from one counter (a pattern without "{series}").
    bool numberShared = false;
    // The name, template, number and typed values folded for search (foldForSearch), joined by
    // newlines, made once when listed so a search only scans it.
    QString searchText;

    // The submission time when the record says it, else the file time.
    QDateTime when() const { return submitted.isValid() ? submitted : modified; }
};

// The newest dockets kept when a folder holds more: reading that many records stays quick,
// and no one scrolls further.
inline constexpr std::size_t maxListedCompletedDockets = 50'000;

// Text as a search compares it: compatibility forms and widths unified (NFKD), accents and
// other combining marks dropped, letter case folded. "Café", "CAFE" and "ｃａｆｅ" all give
// "cafe".
QString foldForSearch(const QString &text);

// The ".png" dockets of the folder with their records, newest first; at most `limit` of them
// (the newest by file time). A missing or broken record hides nothing. Dockets of one template
// with one number are marked (numberShared).
Result<std::vector<CompletedEntry>>
listCompletedEntries(const QString &folder, std::size_t limit = maxListedCompletedDockets);

// Dates compare the submission time, else the file time; names compare in any letter case.
void sortCompletedEntries(std::vector<CompletedEntry> &entries, CompletedSort order);

struct CompletedFilter
{
    QString templateName; // empty: every template
    QString search;       // as typed; every word of it must be found
};

// The positions of the entries that pass `filter`, in their order.
std::vector<std::size_t> filterCompletedEntries(const std::vector<CompletedEntry> &entries,
                                                const CompletedFilter &filter);

// The distinct template names of the entries, sorted in any letter case; none for dockets
// without a record.
QStringList completedTemplateNames(const std::vector<CompletedEntry> &entries);

} // namespace quillbox
