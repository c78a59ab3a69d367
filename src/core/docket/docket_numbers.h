#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillbox {

// A numbering pattern such as "INV-{0000}": text around one group of zeros in braces, where
// the counter goes, padded to as many digits as zeros (more when it grows past them). The text
// may hold "{series}", where the submitting computer's series goes ("INV-{series}-{0000}"
// gives INV-A-0043 on one computer and INV-B-0043 on another); each series counts on its own.
struct NumberingPattern
{
    QString prefix; // "{series}" stays in prefix and suffix as written
    QString suffix;
    int digits = 1;
    bool usesSeries = false;
};

inline constexpr char seriesPlaceholder[] = "{series}";

// The pattern, or why it cannot be used (no group, two groups, something other than zeros or
// "series" in the braces, too long).
Result<NumberingPattern> parseNumberingPattern(const QString &pattern);
QString formatDocketNumber(const NumberingPattern &pattern, qint64 counter,
                           const QString &series = {});

// The counters of numbered inputs start here, and never pass the largest below.
inline constexpr qint64 firstDocketNumber = 1;
inline constexpr qint64 largestDocketNumber = 999'999'999'999;

// Which counter an input draws from: its template's name and the input's name (its widget id
// when it has none), so two numbered inputs of one template count apart; and for a pattern
// with "{series}", the series.
struct CounterKey
{
    QString templateName;
    QString input;
    QString series; // empty: the pattern has no series
};
// `series` counts only when the input's pattern holds "{series}"; empty means this computer's
// default series.
CounterKey counterKeyOf(const FormModel2 &model, const FormWidgetModel &widget,
                        const QString &series = {});

// The counters of every template, kept in small files of the documents tree: "numbers.json"
// for patterns without a series, "numbers-SERIES.json" for each series, so that a computer
// numbering its own series only ever writes its own file, also when a replicating tool copies
// the folder between computers that work offline. Reading never waits; changing holds a lock
// file beside the file, so several processes (or computers sharing the folder through one file
// system) never hand out one number twice. A file is written in one step. A damaged file is
// an error, never a silent restart at 1, which would repeat numbers.
class CounterSession;

class DocketCounters
{
public:
    explicit DocketCounters(QString quillboxDir);

    // The number the next submitted docket gets, without taking it.
    Result<qint64> peekNext(const CounterKey &key) const;
    // Sets the next number (the designer's "next number" field).
    Result<void> setNext(const CounterKey &key, qint64 next) const;

    // A session that locks each counter file it draws from while a docket is numbered and
    // stored (see CounterSession).
    Result<CounterSession> open() const;

    // The file of the counters without a series, or of `series`.
    QString filePath(const QString &series = {}) const;

private:
    QString m_dir;
};

// The counters, locked, while a docket is numbered and stored: numbers taken through it count
// as taken only once commit() has written them, so a failed or refused submission leaves no
// gap. The lock goes with the session.
class CounterSession
{
public:
    CounterSession(CounterSession &&) noexcept;
    CounterSession &operator=(CounterSession &&) noexcept;
    ~CounterSession();

    // Locks the file `key` draws from, unless this session holds it already. A docket locks all
    // its files (in order of their names) before it takes a number, so two programs never
    // wait on each other.
    Result<void> lock(const CounterKey &key);
    // The key's next number, counted as taken by this session.
    Result<qint64> take(const CounterKey &key);
    Result<void> commit();
    // Writes the counters back as they were when the session locked them.
    Result<void> rollBack();

private:
    friend class DocketCounters;
    struct State;
    explicit CounterSession(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// Puts the next numbers into the model's numbered inputs, taken from `session`; "{series}"
// stands for `series` (empty: this computer's default series).
Result<void> numberDocket(FormModel2 &model, CounterSession &session, const QString &series = {});
// The numbered inputs' values as the next submission would give them, without taking any.
Result<void> previewDocketNumbers(FormModel2 &model, const DocketCounters &counters,
                                  const QString &series = {});

} // namespace quillbox
