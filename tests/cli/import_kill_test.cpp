// quillbox-cli import-template killed at random moments: a template is never listed unless it
// is whole.

#include "core/exchange_test_zip.h"
#include "support/temp_dir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

using namespace exchange_test;

namespace {

// Asks a fresh CLI process for the listed templates, as a user would see them after the kill,
// waiting up to 30 s.
QStringList listedTemplates(const QString &documents)
{
    QProcess list;
    list.start(QStringLiteral(QUILLBOX_CLI_PATH), {"templates", "--documents", documents});
    EXPECT_TRUE(list.waitForFinished(30000));
    // Lines end with "\r\n" on Windows.
    return QString::fromUtf8(list.readAllStandardOutput())
        .remove(QLatin1Char('\r'))
        .split('\n', Qt::SkipEmptyParts);
}

// Returns the exit code; a run that does not finish within 30 s also fails the test through
// EXPECT_TRUE.
int runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUILLBOX_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.exitCode();
}

// The calls to `syscall` that an import makes, as strace sees them; the process is killed at
// the `killAt`th when given.
QStringList tracedCalls(const QString &syscall, const QStringList &importArguments, int killAt = 0)
{
    TempDir log;
    // -f follows child processes and threads, -qq quietens strace's own messages, and the trace
    // goes to a file so the CLI's output stays apart from it.
    QStringList arguments{"-f", "-qq", "-e", "trace=" + syscall, "-o", log.filePath("trace")};
    // strace's inject option sends SIGKILL at the killAt-th matching call, counting from 1, e.g.
    // killAt 3 with rename kills the process at its third rename.
    if (killAt > 0)
        arguments << "-e"
                  << QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(syscall).arg(killAt);
    QProcess strace;
    strace.start(QStringLiteral("strace"),
                 arguments + QStringList{QStringLiteral(QUILLBOX_CLI_PATH)} + importArguments);
    EXPECT_TRUE(strace.waitForFinished(60000));
    QStringList calls;
    for (const QString &line : QString::fromUtf8(log.read("trace")).split('\n')) {
        // Keeps only the lines showing a call of syscall; their count is the number of kill points
        // the test walks through.
        if (line.contains(syscall + "("))
            calls.append(line);
    }
    return calls;
}

} // namespace

