#include "docket_names.h"

#include "core/storage/folder_names.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace quillbox {
namespace {

// A docket is stored as NAME.png, and written through a temporary file whose name is longer
// still; these keep both far within the 255 bytes (Linux) and 255 UTF-16 units (Windows) of a
// file name.
constexpr qsizetype maxNameCharacters = 120;
constexpr qsizetype maxNameBytes = 240;

// Each character of `typed` once: bidirectional controls dropped, forbidden and control
// characters (and halves of broken pairs) as "_", every run of Unicode white space as one space.
QString cleanedCharacters(const QString &typed)
{
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    QString name;
    name.reserve(typed.size());
    bool inWhiteSpace = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        char32_t c = typed[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
            units = 2;
        }
        const bool white = QChar::isSpace(c);
        if (white && !inWhiteSpace)
            name.append(QLatin1Char(' '));
        inWhiteSpace = white;
        if (white || isBidiControl(c)) {
            i += units - 1;
            continue;
        }
        // Only a BMP character can be a forbidden one; QChar holds no other.
        if (c < 0x20 || c == 0x7F || QChar::isSurrogate(c) ||
            (!QChar::requiresSurrogates(c) && forbidden.contains(QChar(char16_t(c)))))
            name.append(QLatin1Char('_'));
        else
            name.append(typed.mid(i, units));
        i += units - 1;
    }
    return name.trimmed();
}

// The longest start of `name` within the character and byte limits that ends where a
// user-perceived character ends.
QString cappedLength(const QString &name)
{
    if (name.size() <= maxNameCharacters && name.toUtf8().size() <= maxNameBytes)
        return name;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
    qsizetype kept = 0;
    for (qsizetype at = boundaries.toNextBoundary(); at > 0; at = boundaries.toNextBoundary()) {
        const QString start = name.left(at);
        if (start.toUcs4().size() > maxNameCharacters || start.toUtf8().size() > maxNameBytes)
            break;
        kept = at;
    }
    return name.left(kept).trimmed();
}

} // namespace

QString timestampedName(const QString &prefix, qint64 nowMs)
{
    return prefix + QString::number(nowMs);
}

QString sanitizeDocketName(const QString &typed, qint64 nowMs)
{
    QString name = cappedLength(cleanedCharacters(typed));
    // "CON.png" would open a device on Windows; "CON_.png" is a file.
    if (const qsizetype device = windowsDeviceStemLength(name); device > 0)
        name.insert(device, QLatin1Char('_'));
    return name.isEmpty() ? timestampedName(QStringLiteral("docket_"), nowMs) : name;
}

std::optional<QString> filterNumericInput(const QString &edited)
{
    QString kept;
    kept.reserve(edited.size());
    for (QChar c : edited) {
        if (c.isDigit() && c.unicode() < 128)
            kept.append(c);
        else if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('\n'))
            kept.append(c);
    }
    // "3,50" is three and a half to most of the world: a comma is a decimal mark too, and a
    // line may hold one of either kind.
    for (const QString &line : kept.split(QLatin1Char('\n'))) {
        if (line.count(QLatin1Char('.')) + line.count(QLatin1Char(',')) > 1)
            return std::nullopt;
    }
    return kept;
}

} // namespace quillbox
