// Reading and writing a template: done on every open, save, draft and import.

#include "core/model/form_model.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace quillbox;

namespace {

QByteArray invoiceText()
{
    QFile file(QStringLiteral(QUILLBOX_RESOURCES_DIR "/precedents/zInvoice.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readTemplate(benchmark::State &state)
{
    const QByteArray text = invoiceText();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormModel2::fromJsonBytes(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}
BENCHMARK(readTemplate);

void writeTemplate(benchmark::State &state)
{
    FormModel2 model = FormModel2::fromJsonBytes(invoiceText()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.toJsonString());
}
BENCHMARK(writeTemplate);

} // namespace

BENCHMARK_MAIN();
