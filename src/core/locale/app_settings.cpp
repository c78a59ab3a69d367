/*
 * Loads and stores the application locale and the docket series through a PreferencesStore,
 * keeping the current locale in memory and signalling listeners when it changes.
 */
#include "app_settings.h"

#include "core/docket/computer_series.h"

namespace quillbox {

AppSettings::AppSettings(PreferencesStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{}

Result<void> AppSettings::load()
{
    QB_TRY(m_store.checkReadable());
    AppLocale stored{m_store.string(languageKey).value_or(QStringLiteral("en")), QString(),
                     m_store.string(countryKey).value_or(QStringLiteral("US"))};
    // The store keeps no script, so zh + TW must come back as the Traditional Chinese choice
    // rather than a locale that matches no option.
    for (const AppLocaleOption &option : appLocaleOptions()) {
        // The option is compared with its script cleared, since stored has none. The first option
        // in picker order whose language and country match replaces stored whole, so zh+TW gains
        // Hant and in+ID becomes id-ID. An unmatched pair such as fr+CA is kept as read.
        if (localeMatches({option.locale.language, QString(), option.locale.country}, stored)) {
            stored = option.locale;
            break;
        }
    }
    m_locale = normalizeLocale(stored);
    return {};
}

Result<void> AppSettings::setLocale(const AppLocale &locale)
{
    const AppLocale next = normalizeLocale(locale);
    // An equal locale neither signals nor writes, and that includes en-SG while en-US is current.
    if (next == m_locale)
        return {};
    m_locale = next;
    emit localeChanged(m_locale);
    // The script is never written; load restores it from the option list. If the language write
    // fails, the country write is not attempted.
    QB_TRY(m_store.setString(languageKey, next.language));
    QB_TRY(m_store.setString(countryKey, next.country));
    return {};
}

QString docketSeriesSetting(const PreferencesStore &store)
{
    const std::optional<QString> chosen = store.string(AppSettings::docketSeriesKey);
    // A missing or invalid stored series falls back to one derived from this computer's name, and
    // that fallback is not written back.
    if (chosen && isValidSeries(*chosen))
        return *chosen;
    return defaultSeriesFor(thisComputerName());
}

Result<void> AppSettings::setDocketSeries(const QString &series)
{
    if (!isValidSeries(series))
        return fail(QStringLiteral("a series is 1 to 8 letters A-Z or digits"));
    return m_store.setString(docketSeriesKey, series);
}

} // namespace quillbox
