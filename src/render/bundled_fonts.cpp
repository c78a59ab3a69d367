#include "render/bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace quillbox {

QStringList loadBundledFonts(const QString &folder)
{
    // Our own install folder, but a damaged or foreign file must not stop the program: it is
    // skipped and the page falls back to the other faces.
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")},
                      QDir::Files | QDir::Readable, QDir::Name);
    QStringList families;
    for (const QString &name : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        if (id < 0)
            continue;
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}

QString bundledFontsFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts"));
}

void loadPageFontsWhereNotInstalled()
{
#ifdef Q_OS_WIN
    loadBundledFonts(bundledFontsFolder());
#endif
}

} // namespace quillbox
