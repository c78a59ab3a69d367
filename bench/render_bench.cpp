// Storing a submitted docket: painting the page at twice its size and encoding it as PNG,
// side by side with two plain fast PNG encoders given the very same pixels. The last line
// printed is how much the whole store costs relative to the faster of the two encoders alone.
// --quick: one iteration of each, repeated twice, for the test command.

#include "bench_run.h"
#include "core/model/form_model.h"
#include "core/storage/storage_layout.h"
#include "render/page_capture.h"
#include "render/page_renderer.h"
#include "render/png_encoder.h"
#include "render/signature_export.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

constexpr qreal pixelRatio = 2;

// A filled purchase order: the landscape built-in template twice, one above the other, on a
// 1180 x 1180 page, with values in every input and a signature in every signature box.
struct BenchDocket
{
    FormModel2 model;
    SignaturePngs signatures;
    StorageLayout layout;
};

const BenchDocket &benchDocket()
{
    static const BenchDocket docket = [] {
        QFile file(QStringLiteral(QUILLBOX_RESOURCES_DIR "/precedents/zOrder.json"));
        file.open(QIODevice::ReadOnly);
        FormModel2 order = FormModel2::fromJsonBytes(file.readAll()).value();
        std::vector<FormWidgetModel> widgets = order.widgets;
        for (FormWidgetModel widget : order.widgets) {
            widget.id += QStringLiteral("_lower");
            widget.centerY += 540;
            widgets.push_back(widget);
        }
        order.widgets = widgets;
        order.formHeight = 1180;

        SignatureStroke stroke;
        for (int i = 0; i <= 120; ++i) {
            const double t = i / 120.0;
            stroke.points.emplace_back(10 + 160 * t, 40 + 18 * std::sin(t * 12) - 10 * t);
        }
        const QByteArray signature = *exportSignaturePng({&stroke, 1}, QColor(0x10, 0x30, 0x7a));

        BenchDocket result;
        int line = 0;
        for (FormWidgetModel &widget : order.widgets) {
            if (widget.input) {
                widget.input->editableValue =
                    widget.input->keyboard == InputKeyboardType::number
                        ? QStringLiteral("1243.27")
                        : QStringLiteral("Harbourside Builders %1").arg(++line);
            }
            if (widget.type == FormWidgetType::signature)
                result.signatures.insert(widget.id, signature);
        }
        result.model = order;
        result.layout = StorageLayout::forDocumentsDir(QStringLiteral("/nonexistent"));
        return result;
    }();
    return docket;
}

QImage renderedPage()
{
    const BenchDocket &docket = benchDocket();
    RenderOptions options;
    options.locale = AppLocale{QStringLiteral("en"), {}, QStringLiteral("US")};
    options.signatures = decodeSignatures(docket.signatures);
    return renderPageImage(PageRenderer(docket.layout, docket.model, std::move(options)),
                           pixelRatio);
}

// The page's pixels as packed RGB rows, the input both reference encoders take best.
const std::vector<uchar> &pageRgb()
{
    static const std::vector<uchar> rgb = [] {
        const QImage page = renderedPage().convertToFormat(QImage::Format_RGB888);
        const std::size_t rowBytes = std::size_t(page.width()) * 3;
        std::vector<uchar> bytes(rowBytes * std::size_t(page.height()));
        for (int y = 0; y < page.height(); ++y)
            std::memcpy(&bytes[rowBytes * std::size_t(y)], page.constScanLine(y), rowBytes);
        return bytes;
    }();
    return rgb;
}

QSize pageSize()
{
    return QSize(1180, 1180) * int(pixelRatio);
}

// libpng at its fastest settings for such pages: Up filter, zlib level 1.
std::vector<uchar> encodeWithLibpng(const std::vector<uchar> &rgb, QSize size)
{
    std::vector<uchar> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp writer, png_bytep data, png_size_t length) {
            auto *bytes = static_cast<std::vector<uchar> *>(png_get_io_ptr(writer));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    const std::size_t rowBytes = std::size_t(size.width()) * 3;
    for (int y = 0; y < size.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(&rgb[rowBytes * std::size_t(y)]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

void appendChunk(std::vector<uchar> &png, const char *type, const uchar *data, std::size_t size)
{
    uchar word[4];
    qToBigEndian(quint32(size), word);
    png.insert(png.end(), word, word + 4);
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + size);
    qToBigEndian(quint32(crc32(0, &png[start], uInt(size + 4))), word);
    png.insert(png.end(), word, word + 4);
}

// A small writer over libdeflate: Up filter, one zlib stream at level 1.
std::vector<uchar> encodeWithLibdeflate(const std::vector<uchar> &rgb, QSize size)
{
    const std::size_t rowBytes = std::size_t(size.width()) * 3;
    std::vector<uchar> filtered((rowBytes + 1) * std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const uchar *row = &rgb[rowBytes * std::size_t(y)];
        uchar *out = &filtered[(rowBytes + 1) * std::size_t(y)];
        out[0] = 2;
        if (y == 0) {
            std::memcpy(out + 1, row, rowBytes);
            continue;
        }
        const uchar *above = row - rowBytes;
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[1 + i] = uchar(row[i] - above[i]);
    }
    libdeflate_compressor *compressor = libdeflate_alloc_compressor(1);
    std::vector<uchar> deflated(libdeflate_zlib_compress_bound(compressor, filtered.size()));
    deflated.resize(libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(),
                                             deflated.data(), deflated.size()));
    libdeflate_free_compressor(compressor);

    std::vector<uchar> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uchar header[13] = {};
    qToBigEndian(quint32(size.width()), header);
    qToBigEndian(quint32(size.height()), header + 4);
    header[8] = 8;
    header[9] = 2;
    appendChunk(png, "IHDR", header, sizeof header);
    appendChunk(png, "IDAT", deflated.data(), deflated.size());
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

void renderAndEncodeDocket(benchmark::State &state)
{
    const BenchDocket &docket = benchDocket();
    const AppLocale locale{QStringLiteral("en"), {}, QStringLiteral("US")};
    for (auto _ : state) {
        // Signatures are decoded per store, as the submission does.
        RenderOptions options;
        options.locale = locale;
        options.signatures = decodeSignatures(docket.signatures);
        const PageRenderer renderer(docket.layout, docket.model, std::move(options));
        benchmark::DoNotOptimize(capturePagePng(renderer, pixelRatio));
    }
}

void renderDocketOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(renderedPage());
}

void encodeOurs(benchmark::State &state)
{
    const QImage page = renderedPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePng(page));
}

