// A filled invoice written as PDF beside the PNG the submission stores, each from a fresh
// process so that font loading counts as it does for someone saving one docket. Prints both
// times and the PDF's size; the last line is the PDF render time. --quick: one process each,
// for the test command.
// --size [OUT.pdf]: renders the invoice's PDF once in this process (keeping it at OUT.pdf when
// given) and prints only its size, as the last line.

#include "bench_run.h"
#include "core/model/form_model.h"
#include "core/storage/storage_layout.h"
#include "render/page_capture.h"
#include "render/page_pdf.h"
#include "render/page_renderer.h"
#include "render/signature_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

constexpr int fullRunsEach = 5;
constexpr int quickRunsEach = 1;
// One cold render takes well under a second; a child still running after this is stuck.
constexpr std::chrono::seconds childDeadline{60};
const QString templateName = QStringLiteral("zInvoice");

// The built-in invoice (640 x 1180) cut to 30 inputs, all filled, with a 480 x 200 logo in the
// top right corner and a signed signature box at the foot.
FormModel2 invoice()
{
    QFile file(QStringLiteral(QUILLBOX_RESOURCES_DIR "/precedents/zInvoice.json"));
    file.open(QIODevice::ReadOnly);
    FormModel2 model = FormModel2::fromJsonBytes(file.readAll()).value();
    std::vector<FormWidgetModel> widgets;
    int inputs = 0;
    for (FormWidgetModel widget : model.widgets) {
        if (widget.input) {
            if (++inputs > 30)
                continue;
            widget.input->editableValue =
                widget.input->keyboard == InputKeyboardType::number
                    ? QStringLiteral("1243.27")
                    : QStringLiteral("Harbourside Builders %1").arg(inputs);
        }
        widgets.push_back(widget);
    }
    FormWidgetModel logo;
    logo.id = QStringLiteral("logo");
    logo.type = FormWidgetType::image;
    logo.centerX = 560;
    logo.centerY = 50;
    logo.priority = 9;
    logo.style = FormWidgetStyle{144, 60, 0, 0xFF000000, 0xFFFFFFFF};
    logo.image = FormImageProps{.assetPath = QStringLiteral("logo.png")};
    widgets.push_back(logo);
    FormWidgetModel signature;
    signature.id = QStringLiteral("sig");
    signature.type = FormWidgetType::signature;
    signature.centerX = 500;
    signature.centerY = 1120;
    signature.priority = 9;
    signature.style = FormWidgetStyle{220, 90, 1, 0xFF000000, 0xFFFFFFFF};
    signature.signature = FormSignatureProps{};
    widgets.push_back(signature);
    model.widgets = widgets;
    model.name = templateName;
    return model;
}

QByteArray logoPng()
{
    QImage image(480, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 480, 200);
    gradient.setColorAt(0, QColor(0x1b, 0x5e, 0x9a));
    gradient.setColorAt(1, QColor(0x2e, 0xa0, 0x6f));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(10, 10, 180, 180));
    painter.drawRoundedRect(QRectF(210, 60, 260, 80), 20, 20);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray signaturePng()
{
    SignatureStroke stroke;
    for (int i = 0; i <= 120; ++i) {
        const double t = i / 120.0;
        stroke.points.emplace_back(10 + 160 * t, 40 + 18 * std::sin(t * 12) - 10 * t);
    }
    return *exportSignaturePng({&stroke, 1}, QColor(0x10, 0x30, 0x7a));
}

