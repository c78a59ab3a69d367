#include "docket_numbers.h"

#include "core/storage/atomic_file.h"
#include "core/storage/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <nlohmann/json.hpp>

namespace quillbox {
namespace {

constexpr qsizetype maxPatternLength = 64;
constexpr int maxDigits = 12;
// Thousands of templates with a few counters each stay far below this.
constexpr qint64 maxCounterFileBytes = 1024 * 1024;
// A submission holds the lock while its page is drawn, which takes seconds on a large page.
constexpr int lockWaitMs = 60'000;

const QString counterFileName = QStringLiteral("numbers.json");

std::string utf8(const QString &text)
{
    return text.toStdString();
}

Result<nlohmann::json> readCounters(const QString &path)
{
    if (!QFileInfo::exists(path))
        return nlohmann::json::object();
    QFile file;
    QB_TRY(openRegularFile(file, path));
    if (file.size() > maxCounterFileBytes)
        return fail(path + QStringLiteral(" is too large to be the docket numbers"));
    const QByteArray bytes = file.read(maxCounterFileBytes + 1);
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
            if (!next.is_number_integer() || next.get<qint64>() < firstDocketNumber ||
                next.get<qint64>() > largestDocketNumber + 1)
                return broken();
        }
    }
    return table;
}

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

struct CounterSession::State
{
    QString path;
    std::unique_ptr<QLockFile> lock;
    nlohmann::json table;
    nlohmann::json original;
};

Result<NumberingPattern> parseNumberingPattern(const QString &pattern)
{
    if (pattern.size() > maxPatternLength)
        return fail(QStringLiteral("the numbering pattern is longer than %1 characters")
                        .arg(maxPatternLength));
    const qsizetype open = pattern.indexOf(QLatin1Char('{'));
    const qsizetype close = pattern.indexOf(QLatin1Char('}'));
    if (open < 0 || close < open)
        return fail(QStringLiteral("the numbering pattern needs {0000} where the number goes"));
    if (pattern.indexOf(QLatin1Char('{'), open + 1) >= 0 ||
        pattern.indexOf(QLatin1Char('}'), close + 1) >= 0)
        return fail(QStringLiteral("the numbering pattern holds one number only"));
    const QString zeros = pattern.mid(open + 1, close - open - 1);
    if (zeros.isEmpty() || zeros.size() > maxDigits ||
        zeros.count(QLatin1Char('0')) != zeros.size())
        return fail(QStringLiteral("between the braces of the numbering pattern go 1 to %1 zeros")
                        .arg(maxDigits));
    return NumberingPattern{pattern.left(open), pattern.mid(close + 1), int(zeros.size())};
}

QString formatDocketNumber(const NumberingPattern &pattern, qint64 counter)
{
    return pattern.prefix +
           QStringLiteral("%1").arg(counter, pattern.digits, 10, QLatin1Char('0')) + pattern.suffix;
}

CounterKey counterKeyOf(const FormModel2 &model, const FormWidgetModel &widget)
{
    const QString inputName = widget.input ? widget.input->inputName.trimmed() : QString();
    return {model.name.value_or(QString()).trimmed(),
            inputName.isEmpty() ? QStringLiteral("#") + widget.id : inputName};
}

DocketCounters::DocketCounters(QString quillboxDir)
    : m_dir(std::move(quillboxDir))
{}

QString DocketCounters::filePath() const
{
    return QDir(m_dir).filePath(counterFileName);
}

Result<qint64> DocketCounters::peekNext(const CounterKey &key) const
{
    const Result<nlohmann::json> table = readCounters(filePath());
    if (!table)
        return fail(table.error());
    return nextIn(*table, key);
}

Result<void> DocketCounters::setNext(const CounterKey &key, qint64 next) const
{
    if (next < firstDocketNumber || next > largestDocketNumber)
        return fail(QStringLiteral("the next number must lie between %1 and %2")
                        .arg(firstDocketNumber)
                        .arg(largestDocketNumber));
    Result<CounterSession> session = open();
    if (!session)
        return fail(session.error());
    session->m_state->table[utf8(key.templateName)][utf8(key.input)] = next;
    return session->commit();
}

Result<CounterSession> DocketCounters::open() const
{
    if (!QDir().mkpath(m_dir))
        return fail(QStringLiteral("Cannot create folder ") + m_dir);
    auto state = std::make_unique<CounterSession::State>();
    state->path = filePath();
    state->lock = std::make_unique<QLockFile>(state->path + QStringLiteral(".lock"));
    // Only a running process holds the numbers, however long its page takes to draw; the lock
    // of one that died is taken over.
    state->lock->setStaleLockTime(0);
    if (!state->lock->tryLock(lockWaitMs))
        return fail(QStringLiteral("The docket numbers are in use by another program: try again"));
    Result<nlohmann::json> table = readCounters(state->path);
    if (!table)
        return fail(table.error());
    state->original = *table;
    state->table = std::move(*table);
    return CounterSession(std::move(state));
}

CounterSession::CounterSession(std::unique_ptr<State> state)
    : m_state(std::move(state))
{}
CounterSession::CounterSession(CounterSession &&) noexcept = default;
CounterSession &CounterSession::operator=(CounterSession &&) noexcept = default;
CounterSession::~CounterSession() = default;

Result<qint64> CounterSession::take(const CounterKey &key)
{
    const qint64 number = nextIn(m_state->table, key);
    if (number > largestDocketNumber)
        return fail(QStringLiteral("The docket numbers of %1 are used up").arg(key.input));
    m_state->table[utf8(key.templateName)][utf8(key.input)] = number + 1;
    return number;
}

Result<void> CounterSession::commit()
{
    return writeCounters(m_state->path, m_state->table);
}

Result<void> CounterSession::rollBack()
{
    m_state->table = m_state->original;
    return writeCounters(m_state->path, m_state->table);
}

namespace {

template<typename NextNumber>
Result<void> putNumbers(FormModel2 &model, NextNumber next)
{
    for (FormWidgetModel &widget : model.widgets) {
        if (widget.type != FormWidgetType::input || !widget.input ||
            widget.input->numbering.isEmpty())
            continue;
        const Result<NumberingPattern> pattern = parseNumberingPattern(widget.input->numbering);
        if (!pattern)
            return fail(QStringLiteral("input %1: %2").arg(widget.id, pattern.error()));
        const Result<qint64> number = next(counterKeyOf(model, widget));
        if (!number)
            return fail(number.error());
        widget.input->editableValue = formatDocketNumber(*pattern, *number);
    }
    return {};
}

} // namespace

Result<void> numberDocket(FormModel2 &model, CounterSession &session)
{
    return putNumbers(model, [&](const CounterKey &key) { return session.take(key); });
}

Result<void> previewDocketNumbers(FormModel2 &model, const DocketCounters &counters)
{
    // Two inputs drawing from one counter preview consecutive numbers, as they will get them.
    QHash<QString, qint64> taken;
    return putNumbers(model, [&](const CounterKey &key) -> Result<qint64> {
        const Result<qint64> next = counters.peekNext(key);
        if (!next)
            return next;
        const QString id = key.templateName + QChar(0) + key.input;
        return *next + taken[id]++;
    });
}

} // namespace quillbox