void encodeLibpngUpFast(benchmark::State &state)
{
    const std::vector<uchar> &rgb = pageRgb();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeWithLibpng(rgb, pageSize()));
}

void encodeLibdeflateUpFast(benchmark::State &state)
{
    const std::vector<uchar> &rgb = pageRgb();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeWithLibdeflate(rgb, pageSize()));
}

void encodeQtDefault(benchmark::State &state)
{
    const QImage page = renderedPage();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes);
    }
}

// Wall-clock time: what the user waits for, page faults of the large buffers included. Other
// work on the machine only ever adds time, so the fastest repetition is the fairest figure.
double fastestRun(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

void registerBenchmarks(bool quick)
{
    using Function = void (*)(benchmark::State &);
    const std::pair<const char *, Function> compared[] = {
        {"renderAndEncodeDocket", renderAndEncodeDocket},
        {"encodeLibpngUpFast", encodeLibpngUpFast},
        {"encodeLibdeflateUpFast", encodeLibdeflateUpFast},
        {"renderDocketOnly", renderDocketOnly},
        {"encodeOurs", encodeOurs},
    };
    for (const auto &[name, function] : compared) {
        benchmark::internal::Benchmark *run = benchmark::RegisterBenchmark(name, function)
                                                  ->Unit(benchmark::kMillisecond)
                                                  ->UseRealTime()
                                                  ->Repetitions(quick ? 2 : 9)
                                                  ->ComputeStatistics("min", fastestRun)
                                                  ->ReportAggregatesOnly(true);
        if (quick)
            run->Iterations(1);
    }
    benchmark::RegisterBenchmark("encodeQtDefault", encodeQtDefault)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(quick ? 1 : 3);
}

// Keeps the fastest and the median repetition of every benchmark for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that logs stay readable.
    RatioReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_None)
    {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate)
                times[run.aggregate_name][run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // By statistic ("min", "median"), then by benchmark.
    std::map<std::string, std::map<std::string, double>> times;
};

// Each reference file must decode to the page, or the comparison would be meaningless.
void checkReferenceEncoders()
{
    const QImage page = renderedPage().convertToFormat(QImage::Format_RGB32);
    const auto check = [&](const char *name, const QByteArray &png) {
        const QImage decoded = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
        std::printf("%-24s %8lld bytes, %s\n", name, static_cast<long long>(png.size()),
                    decoded == page ? "decodes to the page" : "DOES NOT DECODE TO THE PAGE");
    };
    const auto bytes = [](const std::vector<uchar> &data) {
        return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
    };
    check("quillbox encoder", encodePng(page));
    check("libpng Up, level 1", bytes(encodeWithLibpng(pageRgb(), pageSize())));
    check("libdeflate Up, level 1", bytes(encodeWithLibdeflate(pageRgb(), pageSize())));
}

} // namespace

// "ours / faster reference" for one statistic, or nothing when a benchmark was filtered out.
std::optional<double> ratio(const std::map<std::string, double> &times, double &ours,
                            double &reference)
{
    const auto find = [&](const char *name) {
        const auto found = times.find(name);
        return found == times.end() ? std::optional<double>() : found->second;
    };
    const auto whole = find("renderAndEncodeDocket");
    const auto libpng = find("encodeLibpngUpFast");
    const auto libdeflate = find("encodeLibdeflateUpFast");
    if (!whole || !libpng || !libdeflate)
        return std::nullopt;
    ours = *whole;
    reference = std::min(*libpng, *libdeflate);
    return ours / reference;
}

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    startWatchdog("render_bench", quick);
    registerBenchmarks(quick);
    // Repetitions of the benchmarks take turns, so a change in the machine's load hits all
    // of them alike; a flag given on the command line still wins.
    std::vector<char *> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(count, arguments.data());
    checkReferenceEncoders();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double ours = 0;
    double reference = 0;
    if (const auto median = ratio(reporter.times["median"], ours, reference)) {
        std::printf("median ratio render+encode / fastest encoder alone: %.2f "
                    "(%.1f ms / %.1f ms)\n",
                    *median, ours, reference);
    }
    const std::optional<double> fastest = ratio(reporter.times["min"], ours, reference);
    if (!fastest) {
        std::printf("ratio: not measured (run all benchmarks to compare)\n");
        return 0;
    }
    std::printf("fastest render+encode: %.1f ms, fastest encoder alone: %.1f ms\n", ours,
                reference);
    std::printf("render+encode ratio: %.2f\n", *fastest);
    return 0;
}
