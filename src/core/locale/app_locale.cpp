/*
 * Maps locale names and codes onto the fixed list of choosable locales, and turns a stored
 * currency choice into the symbol shown. parseLocaleName splits a name into an AppLocale.
 * canonicalLanguageCode and canonicalCountryCode fold deprecated codes, so localeMatches and
 * localeToIntlName treat old and new codes alike. localeOptionFor picks the matching option, or
 * the first one, and that option supplies the currency code that currencySymbolForCode looks up in
 * the simple symbol table. The option tables are function-local statics built on first use and
 * shared by every caller.
 */
#include "app_locale.h"

#include "core/locale/currency_symbols.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace quillbox {
namespace {

// Accepts one to three characters, each an ASCII capital A to Z. Case is not folded, so "usd"
// fails. One- and two-letter texts also pass: "EU" counts as a code and, missing from the symbol
// table, comes back unchanged.
bool isIsoCurrencyCode(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

} // namespace

const std::vector<AppLocaleOption> &appLocaleOptions()
{
    // Order matters: localeOptionFor and AppSettings::load take the first match, and the first
    // entry, en-US, is the fallback for a locale that matches none. Only the Chinese entries carry
    // a script, and that is what tells zh-CN from zh-TW here.
    static const std::vector<AppLocaleOption> options{
        {{"en", "", "US"}, "English (United States)", "USD"},
        {{"en", "", "GB"}, "English (United Kingdom)", "GBP"},
        {{"fr", "", "FR"}, "Francais (France)", "EUR"},
        {{"de", "", "DE"}, "Deutsch (Deutschland)", "EUR"},
        {{"pt", "", "BR"}, "Portugues (Brasil)", "BRL"},
        {{"zh", "Hans", "CN"}, QStringLiteral("简体中文 (中国)"), "CNY"},
        {{"zh", "Hant", "TW"}, QStringLiteral("繁體中文 (台灣)"), "TWD"},
        {{"id", "", "ID"}, "Bahasa Indonesia (Indonesia)", "IDR"},
        {{"hi", "", "IN"}, QStringLiteral("हिन्दी (भारत)"), "INR"},
        {{"it", "", "IT"}, "Italiano (Italia)", "EUR"},
        {{"ja", "", "JP"}, QStringLiteral("日本語 (日本)"), "JPY"},
        {{"es", "", "MX"}, "Espanol (Mexico)", "MXN"},
        {{"ur", "", "PK"}, QStringLiteral("اردو (پاکستان)"), "PKR"},
        {{"tl", "", "PH"}, "Tagalog (Pilipinas)", "PHP"},
        {{"pt", "", "PT"}, "Portugues (Portugal)", "EUR"},
        {{"ru", "", "RU"}, QStringLiteral("Русский (Россия)"), "RUB"},
        {{"ko", "", "KR"}, QStringLiteral("한국어 (대한민국)"), "KRW"},
        {{"es", "", "ES"}, "Espanol (Espana)", "EUR"},
        {{"th", "", "TH"}, QStringLiteral("ไทย (ประเทศไทย)"), "THB"},
    };
    return options;
}

const std::vector<AppCurrencyOption> &appCurrencyOptions()
{
    // These are symbols, not codes. A choice holding one of them is neither empty, the locale
    // marker nor an ISO code, so resolveCurrencySymbol returns it as it is.
    static const std::vector<AppCurrencyOption> options{{"$"},
                                                        {QStringLiteral("€")},
                                                        {QStringLiteral("£")},
                                                        {QStringLiteral("¥")},
                                                        {QStringLiteral("₹")},
                                                        {QStringLiteral("₱")}};
    return options;
}

QString canonicalLanguageCode(const QString &language)
{
    // Deprecated language subtags of the IANA registry with their preferred values.
    static const QHash<QString, QString> replacements{
        {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},
        {"aam", "aas"}, {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bjd", "drl"},
        {"ccq", "rki"}, {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"drh", "khk"},
        {"gav", "dev"}, {"gfx", "vaj"}, {"gti", "nyc"}, {"hrr", "jal"}, {"ibi", "opa"},
        {"ilw", "gal"}, {"kgh", "kml"}, {"koj", "kwv"}, {"kwq", "yam"}, {"kxe", "tvd"},
        {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"}, {"mwj", "vaj"},
        {"myt", "mry"}, {"nnx", "ngv"}, {"oun", "vaj"}, {"pcr", "adx"}, {"pmu", "phr"},
        {"ppr", "lcq"}, {"puz", "pub"}, {"sca", "hle"}, {"thx", "oyb"}, {"tie", "ras"},
        {"tkk", "twm"}, {"tlw", "weo"}, {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"},
        {"xia", "acn"}, {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"},
        {"yos", "zom"}, {"yuu", "yug"}};
    // Lookup is exact and case-sensitive, so the caller must lowercase first, as parseLocaleName
    // does; an unknown code is returned unchanged.
    return replacements.value(language, language);
}

QString canonicalCountryCode(const QString &country)
{
    // Same rule as the language table: uppercase input, and unknown codes are returned as given.
    // For example "ZR" becomes "CD" while "US" stays "US".
    static const QHash<QString, QString> replacements{{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"},
                                                      {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}};
    return replacements.value(country, country);
}

AppLocale parseLocaleName(const QString &name)
{
    // Both separators are accepted in any mix. split always yields at least one part, so takeFirst
    // below has an element even for an empty name, which gives an empty language.
    QStringList parts = name.split(QRegularExpression(QStringLiteral("[-_]")));
    AppLocale locale;
    locale.language = parts.takeFirst().toLower();
    // The second part counts as a script only when it has four characters. In "zh-hant-tw" it
    // becomes "Hant", while in "en-US" the two-letter part goes on to be the country. Parts after
    // the country are dropped.
    if (!parts.isEmpty() && parts.first().size() == 4) {
        const QString script = parts.takeFirst();
        locale.script = script.left(1).toUpper() + script.mid(1).toLower();
    }
    if (!parts.isEmpty())
        locale.country = parts.takeFirst().toUpper();
    return locale;
}

AppLocale normalizeLocale(const AppLocale &locale)
{
    // Codes are compared after canonicalization, so a deprecated code for this pair would still
    // match; the script is ignored here and dropped from the result.
    if (canonicalLanguageCode(locale.language) == QStringLiteral("en") &&
        canonicalCountryCode(locale.country) == QStringLiteral("SG"))
        return {QStringLiteral("en"), QString(), QStringLiteral("US")};
    return locale;
}

bool localeMatches(const AppLocale &a, const AppLocale &b)
{
    // The script is compared exactly, with no case folding or canonical form, so {zh,"",TW} does
    // not match the zh-Hant-TW option. Example: {in,"",ID} matches {id,"",ID} because "in" folds
    // to "id".
    return canonicalLanguageCode(a.language) == canonicalLanguageCode(b.language) &&
           a.script == b.script &&
           canonicalCountryCode(a.country) == canonicalCountryCode(b.country);
}

const AppLocaleOption &localeOptionFor(const AppLocale &locale)
{
    for (const AppLocaleOption &option : appLocaleOptions()) {
        if (localeMatches(option.locale, locale))
            return option;
    }
    // No match returns en-US rather than failing, so the reference always points into the static
    // table.
    return appLocaleOptions().front();
}

QString currencyCodeForLocale(const AppLocale &locale)
{
    return localeOptionFor(locale).currencyCode;
}

QString localeToIntlName(const AppLocale &locale)
{
    // Only language and country are canonicalized; the script is used as stored. For example
    // {iw,"",IL} gives "he_IL" and {zh,Hant,TW} gives "zh_Hant_TW".
    QString name = canonicalLanguageCode(locale.language);
    if (!locale.script.isEmpty())
        name += QLatin1Char('_') + locale.script;
    if (!locale.country.isEmpty())
        name += QLatin1Char('_') + canonicalCountryCode(locale.country);
    return name;
}

QString currencySymbolForCode(const QString &code, const AppLocale &)
{
    // The simple symbols are the same for every locale, so the locale only matters to a
    // formatting library that would also place the symbol; we only need the symbol.
    return simpleCurrencySymbol(code).value_or(code);
}

QString currencySymbolForLocale(const AppLocale &locale)
{
    // For a locale that matches no option this yields the en-US currency, "$".
    return currencySymbolForCode(currencyCodeForLocale(locale), locale);
}

QString currencySelectionMenuValue(const QString &choice, const AppLocale &locale)
{
    // The locale marker and plain symbols come back as they are, so the menu can preselect either
    // the locale entry or a symbol entry. Only an ISO code is turned into its symbol, e.g. "EUR"
    // preselects "€".
    if (choice.isEmpty() || choice == localeCurrencyChoice)
        return choice;
    if (isIsoCurrencyCode(choice))
        return currencySymbolForCode(choice, locale);
    return choice;
}

QString resolveCurrencySymbol(const QString &choice, const AppLocale &locale)
{
    // Empty means no symbol, unlike the marker, which follows the current locale; e.g. the marker
    // under ja-JP gives JPY and so "¥".
    if (choice.isEmpty())
        return {};
    if (choice == localeCurrencyChoice)
        return currencySymbolForLocale(locale);
    if (isIsoCurrencyCode(choice))
        return currencySymbolForCode(choice, locale);
    // Anything else is taken to be a symbol already and shown as stored.
    return choice;
}

} // namespace quillbox
