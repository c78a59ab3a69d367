#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillbox {

// A numbering pattern such as "INV-{0000}": text around one group of zeros in braces, where
// the counter goes, padded to as many digits as zeros (more when it grows past them).
struct NumberingPattern
{
    QString prefix;
    QString suffix;
    int digits = 1;
};

// The pattern, or why it cannot be used (no group, two groups, something other than zeros in
// the braces, too long).
Result<NumberingPattern> parseNumberingPattern(const QString &pattern);
QString formatDocketNumber(const NumberingPattern &pattern, qint64 counter);

// The counters of numbered inputs start here, and never pass the largest below.
inline constexpr qint64 firstDocketNumber = 1;
inline constexpr qint64 largestDocketNumber = 999'999'999'999;

// Which counter an input draws from: its template's name and the input's name (its widget id
// when it has none), so two numbered inputs of one template count apart.
struct CounterKey
{
    QString templateName;
    QString input;
};
CounterKey counterKeyOf(const FormModel2 &model, const FormWidgetModel &widget);

// The counters of every template, kept in one small file of the documents tree. Reading never
// waits; changing holds a lock file beside it, so several processes (or computers sharing the
// folder through one file system) never hand out one number twice. The file is written in one
// step. A damaged file is an error, never a silent restart at 1, which would repeat numbers.
class CounterSession;

class DocketCounters
{
public:
    explicit DocketCounters(QString quillboxDir);

    // The number the next submitted docket gets, without taking it.
    Result<qint64> peekNext(const CounterKey &key) const;
    // Sets the next number (the designer's "next number" field).
    Result<void> setNext(const CounterKey &key, qint64 next) const;

    // Holds the lock while a docket is numbered and stored (see CounterSession).
    Result<CounterSession> open() const;

    QString filePath() const;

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

    // The key's next number, counted as taken by this session.
    Result<qint64> take(const CounterKey &key);
    Result<void> commit();
    // Writes the counters back as they were when the session opened.
    Result<void> rollBack();

private:
    friend class DocketCounters;
    struct State;
    explicit CounterSession(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// Puts the next numbers into the model's numbered inputs, taken from `session`.
Result<void> numberDocket(FormModel2 &model, CounterSession &session);
// The numbered inputs' values as the next submission would give them, without taking any.
Result<void> previewDocketNumbers(FormModel2 &model, const DocketCounters &counters);

} // namespace quillbox
