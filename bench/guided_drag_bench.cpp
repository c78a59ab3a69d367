// One drag across a crowded template with smart guides on: 300 widgets on a grid of a 1180 x
// 1180 page, so the dragged widget keeps meeting edges and centres of the others. One step is
// what a mouse move costs: looking the snap lines up, the model edit merged into the drag's
// undo step, the guides and the repaint of the region that changed. The last line printed is
// the median step. --quick: a small page and a few steps, for the test command.

#include "bench_run.h"
#include "canvas_drag.h"
#include "core/model/template_document.h"
#include "core/storage/storage_layout.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/guides_item.h"
#include "ui/designer/canvas/placed_widget_item.h"

#include <QApplication>
#include <QElapsedTimer>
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
    int steps;
    QString dragged; // a widget in the middle of the grid
};

const Sizes fullSizes{300, 400, QStringLiteral("w_142")};
const Sizes quickSizes{60, 24, QStringLiteral("w_22")};

FormModel2 crowdedTemplate(int widgetCount)
{
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("Bench"));
    model.formWidth = 1180;
    model.formHeight = 1180;
    for (int i = 0; i < widgetCount; ++i) {
        const double x = 40 + (i % 15) * 74;
        const double y = 30 + (i / 15) * 56;
        FormWidgetModel widget = FormWidgetModel::textWidget(QStringLiteral("w_%1").arg(i), x, y);
        widget.style->width = 60 + (i % 4) * 5;
        widget.style->height = 40;
        if (i % 2 == 1) {
            widget.type = FormWidgetType::input;
            widget.input = FormInputProps{};
            widget.input->label = QStringLiteral("Field %1").arg(i);
            widget.input->order = i;
        } else {
            widget.text->content = QStringLiteral("Label %1").arg(i);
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
    startWatchdog("guided_drag_bench", quick);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir documents;
    const StorageLayout layout = initAppDirectories(documents.path()).value();
    TemplateDocument document(crowdedTemplate(sizes.widgets));
    QUndoStack undo;
    DesignerCanvas canvas(layout, document, undo);
    canvas.resize(1280, 720);
    PaintCounter counter;
    canvas.viewport()->installEventFilter(&counter);
    canvas.show();
    if (!waitForFirstPaint(counter, 30000)) {
        std::fprintf(stderr, "error: the designer never painted\n");
        return 1;
    }
    canvas.fitPage();
    QApplication::processEvents();
    QWidget *viewport = canvas.viewport();

    // Drag a widget in the middle diagonally across the grid, one pixel per move.
    PlacedWidgetItem *item = canvas.itemFor(sizes.dragged);
    if (!item) {
        std::fprintf(stderr, "error: no widget %s on the canvas\n", qPrintable(sizes.dragged));
        return 1;
    }
    QPoint at = canvas.viewportPoint(item->pos() + QPointF(30, 20)).toPoint();
    sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    QApplication::processEvents();

    std::vector<double> steps;
    steps.reserve(sizes.steps);
    int stepsWithGuides = 0;
    QElapsedTimer clock;
    int stepsWithoutPaint = 0;
    for (int i = 0; i < sizes.steps; ++i) {
        at += QPoint(i < sizes.steps * 3 / 4 ? 1 : -1, i % 2);
        const int paintsBefore = counter.paints;
        const WidgetGeometry before = document.geometryOf(sizes.dragged);
        const auto guidesBefore = canvas.guidesItem()->guides();
        clock.restart();
        sendMouse(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        // A step held in place by a snap changes nothing to paint: it is done already.
        const bool changed = document.geometryOf(sizes.dragged) != before ||
                             canvas.guidesItem()->guides() != guidesBefore;
        if (changed) {
            if (!settleStep(counter, paintsBefore))
                ++stepsWithoutPaint;
        } else {
            QApplication::processEvents();
        }
        steps.push_back(clock.nsecsElapsed() / 1e6);
        if (!canvas.guidesItem()->guides().empty())
            ++stepsWithGuides;
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, at, {});

    std::printf("widgets: %d, steps: %d, steps showing guides: %d, changes that repainted "
                "nothing: %d, undo steps: %d\n",
                sizes.widgets, sizes.steps, stepsWithGuides, stepsWithoutPaint, undo.count());
    std::printf("guided drag step median: %.3f ms\n", median(steps));
    return undo.count() == 1 && stepsWithGuides > 0 ? 0 : 1;
}
