// Pixels of rendered pages at known places: the frame, widget boxes and what each widget
// kind draws into its box.

#include "page_probe.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

class PageRenderTest : public testing::Test
{
protected:
    QImage docket(const FormModel2 &model, const SignaturePngs &signatures = {},
                  qreal ratio = 2) const
    {
        return render(layout, model, docketOptions(enUS, now, signatures), ratio);
    }

    QImage templatePreview(const FormModel2 &model) const
    {
        return render(layout, model, withLook(docketOptions(enUS, now), PageLook::TemplatePreview));
    }

    TempDir documents;
    StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    AppLocale enUS{QStringLiteral("en"), QString(), QStringLiteral("US")};
    QDateTime now{QDate(2024, 7, 5), QTime(9, 30)};
};

TEST_F(PageRenderTest, PageIsWhiteInsideAGreyFrameAtTwiceItsSize)
{
    const QImage image = docket(page(200, 100));
    ASSERT_EQ(image.size(), QSize(400, 200));
    for (const QPoint device : {QPoint(0, 0), QPoint(2, 100), QPoint(399, 199), QPoint(200, 197)})
        EXPECT_EQ(image.pixel(device), pageFrameColor) << device.x() << "," << device.y();
    // The frame is 1.5 wide: three device pixels, then the page.
    EXPECT_EQ(image.pixel(3, 100), white);
    EXPECT_EQ(image.pixel(396, 100), white);
}

TEST_F(PageRenderTest, WidgetBoxHasItsBackgroundAndABorderInsideIt)
{
    FormModel2 model = page(200, 100);
    model.widgets = {widget(FormWidgetType::text, QRectF(20, 20, 100, 40), yellow, 2, blue)};
    const QImage image = docket(model);
    EXPECT_EQ(pixelAt(image, onPage(19.5, 40)), white);
    EXPECT_EQ(pixelAt(image, onPage(20.2, 40)), blue);
    EXPECT_EQ(pixelAt(image, onPage(21.8, 40)), blue);
    EXPECT_EQ(pixelAt(image, onPage(22.2, 40)), yellow);
    EXPECT_EQ(pixelAt(image, onPage(119.8, 40)), blue);
    EXPECT_EQ(pixelAt(image, onPage(60, 59.8)), blue);
    EXPECT_EQ(pixelAt(image, onPage(60, 60.2)), white);
}

TEST_F(PageRenderTest, HigherPriorityLiesOnTopWhateverTheListOrder)
{
    const auto high = widget(FormWidgetType::text, QRectF(10, 10, 60, 40), red, 0, red, 5);
    const auto low = widget(FormWidgetType::text, QRectF(40, 20, 60, 40), green, 0, green, 2);
    auto laterTie = low;
    laterTie.style->backgroundColor = blue;
    laterTie.style->borderColor = blue;
    struct Case
    {
        std::vector<FormWidgetModel> widgets;
        QRgb overlap;
    };
    const Case cases[] = {
        {{high, low}, red},
        {{low, high}, red},
        {{low, laterTie}, blue}, // equal priorities: the later one in the list is on top
    };
    for (const Case &c : cases) {
        FormModel2 model = page(200, 100);
        model.widgets = c.widgets;
        EXPECT_EQ(pixelAt(docket(model), onPage(55, 35)), c.overlap);
    }
}

TEST_F(PageRenderTest, WidgetIsKeptOnThePageAndClippedAtTheFrame)
{
    FormModel2 model = page(300, 100);
    // Centred 10 from the right edge: half of it would stick out; it is drawn flush instead.
    model.widgets = {widget(FormWidgetType::text, QRectF(240, 20, 100, 40), red, 0, red)};
    QImage image = docket(model);
    EXPECT_EQ(pixelAt(image, onPage(199.5, 40)), white);
    EXPECT_EQ(pixelAt(image, onPage(200.5, 40)), red);
    EXPECT_EQ(pixelAt(image, QPointF(298.2, 40)), red);
    EXPECT_EQ(pixelAt(image, QPointF(298.8, 40)), pageFrameColor);

    // Wider than the page: drawn from the top-left edge, clipped to the page.
    model.widgets = {widget(FormWidgetType::text, QRectF(250, 20, 400, 40), red, 0, red)};
    image = docket(model);
    EXPECT_EQ(pixelAt(image, QPointF(1.6, 40)), red);
    EXPECT_EQ(pixelAt(image, QPointF(1.2, 40)), pageFrameColor);
    EXPECT_EQ(pixelAt(image, QPointF(298.2, 40)), red);
}

