#pragma once

#include "core/docket/docket_mail.h"

#include <QString>

#include <functional>

namespace quillbox {

// Opens a new message in the user's mail program. `done` is called once, with whether a mail
// program took the message; the user writes and sends it there.
using MailDone = std::function<void(bool started)>;
using MailSender = std::function<void(const MailRequest &request, MailDone done)>;

// The free desktops' way: `xdg-email` finds the mail program the user chose. `program` is
// the launcher to run (tests point it elsewhere).
void sendWithXdgEmail(const MailRequest &request, MailDone done,
                      const QString &program = QStringLiteral("xdg-email"));

} // namespace quillbox
