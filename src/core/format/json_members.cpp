/*
 * Implements JsonMembers' typed lookups and the dotted paths used in their error messages. Every
 * accessor goes through find, so a null value and an absent key behave alike. The optional forms
 * are the base that the fallback and required forms build on, and integer is the strict check that
 * requiredInteger and truncatedNumber use for integral values. Errors come from wrongType and
 * missing, both prefixed by pathOf.
 */
#include "json_members.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbox {

Result<void> expectJsonObject(const nlohmann::json &value, const QString &path)
{
    if (!value.is_object())
        return fail((path.isEmpty() ? QStringLiteral("top level") : path) +
                    QStringLiteral(": expected an object"));
    return {};
}

QString JsonMembers::pathOf(const char *key) const
{
    const QString name = QString::fromUtf8(key);
    // Top-level members have an empty path and are named bare ("formWidth"); nested ones join with
    // a dot ("widgets[2]" and "priority" give "widgets[2].priority").
    return m_path.isEmpty() ? name : m_path + QLatin1Char('.') + name;
}

const nlohmann::json *JsonMembers::find(const char *key) const
{
    const auto found = m_object.find(key);
    // Treating null as absent makes {"width": null} read like no width at all.
    if (found == m_object.end() || found->is_null())
        return nullptr;
    return &*found;
}

Error JsonMembers::wrongType(const char *key, const char *expected) const
{
    return fail(pathOf(key) + QStringLiteral(": expected ") + QString::fromLatin1(expected));
}

Error JsonMembers::missing(const char *key) const
{
    return fail(pathOf(key) + QStringLiteral(": required member is missing"));
}

Result<std::optional<QString>> JsonMembers::optionalString(const char *key) const
{
    const nlohmann::json *value = find(key);
    if (!value)
        return std::optional<QString>{};
    if (!value->is_string())
        return wrongType(key, "a string");
    // get_ref gives the stored std::string directly; fromStdString reads it as UTF-8.
    return std::optional<QString>{QString::fromStdString(value->get_ref<const std::string &>())};
}

Result<QString> JsonMembers::string(const char *key, const QString &fallback) const
{
    std::optional<QString> value;
    QB_TRY_ASSIGN(value, optionalString(key));
    return value.value_or(fallback);
}

Result<QString> JsonMembers::requiredString(const char *key) const
{
    std::optional<QString> value;
    QB_TRY_ASSIGN(value, optionalString(key));
    // optionalString has already reported a wrong type, so only an absent or null value reaches
    // here.
    if (!value)
        return missing(key);
    return *value;
}

Result<bool> JsonMembers::boolean(const char *key, bool fallback) const
{
    const nlohmann::json *value = find(key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        return wrongType(key, "a boolean");
    return value->get<bool>();
}

Result<std::optional<double>> JsonMembers::optionalNumber(const char *key) const
{
    const nlohmann::json *value = find(key);
    if (!value)
        return std::optional<double>{};
    if (!value->is_number())
        return wrongType(key, "a number");
    // Integral values convert too, so 3 reads as 3.0.
    return std::optional<double>{value->get<double>()};
}

Result<double> JsonMembers::number(const char *key, double fallback) const
{
    std::optional<double> value;
    QB_TRY_ASSIGN(value, optionalNumber(key));
    return value.value_or(fallback);
}

Result<double> JsonMembers::requiredNumber(const char *key) const
{
    std::optional<double> value;
    QB_TRY_ASSIGN(value, optionalNumber(key));
    if (!value)
        return missing(key);
    return *value;
}

Result<std::int64_t> JsonMembers::integer(const char *key, std::int64_t fallback) const
{
    const nlohmann::json *value = find(key);
    if (!value)
        return fallback;
    // nlohmann would silently convert 640.0 to 640; the format wants the integer form only.
    if (value->is_number_integer()) {
        // nlohmann stores large positive integers as unsigned, and 9223372036854775808 would not
        // fit int64, so it is refused rather than converted.
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return wrongType(key, "a 64-bit integer");
        return value->get<std::int64_t>();
    }
    return wrongType(key, "an integer");
}

Result<std::int64_t> JsonMembers::requiredInteger(const char *key) const
{
    // Presence is checked first so that an absent member reports missing; the fallback 0 passed to
    // integer is never returned.
    if (!find(key))
        return missing(key);
    return integer(key, 0);
}

Result<std::uint32_t> JsonMembers::colour(const char *key, std::uint32_t fallback) const
{
    const nlohmann::json *value = find(key);
    if (!value)
        return fallback;
    if (!value->is_number_integer())
        return wrongType(key, "an integer");
    // A negative integer is taken as two's complement before masking: -16777216 gives
    // 0xFFFFFFFFFF000000, whose low 32 bits are 0xFF000000.
    const std::uint64_t bits = value->is_number_unsigned()
                                   ? value->get<std::uint64_t>()
                                   : std::uint64_t(value->get<std::int64_t>());
    return std::uint32_t(bits & 0xFFFFFFFFu);
}

Result<std::int64_t> JsonMembers::truncatedNumber(const char *key, std::int64_t fallback) const
{
    const nlohmann::json *value = find(key);
    if (!value)
        return fallback;
    if (value->is_number_integer())
        return integer(key, fallback);
    if (!value->is_number())
        return wrongType(key, "a number");
    // Clamp first: converting an out-of-range double to an integer is undefined.
    const double truncated = std::trunc(value->get<double>());
    // 9.2e18 lies just below the int64 maximum (about 9.223e18), so the clamped value always
    // converts in range; 1e30 becomes 9200000000000000000.
    constexpr double limit = 9.2e18;
    return std::int64_t(std::clamp(truncated, -limit, limit));
}

QString jsonElementPath(const QString &arrayPath, std::size_t index)
{
    // "widgets" and 3 give "widgets[3]".
    return arrayPath + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

} // namespace quillbox
