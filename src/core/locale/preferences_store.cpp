/*
 * Keeps preferences in a hash of variants, with a switch that makes every write fail.
 */
#include "preferences_store.h"

namespace quillbox {

std::optional<QString> InMemoryPreferencesStore::string(const QString &key) const
{
    const auto found = m_values.constFind(key);
    // A value of the other type counts as absent: a key written with setBoolean reads back as
    // nullopt here, and a string key reads back as nullopt in boolean.
    if (found == m_values.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

std::optional<bool> InMemoryPreferencesStore::boolean(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || found->typeId() != QMetaType::Bool)
        return std::nullopt;
    return found->toBool();
}

Result<void> InMemoryPreferencesStore::setString(const QString &key, const QString &value)
{
    return write(key, value);
}

Result<void> InMemoryPreferencesStore::setBoolean(const QString &key, bool value)
{
    return write(key, value);
}

Result<void> InMemoryPreferencesStore::write(const QString &key, const QVariant &value)
{
    // A refused write changes neither the values nor the write count, so a test can check that
    // nothing was stored.
    if (m_failWrites)
        return fail(QStringLiteral("The preferences could not be saved."));
    m_values.insert(key, value);
    ++m_writeCount;
    return {};
}

} // namespace quillbox
