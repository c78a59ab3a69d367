// Reading and writing a template: done on every open, save, draft and import. The last line
// printed is the time one read of the built-in invoice takes. --quick: a few iterations, for
// the test command.

#include "bench_run.h"
#include "core/model/form_model.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

QByteArray invoiceText()
{
    QFile file(QStringLiteral(QUILLBOX_RESOURCES_DIR "/precedents/zInvoice.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readTemplate(benchmark::State &state)
{
    const QByteArray text = invoiceText();
    if (!FormModel2::fromJsonBytes(text)) {
        state.SkipWithError("the built-in invoice does not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FormModel2::fromJsonBytes(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}

void writeTemplate(benchmark::State &state)
{
    const Result<FormModel2> model = FormModel2::fromJsonBytes(invoiceText());
    if (!model) {
        state.SkipWithError("the built-in invoice does not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(model->toJsonString());
}

// Keeps the wall-clock milliseconds per iteration of every benchmark that ran without error.
class MillisecondsReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that logs stay readable.
    MillisecondsReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_None)
    {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!run.error_occurred && run.iterations > 0)
                milliseconds[run.run_name.function_name] =
                    run.real_accumulated_time * 1e3 / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    startWatchdog("format_bench", quick);
    for (auto *run : {benchmark::RegisterBenchmark("readTemplate", readTemplate),
                      benchmark::RegisterBenchmark("writeTemplate", writeTemplate)}) {
        if (quick)
            run->Iterations(20);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MillisecondsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto read = reporter.milliseconds.find("readTemplate");
    if (read == reporter.milliseconds.end()) {
        std::fprintf(stderr, "error: the read was not measured (filtered out or failed)\n");
        return 1;
    }
    std::printf("template read: %.4f ms\n", read->second);
    return 0;
}
