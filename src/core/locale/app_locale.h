#pragma once

#include <QString>

#include <vector>

namespace quillbox {

// A locale as the settings keep it: language, optional script, optional country.
struct AppLocale
{
    QString language;
    QString script;  // "" when none, e.g. "Hant"
    QString country; // "" when none, e.g. "TW"

    bool operator==(const AppLocale &) const = default;
};

// One locale the user can choose, with its picker label and local currency.
struct AppLocaleOption
{
    AppLocale locale;
    QString label;
    QString currencyCode;
};

// The fixed symbols the input editor offers.
struct AppCurrencyOption
{
    QString symbol;
};

// The choosable locales in picker order; the first is also the fallback.
const std::vector<AppLocaleOption> &appLocaleOptions();
const std::vector<AppCurrencyOption> &appCurrencyOptions();

// The stored value for an input whose currency follows the application locale.
inline const QString localeCurrencyChoice = QStringLiteral("__locale__");

// Deprecated BCP 47 codes replaced by their current ones ("in" -> "id", "DD" -> "DE").
QString canonicalLanguageCode(const QString &language);
QString canonicalCountryCode(const QString &country);

// Parses "language[_Script][_REGION]" with "_" or "-" ("zh_Hant_TW", "en-US", "in").
AppLocale parseLocaleName(const QString &name);

// en-SG becomes en-US; everything else is returned unchanged.
AppLocale normalizeLocale(const AppLocale &locale);
bool localeMatches(const AppLocale &a, const AppLocale &b);
const AppLocaleOption &localeOptionFor(const AppLocale &locale);
QString currencyCodeForLocale(const AppLocale &locale);
// en_US, zh_Hant_TW, or the language alone.
QString localeToIntlName(const AppLocale &locale);

// The simple (CLDR) currency symbol of an ISO 4217 code, or the code itself.
QString currencySymbolForCode(const QString &code, const AppLocale &locale);
QString currencySymbolForLocale(const AppLocale &locale);
// The entry under which a stored currency choice is preselected in the input editor.
QString currencySelectionMenuValue(const QString &choice, const AppLocale &locale);
// The symbol shown with a value; empty for none.
QString resolveCurrencySymbol(const QString &choice, const AppLocale &locale);

} // namespace quillbox
