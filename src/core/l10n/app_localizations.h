#pragma once

#include "core/l10n/localization_keys.h"
#include "core/locale/app_locale.h"
#include "core/result.h"

#include <QString>

#include <optional>
#include <span>

class QTranslator;

namespace quillbox {

// The interface texts of one language: a member per key. Tables are compiled from the
// Qt Linguist files in translations/ and shared; an AppLocalizations is a cheap handle.
class AppLocalizations
{
public:
    enum class KeyKind { text, message };
    struct Key
    {
        const char *name;
        KeyKind kind;
    };

    // True when the canonical language has a table; script and country do not matter.
    static bool isSupported(const AppLocale &locale);
    // English, the table every other one is checked against.
    static AppLocalizations english();

    // Table name: the language code, or "zh_Hant" for Traditional Chinese.
    const QString &tableName() const { return m_tableName; }

#define QB_DECLARE_TEXT(member, key) QString member() const;
    QB_LOCALIZATION_TEXTS(QB_DECLARE_TEXT)
#undef QB_DECLARE_TEXT
#define QB_DECLARE_MESSAGE(member, key) QString member(const QString &argument) const;
    QB_LOCALIZATION_MESSAGES(QB_DECLARE_MESSAGE)
#undef QB_DECLARE_MESSAGE

    // Every key in table order, for tools and checks.
    static std::span<const Key> keys();
    static std::optional<KeyKind> kindOf(const QString &key);
    // The text of a key by name; a message gets `argument` for %1. Empty for unknown keys.
    QString byKey(const QString &key, const QString &argument = {}) const;

private:
    friend Result<AppLocalizations> lookupAppLocalizations(const AppLocale &locale);
    AppLocalizations(QString tableName, const QTranslator *table);

    QString text(const char *key) const;
    QString message(const char *key, const QString &argument) const;

    QString m_tableName;
    const QTranslator *m_table;
};

// The table for a locale: Chinese by script (Hant: Traditional, otherwise Simplified),
// "in" counts as "id", the country never matters. Unsupported languages are an error.
Result<AppLocalizations> lookupAppLocalizations(const AppLocale &locale);

// The maker's web pages, from the build setting of the site's address.
QString documentationPageUrl();
QString feedbackPageUrl();

} // namespace quillbox
