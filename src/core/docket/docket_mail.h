#pragma once

#include "core/docket/completed_record.h"

#include <QString>
#include <QStringList>

namespace quillbox {

// A new message for the user's mail program to open: nothing is sent without the user.
struct MailRequest
{
    QString recipient; // one plain address, or empty
    QString subject;
    QStringList attachments; // absolute paths

    bool operator==(const MailRequest &) const = default;
};

// The message that sends a completed docket to its customer: the subject "<template> <number
// or name>", the address typed into an input whose name or caption says e-mail (when it is a
// plain address), and `pdfPath` attached. `docketName` stands in for the number when the
// docket has none, and for the template when the docket has no record.
MailRequest docketMailRequest(const CompletedRecord &record, const QString &docketName,
                              const QString &pdfPath);

// A single address such as "ann@example.com", safe to hand to a mail program as one argument:
// no spaces, no separators that would add recipients or headers, never an option.
bool isPlainEmailAddress(const QString &text);

// The arguments of `xdg-email` for the request, each a separate argument (no shell).
QStringList xdgEmailArguments(const MailRequest &request);

} // namespace quillbox
