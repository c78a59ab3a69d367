// Dragging one widget across a crowded template in the designer: 300 widgets, a third of them
// photos, on a 1180 x 1180 page. One step is what a mouse move costs: the model edit, the
// merge into the drag's undo step and the repaint of the region that changed. The images are
// decoded when the page first shows and never again during the drag. The last line printed is
// the median step.

#include "core/model/template_document.h"
#include "core/storage/storage_layout.h"
#include "render/image_cache.h"
#include "render/page_renderer.h"
#include "ui/designer/designer_canvas.h"
#include "ui/designer/placed_widget_item.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillbox;

namespace {

constexpr int widgetCount = 300;
constexpr int photoCount = 12;
constexpr int dragSteps = 400;
const QString templateName = QStringLiteral("Bench");

// Photos of camera size, so that drawing one scales it down a lot.
void writePhotos(const QString &folder)
{
    for (int i = 0; i < photoCount; ++i) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.fillRect(photo.rect(), QColor::fromHsv(i * 30, 160, 220));
        for (int r = 0; r < 40; ++r)
            painter.fillRect(QRect(r * 40, (r * 97 + i * 13) % 1100, 90, 90),
                             QColor::fromHsv((i * 30 + r * 9) % 360, 200, 120));
        painter.end();
        photo.save(folder + QStringLiteral("/photo_%1.jpg").arg(i));
    }
}

FormModel2 crowdedTemplate()
{
    FormModel2 model = FormModel2::defaultForm(templateName);
    model.formWidth = 1180;
    model.formHeight = 1180;
    for (int i = 0; i < widgetCount; ++i) {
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
            widget.image->assetPath = QStringLiteral("photo_%1.jpg").arg(i % photoCount);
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
    const QString folder = layout.formTemplatesDir + QLatin1Char('/') + templateName;
    QDir().mkpath(folder);
    writePhotos(folder);
    const FormModel2 model = crowdedTemplate();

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
    DesignerCanvas canvas(layout, document, undo);
    canvas.resize(1280, 720);
    PaintCounter counter;
    canvas.viewport()->installEventFilter(&counter);
    canvas.show();
    while (counter.paints == 0)
        QApplication::processEvents();
    const double designerOpen = clock.nsecsElapsed() / 1e6;
    QWidget *viewport = canvas.viewport();
    const int decodesBefore = canvas.imageCache()->decodeCount();

    // Drag a photo in the middle of the page to the right and part of the way back, one pixel
    // per move.
    const QString dragged = QStringLiteral("w_96");
    PlacedWidgetItem *item = canvas.itemFor(dragged);
    QPoint at = canvas.viewportPoint(item->pos() + QPointF(60, 40)).toPoint();
    sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    QApplication::processEvents();

    std::vector<double> steps;
    steps.reserve(dragSteps);
    for (int i = 0; i < dragSteps; ++i) {
        at += QPoint(i < dragSteps * 3 / 4 ? 1 : -1, 0);
        const int paintsBefore = counter.paints;
        clock.restart();
        sendMouse(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        while (counter.paints == paintsBefore)
            QApplication::processEvents();
        steps.push_back(clock.nsecsElapsed() / 1e6);
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, at, {});

    const int decodesDuringDrag = canvas.imageCache()->decodeCount() - decodesBefore;
    std::printf("widgets: %d, images decoded during the drag: %d, undo steps: %d\n", widgetCount,
                decodesDuringDrag, undo.count());
    std::printf("preview open: %.1f ms, designer open: %.1f ms (%.2fx)\n", previewOpen,
                designerOpen, designerOpen / previewOpen);
    std::printf("drag step median: %.3f ms\n", median(steps));
    return decodesDuringDrag == 0 && undo.count() == 1 ? 0 : 1;
}
