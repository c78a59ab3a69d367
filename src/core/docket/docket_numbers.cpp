/*
 * Hands out docket numbers from counter files in one folder: each is a JSON object of template
 * name, then input key, then the next number, with one file per series plus numbers.json for
 * patterns without a series. CounterSession locks each file it touches with a QLockFile, reads it
 * once, advances counters in memory on take, and on commit writes only changed files or on
 * rollBack rewrites the originals. numberDocket locks every file it needs, in series order, before
 * taking any number; previewDocketNumbers only reads. parseNumberingPattern and formatDocketNumber
 * turn a pattern such as "INV-{0000}" into number text.
 */
#include "docket_numbers.h"

#include "core/docket/computer_series.h"
#include "core/storage/atomic_file.h"
#include "core/storage/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <map>

#include <nlohmann/json.hpp>

namespace quillbox {
namespace {

constexpr qsizetype maxPatternLength = 64;
// The most zeros a pattern's braces may hold, so the most padding digits.
constexpr int maxDigits = 12;
// Thousands of templates with a few counters each stay far below this.
constexpr qint64 maxCounterFileBytes = 1024 * 1024;
// A submission holds the lock while its page is drawn, which takes seconds on a large page.
constexpr int lockWaitMs = 60'000;

// The file of counters whose pattern has no series.
const QString counterFileName = QStringLiteral("numbers.json");

QString seriesOrDefault(const QString &series)
{
    // An empty series means this computer's default series.
    return series.isEmpty() ? thisComputer().series : series;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

Result<nlohmann::json> readCounters(const QString &path)
{
    // A missing file is an empty table, so every counter starts at firstDocketNumber.
    if (!QFileInfo::exists(path))
        return nlohmann::json::object();
    QFile file;
    QB_TRY(openRegularFile(file, path));
    if (file.size() > maxCounterFileBytes)
        return fail(path + QStringLiteral(" is too large to be the docket numbers"));
    const QByteArray bytes = file.read(maxCounterFileBytes + 1);
    // Parsed without exceptions; malformed text fails the object check as damaged.
    const nlohmann::json table = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto broken = [&] {
        return fail(path + QStringLiteral(" is damaged: docket numbers cannot be read"));
    };
    if (!table.is_object())
        return broken();
    for (const auto &[templateName, inputs] : table.items()) {
        if (!inputs.is_object())
            return broken();
        for (const auto &[input, next] : inputs.items()) {
            // largestDocketNumber + 1 is accepted: it marks a used-up counter, which take then
            // refuses.
            if (!next.is_number_integer() || next.get<qint64>() < firstDocketNumber ||
                next.get<qint64>() > largestDocketNumber + 1)
                return broken();
        }
    }
    return table;
}

// A template or input not yet in the table starts at firstDocketNumber.
qint64 nextIn(const nlohmann::json &table, const CounterKey &key)
{
    const auto found = table.find(utf8(key.templateName));
    if (found == table.end())
        return firstDocketNumber;
    const auto next = found->find(utf8(key.input));
    return next == found->end() ? firstDocketNumber : next->get<qint64>();
}

Result<void> writeCounters(const QString &path, const nlohmann::json &table)
{
    return writeFileAtomically(path, QByteArray::fromStdString(table.dump(2) + '\n'));
}

} // namespace

// One counter file, locked.
struct LockedCounters
{
    QString path;
    std::unique_ptr<QLockFile> lock;
    nlohmann::json table;
    // The table as read, compared by commit to skip unchanged files and restored by rollBack.
    nlohmann::json original;
};

struct CounterSession::State
{
    DocketCounters counters;
    // std::map keeps entries in place as it grows, so pointers returned by counterFile stay valid
    // for the session.
    std::map<QString, LockedCounters> files; // by series; "" for the file without one

