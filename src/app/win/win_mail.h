#pragma once

// The Windows way to a new e-mail: Simple MAPI hands the message to the mail program the user
// registered with Windows. Plain Win32, no Qt, like the other host parts.

#include <functional>
#include <string>
#include <vector>

namespace quillbox::win {

struct MailMessage
{
    std::wstring recipient; // one address, or empty
    std::wstring subject;
    std::vector<std::wstring> attachments; // absolute paths
};

// Opens the message in the registered mail program on a thread of its own (the call lasts as
// long as the message window may). `done` runs on that thread, with whether a mail program
// took the message (true too when the user then closed it unsent).
void sendMailInBackground(MailMessage message, std::function<void(bool opened)> done);

} // namespace quillbox::win