TEST_F(PageRenderTest, BorderOfWidthZeroIsAHairlineInTheDocketOnly)
{
    FormModel2 model = page(200, 100);
    model.widgets = {widget(FormWidgetType::text, QRectF(20, 20, 100, 40), yellow, 0, black)};
    const QImage inDocket = docket(model);
    // One device pixel: the box starts at device column 43.
    EXPECT_EQ(inDocket.pixel(43, 80), black);
    EXPECT_EQ(inDocket.pixel(44, 80), yellow);
    EXPECT_EQ(inDocket.pixel(42, 80), white);
    EXPECT_EQ(templatePreview(model).pixel(43, 80), yellow);
}

TEST_F(PageRenderTest, InputCaptionStandsAtItsSideAndTheValueNeverUnderIt)
{
    // A solid block as the value, far too tall for the box: it starts below the caption's
    // band and is cut at the box's bottom.
    auto input = widget(FormWidgetType::input, QRectF(20, 20, 200, 60), yellow, 1, black);
    input.input->editableValue = QStringLiteral("\u2588");
    input.input->inputTextStyle.fontSize = 100;
    input.input->label = QStringLiteral("L");
    // The content area is the box less its border (1) and padding (8 left and right, 6 above):
    // x 29 to 211, y 27 to 73. A caption of size 10 takes its top 15 or so.
    const auto darkIn = [](const QImage &image, const QRectF &area) {
        int dark = 0;
        for (qreal y = area.top(); y < area.bottom(); y += 0.5) {
            for (qreal x = area.left(); x < area.right(); x += 0.5)
                dark += qGray(pixelAt(image, onPage(x, y))) < 100 ? 1 : 0;
        }
        return dark;
    };
    struct Case
    {
        TextAlignment labelAlign;
        TextAlignment valueAlign;
        qreal captionX;
        qreal valueX;
    };
    const Case cases[] = {
        {TextAlignment::left, TextAlignment::left, 30, 70},
        {TextAlignment::right, TextAlignment::right, 200, 170},
        {TextAlignment::center, TextAlignment::center, 115, 100},
        {TextAlignment::justify, TextAlignment::left, 30, 70}, // any other alignment: left
    };
    for (const Case &c : cases) {
        input.text = FormTextProps{.align = c.labelAlign, .fontSize = 10};
        input.input->inputTextStyle.align = c.valueAlign;
        FormModel2 model = page(300, 120);
        model.widgets = {input};
        const QImage image = docket(model);
        const std::string align = toString(c.labelAlign).toStdString();
        EXPECT_GT(darkIn(image, QRectF(c.captionX, 28, 10, 12)), 4) << align;
        EXPECT_EQ(darkIn(image, QRectF(29, 27, 182, 15)),
                  darkIn(image, QRectF(c.captionX, 27, 10, 15)))
            << align << ": only the caption is drawn in its band";
        EXPECT_EQ(pixelAt(image, onPage(c.valueX, 72)), black) << align;
    }
}

