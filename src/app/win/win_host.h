#pragma once

// Windows-only parts of the desktop host. Plain Win32, no Qt, so that they can be built
// and checked with mingw-w64 on any machine.

namespace quillbox::win {

// Sends diagnostic output to the console of the command prompt that started Quillbox;
// without one, opens a console only while a debugger is attached.
void attachParentConsole();

// COM on the interface thread as a single-threaded apartment, which the native file
// dialogs and the share facility rely on. Lives as long as the interface.
class ComApartment
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool m_initialized;
};

// Dark or light title bar after the user's "AppsUseLightTheme" setting; the pages keep
// their light theme either way. `window` is the top-level HWND. Unreadable: no change.
void applyTitleBarTheme(void *window);

// True for the broadcast that announces a change of the desktop's colour scheme.
bool isColorSchemeChange(const void *nativeMessage);

} // namespace quillbox::win
