/*
 * Turns a filled docket into a record of its template name, submission time, first number,
 * computer and non-empty input values, writes it as indented JSON, and reads such JSON back with
 * every member's type and length checked. recordOfDocket builds the record and completedRecordJson
 * serializes it. readCompletedRecord finds FOLDER/records/NAME.json through completedRecordPath,
 * bounds the bytes it reads and hands them to parseCompletedRecord. A single malformed member
 * fails the whole parse, with a message naming the part that could not be read.
 */
#include "completed_record.h"

#include "core/storage/regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace quillbox {
namespace {

// A record whose "values" array holds more entries than this is refused as broken values.
constexpr size_t maxValues = 10'000;
// Counted in UTF-16 units after conversion; a longer string counts as missing, so its record is
// refused.
constexpr qsizetype maxTextLength = 16'384;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// A string member within its length, or nothing.
std::optional<QString> text(const nlohmann::json &object, const char *member)
{
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const QString value = QString::fromStdString(found->get<std::string>());
    if (value.size() > maxTextLength)
        return std::nullopt;
    return value;
}

} // namespace

CompletedRecord recordOfDocket(const FormModel2 &docket, const QDateTime &submitted,
                               const QString &computer)
{
    CompletedRecord record;
    record.computer = computer;
    // A docket without a name gives an empty template name.
    record.templateName = docket.name.value_or(QString()).trimmed();
    // Kept in UTC so that a record built here compares equal to the same record parsed back, which
    // is also converted to UTC.
    record.submitted = submitted.toUTC();
    // Signature widgets come through this list too and are skipped by the type check below.
    for (const FormWidgetModel &widget : docket.orderedInputAndSignatureWidgets()) {
        if (widget.type != FormWidgetType::input || !widget.input)
            continue;
        const FormInputProps &input = *widget.input;
        // Only the first numbered input with a value sets the number: if the first numbered input
        // is empty, a later numbered input sets it instead.
        if (!input.numbering.isEmpty() && record.number.isEmpty())
            record.number = input.editableValue;
        // Empty inputs are left out of the values, so a record lists only what was filled in.
        if (!input.editableValue.isEmpty())
            record.values.push_back({input.inputName, input.label, input.editableValue});
    }
    return record;
}

QByteArray completedRecordJson(const CompletedRecord &record)
{
    // The ordered kind keeps members in insertion order, so every file reads template, submitted,
    // number, computer, values.
    nlohmann::ordered_json json;
    json["template"] = utf8(record.templateName);
    // ISO text of a UTC time, which ends in "Z"; parseCompletedRecord reads it back with the same
    // format.
    json["submitted"] = utf8(record.submitted.toUTC().toString(Qt::ISODate));
    // Number and computer are omitted when empty; the parser reads an absent member as empty, so
    // the record survives a round trip.
    if (!record.number.isEmpty())
        json["number"] = utf8(record.number);
    if (!record.computer.isEmpty())
        json["computer"] = utf8(record.computer);
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const CompletedRecord::Value &value : record.values) {
        nlohmann::ordered_json entry;
        entry["name"] = utf8(value.name);
        entry["caption"] = utf8(value.caption);
        entry["value"] = utf8(value.value);
        values.push_back(std::move(entry));
    }
    json["values"] = std::move(values);
    // Two-space indentation and a final newline.
    return QByteArray::fromStdString(json.dump(2) + '\n');
}

Result<CompletedRecord> parseCompletedRecord(const QByteArray &bytes)
{
    // Checked before parsing, so an oversized input is never parsed.
    if (bytes.size() > maxCompletedRecordBytes)
        return fail(QStringLiteral("the record is too large"));
    // With exceptions off, malformed text yields a discarded value, which fails the object check
    // below as broken "text".
    const nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto broken = [](const char *what) {
        return fail(QStringLiteral("the record's %1 cannot be read").arg(QLatin1String(what)));
    };
    if (!json.is_object())
        return broken("text");
    CompletedRecord record;
    const std::optional<QString> templateName = text(json, "template");
    const std::optional<QString> submitted = text(json, "submitted");
    if (!templateName)
        return broken("template");
    record.templateName = *templateName;
    if (!submitted)
        return broken("time");
    // An unreadable time string gives an invalid QDateTime and the record is refused as broken
    // "time".
    record.submitted = QDateTime::fromString(*submitted, Qt::ISODate);
    if (!record.submitted.isValid())
        return broken("time");
    record.submitted = record.submitted.toUTC();
    // An absent member is fine, but one that is present and not a string (or too long) breaks the
    // record.
    if (json.contains("number")) {
        const std::optional<QString> number = text(json, "number");
        if (!number)
            return broken("number");
        record.number = *number;
    }
    // Records written before dockets came from several computers have none.
    if (json.contains("computer")) {
        const std::optional<QString> computer = text(json, "computer");
        if (!computer)
            return broken("computer");
        record.computer = *computer;
    }
    const auto values = json.find("values");
    // The values array is required even when empty; a missing, non-array or oversized one is
    // broken.
    if (values == json.end() || !values->is_array() || values->size() > maxValues)
        return broken("values");
    for (const nlohmann::json &entry : *values) {
        if (!entry.is_object())
            return broken("values");
        const std::optional<QString> name = text(entry, "name");
        const std::optional<QString> caption = text(entry, "caption");
        const std::optional<QString> value = text(entry, "value");
        // Each entry needs all three strings; other members of an entry are ignored.
        if (!name || !caption || !value)
            return broken("values");
        record.values.push_back({*name, *caption, *value});
    }
    return record;
}

Result<CompletedRecord> readCompletedRecord(const QString &pngPath)
{
    const QString path = completedRecordPath(pngPath);
    QFile file;
    QB_TRY(openRegularFile(file, path));
    // Reading at most one byte past the limit means a file that grew after this check still gives
    // too many bytes, and the parser refuses them.
    if (file.size() > maxCompletedRecordBytes)
        return fail(path + QStringLiteral(": the record is too large"));
    return parseCompletedRecord(file.read(maxCompletedRecordBytes + 1));
}

QString completedRecordPath(const QString &pngPath)
{
    // The complete base name keeps all but the last suffix, so "a.b.png" gives records/a.b.json.
    const QFileInfo info(pngPath);
    return info.path() + QStringLiteral("/records/") + info.completeBaseName() +
           QStringLiteral(".json");
}

} // namespace quillbox
