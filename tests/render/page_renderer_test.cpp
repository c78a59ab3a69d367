// The renderer's looks and its single-widget drawing: what the designer shows of each widget
// and that one widget drawn alone matches the same widget on the whole page.

#include "page_probe.h"

#include "support/temp_dir.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

class PageRendererTest : public testing::Test
{
protected:
    QImage drawn(const FormModel2 &model, PageLook look) const
    {
        return render(layout, model, withLook(docketOptions(enUS, now), look));
    }

    // Dark pixels (text, icons) inside a widget box given relative to the frame's inner edge.
    static int darkPixels(const QImage &image, const QRectF &box)
    {
        const QRectF device(onPage(box.left(), box.top()) * 2, box.size() * 2);
        int dark = 0;
        for (int y = int(device.top()) + 3; y < int(device.bottom()) - 3; ++y) {
            for (int x = int(device.left()) + 3; x < int(device.right()) - 3; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return dark;
    }

    static int pixelsOf(const QImage &image, const QRectF &box, QRgb color)
    {
        const QRectF device(onPage(box.left(), box.top()) * 2, box.size() * 2);
        int count = 0;
        for (int y = int(device.top()); y < int(device.bottom()); ++y) {
            for (int x = int(device.left()); x < int(device.right()); ++x)
                count += image.pixel(x, y) == color ? 1 : 0;
        }
        return count;
    }

    TempDir documents;
    StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    AppLocale enUS{QStringLiteral("en"), QString(), QStringLiteral("US")};
    QDateTime now{QDate(2024, 7, 5), QTime(9, 30)};
};

TEST_F(PageRendererTest, DesignerFramesNewWidgetsWithAHairline)
{
    // A new widget: border width 0 in black. The template preview leaves such a border out.
    FormModel2 model = page(200, 100);
    model.widgets = {widget(FormWidgetType::text, QRectF(20, 20, 100, 40), yellow, 0, black)};
    EXPECT_EQ(drawn(model, PageLook::Designer).pixel(43, 80), black);
    EXPECT_EQ(drawn(model, PageLook::TemplatePreview).pixel(43, 80), yellow);

    // Without a style an input is white with no frame in the designer (the docket frames it).
    model.widgets = {widget(FormWidgetType::input, QRectF(20, 20, 120, 80), white)};
    model.widgets.front().style.reset();
    model.widgets.front().centerX = 80;
    model.widgets.front().centerY = 60;
    const QImage designer = drawn(model, PageLook::Designer);
    EXPECT_EQ(pixelAt(designer, onPage(20.3, 60)), white);
    EXPECT_NE(pixelAt(drawn(model, PageLook::Docket), onPage(20.5, 60)), white);
}

TEST_F(PageRendererTest, DesignerShowsWhatEachWidgetIsFor)
{
    const QRectF box(20, 20, 120, 80);
    struct Case
    {
        const char *name;
        FormWidgetModel widget;
    };
    auto input = widget(FormWidgetType::input, box, white);
    input.input->label = QStringLiteral("Customer");
    auto missing = widget(FormWidgetType::image, box, white);
    missing.image = FormImageProps{.assetPath = QStringLiteral("gone.png")};
    auto noFile = widget(FormWidgetType::image, box, white);
    noFile.image = FormImageProps{};
    auto signature = widget(FormWidgetType::signature, box, white);
    signature.signature->penColor = 0xFF0000FF;
    const Case cases[] = {
        {"input caption and icon", input},
        {"missing image", missing},
        {"image placeholder", noFile},
        {"signature", signature},
    };
    for (const Case &c : cases) {
        FormModel2 model = page(200, 140);
        model.widgets = {c.widget};
        EXPECT_GT(darkPixels(drawn(model, PageLook::Designer), box), 40) << c.name;
    }

    // The signature's "Sign" and pen are drawn in the pen colour.
    FormModel2 model = page(200, 140);
    model.widgets = {signature};
    EXPECT_GT(pixelsOf(drawn(model, PageLook::Designer), box, 0xFF0000FF), 20);
    EXPECT_EQ(pixelsOf(drawn(model, PageLook::Docket), box, 0xFF0000FF), 0);
}

TEST_F(PageRendererTest, OneWidgetDrawnAloneMatchesThePage)
{
    FormModel2 model = page(300, 200);
    auto input = widget(FormWidgetType::input, QRectF(30, 40, 150, 60), yellow, 1, blue);
    input.input->editableValue = QStringLiteral("12 Dock Road");
    input.input->label = QStringLiteral("Address");
    model.widgets = {input};
    const PageRenderer renderer(layout, model, docketOptions(enUS, now));
    EXPECT_EQ(renderer.widgetRect(model.widgets.front()), QRectF(30, 40, 150, 60));

    const QImage whole = renderPageImage(renderer, 2);
    QImage alone(whole.size(), QImage::Format_RGB32);
    alone.setDevicePixelRatio(2);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.translate(PageRenderer::contentOrigin());
        renderer.paintWidget(painter, model.widgets.front());
    }
    const QRect device((QPointF(31.5, 41.5) * 2).toPoint(), QSize(300, 120));
    EXPECT_EQ(alone.copy(device), whole.copy(device));
}

} // namespace
