#pragma once

#include <QByteArray>
#include <QString>

namespace quillbox::cli {

// Bytes as they are (no newline added); the CLI's output is compared byte for byte.
void writeOut(const QByteArray &bytes);
// Bytes exactly as they are, also on Windows, whose standard output otherwise ends lines
// with "\r\n" as its console programs do.
void writeBinaryOut(const QByteArray &bytes);
void writeOutLine(const QString &line);
void writeErrLine(const QString &line);
// "error: " + reason on standard error; returns the failure exit code 1.
int reportError(const QString &reason);
// Keeps Qt's own diagnostics (an unset XDG_RUNTIME_DIR, font fallbacks) off standard error;
// what stops the program still reaches it, as an "error: " line. Install before the application.
void installCliMessageHandler();
// Reads all of a file, or standard input for "-".
bool readInput(const QString &path, QByteArray &bytes, QString &error);

} // namespace quillbox::cli
