#pragma once

#include "app/win/win_host.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace quillbox::win {

// Applies the title-bar theme again when the user switches the desktop's colour scheme.
class TitleBarThemeFilter : public QAbstractNativeEventFilter
{
public:
    explicit TitleBarThemeFilter(QWidget *window)
        : m_window(window)
    {}

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        if (m_window && isColorSchemeChange(message))
            applyTitleBarTheme(reinterpret_cast<void *>(m_window->winId()));
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace quillbox::win
