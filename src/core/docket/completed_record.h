#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace quillbox {

// What a completed docket held when it was submitted, stored beside its image so the list can
// show, sort and search it without reading pictures.
struct CompletedRecord
{
    struct Value
    {
        QString name;    // the input's name (may be empty)
        QString caption; // its label
        QString value;   // as typed, or as calculated

        bool operator==(const Value &) const = default;
    };

    QString templateName;
    QDateTime submitted; // UTC
    QString number;      // the docket's number, when it has one
    std::vector<Value> values;
    QString computer; // the computer it was submitted on; empty in records before that

    bool operator==(const CompletedRecord &) const = default;
};

// The record of a docket about to be stored: its non-empty input values in the order the
// inputs are filled in, the first number it got and the computer it is submitted on.
CompletedRecord recordOfDocket(const FormModel2 &docket, const QDateTime &submitted,
                               const QString &computer = {});

QByteArray completedRecordJson(const CompletedRecord &record);
// A record read back. It came from a file: its size and every member's type are checked, and
// counts and lengths are bounded; a broken record is an error (the docket is listed without).
Result<CompletedRecord> parseCompletedRecord(const QByteArray &json);
Result<CompletedRecord> readCompletedRecord(const QString &pngPath);

// Where the record of the docket stored as FOLDER/NAME.png is kept: FOLDER/records/NAME.json.
QString completedRecordPath(const QString &pngPath);

inline constexpr qint64 maxCompletedRecordBytes = 256 * 1024;

} // namespace quillbox
