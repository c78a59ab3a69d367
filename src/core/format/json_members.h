#pragma once

#include "core/result.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace quillbox {

// Reads the members of one JSON object with the file format's type rules. A member whose
// value is null counts as missing; a member of the wrong type is an error naming its path
// ("widgets[2].priority: expected an integer").
class JsonMembers
{
public:
    JsonMembers(const nlohmann::json &object, QString path)
        : m_object(object)
        , m_path(std::move(path))
    {}

    QString pathOf(const char *key) const;
    // The member's value, or nullptr when it is missing or null.
    const nlohmann::json *find(const char *key) const;

    Result<QString> string(const char *key, const QString &fallback) const;
    Result<QString> requiredString(const char *key) const;
    Result<std::optional<QString>> optionalString(const char *key) const;
    Result<bool> boolean(const char *key, bool fallback) const;
    Result<double> number(const char *key, double fallback) const;
    Result<double> requiredNumber(const char *key) const;
    Result<std::optional<double>> optionalNumber(const char *key) const;
    Result<std::int64_t> integer(const char *key, std::int64_t fallback) const;
    Result<std::int64_t> requiredInteger(const char *key) const;
    // An integer of which only the low 32 bits count (ARGB colours).
    Result<std::uint32_t> colour(const char *key, std::uint32_t fallback) const;
    // Any number, with a fraction cut off towards zero.
    Result<std::int64_t> truncatedNumber(const char *key, std::int64_t fallback) const;

private:
    Error wrongType(const char *key, const char *expected) const;
    Error missing(const char *key) const;

    const nlohmann::json &m_object;
    QString m_path;
};

// Fails unless `value` is an object; `path` names it in the error.
Result<void> expectJsonObject(const nlohmann::json &value, const QString &path);
QString jsonElementPath(const QString &arrayPath, std::size_t index);

} // namespace quillbox
