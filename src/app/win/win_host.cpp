/*
 * Implements the Windows host helpers with plain Win32 calls: a console for diagnostics, a holder
 * for the thread's COM apartment, and the title-bar theme. applyTitleBarTheme reads the user's app
 * theme from the registry and hands the result to the desktop window manager; isColorSchemeChange
 * picks out the broadcast after which a caller applies the theme again.
 */
#include "win_host.h"

#include <windows.h>

#include <dwmapi.h>
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <cwchar>
#include <iostream>

namespace quillbox::win {
namespace {

// Older SDK headers (mingw-w64 among them) do not name this attribute.
constexpr DWORD dwmUseImmersiveDarkMode = 20;

void reopenOnConsole(FILE *stream, int descriptor)
{
    // If CONOUT$ cannot be opened, the descriptor is pointed at the current standard output, so
    // writes to it still have a target.
    if (!std::freopen("CONOUT$", "w", stream))
        _dup2(_fileno(stdout), descriptor);
}

} // namespace

void attachParentConsole()
{
    // AttachConsole fails when the starting process has no console; only then, and only with a
    // debugger attached, is a new console opened.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent()) {
        if (::AllocConsole()) {
            reopenOnConsole(stdout, 1);
            reopenOnConsole(stderr, 2);
            std::ios::sync_with_stdio();
        }
    }
}

ComApartment::ComApartment()
    : m_initialized(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{}

ComApartment::~ComApartment()
{
    if (m_initialized)
        ::CoUninitialize();
}

void applyTitleBarTheme(void *window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS status = ::RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    if (status != ERROR_SUCCESS)
        return;
    // AppsUseLightTheme 0 means apps use dark colours, so 0 gives TRUE for the dark-mode
    // attribute; any other value gives a light title bar.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    ::DwmSetWindowAttribute(static_cast<HWND>(window), dwmUseImmersiveDarkMode, &dark,
                            sizeof(dark));
}

bool isColorSchemeChange(const void *nativeMessage)
{
    const MSG *message = static_cast<const MSG *>(nativeMessage);
    if (!message || message->message != WM_SETTINGCHANGE || message->lParam == 0)
        return false;
    // For this message, lParam points to a wide string that names the changed area; a zero lParam
    // has already been turned away above.
    return std::wcscmp(reinterpret_cast<const wchar_t *>(message->lParam), L"ImmersiveColorSet") ==
           0;
}

} // namespace quillbox::win
