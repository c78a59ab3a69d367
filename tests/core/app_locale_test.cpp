/*
 * Checks locale handling end to end: legacy language and country codes are made canonical, locales
 * convert to and from underscore names, a fixed list of locale options supplies labels and
 * currencies, and a chosen currency resolves to a symbol and a menu value. AppSettings reads its
 * locale from a preferences store on load() and, on setLocale, emits localeChanged and writes the
 * language and country keys. The settings tests use InMemoryPreferencesStore, which counts writes
 * and can be made to fail them. With that store they check that loading emits nothing, that a
 * repeated locale writes nothing, and that the signal still fires when the write fails.
 */
#include "core/l10n/app_localizations.h"
#include "core/locale/app_locale.h"
#include "core/locale/app_settings.h"
#include "core/locale/currency_symbols.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// The fallback locale: an empty store and stored pairs such as en/SG come back as this locale.
const AppLocale enUS{"en", "", "US"};

} // namespace

TEST(AppLocaleTest, CanonicalCodesAndIntlNames)
{
    // Legacy codes map to their current ones, and a code with no replacement, such as tl, stays as
    // it is.
    EXPECT_EQ(canonicalLanguageCode("in"), "id");
    EXPECT_EQ(canonicalLanguageCode("iw"), "he");
    EXPECT_EQ(canonicalLanguageCode("tl"), "tl");
    EXPECT_EQ(canonicalCountryCode("DD"), "DE");
    EXPECT_EQ(canonicalCountryCode("BU"), "MM");
    EXPECT_EQ(localeToIntlName(enUS), "en_US");
    // Non-empty parts are joined with underscores after being made canonical, so {in, "", DD}
    // gives id_DE and a bare language stays bare.
    EXPECT_EQ(localeToIntlName({"zh", "Hant", "TW"}), "zh_Hant_TW");
    EXPECT_EQ(localeToIntlName({"in", "", "DD"}), "id_DE");
    EXPECT_EQ(localeToIntlName({"ja", "", ""}), "ja");
    // Hyphens and any letter case are accepted, and the script and country come back in their
    // usual case. A missing part stays empty.
    EXPECT_EQ(parseLocaleName("zh-hant-tw"), (AppLocale{"zh", "Hant", "TW"}));
    EXPECT_EQ(parseLocaleName("ur_PK"), (AppLocale{"ur", "", "PK"}));
    EXPECT_EQ(parseLocaleName("zh_Hans"), (AppLocale{"zh", "Hans", ""}));
}

TEST(AppLocaleTest, OptionsAndMatching)
{
    ASSERT_EQ(appLocaleOptions().size(), 19u);
    EXPECT_EQ(appLocaleOptions().front().label, "English (United States)");
    EXPECT_EQ(localeOptionFor({"de", "", "DE"}).currencyCode, "EUR");
    EXPECT_EQ(localeOptionFor({"zh", "Hant", "TW"}).currencyCode, "TWD");
    // A match needs the script too, so zh/TW without Hant finds no option and falls back to USD,
    // just as nl_NL does.
    EXPECT_EQ(localeOptionFor({"zh", "", "TW"}).currencyCode, "USD") << "no script: no match";
    // The language is made canonical before matching, so the legacy "in" still finds the IDR
    // option.
    EXPECT_EQ(localeOptionFor({"in", "", "ID"}).currencyCode, "IDR");
    EXPECT_EQ(localeOptionFor({"nl", "", "NL"}).currencyCode, "USD");
    // en_SG is not an option and normalises to en_US, while en_GB is kept as given.
    EXPECT_EQ(normalizeLocale({"en", "", "SG"}), enUS);
    EXPECT_EQ(normalizeLocale({"en", "", "GB"}), (AppLocale{"en", "", "GB"}));
    // Every option's language has a table.
    for (const AppLocaleOption &option : appLocaleOptions())
        EXPECT_TRUE(lookupAppLocalizations(option.locale).ok()) << option.label.toStdString();
}

// choice is the stored currency selection, and locale is a name given to parseLocaleName. resolved
// and menuValue are the expected symbol and menu value.
struct CurrencyCase
{
    const char *choice;
    const char *locale;
    const char *resolved;
    const char *menuValue;
};

class CurrencyTest : public testing::TestWithParam<CurrencyCase>
{};

TEST_P(CurrencyTest, ResolvesSymbolsAndMenuValues)
{
    const CurrencyCase &c = GetParam();
    const AppLocale locale = parseLocaleName(c.locale);
    EXPECT_EQ(resolveCurrencySymbol(QString::fromUtf8(c.choice), locale).toStdString(), c.resolved)
        << c.choice << " in " << c.locale;
    EXPECT_EQ(currencySelectionMenuValue(QString::fromUtf8(c.choice), locale).toStdString(),
              c.menuValue)
        << c.choice;
}

