/*
 * Opens a new message in the user's registered mail program through the wide-character Simple MAPI
 * entry point, loaded at run time from mapi32.dll in the system folder. The structures here copy
 * that API's layout field for field. sendMail builds a message whose descriptors point into the
 * caller's strings and sends it with the dialog flag, so the mail program shows the message for
 * editing. sendMailInBackground runs this on a detached thread with its own COM apartment and
 * passes the outcome to the callback.
 */
#include "win_mail.h"

#include <windows.h>

#include <objbase.h>

#include <thread>

namespace quillbox::win {
namespace {

// The wide-character Simple MAPI of Windows 8 and later; mingw-w64's mapi.h names only the
// narrow one, which cannot carry a path such as "C:\Users\Zoë".
struct MapiRecipDescW
{
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    void *lpEntryID;
};

struct MapiFileDescW
{
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    void *lpFileType;
};

struct MapiMessageW
{
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    ULONG flFlags;
    MapiRecipDescW *lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescW *lpRecips;
    ULONG nFileCount;
    MapiFileDescW *lpFiles;
};

using SendMailW = ULONG(WINAPI *)(ULONG_PTR session, ULONG_PTR window, MapiMessageW *message,
                                  ULONG flags, ULONG reserved);

constexpr ULONG mapiTo = 1;
constexpr ULONG mapiLogonUi = 0x1;
constexpr ULONG mapiDialog = 0x8;
constexpr ULONG mapiSuccess = 0;
constexpr ULONG mapiUserAbort = 1;
// Used as nPosition so that no attachment is placed at a position in the message text.
constexpr ULONG notAnIndex = 0xFFFFFFFF;

bool sendMail(MailMessage &message)
{
    HMODULE mapi = ::LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!mapi)
        return false;
    const auto send = reinterpret_cast<SendMailW>(
        reinterpret_cast<void *>(::GetProcAddress(mapi, "MAPISendMailW")));
    bool opened = false;
    if (send) {
        std::vector<MapiFileDescW> files;
        // Each descriptor holds a pointer into the message's strings, which is why message is
        // taken by non-const reference and must stay alive until send returns.
        for (std::wstring &path : message.attachments)
            files.push_back({0, 0, notAnIndex, path.data(), nullptr, nullptr});
        MapiRecipDescW recipient{0, mapiTo, message.recipient.data(), nullptr, 0, nullptr};
        // The bare recipient becomes the display name and the SMTP-prefixed form becomes the
        // address; address lives until the end of this block, past the send call.
        std::wstring address = L"SMTP:" + message.recipient;
        recipient.lpszAddress = address.data();
        MapiMessageW mail{};
        mail.lpszSubject = message.subject.data();
        mail.nRecipCount = message.recipient.empty() ? 0 : 1;
        mail.lpRecips = message.recipient.empty() ? nullptr : &recipient;
        mail.nFileCount = static_cast<ULONG>(files.size());
        mail.lpFiles = files.empty() ? nullptr : files.data();
        const ULONG result = send(0, 0, &mail, mapiDialog | mapiLogonUi, 0);
        // A user abort still counts as opened, because the mail program did show the message.
        opened = result == mapiSuccess || result == mapiUserAbort;
    }
    ::FreeLibrary(mapi);
    return opened;
}

} // namespace

void sendMailInBackground(MailMessage message, std::function<void(bool opened)> done)
{
    // The lambda takes ownership of the message by move, so the strings the MAPI structures point
    // into stay alive for the whole call; after detach, no caller waits for the thread.
    std::thread([message = std::move(message), done = std::move(done)]() mutable {
        // Mail programs answer Simple MAPI through COM on the calling thread.
        const bool com = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        const bool opened = sendMail(message);
        if (com)
            ::CoUninitialize();
        if (done)
            done(opened);
    }).detach();
}

} // namespace quillbox::win