// For each traced call kind, counts its calls in an undisturbed merge, then reruns the merge on a
// fresh copy once per call, killing it at that call, and checks the listed template is wholly the
// old or wholly the new version.
TEST(ImportKillTest, AMergeKilledAtEachOfItsRenamesListsWhollyOldOrWhollyNew)
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        GTEST_SKIP() << "strace is not installed (scripts/install-deps installs it)";
    TempDir work;
    const QByteArray oldDefinition =
        R"({"formWidth":10,"formHeight":10,"name":"Logo","widgets":[]})";
    const QByteArray newDefinition =
        R"({"formWidth":20,"formHeight":20,"name":"Logo","widgets":[]})";
    // The old archive has a.png and b.png; the new one replaces a.png, adds c.png and sub/d.png
    // and lacks b.png, so b.png must stay "old b" in every outcome of a merge.
    const QString oldArchive = work.write(
        "old/Logo.zip",
        forgeZip({{"Logo.json", oldDefinition}, {"a.png", "old a"}, {"b.png", "old b"}}));
    const QString newArchive = work.write("new/Logo.zip", forgeZip({{"Logo.json", newDefinition},
                                                                    {"a.png", "new a"},
                                                                    {"c.png", "new c"},
                                                                    {"sub/d.png", "new d"}}));
    // Each run gets its own documents folder with the old template already imported, so the kills
    // never share state.
    const auto prepared = [&](const QString &name) {
        const QString documents = work.filePath(name);
        EXPECT_EQ(runCli({"import-template", oldArchive, "--documents", documents}), 0);
        return documents;
    };

    // Every rename of the merge, and every hard link (the unpacked files and the journal
    // appear by one, the replaced files are kept by one).
    int runs = 0;
    int whollyNew = 0;
    // link and linkat are both traced, since either call makes a hard link.
    for (const QString syscall : {"rename", "link", "linkat"}) {
        const QString counted = prepared("counted-" + syscall);
        const QStringList all =
            tracedCalls(syscall, {"import-template", newArchive, "--documents", counted});
        // The new archive brings four files, so a whole merge makes at least four renames.
        ASSERT_TRUE(syscall != "rename" || all.size() >= 4)
            << "one rename at least per new file into the template";
        for (int killAt = 1; killAt <= all.size(); ++killAt) {
            SCOPED_TRACE(all[killAt - 1].toStdString());
            const QString documents = prepared(QStringLiteral("%1-%2").arg(syscall).arg(killAt));
            tracedCalls(syscall, {"import-template", newArchive, "--documents", documents}, killAt);
            ++runs;

            EXPECT_EQ(listedTemplates(documents), QStringList{"Logo"});
            const QString folder = documents + "/quillbox/templates/Logo/";
            const auto read = [&](const char *name) {
                QFile file(folder + name);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
            };
            // Old means the old definition and a.png with neither c.png nor the sub folder; new
            // needs all four new files, so any mix, such as the new definition beside the old
            // a.png, fails.
            const bool isOld = read("Logo.json") == oldDefinition && read("a.png") == "old a" &&
                               !QFileInfo::exists(folder + "c.png") &&
                               !QFileInfo::exists(folder + "sub");
            const bool isNew = read("Logo.json") == newDefinition && read("a.png") == "new a" &&
                               read("c.png") == "new c" && read("sub/d.png") == "new d";
            EXPECT_TRUE(isOld || isNew)
                << read("Logo.json").toStdString() << " / " << read("a.png").toStdString() << " / "
                << read("c.png").toStdString();
            EXPECT_EQ(read("b.png"), "old b");
            whollyNew += isNew ? 1 : 0;
            // Nothing of the cut-off import is left behind once listed.
            const QStringList leftovers =
                QDir(documents + "/quillbox/templates")
                    .entryList({".quillbox-import-*"}, QDir::Dirs | QDir::Hidden);
            EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(',').toStdString();
        }
    }
    std::cout << runs << " kills; the template was wholly new after " << whollyNew
              << " of them, wholly old after the others\n";
}

// Kills whole imports at random moments rather than at chosen calls, and needs no strace.
TEST(ImportKillTest, AKilledImportNeverLeavesAListedIncompleteTemplate)
{
    TempDir work;
    // Enough incompressible data that an import takes a while, the definition first in the
    // archive as exports often have it.
    std::vector<ForgedEntry> entries{
        {"Big.json", R"({"formWidth":10,"formHeight":10,"name":"Big","widgets":[]})"}};
    // The fixed seed makes the data and the sleep times the same on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 24; ++i) {
        QByteArray data(256 * 1024, Qt::Uninitialized);
        // fillRange writes size/4 32-bit words, filling every byte of the 256 KiB; 24 such files
        // make 6 MiB that compression cannot shrink.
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
    // At least 20 ms, so the random wait below has a usable range.
    const int wholeRunMs = std::max<int>(int(timer.elapsed()), 20);

    int completed = 0;
    for (int run = 0; run < 30; ++run) {
        const QString documents = work.filePath(QStringLiteral("run%1").arg(run));
        const auto process = import(documents);
        // Waits from 0 up to 125% of a whole run, so some kills land after the import has
        // finished; e.g. a 400 ms run gives waits below 500 ms.
        QThread::msleep(random.bounded(wholeRunMs + wholeRunMs / 4));
        process->kill();
        process->waitForFinished(30000);

        const QStringList listed = listedTemplates(documents);
        SCOPED_TRACE(run);
        // Either nothing or exactly Big may be listed; when Big is listed, every entry must be
        // present with identical bytes.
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
