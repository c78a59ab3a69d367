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
    // Debian's Noto faces first, then the Windows interface faces for the same script.
    // Urdu uses Naskh: Nastaliq's tall stacked forms collide between lines of interface text.
    static const QHash<QString, QStringList> families{
        {"hi", {"Noto Sans Devanagari", "Nirmala UI"}},
        {"th", {"Noto Sans Thai", "Leelawadee UI"}},
        {"ur", {"Noto Naskh Arabic", "Noto Nastaliq Urdu", "Segoe UI"}},
        {"ja", {"Noto Sans CJK JP", "Yu Gothic UI"}},
        {"ko", {"Noto Sans CJK KR", "Malgun Gothic"}},
        {"zh", {"Noto Sans CJK SC", "Microsoft YaHei UI"}},
        {"zh_Hant", {"Noto Sans CJK TC", "Microsoft JhengHei UI"}},
    };
    // DejaVu Sans, which the system would pick anyway for the symbols Noto Sans lacks (the
    // app bar's ⋮ and arrows), named next: asking the system for a fallback at start-up takes
    // a sort of every installed font.
    return families.value(tableName, {"Noto Sans", "DejaVu Sans", "Segoe UI"});
}

void InterfaceLanguage::apply(const AppLocale &locale)
{
    const Result<AppLocalizations> table = lookupAppLocalizations(locale);
    const QString tableName = table ? table->tableName() : QStringLiteral("en");

    QFont font = QApplication::font();
    font.setFamilies(fontFamiliesFor(tableName));
    if (font != QApplication::font())
        QApplication::setFont(font);
    // Widgets styled by the style sheet took their font when first polished: polish again.
    qApp->setStyleSheet(qApp->styleSheet());
    QApplication::setLayoutDirection(tableName == QStringLiteral("ur") ? Qt::RightToLeft
                                                                       : Qt::LeftToRight);
    QLocale::setDefault(QLocale(localeToIntlName(locale)));

    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    auto *translator = new QTranslator(this);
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