// One render in this process: writes the file to `out` and gives the milliseconds it took, or
// -1 when it failed.
qint64 renderTimed(const QString &kind, const QString &documents, const QString &out)
{
    QElapsedTimer timer;
    timer.start();
    const FormModel2 model = invoice();
    RenderOptions options;
    options.locale = AppLocale{QStringLiteral("en"), {}, QStringLiteral("US")};
    options.signatures = decodeSignatures({{QStringLiteral("sig"), signaturePng()}});
    const PageRenderer renderer(StorageLayout::forDocumentsDir(documents), model,
                                std::move(options));
    const Result<QByteArray> bytes = kind == QStringLiteral("pdf")
                                         ? renderPagePdf(renderer, templateName)
                                         : capturePagePng(renderer, 2);
    const qint64 elapsed = timer.elapsed();
    if (!bytes || !renderer.problems().isEmpty()) {
        std::fprintf(stderr, "render failed\n");
        return -1;
    }
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
        return -1;
    return elapsed;
}

// The child of a timed run: prints the milliseconds the render took.
int renderOnce(const QString &kind, const QString &documents, const QString &out)
{
    const qint64 elapsed = renderTimed(kind, documents, out);
    if (elapsed < 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>(elapsed));
    return 0;
}

// The documents folder holding the invoice's logo, or an empty string when it cannot be made.
QString prepareDocuments(const QTemporaryDir &dir)
{
    const QString documents = dir.filePath(QStringLiteral("documents"));
    const QString logoFolder = documents + QStringLiteral("/quillbox/templates/") + templateName;
    QDir().mkpath(logoFolder);
    QFile logo(logoFolder + QStringLiteral("/logo.png"));
    if (!logo.open(QIODevice::WriteOnly) || logo.write(logoPng()) <= 0)
        return {};
    return documents;
}

long long kilobytes(const QString &path)
{
    return static_cast<long long>(QFile(path).size() / 1024);
}

qint64 medianColdRun(const QString &kind, const QString &documents, const QString &out, int runs)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {kind, documents, out});
        if (!child.waitForFinished(int(childDeadline.count()) * 1000) ||
            child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            const bool stuck = child.state() != QProcess::NotRunning;
            if (stuck) {
                child.kill();
                child.waitForFinished(5000);
            }
            std::fprintf(stderr, "%s run %s: %s\n", qPrintable(kind),
                         stuck ? "did not end in time" : "failed",
                         child.readAllStandardError().constData());
            return -1;
        }
        times.push_back(child.readAllStandardOutput().trimmed().toLongLong());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    // A child render (kind, documents, output) ends by itself too, even when its parent was
    // stopped first.
    const bool child = argc == 4;
    startWatchdog("pdf_bench", child ? childDeadline : quick ? quickDeadline : fullDeadline);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (child) {
        const QStringList arguments = app.arguments();
        return renderOnce(arguments[1], arguments[2], arguments[3]);
    }
    QTemporaryDir dir;
    const QString documents = prepareDocuments(dir);
    if (documents.isEmpty())
        return 1;

    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments[1] == QStringLiteral("--size")) {
        const QString out =
            arguments.size() > 2 ? arguments[2] : dir.filePath(QStringLiteral("invoice.pdf"));
        if (renderTimed(QStringLiteral("pdf"), documents, out) < 0)
            return 1;
        std::printf("pdf size: %lld KB\n", kilobytes(out));
        return 0;
    }

    const int runsEach = quick ? quickRunsEach : fullRunsEach;
    const QString pngOut = dir.filePath(QStringLiteral("invoice.png"));
    const QString pdfOut = dir.filePath(QStringLiteral("invoice.pdf"));
    const qint64 png = medianColdRun(QStringLiteral("png"), documents, pngOut, runsEach);
    const qint64 pdf = medianColdRun(QStringLiteral("pdf"), documents, pdfOut, runsEach);
    if (png < 0 || pdf < 0)
        return 1;
    std::printf("640 x 1180 invoice, logo, 30 inputs, signature; median of %d cold processes\n",
                runsEach);
    std::printf("png render (2x, encoded): %lld ms, %lld KB\n", static_cast<long long>(png),
                kilobytes(pngOut));
    std::printf("pdf size: %lld KB\n", kilobytes(pdfOut));
    std::printf("pdf render: %lld ms\n", static_cast<long long>(pdf));
    return 0;
}
