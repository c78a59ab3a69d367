#include "computer_series.h"

#include <QSysInfo>

namespace quillbox {
namespace {

constexpr qsizetype maxSeriesLength = 8;
// Short enough to keep numbers short, long enough that "office" and "orion" differ.
constexpr qsizetype defaultSeriesLength = 3;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

bool isValidSeries(const QString &series)
{
    if (series.isEmpty() || series.size() > maxSeriesLength)
        return false;
    for (const QChar c : series) {
        if (!isAsciiLetterOrDigit(c))
            return false;
    }
    return true;
}

QString defaultSeriesFor(const QString &hostName)
{
    QString series;
    for (const QChar c : hostName) {
        // The domain part is the same on every computer of an office.
        if (c == QLatin1Char('.') || series.size() == defaultSeriesLength)
            break;
        if (isAsciiLetterOrDigit(c))
            series.append(c.toUpper());
    }
    return series.isEmpty() ? QStringLiteral("A") : series;
}

QString thisComputerName()
{
    return QSysInfo::machineHostName();
}

DocketOrigin thisComputer(const QString &series)
{
    const QString name = thisComputerName();
    return {series.isEmpty() ? defaultSeriesFor(name) : series, name};
}

} // namespace quillbox
