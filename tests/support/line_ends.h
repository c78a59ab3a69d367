#pragma once

#include <QByteArray>

// Text a program printed, with its lines ending as on Linux: a Windows console program ends
// them with "\r\n".
inline QByteArray unixLineEnds(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\r\n", "\n");
#endif
    return text;
}
