// One drag across a crowded template with smart guides on: 300 widgets on a grid of a 1180 x
// 1180 page, so the dragged widget keeps meeting edges and centres of the others. One step is
// what a mouse move costs: looking the snap lines up, the model edit merged into the drag's
// undo step, the guides and the repaint of the region that changed. The last line printed is
// the median step.

#include "core/model/template_document.h"
#include "core/storage/storage_layout.h"
#include "ui/designer/designer_canvas.h"
#include "ui/designer/guides_item.h"
#include "ui/designer/placed_widget_item.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillbox;

namespace {

constexpr int widgetCount = 300;
constexpr int dragSteps = 400;

FormModel2 crowdedTemplate()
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

// Counts paints of the canvas, so a step is only timed once its repaint happened.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void sendMouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir documents;
    const StorageLayout layout = initAppDirectories(documents.path()).value();
    TemplateDocument document(crowdedTemplate());
    QUndoStack undo;
    DesignerCanvas canvas(layout, document, undo);
    canvas.resize(1280, 720);
    PaintCounter counter;
    canvas.viewport()->installEventFilter(&counter);
    canvas.show();
    while (counter.paints == 0)
        QApplication::processEvents();
    canvas.fitPage();
    QApplication::processEvents();
    QWidget *viewport = canvas.viewport();

    // Drag a widget in the middle diagonally across the grid, one pixel per move.
    PlacedWidgetItem *item = canvas.itemFor(QStringLiteral("w_142"));
    QPoint at = canvas.viewportPoint(item->pos() + QPointF(30, 20)).toPoint();
    sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    QApplication::processEvents();

    std::vector<double> steps;
    steps.reserve(dragSteps);
    int stepsWithGuides = 0;
    QElapsedTimer clock;
    for (int i = 0; i < dragSteps; ++i) {
        at += QPoint(i < dragSteps * 3 / 4 ? 1 : -1, i % 2);
        const int paintsBefore = counter.paints;
        const WidgetGeometry before = document.geometryOf(QStringLiteral("w_142"));
        const auto guidesBefore = canvas.guidesItem()->guides();
        clock.restart();
        sendMouse(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        // A step held in place by a snap changes nothing to paint: it is done already.
        const bool changed = document.geometryOf(QStringLiteral("w_142")) != before ||
                             canvas.guidesItem()->guides() != guidesBefore;
        if (changed) {
            while (counter.paints == paintsBefore)
                QApplication::processEvents();
        } else {
            QApplication::processEvents();
        }
        steps.push_back(clock.nsecsElapsed() / 1e6);
        if (!canvas.guidesItem()->guides().empty())
            ++stepsWithGuides;
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, at, {});

    std::printf("widgets: %d, steps: %d, steps showing guides: %d, undo steps: %d\n", widgetCount,
                dragSteps, stepsWithGuides, undo.count());
    std::printf("guided drag step median: %.3f ms\n", median(steps));
    return undo.count() == 1 && stepsWithGuides > 0 ? 0 : 1;
}
