/*
 * Switches the whole interface to a locale: the font families for its script, the layout
 * direction, Qt's default locale and Qt's own translated texts. apply may be called again at any
 * time; it drops the previous Qt translator before loading the next, so at most one is installed
 * by this object.
 */
#include "interface_language.h"

#include "core/l10n/app_localizations.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillbox {
namespace {

// Qt ships its own texts under these names where they differ from our table names.
QString qtTranslationName(const QString &tableName)
{
    // E.g. "de" gives "qtbase_de"; the two Chinese tables and "pt" name regional Qt files instead.
    if (tableName == QStringLiteral("zh"))
        return QStringLiteral("qtbase_zh_CN");
    if (tableName == QStringLiteral("zh_Hant"))
        return QStringLiteral("qtbase_zh_TW");
    if (tableName == QStringLiteral("pt"))
        return QStringLiteral("qtbase_pt_BR");
    return QStringLiteral("qtbase_") + tableName;
}

} // namespace

InterfaceLanguage::InterfaceLanguage(QObject *parent)
    : QObject(parent)
{}

QStringList InterfaceLanguage::fontFamiliesFor(const QString &tableName)
{
    static const QHash<QString, QStringList> families{
        {"hi", {"Noto Sans Devanagari", "Noto Sans"}},
        {"th", {"Noto Sans Thai", "Noto Sans"}},
        {"ur", {"Noto Nastaliq Urdu", "Noto Naskh Arabic", "Noto Sans"}},
        {"ja", {"Noto Sans CJK JP", "Noto Sans"}},
        {"ko", {"Noto Sans CJK KR", "Noto Sans"}},
        {"zh", {"Noto Sans CJK SC", "Noto Sans"}},
        {"zh_Hant", {"Noto Sans CJK TC", "Noto Sans"}},
    };
    // Any table without its own script entry, English included, gets the general fallback
    // families.
    return families.value(tableName, {"Noto Sans", "DejaVu Sans"});
}

void InterfaceLanguage::apply(const AppLocale &locale)
{
    const Result<AppLocalizations> table = lookupAppLocalizations(locale);
    // A locale with no table is shown in English, and everything below follows "en".
    const QString tableName = table ? table->tableName() : QStringLiteral("en");

    QFont font = QApplication::font();
    font.setFamilies(fontFamiliesFor(tableName));
    QApplication::setFont(font);
    // Widgets styled by the style sheet took their font when first polished: polish again.
    qApp->setStyleSheet(qApp->styleSheet());
    // Only "ur" turns the layout right-to-left.
    QApplication::setLayoutDirection(tableName == QStringLiteral("ur") ? Qt::RightToLeft
                                                                       : Qt::LeftToRight);
    QLocale::setDefault(QLocale(localeToIntlName(locale)));

    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    auto *translator = new QTranslator(this);
    // English needs no Qt translation; a file that fails to load is deleted too, leaving Qt's
    // untranslated texts.
    if (tableName != QStringLiteral("en") &&
        translator->load(qtTranslationName(tableName),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        m_qtTranslator = translator;
    } else {
        delete translator;
    }
}

} // namespace quillbox
