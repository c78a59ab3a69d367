// The renderer's looks and its single-widget drawing: what the designer shows of each widget
// and that one widget drawn alone matches the same widget on the whole page.

#include "core/format/definition_file.h"
#include "page_probe.h"

#include "support/temp_dir.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

// Fixture owning a temporary documents directory with a storage layout over it, plus a fixed US
// English locale and a fixed clock, so every render in these tests sees the same files, locale and
// date.
class PageRendererTest : public testing::Test
{
protected:
    // Renders the whole page with the docket options and only the look swapped, so two looks of
    // one model differ in nothing else.
    QImage drawn(const FormModel2 &model, PageLook look) const
    {
        return render(layout, model, withLook(docketOptions(enUS, now), look));
    }

    // Dark pixels (text, icons) inside a widget box given relative to the frame's inner edge.
    static int darkPixels(const QImage &image, const QRectF &box)
    {
        // Maps the box's top-left through onPage, then doubles it and the size, because these
        // images are read at twice the page's units; a 120 x 80 box covers 240 x 160 pixels.
        const QRectF device(onPage(box.left(), box.top()) * 2, box.size() * 2);
        int dark = 0;
        // Leaves 3 pixels out along each edge so only what is drawn inside the box counts; a grey
        // level below 128 counts as dark.
        for (int y = int(device.top()) + 3; y < int(device.bottom()) - 3; ++y) {
            for (int x = int(device.left()) + 3; x < int(device.right()) - 3; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return dark;
    }

    // Counts pixels exactly equal to color over the whole doubled box, with no inset and no
    // tolerance, so anti-aliased shades of the colour are not counted.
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

    // Declared before layout, so the directory exists when layout is built from its path.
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
    // In the designer the zero-width border still shows as a hairline at this pixel; the template
    // preview shows the yellow fill there instead.
    EXPECT_EQ(drawn(model, PageLook::Designer).pixel(43, 80), black);
    EXPECT_EQ(drawn(model, PageLook::TemplatePreview).pixel(43, 80), yellow);

    // Without a style an input is white with no frame in the designer (the docket frames it).
    model.widgets = {widget(FormWidgetType::input, QRectF(20, 20, 120, 80), white)};
    // With no style, the widget's placement comes from its centre alone.
    model.widgets.front().style.reset();
    model.widgets.front().centerX = 80;
    model.widgets.front().centerY = 60;
    const QImage designer = drawn(model, PageLook::Designer);
    // Just inside the left edge: the designer keeps it white, while the docket look draws a frame
    // there.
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
    // Each case is one widget alone on a page. Each must put more than 40 dark pixels in its box
    // in the designer, whether those come from a caption and icon, a missing-file mark, a
    // placeholder or the signature's marks.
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
    // The designer draws the pen colour in more than 20 pixels; the docket draws it in none, so
    // these marks belong to the designer only.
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
    // One renderer serves both drawings, so the whole page and the lone widget share its options
    // and state.
    const PageRenderer renderer(layout, model, docketOptions(enUS, now));
    // With a style, the widget's rect is exactly the model's box.
    EXPECT_EQ(renderer.widgetRect(model.widgets.front()), QRectF(30, 40, 150, 60));

    const QImage whole = renderPageImage(renderer, 2);
    // Same size and device pixel ratio as the page image, and filled white like the page, so any
    // differing pixel comes from the widget's drawing.
    QImage alone(whole.size(), QImage::Format_RGB32);
    alone.setDevicePixelRatio(2);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        // paintWidget draws in page coordinates; shifting by contentOrigin puts the widget where
        // paintPage puts it.
        painter.translate(PageRenderer::contentOrigin());
        renderer.paintWidget(painter, model.widgets.front());
    }
    // Compares 300 x 120 device pixels (150 x 60 page units, doubled) starting at page point
    // (31.5, 41.5), which is device (63, 83).
    const QRect device((QPointF(31.5, 41.5) * 2).toPoint(), QSize(300, 120));
    EXPECT_EQ(alone.copy(device), whole.copy(device));
}

// A page of image widgets (40 x 40 each, in a row) showing the given files of template T.
FormModel2 imagePage(const QStringList &files)
{
    // Worked example: four files make a page 210 wide, with boxes at x 10, 60, 110 and 160; the
    // ids img0 to img3 keep widgets distinct even when they show one file.
    FormModel2 model = page(50 * int(files.size()) + 10, 60);
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto image = widget(FormWidgetType::image, QRectF(10 + 50 * qreal(i), 10, 40, 40), white);
        image.id = QStringLiteral("img%1").arg(i);
        image.image = FormImageProps{.assetPath = files[i]};
        model.widgets.push_back(image);
    }
    return model;
}

