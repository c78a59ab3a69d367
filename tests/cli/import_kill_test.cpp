// quillbox-cli import-template killed at random moments: a template is never listed unless it
// is whole.

#include "core/exchange_test_zip.h"
#include "support/temp_dir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

using namespace exchange_test;

namespace {

QStringList listedTemplates(const QString &documents)
{
    QProcess list;
    list.start(QStringLiteral(QUILLBOX_CLI_PATH), {"templates", "--documents", documents});
    EXPECT_TRUE(list.waitForFinished(30000));
    return QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(ImportKillTest, AKilledImportNeverLeavesAListedIncompleteTemplate)
{
    TempDir work;
    // Enough incompressible data that an import takes a while, the definition first in the
    // archive as exports often have it.
    std::vector<ForgedEntry> entries{
        {"Big.json", R"({"formWidth":10,"formHeight":10,"name":"Big","widgets":[]})"}};
    QRandomGenerator random(7);
    for (int i = 0; i < 24; ++i) {
        QByteArray data(256 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        entries.push_back({QByteArray("img_") + QByteArray::number(i) + ".png", data, false});
    }
    const QString archive = work.write("Big.zip", forgeZip(entries));

    const auto import = [&](const QString &documents) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(QUILLBOX_CLI_PATH),
                       {"import-template", archive, "--documents", documents});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    };
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(import(work.filePath("whole"))->waitForFinished(30000));
    const int wholeRunMs = std::max<int>(int(timer.elapsed()), 20);

    int completed = 0;
    for (int run = 0; run < 30; ++run) {
        const QString documents = work.filePath(QStringLiteral("run%1").arg(run));
        const auto process = import(documents);
        QThread::msleep(random.bounded(wholeRunMs + wholeRunMs / 4));
        process->kill();
        process->waitForFinished(30000);

        const QStringList listed = listedTemplates(documents);
        SCOPED_TRACE(run);
        ASSERT_TRUE(listed.isEmpty() || listed == QStringList{"Big"})
            << listed.join(',').toStdString();
        if (listed.isEmpty())
            continue;
        ++completed;
        const QString folder = documents + "/quillbox/templates/Big/";
        for (const ForgedEntry &entry : entries) {
            QFile file(folder + QString::fromUtf8(entry.name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.name.toStdString();
            ASSERT_EQ(file.readAll(), entry.data) << entry.name.toStdString();
        }
    }
    // Not asserted (timing varies), but shown: both outcomes should occur.
    std::cout << "whole run " << wholeRunMs << " ms, completed before the kill: " << completed
              << " of 30\n";
}
