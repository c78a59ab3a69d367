#pragma once

#include "core/locale/preferences_store.h"

#include <QSettings>

#include <memory>

namespace quillbox {

// The preferences in the platform's settings store (the registry on Windows, an INI file
// under ~/.config on Linux).
class QSettingsPreferencesStore : public PreferencesStore
{
public:
    QSettingsPreferencesStore();

    Result<void> checkReadable() const override;
    std::optional<QString> string(const QString &key) const override;
    std::optional<bool> boolean(const QString &key) const override;
    Result<void> setString(const QString &key, const QString &value) override;
    Result<void> setBoolean(const QString &key, bool value) override;

private:
    Result<void> sync();
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quillbox