TEST_F(PageRendererTest, EachImageFileIsDecodedOncePerRenderAndKeptForTheNext)
{
    documents.write(QStringLiteral("quillbox/templates/T/pic.png"), pngOf(solid(40, 40, red)));
    documents.write(QStringLiteral("quillbox/templates/T/other.png"), pngOf(solid(8, 8, green)));
    // pic.png is shown three times and other.png once, in boxes spanning 10-50, 60-100, 110-150
    // and 160-200.
    const FormModel2 model = imagePage({"pic.png", "pic.png", "other.png", "pic.png"});
    // The cache is shared, so the second render can find what the first decoded.
    const auto cache = std::make_shared<ImageCache>();
    const RenderOptions options = withLook(docketOptions(enUS, now), PageLook::TemplatePreview);

    QImage image = renderPageImage(PageRenderer(layout, model, options, cache), 2);
    // Two distinct files give two decodes, though pic.png appears three times.
    EXPECT_EQ(cache->decodeCount(), 2);
    EXPECT_EQ(pixelAt(image, onPage(30, 30)), red);
    // (30, 30) lies in the first box and (180, 30) in the fourth, both pic.png; (130, 30) lies in
    // the third, other.png.
    EXPECT_EQ(pixelAt(image, onPage(180, 30)), red);
    EXPECT_EQ(pixelAt(image, onPage(130, 30)), green);
    image = renderPageImage(PageRenderer(layout, model, options, cache), 2);
    EXPECT_EQ(cache->decodeCount(), 2) << "a second render reuses the decoded pictures";

    // A photo far larger than its box is shrunk once and the shrunk copy kept with it.
    documents.write(QStringLiteral("quillbox/templates/T/photo.png"),
                    pngOf(solid(400, 400, yellow)));
    const FormModel2 photo = imagePage({"photo.png", "photo.png"});
    const auto photoCache = std::make_shared<ImageCache>();
    const QImage first = renderPageImage(PageRenderer(layout, photo, options, photoCache), 2);
    const qint64 held = photoCache->usedBytes();
    // The 400 x 400 decode plus one 80 x 80 copy (the 40 x 40 box at twice the size), at 4 bytes a
    // pixel: (160000 + 6400) * 4 = 665600 bytes; the second widget reuses the same shrunk copy.
    EXPECT_EQ(held, (400 * 400 + 80 * 80) * 4);
    EXPECT_EQ(renderPageImage(PageRenderer(layout, photo, options, photoCache), 2), first);
    EXPECT_EQ(photoCache->usedBytes(), held);
    // A renderer given no cache draws the same picture.
    EXPECT_EQ(renderPageImage(PageRenderer(layout, photo, options), 2), first);

    // A file replaced on disk is read again, also by a renderer kept meanwhile once it lets
    // go of what it holds.
    PageRenderer kept(layout, model, options, cache);
    EXPECT_EQ(pixelAt(renderPageImage(kept, 2), onPage(30, 30)), red);
    documents.write(QStringLiteral("quillbox/templates/T/pic.png"), pngOf(solid(41, 41, blue)));
    image = renderPageImage(PageRenderer(layout, model, options, cache), 2);
    // The replaced file is decoded again, so the count goes from 2 to 3.
    EXPECT_EQ(cache->decodeCount(), 3);
    EXPECT_EQ(pixelAt(image, onPage(30, 30)), blue);
    // A renderer keeps the picture it already drew with, even once the cache holds a newer one.
    EXPECT_EQ(pixelAt(renderPageImage(kept, 2), onPage(30, 30)), red) << "one render, one picture";
    kept.forgetImages();
    // After forgetImages it picks up the blue picture from the shared cache, with no further
    // decode.
    EXPECT_EQ(pixelAt(renderPageImage(kept, 2), onPage(30, 30)), blue);
    EXPECT_EQ(cache->decodeCount(), 3);
}