TEST_F(PageRenderTest, ValueThatDoesNotFitStartsBelowTheCaptionAndEndsInAnEllipsis)
{
    const QString address = QStringLiteral("12 Dock Road\nHarbourside\nPort Town 4021");
    const auto billing = [](const QRectF &box, const QString &value) {
        auto input = widget(FormWidgetType::input, box, white, 1, black);
        input.text = FormTextProps{.fontSize = 10};
        input.input->label = QStringLiteral("Billing Address");
        input.input->editableValue = value;
        return input;
    };
    // Rows of dark pixels of the value (below the caption's band, y 43 on) in a box at (20, 20).
    const auto valueRows = [](const QImage &image, qreal bottom) {
        std::pair<qreal, qreal> rows{-1, -1};
        for (qreal y = 43; y < bottom; y += 0.5) {
            for (qreal x = 30; x < 210; x += 0.5) {
                if (qGray(pixelAt(image, onPage(x, y))) < 100) {
                    rows = {rows.first < 0 ? y : rows.first, y};
                    break;
                }
            }
        }
        return rows;
    };

    // 200 x 60: the content is 46 high, the caption takes about 16 and one line of the three
    // fits below it. That line is the first, cut with an ellipsis, right below the caption.
    FormModel2 small = page(260, 120);
    small.widgets = {billing(QRectF(20, 20, 200, 60), address)};
    FormModel2 firstLine = small;
    firstLine.widgets.front().input->editableValue = QStringLiteral("12 Dock Road\u2026");
    const QImage cut = docket(small);
    EXPECT_EQ(cut, docket(firstLine));
    const auto [cutTop, cutBottom] = valueRows(cut, 73);
    EXPECT_GT(cutTop, 0) << "the first line shows";
    EXPECT_LT(cutTop, 50) << "right below the caption";

    // A value that fits stays centred in the content area (y 27 to 113 here).
    FormModel2 tall = page(260, 160);
    tall.widgets = {billing(QRectF(20, 20, 200, 100), QStringLiteral("12 Dock Road"))};
    const auto [top, bottom] = valueRows(docket(tall), 113);
    ASSERT_GT(top, 0);
    EXPECT_NEAR((top + bottom) / 2, 70, 3);

    struct Case
    {
        const char *name;
        QRectF box;
        QString value;
        bool fits;
    };
    const Case cases[] = {
        {"three lines in a small box", QRectF(20, 20, 200, 60), address, false},
        {"three lines with room", QRectF(20, 20, 200, 120), address, true},
        {"one line", QRectF(20, 20, 200, 60), QStringLiteral("12 Dock Road"), true},
        {"one long line", QRectF(20, 20, 200, 60), QStringLiteral("Dock ").repeated(60), false},
        {"nothing typed", QRectF(20, 20, 200, 20), QString(), true},
    };
    for (const Case &c : cases) {
        const FormWidgetModel input = billing(c.box, c.value);
        EXPECT_EQ(inputValueFitsBox(input, c.value), c.fits) << c.name;
    }
}

TEST_F(PageRenderTest, CurrencySymbolStandsBeforeEveryNonBlankLineOfTheValue)
{
    // An input showing its value with a currency looks exactly like one whose typed value
    // already holds the symbol.
    struct Case
    {
        InputCurrencyMode mode;
        QString code;
        AppLocale locale;
        QString value;
        QString expected;
    };
    const AppLocale german{QStringLiteral("de"), QString(), QStringLiteral("DE")};
    const Case cases[] = {
        {InputCurrencyMode::specific, QStringLiteral("EUR"), enUS, QStringLiteral("12.50\n"),
         QStringLiteral("\u20ac12.50\n")},
        {InputCurrencyMode::specific, QStringLiteral("Rs."), enUS, QStringLiteral("5\n \n7"),
         QStringLiteral("Rs.5\n \nRs.7")},
        {InputCurrencyMode::locale, QString(), german, QStringLiteral("3"),
         QStringLiteral("\u20ac3")},
    };
    const auto rendered = [&](InputCurrencyMode mode, const QString &code, const AppLocale &locale,
                              const QString &value) {
        auto input = widget(FormWidgetType::input, QRectF(20, 20, 200, 80), white, 1, black);
        input.input->currencyMode = mode;
        input.input->currencyCode = code;
        input.input->editableValue = value;
        FormModel2 model = page(260, 120);
        model.widgets = {input};
        return render(layout, model, docketOptions(locale, now));
    };
    for (const Case &c : cases) {
        const QImage withCurrency = rendered(c.mode, c.code, c.locale, c.value);
        EXPECT_EQ(withCurrency, rendered(InputCurrencyMode::none, {}, c.locale, c.expected))
            << c.expected.toStdString();
        EXPECT_NE(withCurrency, rendered(InputCurrencyMode::none, {}, c.locale, c.value));
    }
}

