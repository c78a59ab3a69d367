// Links the Windows host parts into a small program, so a build without Windows still
// compiles and links them (scripts/check-windows-host). It is never shipped.

#include "win_host.h"
#include "win_mail.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    quillbox::win::attachParentConsole();
    const quillbox::win::ComApartment com;
    MSG message{};
    const bool changed = quillbox::win::isColorSchemeChange(&message);
    quillbox::win::applyTitleBarTheme(::GetDesktopWindow());
    if (changed)
        quillbox::win::sendMailInBackground({L"ann@example.com", L"zInvoice INV-0001", {}}, {});
    return changed ? 1 : 0;
}
