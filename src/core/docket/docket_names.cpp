#include "docket_names.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillbox {

QString timestampedName(const QString &prefix, qint64 nowMs)
{
    return prefix + QString::number(nowMs);
}

QString sanitizeDocketName(const QString &typed, qint64 nowMs)
{
    QString name;
    name.reserve(typed.size());
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    // Tabs and line breaks are white space first: they collapse to one space below.
    for (QChar c : typed)
        name.append((c.unicode() < 0x20 && !c.isSpace()) || forbidden.contains(c) ? QLatin1Char('_')
                                                                                  : c);
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    name.replace(whiteSpace, QStringLiteral(" "));
    name = name.trimmed();
    return name.isEmpty() ? timestampedName(QStringLiteral("docket_"), nowMs) : name;
}

std::optional<QString> filterNumericInput(const QString &edited)
{
    QString kept;
    kept.reserve(edited.size());
    for (QChar c : edited) {
        if (c.isDigit() && c.unicode() < 128)
            kept.append(c);
        else if (c == QLatin1Char('.') || c == QLatin1Char('\n'))
            kept.append(c);
    }
    for (const QString &line : kept.split(QLatin1Char('\n'))) {
        if (line.count(QLatin1Char('.')) > 1)
            return std::nullopt;
    }
    return kept;
}

} // namespace quillbox
