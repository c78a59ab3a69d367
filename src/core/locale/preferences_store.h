#pragma once

#include "core/result.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace quillbox {

// The key-value store of the user's preferences (the locale and the first-use tip flags).
// The product keeps it in the platform's settings; tests use the in-memory store.
class PreferencesStore
{
public:
    virtual ~PreferencesStore() = default;

    // Fails when the store cannot be read at all; start-up stops then.
    virtual Result<void> checkReadable() const { return {}; }
    virtual std::optional<QString> string(const QString &key) const = 0;
    virtual std::optional<bool> boolean(const QString &key) const = 0;
    virtual Result<void> setString(const QString &key, const QString &value) = 0;
    virtual Result<void> setBoolean(const QString &key, bool value) = 0;
};

// Preferences held in memory, for tests and tools. Writes can be made to fail.
class InMemoryPreferencesStore : public PreferencesStore
{
public:
    std::optional<QString> string(const QString &key) const override;
    std::optional<bool> boolean(const QString &key) const override;
    Result<void> setString(const QString &key, const QString &value) override;
    Result<void> setBoolean(const QString &key, bool value) override;

    void setFailWrites(bool fail) { m_failWrites = fail; }
    int writeCount() const { return m_writeCount; }
    bool contains(const QString &key) const { return m_values.contains(key); }

private:
    Result<void> write(const QString &key, const QVariant &value);

    QHash<QString, QVariant> m_values;
    bool m_failWrites = false;
    int m_writeCount = 0;
};

} // namespace quillbox