// An empty choice stays empty everywhere, and "__locale__" resolves by locale but stays
// "__locale__" in the menu. A known code such as GTQ becomes its symbol in both places, while text
// that is not a known code (EURO, lower-case usd, XYZ, Q) passes through unchanged. Test names
// come from the index, case0 and onward.
INSTANTIATE_TEST_SUITE_P(
    Currency, CurrencyTest,
    testing::Values(
        CurrencyCase{"", "en_US", "", ""}, CurrencyCase{"__locale__", "en_US", "$", "__locale__"},
        CurrencyCase{"__locale__", "de_DE", "€", "__locale__"},
        CurrencyCase{"__locale__", "zh_Hant_TW", "NT$", "__locale__"},
        CurrencyCase{"__locale__", "ur_PK", "Rs", "__locale__"},
        CurrencyCase{"__locale__", "nl_NL", "$", "__locale__"},
        CurrencyCase{"JPY", "en_US", "¥", "¥"}, CurrencyCase{"EURO", "en_US", "EURO", "EURO"},
        CurrencyCase{"usd", "en_US", "usd", "usd"}, CurrencyCase{"€", "en_US", "€", "€"},
        CurrencyCase{"XYZ", "en_US", "XYZ", "XYZ"}, CurrencyCase{"Q", "en_US", "Q", "Q"},
        CurrencyCase{"GTQ", "en_US", "Q", "Q"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(AppLocaleTest, SymbolTableHoldsTheFifteenLocaleCurrencies)
{
    // The table holds 160 codes. CNY and JPY share ¥, and USD and MXN share $, so a symbol alone
    // does not identify a currency.
    EXPECT_EQ(simpleCurrencySymbolCount(), 160);
    const std::pair<const char *, const char *> expected[] = {
        {"USD", "$"},   {"GBP", "£"},  {"EUR", "€"},   {"BRL", "R$"}, {"CNY", "¥"},
        {"TWD", "NT$"}, {"IDR", "Rp"}, {"INR", "₹"},   {"JPY", "¥"},  {"MXN", "$"},
        {"PKR", "Rs"},  {"PHP", "₱"},  {"RUB", "₽"}, {"KRW", "₩"},  {"THB", "฿"}};
    for (const auto &[code, symbol] : expected)
        EXPECT_EQ(simpleCurrencySymbol(code), QString::fromUtf8(symbol)) << code;
}

// Each case is the stored language and country, where nullopt means the key was never written,
// together with the locale load() should give.
TEST(AppSettingsTest, LoadsDefaultsAndMapsStoredPairsToOptions)
{
    struct Case
    {
        std::optional<QString> language, country;
        AppLocale expected;
    };
    // zh with TW or CN gains its script, "in" becomes "id", and nl with an empty country loads as
    // stored even though no option matches it.
    const Case cases[] = {
        {std::nullopt, std::nullopt, enUS}, {"en", "SG", enUS},
        {"de", "DE", {"de", "", "DE"}},     {"zh", "TW", {"zh", "Hant", "TW"}},
        {"zh", "CN", {"zh", "Hans", "CN"}}, {"in", "ID", {"id", "", "ID"}},
        {"nl", "", {"nl", "", ""}},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh store so that keys from an earlier case cannot leak into it.
        InMemoryPreferencesStore store;
        if (c.language) {
            ASSERT_TRUE(store.setString(AppSettings::languageKey, *c.language).ok());
        }
        if (c.country) {
            ASSERT_TRUE(store.setString(AppSettings::countryKey, *c.country).ok());
        }
        AppSettings settings(store);
        // The spy is attached before load() so that any emission during loading would be counted.
        QSignalSpy changes(&settings, &AppSettings::localeChanged);
        ASSERT_TRUE(settings.load().ok());
        EXPECT_EQ(settings.locale(), c.expected) << localeToIntlName(c.expected).toStdString();
        EXPECT_EQ(changes.count(), 0) << "loading announces nothing";
    }
}

TEST(AppSettingsTest, SetLocaleAnnouncesThenStoresOnce)
{
    InMemoryPreferencesStore store;
    AppSettings settings(store);
    ASSERT_TRUE(settings.load().ok());
    QSignalSpy changes(&settings, &AppSettings::localeChanged);

    ASSERT_TRUE(settings.setLocale({"zh", "Hant", "TW"}).ok());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(store.string(AppSettings::languageKey), "zh");
    EXPECT_EQ(store.string(AppSettings::countryKey), "TW");
    // This write count is the baseline for showing that setting the same locale again stores
    // nothing.
    const int writes = store.writeCount();

    ASSERT_TRUE(settings.setLocale({"zh", "Hant", "TW"}).ok());
    EXPECT_EQ(changes.count(), 1) << "the same locale again announces nothing";
    EXPECT_EQ(store.writeCount(), writes);

    // Only language and country are checked in the store, yet a fresh AppSettings gets Hant back,
    // as zh/TW also loads in the loading test.
    AppSettings restarted(store);
    ASSERT_TRUE(restarted.load().ok());
    EXPECT_EQ(restarted.locale(), (AppLocale{"zh", "Hant", "TW"}));
    EXPECT_EQ(currencySymbolForLocale(restarted.locale()), "NT$");
}

TEST(AppSettingsTest, FailedWriteKeepsTheNewLocaleForThisRun)
{
    InMemoryPreferencesStore store;
    AppSettings settings(store);
    QSignalSpy changes(&settings, &AppSettings::localeChanged);
    // The store rejects writes. setLocale reports the failure, yet the new locale is in effect and
    // was announced, and no language key was stored.
    store.setFailWrites(true);
    EXPECT_FALSE(settings.setLocale({"de", "", "DE"}).ok());
    EXPECT_EQ(settings.locale(), (AppLocale{"de", "", "DE"}));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(store.contains(AppSettings::languageKey));
}
