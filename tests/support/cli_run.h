#pragma once

#include "line_ends.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

// One run of the real quillbox-cli binary, as scripts and outside checks use it.
struct CliRun
{
    int exitCode = -1;
    // Text, its lines ending as on Linux (see unixLineEnds).
    QByteArray out;
    QByteArray err;
    // Standard output byte for byte, for pictures and PDFs written to it.
    QByteArray rawOut;
};

inline CliRun
runCli(const QStringList &arguments, const QByteArray &input = {},
       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLBOX_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), unixLineEnds(out), unixLineEnds(process.readAllStandardError()),
            out};
}
