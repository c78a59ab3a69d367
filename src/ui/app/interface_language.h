#pragma once

#include "core/locale/app_locale.h"

#include <QObject>

class QTranslator;

namespace quillbox {

// Puts the application's fonts, reading direction, Qt's own standard texts and default
// locale in line with the interface language. Urdu mirrors the whole interface.
class InterfaceLanguage : public QObject
{
    Q_OBJECT

public:
    explicit InterfaceLanguage(QObject *parent = nullptr);
    void apply(const AppLocale &locale);

    // Font families for a text table, most preferred first: Debian's fallback would break
    // Urdu letter joining and draw Chinese with Japanese glyph forms.
    static QStringList fontFamiliesFor(const QString &tableName);

private:
    QTranslator *m_qtTranslator = nullptr;
};

} // namespace quillbox
