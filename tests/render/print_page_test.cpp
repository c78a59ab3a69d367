// Fitting a page to the printable area of the paper, and painting it there.

#include "page_probe.h"

#include "core/storage/storage_layout.h"
#include "render/print_page.h"
#include "support/poppler.h"
#include "support/temp_dir.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

TEST(PrintPageTest, FittedRectKeepsProportionsAndCentres)
{
    const struct
    {
        QSizeF content;
        QRectF area;
        QRectF fitted;
    } cases[] = {
        // A square page on a portrait area: as wide as the area, centred top to bottom.
        {{640, 640}, {10, 20, 500, 800}, {10, 170, 500, 500}},
        // A landscape page on a portrait area.
        {{1180, 640}, {0, 0, 590, 840}, {0, 260, 590, 320}},
        // A tall page on a landscape area: as high as the area, centred left to right.
        {{640, 1180}, {0, 0, 1000, 590}, {340, 0, 320, 590}},
        // Small pages grow to the paper.
        {{100, 50}, {0, 0, 400, 400}, {0, 100, 400, 200}},
        // Nothing to fit, or nowhere to fit it.
        {{0, 50}, {0, 0, 400, 400}, {}},
        {{100, 50}, {0, 0, 0, 400}, {}},
    };
    for (const auto &c : cases) {
        const QRectF got = fittedRect(c.content, c.area);
        EXPECT_NEAR(got.x(), c.fitted.x(), 1e-9) << c.content.width() << "x" << c.content.height();
        EXPECT_NEAR(got.y(), c.fitted.y(), 1e-9) << c.content.width() << "x" << c.content.height();
        EXPECT_NEAR(got.width(), c.fitted.width(), 1e-9) << c.content.width();
        EXPECT_NEAR(got.height(), c.fitted.height(), 1e-9) << c.content.height();
    }
}

TEST(PrintPageTest, PaintsThePageIntoTheFittedRectOnly)
{
    // A 200 x 100 page filled red, fitted into a 100 x 100 target at (50, 50) of white.
    FormModel2 model = page(200, 100);
    model.widgets.push_back(widget(FormWidgetType::text, QRectF(0, 0, 197, 97), red));
    TempDir documents;
    const PageRenderer renderer(StorageLayout::forDocumentsDir(documents.path()), model, {});
    QImage sheet(200, 200, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    paintPageFitted(painter, renderer, QRectF(50, 50, 100, 100));
    painter.end();
    EXPECT_EQ(sheet.pixel(100, 100), red) << "inside the fitted page";
    for (const QPoint outside : {QPoint(100, 70), QPoint(100, 130), QPoint(40, 100)})
        EXPECT_EQ(sheet.pixel(outside), white) << outside.x() << "," << outside.y();
}

TEST(PrintPageTest, RefusesWhatCannotBePrinted)
{
    TempDir documents;
    QPdfWriter writer(documents.filePath("out.pdf"));
    const FormModel2 empty = page(0, 100);
    const PageRenderer renderer(StorageLayout::forDocumentsDir(documents.path()), empty, {});
    EXPECT_FALSE(printPage(writer, renderer).ok());
    EXPECT_FALSE(printImage(writer, QImage()).ok());
}

TEST(PrintPageTest, ThePaperTurnsWithThePage)
{
    SKIP_WITHOUT_POPPLER();
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const struct
    {
        QSize page;
        QPageLayout::Orientation chosen;
        bool landscape;
    } cases[] = {
        {{1180, 640}, QPageLayout::Portrait, true},
        {{640, 1180}, QPageLayout::Landscape, false},
        {{640, 640}, QPageLayout::Landscape, true}, // square: as chosen
        {{640, 640}, QPageLayout::Portrait, false},
    };
    int run = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page.width() << "x" << c.page.height());
        const FormModel2 model = page(c.page.width(), c.page.height());
        const PageRenderer renderer(layout, model, {});
        QImage image(c.page, QImage::Format_ARGB32);
        image.fill(Qt::white);
        for (const bool asImage : {false, true}) {
            const QString pdf = documents.filePath(QStringLiteral("sheet%1.pdf").arg(run++));
            {
                QPdfWriter writer(pdf);
                writer.setPageSize(QPageSize(QPageSize::A4));
                writer.setPageOrientation(c.chosen);
                const Result<void> printed =
                    asImage ? printImage(writer, image) : printPage(writer, renderer);
                ASSERT_TRUE(printed.ok()) << printed.error().toStdString();
            }
            // "Page size:      841.89 x 595.276 pts (A4)"
            const QStringList size = infoField(popplerOutput("pdfinfo", {pdf}), "Page size")
                                         .split(' ', Qt::SkipEmptyParts);
            ASSERT_GE(size.size(), 3);
            EXPECT_EQ(size[0].toDouble() > size[2].toDouble(), c.landscape)
                << (asImage ? "image " : "page ") << size.join(' ').toStdString();
        }
    }
}