    // The first call for a series locks and reads its file; later calls return the same entry, so
    // the lock is taken once and each take sees earlier takes.
    Result<LockedCounters *> counterFile(const QString &series)
    {
        if (const auto found = files.find(series); found != files.end())
            return &found->second;
        // The empty series stands for numbers.json and needs no check.
        if (!series.isEmpty() && !isValidSeries(series))
            return fail(
                QStringLiteral("\"%1\" is no series: 1 to 8 letters A-Z or digits").arg(series));
        LockedCounters file;
        file.path = counters.filePath(series);
        file.lock = std::make_unique<QLockFile>(file.path + QStringLiteral(".lock"));
        // Only a running process holds the numbers, however long its page takes to draw; the
        // lock of one that died is taken over.
        file.lock->setStaleLockTime(0);
        // Waits up to a minute for another submission to finish drawing its page.
        if (!file.lock->tryLock(lockWaitMs))
            return fail(
                QStringLiteral("The docket numbers are in use by another program: try again"));
        // On a read failure `file` is destroyed with its QLockFile, which unlocks, so no lock is
        // left behind.
        Result<nlohmann::json> table = readCounters(file.path);
        if (!table)
            return fail(table.error());
        file.original = *table;
        file.table = std::move(*table);
        // The lock stays held until the session is destroyed.
        return &files.emplace(series, std::move(file)).first->second;
    }
};

Result<NumberingPattern> parseNumberingPattern(const QString &pattern)
{
    if (pattern.size() > maxPatternLength)
        return fail(QStringLiteral("the numbering pattern is longer than %1 characters")
                        .arg(maxPatternLength));
    // "{series}" is text of the number, not its group; the group is the one other pair.
    const QString placeholder = QLatin1String(seriesPlaceholder);
    const bool usesSeries = pattern.contains(placeholder);
    QString rest = pattern;
    // Overwriting the placeholder with as many "s" characters hides its braces while keeping every
    // position equal to the pattern's, so the prefix and suffix below, cut from the pattern, still
    // contain "{series}". With "{series}-{000}": prefix "{series}-", suffix "", three digits.
    rest.replace(placeholder, QString(placeholder.size(), QLatin1Char('s')));
    const qsizetype open = rest.indexOf(QLatin1Char('{'));
    const qsizetype close = rest.indexOf(QLatin1Char('}'));
    // close before open catches text like "}0{".
    if (open < 0 || close < open)
        return fail(QStringLiteral("the numbering pattern needs {0000} where the number goes"));
    if (rest.indexOf(QLatin1Char('{'), open + 1) >= 0 ||
        rest.indexOf(QLatin1Char('}'), close + 1) >= 0)
        return fail(QStringLiteral("the numbering pattern holds one number only"));
    const QString zeros = rest.mid(open + 1, close - open - 1);
    // Only zeros between the braces: "{00}" gives two digits, "{0a}" is refused.
    if (zeros.isEmpty() || zeros.size() > maxDigits ||
        zeros.count(QLatin1Char('0')) != zeros.size())
        return fail(QStringLiteral("between the braces of the numbering pattern go 1 to %1 zeros, "
                                   "or the word series")
                        .arg(maxDigits));
    return NumberingPattern{pattern.left(open), pattern.mid(close + 1), int(zeros.size()),
                            usesSeries};
}

QString formatDocketNumber(const NumberingPattern &pattern, qint64 counter, const QString &series)
{
    // The counter is padded with zeros to the width but never cut: 42 with four digits gives
    // "0042", 12345 gives "12345".
    QString number = pattern.prefix +
                     QStringLiteral("%1").arg(counter, pattern.digits, 10, QLatin1Char('0')) +
                     pattern.suffix;
    // The series is put in after formatting, wherever the placeholder sits in prefix or suffix.
    if (pattern.usesSeries)
        number.replace(QLatin1String(seriesPlaceholder), series);
    return number;
}

CounterKey counterKeyOf(const FormModel2 &model, const FormWidgetModel &widget,
                        const QString &series)
{
    const QString inputName = widget.input ? widget.input->inputName.trimmed() : QString();
    // Only a pattern using the series keeps a series in the key; others share numbers.json across
    // computers.
    const bool usesSeries =
        widget.input && widget.input->numbering.contains(QLatin1String(seriesPlaceholder));
    // An input without a name is keyed by "#" and its widget id.
    return {model.name.value_or(QString()).trimmed(),
            inputName.isEmpty() ? QStringLiteral("#") + widget.id : inputName,
            usesSeries ? seriesOrDefault(series) : QString()};
}

DocketCounters::DocketCounters(QString quillboxDir)
    : m_dir(std::move(quillboxDir))
{}

QString DocketCounters::filePath(const QString &series) const
{
    if (series.isEmpty())
        return QDir(m_dir).filePath(counterFileName);
    return QDir(m_dir).filePath(QStringLiteral("numbers-%1.json").arg(series));
}

Result<qint64> DocketCounters::peekNext(const CounterKey &key) const
{
    // Checked before the series becomes part of a file name.
    if (!key.series.isEmpty() && !isValidSeries(key.series))
        return fail(QStringLiteral("\"%1\" is no series").arg(key.series));
    const Result<nlohmann::json> table = readCounters(filePath(key.series));
    if (!table)
        return fail(table.error());
    // Read without the lock, so the value can differ from what a later take hands out.
    return nextIn(*table, key);
}

Result<void> DocketCounters::setNext(const CounterKey &key, qint64 next) const
{
    // Unlike stored values, largestDocketNumber + 1 cannot be set here.
    if (next < firstDocketNumber || next > largestDocketNumber)
        return fail(QStringLiteral("the next number must lie between %1 and %2")
                        .arg(firstDocketNumber)
                        .arg(largestDocketNumber));
    // A session of its own, committed here and unlocked when it is destroyed on return.
    Result<CounterSession> session = open();
    if (!session)
        return fail(session.error());
    Result<LockedCounters *> file = session->m_state->counterFile(key.series);
    if (!file)
        return fail(file.error());
    (*file)->table[utf8(key.templateName)][utf8(key.input)] = next;
    return session->commit();
}

Result<CounterSession> DocketCounters::open() const
{
    if (!QDir().mkpath(m_dir))
        return fail(QStringLiteral("Cannot create folder ") + m_dir);
    return CounterSession(
        std::make_unique<CounterSession::State>(CounterSession::State{*this, {}}));
}

CounterSession::CounterSession(std::unique_ptr<State> state)
    : m_state(std::move(state))
{}
CounterSession::CounterSession(CounterSession &&) noexcept = default;
CounterSession &CounterSession::operator=(CounterSession &&) noexcept = default;
CounterSession::~CounterSession() = default;

Result<void> CounterSession::lock(const CounterKey &key)
{
    Result<LockedCounters *> file = m_state->counterFile(key.series);
    if (!file)
        return fail(file.error());
    return {};
}

Result<qint64> CounterSession::take(const CounterKey &key)
{
    Result<LockedCounters *> file = m_state->counterFile(key.series);
    if (!file)
        return fail(file.error());
    nlohmann::json &table = (*file)->table;
    const qint64 number = nextIn(table, key);
    // Only a stored largestDocketNumber + 1 exceeds the range, so the last number can be handed
    // out once.
    if (number > largestDocketNumber)
        return fail(QStringLiteral("The docket numbers of %1 are used up").arg(key.input));
    // Changed in memory only; nothing is written until commit.
    table[utf8(key.templateName)][utf8(key.input)] = number + 1;
    return number;
}

Result<void> CounterSession::commit()
{
    for (auto &[series, file] : m_state->files) {
        // Stops at the first failed write, leaving files written before it changed.
        if (file.table != file.original)
            QB_TRY(writeCounters(file.path, file.table));
    }
    return {};
}

Result<void> CounterSession::rollBack()
{
    Result<void> result;
    for (auto &[series, file] : m_state->files) {
        // Rewrites every file of the session, changed or not, keeps going after a failure and
        // returns the last failure.
        file.table = file.original;
        if (Result<void> written = writeCounters(file.path, file.table); !written)
            result = written;
    }
    return result;
}

namespace {

bool isNumbered(const FormWidgetModel &widget)
{
    return widget.type == FormWidgetType::input && widget.input &&
           !widget.input->numbering.isEmpty();
}

template<typename NextNumber>
Result<void> putNumbers(FormModel2 &model, const QString &series, NextNumber next)
{
    // Inputs are numbered in widget order; the first error stops, leaving earlier inputs already
    // numbered.
    for (FormWidgetModel &widget : model.widgets) {
        if (!isNumbered(widget))
            continue;
        const Result<NumberingPattern> pattern = parseNumberingPattern(widget.input->numbering);
        if (!pattern)
            return fail(QStringLiteral("input %1: %2").arg(widget.id, pattern.error()));
        const CounterKey key = counterKeyOf(model, widget, series);
        const Result<qint64> number = next(key);
        if (!number)
            return fail(number.error());
        widget.input->editableValue = formatDocketNumber(*pattern, *number, key.series);
    }
    return {};
}

} // namespace

// Keyed by series, so the map sorts the files and every process locks them in one order, never
// each holding a lock the other waits for.
Result<void> numberDocket(FormModel2 &model, CounterSession &session, const QString &series)
{
    // Every file first, in one order for all programs.
    std::map<QString, CounterKey> files;
    for (const FormWidgetModel &widget : model.widgets) {
        if (isNumbered(widget)) {
            const CounterKey key = counterKeyOf(model, widget, series);
            files.emplace(key.series, key);
        }
    }
    for (const auto &[name, key] : files)
        QB_TRY(session.lock(key));
    return putNumbers(model, series, [&](const CounterKey &key) { return session.take(key); });
}

Result<void> previewDocketNumbers(FormModel2 &model, const DocketCounters &counters,
                                  const QString &series)
{
    // Two inputs drawing from one counter preview consecutive numbers, as they will get them.
    QHash<QString, qint64> taken;
    return putNumbers(model, series, [&](const CounterKey &key) -> Result<qint64> {
        const Result<qint64> next = counters.peekNext(key);
        if (!next)
            return next;
        // NUL separators keep "ab"+"c" apart from "a"+"bc".
        const QString id = key.templateName + QChar(0) + key.input + QChar(0) + key.series;
        // The first input of a counter adds 0, the next 1, and so on.
        return *next + taken[id]++;
    });
}

} // namespace quillbox
