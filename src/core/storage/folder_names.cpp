/*
 * Decides whether a string can be a single file or folder name on both Windows and Linux.
 * folderNameProblem applies the checks in a fixed order and reports the first failure, and
 * validateFolderName turns that reason into an English message. isBidiControl and
 * windowsDeviceStemLength are also declared for use on their own.
 */
#include "folder_names.h"

#include <QStringList>

namespace quillbox {
namespace {

// Linux allows 255 bytes per name, Windows 255 UTF-16 units; UTF-8 never needs fewer bytes
// than UTF-16 needs units, so the byte count decides for both.
constexpr qsizetype maxNameBytes = 255;

} // namespace

bool isBidiControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

qsizetype windowsDeviceStemLength(const QString &name)
{
    // Windows maps these to devices whatever the extension, and ignores spaces before the dot.
    static const QStringList devices{
        "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "COM1", "COM2", "COM3", "COM4", "COM5",
        "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7",
        "LPT8", "LPT9",
        // Windows also treats the superscript digits as device numbers.
        QStringLiteral("COM\u00B9"), QStringLiteral("COM\u00B2"), QStringLiteral("COM\u00B3"),
        QStringLiteral("LPT\u00B9"), QStringLiteral("LPT\u00B2"), QStringLiteral("LPT\u00B3")};
    // Only the part before the first dot counts, with trailing spaces dropped: "nul .txt" gives
    // "nul" and 3, "COM1.a.b" gives "COM1" and 4, and "console" gives 0.
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    return devices.contains(stem, Qt::CaseInsensitive) ? stem.size() : 0;
}

std::optional<FolderNameProblem> folderNameProblem(const QString &name)
{
    if (name.isEmpty())
        return FolderNameProblem::empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return FolderNameProblem::dotOrDotDot;
    // The length is counted in UTF-8 bytes: 128 copies of "é" are 128 characters but 256 bytes, so
    // they fail.
    if (name.toUtf8().size() > maxNameBytes)
        return FolderNameProblem::tooLong;
    // The loop walks UTF-16 units. Every character isBidiControl lists lies in the first plane, so
    // checking units catches all of them.
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return FolderNameProblem::controlCharacter;
        if (isBidiControl(c.unicode()))
            return FolderNameProblem::directionCharacter;
        if (QStringView(u"<>:\"/\\|?*").contains(c))
            return FolderNameProblem::forbiddenCharacter;
    }
    // This is checked after the single characters, and "." and ".." were caught earlier, so names
    // such as "report." and "report " land here.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return FolderNameProblem::trailingDotOrSpace;
    // This runs last, on a name free of every character above: "CON.txt" and "lpt1" fail, while
    // "CONSOLE" passes.
    if (windowsDeviceStemLength(name) > 0)
        return FolderNameProblem::reservedByWindows;
    return std::nullopt;
}

Result<void> validateFolderName(const QString &name)
{
    const std::optional<FolderNameProblem> problem = folderNameProblem(name);
    if (!problem)
        return {};
    switch (*problem) {
    case FolderNameProblem::empty:
        return fail(QStringLiteral("The name is empty."));
    case FolderNameProblem::dotOrDotDot:
        return fail(QStringLiteral("The name cannot be \".\" or \"..\"."));
    case FolderNameProblem::tooLong:
        return fail(QStringLiteral("The name is too long."));
    case FolderNameProblem::controlCharacter:
        return fail(QStringLiteral("The name cannot contain control characters."));
    case FolderNameProblem::directionCharacter:
        return fail(QStringLiteral(
            "The name cannot contain characters that change the direction of text."));
    case FolderNameProblem::forbiddenCharacter:
        return fail(
            QStringLiteral("The name cannot contain any of these characters: < > : \" / \\ | ? *"));
    case FolderNameProblem::trailingDotOrSpace:
        return fail(QStringLiteral("The name cannot end with a dot or a space."));
    case FolderNameProblem::reservedByWindows:
        return fail(QStringLiteral("The name \"%1\" is reserved by Windows.").arg(name));
    }
    // This is reached only for a value outside the listed problems.
    return fail(QStringLiteral("The name cannot be used."));
}

} // namespace quillbox
