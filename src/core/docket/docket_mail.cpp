#include "docket_mail.h"

#include <QRegularExpression>

namespace quillbox {
namespace {

// "Email", "E-mail", "e mail", "Customer email address": what the field is for, in the words
// people give it.
bool saysEmail(const QString &text)
{
    QString folded = text.toCaseFolded();
    folded.remove(QRegularExpression(QStringLiteral("[\\s\\-_\\x{2010}\\x{2011}]")));
    return folded.contains(QStringLiteral("email"));
}

} // namespace

bool isPlainEmailAddress(const QString &text)
{
    // Enough to tell an address from anything else a field may hold; the mail program checks
    // the rest. The characters refused here would start an option or add recipients, headers
    // or query members to the mailto address the request becomes.
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9.!#$%'*+/=^_`{|}~\\x{00A0}-\\x{FFFF}][A-Za-z0-9.!#$%'*+/=^_`{|}~"
                       "\\-\\x{00A0}-\\x{FFFF}]*@[A-Za-z0-9\\x{00A0}-\\x{FFFF}]([A-Za-z0-9\\-."
                       "\\x{00A0}-\\x{FFFF}]*[A-Za-z0-9\\x{00A0}-\\x{FFFF}])?$"));
    return text.size() <= 254 && address.match(text).hasMatch();
}

MailRequest docketMailRequest(const CompletedRecord &record, const QString &docketName,
                              const QString &pdfPath)
{
    MailRequest request;
    const QString templateName = record.templateName.trimmed();
    const QString number = record.number.trimmed();
    request.subject = templateName.isEmpty() ? docketName
                                             : templateName + QLatin1Char(' ') +
                                                   (number.isEmpty() ? docketName : number);
    for (const CompletedRecord::Value &value : record.values) {
        if (!saysEmail(value.name) && !saysEmail(value.caption))
            continue;
        if (const QString typed = value.value.trimmed(); isPlainEmailAddress(typed)) {
            request.recipient = typed;
            break;
        }
    }
    if (!pdfPath.isEmpty())
        request.attachments << pdfPath;
    return request;
}

QStringList xdgEmailArguments(const MailRequest &request)
{
    QStringList arguments;
    if (!request.subject.isEmpty())
        arguments << QStringLiteral("--subject") << request.subject;
    for (const QString &path : request.attachments)
        arguments << QStringLiteral("--attach") << path;
    if (isPlainEmailAddress(request.recipient))
        arguments << request.recipient;
    return arguments;
}

} // namespace quillbox
