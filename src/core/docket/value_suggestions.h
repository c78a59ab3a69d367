#pragma once

#include "core/docket/completed_record.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quillbox {

// What was typed before into a template's inputs, from the records of its completed dockets,
// most recent first: offered while the same input of a new docket is typed into.
class ValueSuggestions
{
public:
    // The records of the template's completed dockets in `completeFormsDir`, newest first. At
    // most `maxDockets` are kept and a bounded number of records read, so a folder of
    // thousands of dockets opens a docket without a pause.
    static ValueSuggestions forTemplate(const QString &completeFormsDir,
                                        const QString &templateName, int maxDockets = 200);
    // Records added by hand, newest first.
    void add(CompletedRecord record) { m_records.push_back(std::move(record)); }

    // Earlier values of the input named `inputName` that contain `typed` in any letter case,
    // each once, most recent first; never `typed` itself.
    QStringList suggest(const QString &inputName, const QString &typed, int limit = 3) const;
    // The other values of the most recent docket whose `inputName` held `value`.
    std::vector<CompletedRecord::Value> companions(const QString &inputName,
                                                   const QString &value) const;

private:
    std::vector<CompletedRecord> m_records;
};

} // namespace quillbox
