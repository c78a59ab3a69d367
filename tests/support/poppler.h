#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Poppler's tools are Linux programs: the Windows build's tests, run under Wine, cannot start
// them. scripts/test-windows reads the Windows build's PDFs with them on the Linux side.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_POPPLER()                                                                     \
    GTEST_SKIP() << "poppler's tools do not run on Windows; scripts/test-windows reads the "       \
                    "Windows PDFs with them on Linux"
#else
#define SKIP_WITHOUT_POPPLER() static_cast<void>(0)
#endif

// Runs one of poppler's tools (pdfinfo, pdftotext, pdftoppm...); a missing tool fails the
// test (install-deps brings it).
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed (is poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One field of pdfinfo's output ("Pages", "Title", "Page size").
inline QString infoField(const QString &info, const QString &field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}