TEST_F(PageRenderTest, SignatureIsDrawnAtItsOwnSizeAndOnlyScaledDown)
{
    // The box's content area (inside the 1.5 border and 6 of padding) is 185 x 85, centred
    // at (120, 70) of the box.
    auto signature = widget(FormWidgetType::signature, QRectF(20, 20, 200, 100), white, 1.5);
    FormModel2 model = page(260, 140);
    model.widgets = {signature};

    QImage image = docket(model, {{signature.id, pngOf(solid(20, 10, red))}});
    EXPECT_EQ(pixelAt(image, onPage(120, 70)), red);
    EXPECT_EQ(pixelAt(image, onPage(110.2, 65.2)), red);
    EXPECT_EQ(pixelAt(image, onPage(129.8, 74.8)), red);
    EXPECT_EQ(pixelAt(image, onPage(109.8, 70)), white);
    EXPECT_EQ(pixelAt(image, onPage(130.2, 70)), white);
    EXPECT_EQ(pixelAt(image, onPage(120, 64.8)), white);

    // 400 x 100 is shrunk to the content width, keeping its aspect: 185 x 46.25.
    image = docket(model, {{signature.id, pngOf(solid(400, 100, red))}});
    EXPECT_EQ(pixelAt(image, onPage(28, 70)), red);
    EXPECT_EQ(pixelAt(image, onPage(26.8, 70)), white);
    EXPECT_EQ(pixelAt(image, onPage(120, 47.5)), red);
    EXPECT_EQ(pixelAt(image, onPage(120, 46)), white);
}

TEST_F(PageRenderTest, ImageCoversItsBoxAtItsOpacity)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(red);
    for (int y = 0; y < 50; ++y) {
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, blue);
    }
    documents.write(QStringLiteral("quillbox/templates/T/pic.png"), pngOf(picture));

    auto image = widget(FormWidgetType::image, QRectF(20, 20, 60, 60), white, 0, 0);
    image.image = FormImageProps{.assetPath = QStringLiteral("pic.png")};
    FormModel2 model = page(120, 100);
    model.widgets = {image};
    // Scaled to the box height, the middle of the picture shows: red left, blue right.
    QImage shown = docket(model);
    EXPECT_EQ(pixelAt(shown, onPage(30, 50)), red);
    EXPECT_EQ(pixelAt(shown, onPage(70, 50)), blue);
    EXPECT_EQ(shown, templatePreview(model));

    model.widgets.front().image->opacity = 0.5;
    shown = docket(model);
    const QColor faded = pixelAt(shown, onPage(30, 50));
    EXPECT_EQ(faded.red(), 255);
    EXPECT_NEAR(faded.green(), 128, 2);

    model.widgets.front().image->opacity = 1;
    model.widgets.front().image->assetPath = QStringLiteral("gone.png");
    shown = docket(model);
    bool anyRed = false;
    bool anyText = false;
    for (int y = 44; y < 160; ++y) {
        for (int x = 44; x < 160; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            anyRed = anyRed || pixel == red;
            anyText = anyText || qGray(pixel) < 128;
        }
    }
    EXPECT_FALSE(anyRed);
    EXPECT_TRUE(anyText) << "the box says the image is missing";
}

TEST_F(PageRenderTest, EmptyTextShowsThePlaceholderText)
{
    FormModel2 empty = page(200, 100);
    empty.widgets = {widget(FormWidgetType::text, QRectF(20, 20, 100, 40), white)};
    empty.widgets.front().text->content.clear();
    FormModel2 literal = empty;
    literal.widgets.front().text->content = QStringLiteral("Text");
    FormModel2 none = empty;
    none.widgets.front().text.reset();
    EXPECT_EQ(docket(empty), docket(literal));
    EXPECT_EQ(docket(none), docket(literal));
    EXPECT_NE(docket(empty), docket(page(200, 100)));
}

} // namespace
