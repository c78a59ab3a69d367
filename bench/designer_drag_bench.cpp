// Dragging one widget across a crowded template in the designer: 300 widgets, a third of them
// photos, on a 1180 x 1180 page. One step is what a mouse move costs: the model edit, the
// merge into the drag's undo step and the repaint of the region that changed. The images are
// decoded when the page first shows and never again during the drag. Snapping is off, so every
// move moves the photo (guided_drag_bench measures drags with guides); a step that repaints
// nothing still ends once its events are delivered. The last line printed is the median step.
// --quick: a small page and a few steps, for the test command.

#include "bench_run.h"
#include "canvas_drag.h"
#include "core/model/template_document.h"
#include "core/storage/storage_layout.h"
#include "render/image_cache.h"
#include "render/page_renderer.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/placed_widget_item.h"
#include "ui/designer/designer_env.h"
#include "ui/designer/panels/property_panel.h"
#include "ui/shell/app_context.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>
#include <vector>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

struct Sizes
{
    int widgets;
    int photos;
    QSize photoSize;
    int steps;
    QString dragged; // a photo in the middle of the page
};

const Sizes fullSizes{300, 12, QSize(1600, 1200), 400, QStringLiteral("w_96")};
const Sizes quickSizes{60, 3, QSize(400, 300), 24, QStringLiteral("w_36")};
const QString templateName = QStringLiteral("Bench");

// Photos of camera size, so that drawing one scales it down a lot.
void writePhotos(const QString &folder, const Sizes &sizes)
{
    for (int i = 0; i < sizes.photos; ++i) {
        QImage photo(sizes.photoSize, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.fillRect(photo.rect(), QColor::fromHsv(i * 30, 160, 220));
        for (int r = 0; r < 40; ++r)
            painter.fillRect(QRect(r * 40, (r * 97 + i * 13) % 1100, 90, 90),
                             QColor::fromHsv((i * 30 + r * 9) % 360, 200, 120));
        painter.end();
        photo.save(folder + QStringLiteral("/photo_%1.jpg").arg(i));
    }
}

FormModel2 crowdedTemplate(const Sizes &sizes)
{
    FormModel2 model = FormModel2::defaultForm(templateName);
    model.formWidth = 1180;
    model.formHeight = 1180;
    for (int i = 0; i < sizes.widgets; ++i) {
        const double x = 70 + (i % 15) * 74;
        const double y = 50 + (i / 15) * 56;
        FormWidgetModel widget = FormWidgetModel::textWidget(QStringLiteral("w_%1").arg(i), x, y);
        widget.style->width = 120;
        widget.style->height = 80;
        widget.priority = i % 10;
        switch (i % 3) {
        case 0:
            widget.type = FormWidgetType::image;
            widget.image = FormImageProps{};
            widget.image->assetPath = QStringLiteral("photo_%1.jpg").arg(i % sizes.photos);
            break;
        case 1:
            widget.type = FormWidgetType::input;
            widget.input = FormInputProps{};
            widget.input->label = QStringLiteral("Field %1").arg(i);
            widget.input->order = i;
            break;
        default:
            widget.text->content = QStringLiteral("Line of text number %1").arg(i);
            break;
        }
        model.widgets.push_back(widget);
    }
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    const Sizes &sizes = quick ? quickSizes : fullSizes;
    startWatchdog("designer_drag_bench", quick);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir documents;
    const StorageLayout layout = initAppDirectories(documents.path()).value();
    const QString folder = layout.formTemplatesDir + QLatin1Char('/') + templateName;
    QDir().mkpath(folder);
    writePhotos(folder, sizes);
    const FormModel2 model = crowdedTemplate(sizes);

    // The docket preview's cost of opening: the whole page painted once, images decoded.
    QElapsedTimer clock;
    clock.start();
    {
        PageRenderer preview(layout, model, RenderOptions{});
        QImage page(preview.pageSize(), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        preview.paintPage(painter);
    }
    const double previewOpen = clock.nsecsElapsed() / 1e6;

    TemplateDocument document(model);
    QUndoStack undo;
    clock.restart();
    AppContext context{layout};
    DesignerEnv env{&document, &undo, &context, nullptr, {}, nullptr};
    QWidget window;
    env.page = &window;
    auto *canvas = new DesignerCanvas(layout, document, undo);
    DesignerCanvas &view = *canvas;
    view.setSnapEnabled(false);
    auto *panel = new PropertyPanel(env, view.selection(), view.imageCache());
    panel->setFixedWidth(PropertyPanel::panelWidth);
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(canvas, 1);
    row->addWidget(panel);
    window.resize(1280 + PropertyPanel::panelWidth, 720);
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    PaintCounter panelPaints;
    panel->installEventFilter(&panelPaints);
    window.show();
    if (!waitForFirstPaint(counter, 30000)) {
        std::fprintf(stderr, "error: the designer never painted\n");
        return 1;
    }
    const double designerOpen = clock.nsecsElapsed() / 1e6;
    QWidget *viewport = view.viewport();
    const int decodesBefore = view.imageCache()->decodeCount();

    // Drag a photo in the middle of the page to the right and part of the way back, one pixel
    // per move.
    PlacedWidgetItem *item = view.itemFor(sizes.dragged);
    if (!item) {
        std::fprintf(stderr, "error: no widget %s on the canvas\n", qPrintable(sizes.dragged));
        return 1;
    }
    QPoint at = view.viewportPoint(item->pos() + QPointF(60, 40)).toPoint();
    sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    QApplication::processEvents();
    // The panel now shows the photo's properties, and follows it through the drag.
    auto *imageSection = panel->findChild<QWidget *>(QStringLiteral("imageProperties"));
    if (!imageSection || !imageSection->isVisible()) {
        std::fprintf(stderr, "error: the property panel does not show the dragged photo\n");
        return 1;
    }
    const int panelPaintsBefore = panelPaints.paints;

    std::vector<double> steps;
    steps.reserve(sizes.steps);
    int stepsWithoutPaint = 0;
    for (int i = 0; i < sizes.steps; ++i) {
        at += QPoint(i < sizes.steps * 3 / 4 ? 1 : -1, 0);
        const int paintsBefore = counter.paints;
        clock.restart();
        sendMouse(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        if (!settleStep(counter, paintsBefore))
            ++stepsWithoutPaint;
        steps.push_back(clock.nsecsElapsed() / 1e6);
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, at, {});

    const int decodesDuringDrag = view.imageCache()->decodeCount() - decodesBefore;
    std::printf("widgets: %d, steps: %d (%d repainted nothing), images decoded during the drag: "
                "%d, undo steps: %d\n",
                sizes.widgets, sizes.steps, stepsWithoutPaint, decodesDuringDrag, undo.count());
    std::printf("property panel shown, repainted %d times during the drag\n",
                panelPaints.paints - panelPaintsBefore);
    std::printf("preview open: %.1f ms, designer open: %.1f ms (%.2fx)\n", previewOpen,
                designerOpen, designerOpen / previewOpen);
    std::printf("drag step median: %.3f ms\n", median(steps));
    return decodesDuringDrag == 0 && undo.count() == 1 ? 0 : 1;
}
