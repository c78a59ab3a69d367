// Peak memory of rendering a template whose 16 image widgets share one 5790 x 5790 PNG: the
// picture is decoded once for the whole page, so the peak stays near one decoded copy (about
// 128 MiB) instead of sixteen. The PNG is made at run time in a temporary folder. The last
// line printed is the peak resident memory of the render. --quick: a small picture, for the
// test command.

#include "bench_run.h"
#include "core/model/form_model.h"
#include "core/storage/storage_layout.h"
#include "render/page_capture.h"
#include "render/page_renderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

constexpr int fullImageSide = 5790;
constexpr int quickImageSide = 600;
constexpr int widgetCount = 16;

qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLongLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Linux resets the peak (VmHWM) to the current size when "5" is written to clear_refs.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A large, mostly flat picture that compresses to a small file, as scanned letterheads do.
bool writeLargePng(const QString &path, int imageSide)
{
    QImage image(imageSide, imageSide, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    for (int y = 0; y < imageSide; y += 64) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < imageSide; ++x)
            row[x] = qRgb(x % 256, 0, 128);
    }
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    startWatchdog("image_memory_bench", quick);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const QString folder = QDir(layout.formTemplatesDir).filePath(QStringLiteral("Big"));
    QDir().mkpath(folder);
    const QString png = QDir(folder).filePath(QStringLiteral("letterhead.png"));
    if (!writeLargePng(png, quick ? quickImageSide : fullImageSide)) {
        std::fprintf(stderr, "error: cannot write %s\n", qPrintable(png));
        return 1;
    }

    FormModel2 model = FormModel2::defaultForm(QStringLiteral("Big"));
    for (int i = 0; i < widgetCount; ++i) {
        FormWidgetModel widget;
        widget.id = QStringLiteral("img_%1").arg(i);
        widget.type = FormWidgetType::image;
        widget.centerX = 80 + (i % 4) * 160;
        widget.centerY = 80 + (i / 4) * 160;
        widget.style = FormWidgetStyle{150, 150, 0, 0xFF000000, 0xFFFFFFFF};
        widget.image = FormImageProps{.assetPath = QStringLiteral("letterhead.png")};
        model.widgets.push_back(widget);
    }

    const qint64 before = statusKiB("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    RenderOptions options;
    options.look = PageLook::TemplatePreview;
    const PageRenderer renderer(layout, model, std::move(options));
    const QStringList problems = renderer.problems();
    const Result<QByteArray> page = capturePagePng(renderer, 2);
    const qint64 elapsed = timer.elapsed();
    const qint64 peak = statusKiB("VmHWM:");

    if (!problems.isEmpty() || !page) {
        std::fprintf(stderr, "error: %s\n",
                     qPrintable(page ? problems.join(QStringLiteral("; ")) : page.error()));
        return 1;
    }
    std::printf("PNG file: %lld KiB, %d widgets, %d decode(s), render %lld ms\n",
                QFileInfo(png).size() / 1024, widgetCount, renderer.imageCache()->decodeCount(),
                elapsed);
    std::printf("resident before the render: %lld MB\n", before / 1024);
    std::printf("render peak memory: %lld MB\n", peak / 1024);
    return 0;
}
