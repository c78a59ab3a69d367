#pragma once

#include <QString>
#include <QStringList>

namespace quillbox {

// The page's fonts that travel with the program, in a "fonts" folder beside it, for systems
// that do not have them installed (Windows). Loads every .ttf, .otf and .ttc file of `folder`
// into the application's font database; needs a QGuiApplication. Returns the families loaded.
QStringList loadBundledFonts(const QString &folder);

// The "fonts" folder beside the running program.
QString bundledFontsFolder();

// Makes the page's faces available to a starting program: on Windows, which has none of them,
// from bundledFontsFolder(); elsewhere the system's installed ones are used and nothing is done.
void loadPageFontsWhereNotInstalled();

} // namespace quillbox
