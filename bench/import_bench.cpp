// Importing the largest template archive the importer accepts (just under 50 MiB of
// incompressible images): time, and the peak resident memory during the import, which must stay
// far below the archive's size since entries stream to disk. The last line printed is the
// median import time. --quick: a small archive imported twice, for the test command.

#include "bench_run.h"
#include "core/exchange/archive_export.h"
#include "core/exchange/archive_import.h"
#include "core/storage/storage_layout.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

constexpr qint64 mib = 1024 * 1024;
// Mebibyte images in the archive: just under the importer's limit, or a few in quick mode.
int imageCount = 49;
// Wall-clock milliseconds of each import, for the closing median.
std::vector<double> importTimes;
bool importFailed = false;

// Peak resident set size in KiB since the last resetPeakRss(): VmHWM on Linux, else the
// process-wide maximum that getrusage keeps.
qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qint64 currentRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

// Linux resets VmHWM to the current size when "5" is written to clear_refs.
void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A template folder of random images written in 1 MiB pieces, exported once through the
// streaming exporter, so that making the archive does not raise the peak either.
struct BenchArchive
{
    QTemporaryDir folder;
    QString path;
    qint64 size = 0;

    BenchArchive()
    {
        const StorageLayout layout = StorageLayout::forDocumentsDir(folder.path());
        const QString templateFolder = layout.formTemplatesDir + QStringLiteral("/Big");
        QDir().mkpath(templateFolder);
        QFile definition(templateFolder + QStringLiteral("/Big.json"));
        if (definition.open(QIODevice::WriteOnly))
            definition.write(R"({"formWidth":640,"formHeight":1180,"name":"Big","widgets":[]})");
        definition.close();
        std::vector<quint32> piece(mib / sizeof(quint32));
        for (int i = 0; i < imageCount; ++i) {
            QFile image(templateFolder + QStringLiteral("/img_%1.png").arg(i));
            if (!image.open(QIODevice::WriteOnly))
                return;
            QRandomGenerator::global()->fillRange(piece.data(), piece.size());
            image.write(reinterpret_cast<const char *>(piece.data()), mib);
        }
        path = folder.filePath(QStringLiteral("Big.zip"));
        if (exportTemplate(layout, QStringLiteral("Big"), path).ok())
            size = QFileInfo(path).size();
    }
};

void importFiftyMebibyteArchive(benchmark::State &state)
{
    static const BenchArchive archive;
    if (archive.size == 0 || archive.size > 50 * mib) {
        importFailed = true;
        state.SkipWithError("could not build an archive of at most 50 MiB");
        return;
    }
    qint64 baseline = 0;
    qint64 peak = 0;
    importTimes.clear();
    QElapsedTimer clock;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir documents;
        resetPeakRss();
        baseline = std::max(baseline, currentRssKiB());
        state.ResumeTiming();

        clock.start();
        const Result<ImportReport> report =
            importTemplateFromZip(StorageLayout::forDocumentsDir(documents.path()), archive.path);
        const double elapsed = clock.nsecsElapsed() / 1e6;

        state.PauseTiming();
        peak = std::max(peak, peakRssKiB());
        if (report.ok()) {
            importTimes.push_back(elapsed);
        } else {
            importFailed = true;
            state.SkipWithError(report.error().toUtf8().constData());
        }
        documents.remove();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * archive.size);
    state.counters["archive_MiB"] = double(archive.size) / mib;
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    state.counters["rss_growth_MiB"] = double(peak - baseline) / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    startWatchdog("import_bench", quick);
    if (quick)
        imageCount = 3;
    benchmark::RegisterBenchmark("importFiftyMebibyteArchive", importFiftyMebibyteArchive)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(quick ? 2 : 5)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (importFailed || importTimes.empty()) {
        std::fprintf(stderr, "error: the import was not measured (filtered out or failed)\n");
        return 1;
    }
    std::printf("import median: %.1f ms\n", median(importTimes));
    return 0;
}