TEST_F(PageRendererTest, ImagesThatExistButCannotBeDrawnAreReported)
{
    documents.write(QStringLiteral("quillbox/templates/T/pic.png"), pngOf(solid(40, 40, red)));
    documents.write(QStringLiteral("quillbox/templates/T/big.png"), pngOf(solid(60, 60, blue)));
    documents.write(QStringLiteral("quillbox/templates/T/scan.png"), "not a picture");
    // Cut off half-way, as by an interrupted copy: decoders draw grey for the missing half.
    const auto encoded = [](const char *format) {
        // A gradient gives the encoder varied data, so half of the bytes hold only part of the
        // picture.
        QImage photo(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x, y, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, format);
        return bytes;
    };
    for (const char *format : {"jpg", "png"}) {
        const QByteArray whole = encoded(format);
        documents.write(QStringLiteral("quillbox/templates/T/whole.") + format, whole);
        // The half file is the first half of the whole file's bytes.
        documents.write(QStringLiteral("quillbox/templates/T/half.") + format,
                        whole.left(whole.size() / 2));
    }
    // One 60 x 60 picture at 4 bytes a pixel: 14400 bytes.
    const qint64 bigBytes = 60 * 60 * 4;
    struct Case
    {
        const char *name;
        QStringList files;
        qint64 budget;
        QStringList reported; // file names the problems mention, in order
    };
    // A missing file is not reported here. Unreadable and cut-off files are reported, each once
    // and in page order, and so are pictures over budget. With a budget of bigBytes + 100 = 14500,
    // big.png fits (14400) and its second use adds nothing, but pic.png's 6400 bytes would not
    // fit, so only pic.png is reported.
    const Case cases[] = {
        {"all drawn", {"pic.png", "big.png"}, ImageCache::defaultBudgetBytes, {}},
        {"a missing file shows as missing", {"gone.png"}, ImageCache::defaultBudgetBytes, {}},
        {"not a picture",
         {"scan.png", "pic.png", "scan.png"},
         ImageCache::defaultBudgetBytes,
         {"scan.png"}},
        {"cut off",
         {"half.jpg", "whole.jpg", "half.png", "whole.png"},
         ImageCache::defaultBudgetBytes,
         {"half.jpg", "half.png"}},
        {"larger than the budget", {"big.png"}, bigBytes - 1, {"big.png"}},
        {"the page's pictures together exceed the budget",
         {"big.png", "big.png", "pic.png"},
         bigBytes + 100,
         {"pic.png"}},
    };
    for (const Case &c : cases) {
        const FormModel2 model = imagePage(c.files);
        // Each case gets a fresh cache with its own budget, so cases do not share decoded
        // pictures.
        const PageRenderer renderer(layout, model, docketOptions(enUS, now),
                                    std::make_shared<ImageCache>(c.budget));
        const QStringList problems = renderer.problems();
        // ASSERT stops the case here, so the loop below never indexes past either list.
        ASSERT_EQ(problems.size(), c.reported.size())
            << c.name << ": " << problems.join("; ").toStdString();
        for (qsizetype i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].contains(c.reported[i])) << c.name;
        // However many pictures are refused, the cache never holds more than its budget.
        EXPECT_LE(renderer.imageCache()->usedBytes(), c.budget) << c.name;
    }

    // A picture refused for one page's budget is drawn on a page that has room for it.
    const auto cache = std::make_shared<ImageCache>(bigBytes + 100);
    const FormModel2 crowded = imagePage({"big.png", "pic.png"});
    EXPECT_EQ(PageRenderer(layout, crowded, docketOptions(enUS, now), cache).problems().size(), 1);
    const FormModel2 alone = imagePage({"pic.png"});
    const PageRenderer renderer(layout, alone, docketOptions(enUS, now), cache);
    EXPECT_TRUE(renderer.problems().isEmpty());
    EXPECT_EQ(pixelAt(renderPageImage(renderer, 2), onPage(30, 30)), red);
}

