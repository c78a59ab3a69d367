#include "import_names.h"

#include "core/storage/folder_names.h"
#include "core/storage/template_listing.h"

#include <QDir>
#include <QFileInfo>

namespace quillbox {
namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// What "\s*\(\d+\)\s*$" removes: a counter of ASCII digits in brackets at the very end, with the
// white space around it.
QString withoutTrailingCounter(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && name[end - 1].isSpace())
        --end;
    if (end < 3 || name[end - 1] != QLatin1Char(')'))
        return name;
    qsizetype open = end - 2;
    while (open >= 0 && isAsciiDigit(name[open]))
        --open;
    if (open < 0 || open == end - 2 || name[open] != QLatin1Char('('))
        return name;
    while (open > 0 && name[open - 1].isSpace())
        --open;
    return name.left(open);
}

// What replacing "\s{2,}" by " " does: a single white-space character stays as it is.
QString withCollapsedWhiteSpace(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        qsizetype runEnd = i;
        while (runEnd < name.size() && name[runEnd].isSpace())
            ++runEnd;
        if (runEnd - i >= 2) {
            result += QLatin1Char(' ');
            i = runEnd;
        } else {
            result += name[i++];
        }
    }
    return result;
}

// The file name without its directory and its last extension; a leading dot is no extension.
QString baseNameWithoutExtension(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace

QString normaliseFolderBaseName(const QString &text)
{
    return withCollapsedWhiteSpace(withoutTrailingCounter(text.trimmed())).trimmed();
}

std::optional<QString> resolveImportBaseName(const QStringList &entryNames, const QString &zipPath)
{
    QStringList candidates;
    for (const QString &entryName : entryNames) {
        if (entryName.endsWith(QLatin1Char('/')))
            continue;
        const QString fileName = entryName.section(QLatin1Char('/'), -1);
        if (lowerCaseExtension(fileName) != QLatin1String(".json"))
            continue;
        const QString name = normaliseFolderBaseName(fileName.chopped(5));
        if (!name.isEmpty() && !candidates.contains(name))
            candidates.append(name);
    }
    // A definition named "...json" resolves to ".."; the ZIP file's own name is the fallback.
    if (candidates.size() == 1 && validateFolderName(candidates.first()).ok())
        return candidates.first();
    const QString zipName = normaliseFolderBaseName(baseNameWithoutExtension(zipPath));
    if (validateFolderName(zipName).ok())
        return zipName;
    return std::nullopt;
}

std::optional<QString> safeExtractPath(const QString &entryName, const QString &destination)
{
    if (entryName.trimmed().isEmpty() || entryName.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // Components are checked one by one so that a name means the same folder on every system:
    // "\" and "C:" fail the folder name check, and a ".." may never climb above the destination,
    // even if a later component would lead back into it.
    qsizetype depth = 0;
    for (const QString &component : entryName.split(QLatin1Char('/'))) {
        if (component.isEmpty() || component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            if (--depth < 0)
                return std::nullopt;
            continue;
        }
        if (!validateFolderName(component).ok())
            return std::nullopt;
        ++depth;
    }
    const QString root = QDir::cleanPath(destination);
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + entryName);
    if (target != root && !target.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    return target;
}

} // namespace quillbox
