/*
 * Loads the compiled translation tables and looks up texts for one language. loadTable keeps one
 * QTranslator per table name for the whole run, behind a mutex, and an AppLocalizations holds only
 * the table name and a pointer to that shared table. The key list macros expand here in three
 * ways: into the key table, into a member per plain text and into a member per message that takes
 * an argument. A missing or empty translation falls back to English, and each returned text gets
 * the build's site address put in place of the default one.
 */
#include "app_localizations.h"

#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>

#ifndef QUILLBOX_SITE_URL
#define QUILLBOX_SITE_URL "https://quillbox.example.com"
#endif

namespace quillbox {
namespace {

// The tables write the maker's site at its default address; a build may set another.
constexpr char defaultSiteUrl[] = "https://quillbox.example.com";

// Only the canonical language code is compared against this list, so region and script never
// affect support.
const QStringList &supportedLanguages()
{
    static const QStringList languages{"de", "en", "es", "fr", "hi", "id", "it", "ja",
                                       "ko", "pt", "ru", "th", "tl", "ur", "zh"};
    return languages;
}

// Loaded once per table and kept for the whole run; lookups may come from any thread.
const QTranslator *loadTable(const QString &tableName)
{
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<QTranslator>> tables;
    const std::lock_guard lock(mutex);
    // operator[] creates an empty slot on first use. A failed load returns nullptr and leaves the
    // slot empty, so a later call tries to load the file again.
    auto &slot = tables[tableName];
    if (!slot) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/quillbox_") + tableName + ".qm"))
            return nullptr;
        slot = std::move(translator);
    }
    return slot.get();
}

QString withSiteUrl(QString text)
{
    // The scan runs only when the build sets an address that differs from the one written in the
    // tables.
    if (QLatin1StringView(QUILLBOX_SITE_URL) != QLatin1StringView(defaultSiteUrl))
        text.replace(QLatin1StringView(defaultSiteUrl), QLatin1StringView(QUILLBOX_SITE_URL));
    return text;
}

// Texts come first and messages after them, each in the order the key macros list them; keys(),
// kindOf() and byKey() all read this table.
constexpr AppLocalizations::Key allKeys[] = {
#define QB_TEXT_KEY(member, key) {key, AppLocalizations::KeyKind::text},
    QB_LOCALIZATION_TEXTS(QB_TEXT_KEY)
#undef QB_TEXT_KEY
#define QB_MESSAGE_KEY(member, key) {key, AppLocalizations::KeyKind::message},
        QB_LOCALIZATION_MESSAGES(QB_MESSAGE_KEY)
#undef QB_MESSAGE_KEY
};

} // namespace

AppLocalizations::AppLocalizations(QString tableName, const QTranslator *table)
    : m_tableName(std::move(tableName))
    , m_table(table)
{}

bool AppLocalizations::isSupported(const AppLocale &locale)
{
    return supportedLanguages().contains(canonicalLanguageCode(locale.language));
}

AppLocalizations AppLocalizations::english()
{
    return AppLocalizations(QStringLiteral("en"), loadTable(QStringLiteral("en")));
}

QString AppLocalizations::text(const char *key) const
{
    QString value = m_table ? m_table->translate(nullptr, key) : QString();
    // An empty translation from any non-English table falls back to English. English stops here,
    // so the recursion is at most one level deep.
    if (value.isEmpty() && m_tableName != QStringLiteral("en"))
        return english().text(key);
    return withSiteUrl(value);
}

QString AppLocalizations::message(const char *key, const QString &argument) const
{
    // Not QString::arg: an argument holding "%1" must come out unchanged.
    QString value = text(key);
    // Every "%1" in the text is replaced, not just the first one.
    value.replace(QStringLiteral("%1"), argument);
    return value;
}

#define QB_DEFINE_TEXT(member, key)                                                                \
    QString AppLocalizations::member() const                                                       \
    {                                                                                              \
        return text(key);                                                                          \
    }
// Each key in the text list becomes a member that returns text(key), matching the declarations in
// the header.
QB_LOCALIZATION_TEXTS(QB_DEFINE_TEXT)
#undef QB_DEFINE_TEXT
#define QB_DEFINE_MESSAGE(member, key)                                                             \
    QString AppLocalizations::member(const QString &argument) const                                \
    {                                                                                              \
        return message(key, argument);                                                             \
    }
QB_LOCALIZATION_MESSAGES(QB_DEFINE_MESSAGE)
#undef QB_DEFINE_MESSAGE

std::span<const AppLocalizations::Key> AppLocalizations::keys()
{
    return allKeys;
}

std::optional<AppLocalizations::KeyKind> AppLocalizations::kindOf(const QString &key)
{
    for (const Key &entry : allKeys) {
        // A linear scan over the key table, comparing against the Latin-1 key names.
        if (key == QLatin1StringView(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

QString AppLocalizations::byKey(const QString &key, const QString &argument) const
{
    for (const Key &entry : allKeys) {
        if (key == QLatin1StringView(entry.name))
            return entry.kind == KeyKind::text ? text(entry.name) : message(entry.name, argument);
    }
    return {};
}

Result<AppLocalizations> lookupAppLocalizations(const AppLocale &locale)
{
    const QString language = canonicalLanguageCode(locale.language);
    if (!AppLocalizations::isSupported(locale)) {
        return fail(QStringLiteral("The interface texts failed to load the unsupported locale ") +
                    localeToIntlName(locale) + QLatin1Char('.'));
    }
    // Only Chinese with the Hant script gets its own table; any other script, or none, uses the
    // plain language code.
    const QString tableName =
        language == QStringLiteral("zh") && locale.script == QStringLiteral("Hant")
            ? QStringLiteral("zh_Hant")
            : language;
    const QTranslator *table = loadTable(tableName);
    // A supported language whose table fails to load is an error here, whereas english() returns a
    // handle with a null table and yields empty texts.
    if (!table)
        return fail(QStringLiteral("The interface texts of %1 are missing.").arg(tableName));
    return AppLocalizations(tableName, table);
}

QString documentationPageUrl()
{
    // The address and the path are joined at compile time by adjacent string literals.
    return QStringLiteral(QUILLBOX_SITE_URL "/documentation");
}

QString feedbackPageUrl()
{
    return QStringLiteral(QUILLBOX_SITE_URL "/feedback");
}

} // namespace quillbox