TEST_F(PageRendererTest, ADefinitionOfCombiningMarksRendersAsSoonAsAnyOther)
{
    // The largest definition read: a text widget and an input holding one letter each with as
    // many combining marks as fit in 4 MiB. Each box once took half a minute.
    const QByteArray marks = QString(950'000, QChar(0x0301)).toUtf8();
    const QByteArray json =
        R"({"formWidth":640,"formHeight":640,"widgets":[)"
        R"({"id":"t","type":"text","centerX":320,"centerY":100,"width":600,"height":100,)"
        R"("style":{"width":600,"height":100},"text":{"content":"e)" +
        marks +
        R"("}},)"
        R"({"id":"i","type":"input","centerX":320,"centerY":300,)"
        R"("style":{"width":600,"height":100},"input":{"editableValue":"o)" +
        marks + R"("}}]})";
    ASSERT_LE(json.size(), maxDefinitionFileBytes);
    const Result<FormModel2> model = FormModel2::fromJsonBytes(json);
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    // Both the docket look and the template preview must paint the page.
    for (const RenderOptions &options :
         {docketOptions(enUS, now),
          withLook(docketOptions(enUS, now), PageLook::TemplatePreview)}) {
        const Result<QImage> image = paintPageImage(PageRenderer(layout, *model, options), 2);
        ASSERT_TRUE(image.ok()) << image.error().toStdString();
        // A 640 x 640 page drawn at twice the size.
        EXPECT_EQ(image->size(), QSize(1280, 1280));
    }
}

TEST_F(PageRendererTest, PagesBeyondWhatCanBeRenderedAreRefusedNotTruncated)
{
    // 2^32 + 640 would read as 640 if cut to 32 bits, so such a side must be refused rather than
    // wrap to a small valid page.
    const std::int64_t wrapsTo640 = (std::int64_t(1) << 32) + 640;
    struct Case
    {
        std::int64_t width;
        std::int64_t height;
        bool renderable;
    };
    // The cases sit on each side of the limits. A side of maxRenderablePageSide is allowed but one
    // more is not; a width of maxRenderablePageArea / maxRenderablePageSide at full height is
    // allowed but one more is not; zero and negative sides are refused.
    const Case cases[] = {
        {640, 1180, true},
        {1, maxRenderablePageSide, true},
        {maxRenderablePageArea / maxRenderablePageSide, maxRenderablePageSide, true},
        {maxRenderablePageSide, 8191, false}, // its image at twice the size took 2 GB
        {maxRenderablePageArea / maxRenderablePageSide + 1, maxRenderablePageSide, false},
        {0, 100, false},
        {100, -1, false},
        {maxRenderablePageSide + 1, 100, false},
        {wrapsTo640, 1180, false},
        {640, wrapsTo640, false},
    };
    for (const Case &c : cases) {
        FormModel2 model = page(10, 10);
        model.formWidth = c.width;
        model.formHeight = c.height;
        const Result<QSize> size = renderablePageSize(model);
        EXPECT_EQ(size.ok(), c.renderable) << c.width << " x " << c.height;
        const PageRenderer renderer(layout, model, docketOptions(enUS, now));
        if (c.renderable) {
            // The renderer takes the checked size unchanged.
            EXPECT_EQ(renderer.pageSize(), QSize(int(c.width), int(c.height)));
            continue;
        }
        // The refusal message must name the offending width.
        EXPECT_TRUE(size.error().contains(QString::number(c.width))) << size.error().toStdString();
        // A refused page leaves the renderer with an empty size, and painting it fails with the
        // same message as renderablePageSize.
        EXPECT_TRUE(renderer.pageSize().isEmpty());
        const Result<QImage> image = paintPageImage(renderer, 1);
        ASSERT_FALSE(image.ok());
        EXPECT_EQ(image.error(), size.error());
    }
}

} // namespace
