/*
 * Backs the preferences with a QSettings object for organization and application "Quillbox", and
 * syncs to storage on every set.
 */
#include "settings_preferences_store.h"

namespace quillbox {

QSettingsPreferencesStore::QSettingsPreferencesStore()
    : m_settings(
          std::make_unique<QSettings>(QStringLiteral("Quillbox"), QStringLiteral("Quillbox")))
{}

Result<void> QSettingsPreferencesStore::checkReadable() const
{
    // Only AccessError counts as unreadable; a FormatError still lets start-up continue with
    // whatever values QSettings could read.
    if (m_settings->status() == QSettings::AccessError)
        return fail(QStringLiteral("The preferences cannot be read: ") + m_settings->fileName());
    return {};
}

std::optional<QString> QSettingsPreferencesStore::string(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // Any stored type is converted to text, whereas the in-memory store rejects values that are
    // not strings.
    return value.toString();
}

std::optional<bool> QSettingsPreferencesStore::boolean(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // INI files give back text; only a real boolean text counts.
    const QString text = value.toString();
    // A native boolean also converts to "true" or "false", so native booleans and INI text both
    // work. Any other text, such as "1", is treated as unset.
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return std::nullopt;
}

Result<void> QSettingsPreferencesStore::setString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    return sync();
}

Result<void> QSettingsPreferencesStore::setBoolean(const QString &key, bool value)
{
    m_settings->setValue(key, value);
    return sync();
}

Result<void> QSettingsPreferencesStore::sync()
{
    // Syncing after each set reports a failure to the caller of that set; the status after sync
    // tells whether the write reached storage.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        return fail(QStringLiteral("The preferences could not be saved."));
    return {};
}

} // namespace quillbox
