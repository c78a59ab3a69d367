// The PDF of a page, read back with poppler's own tools as a reader of the file would.

#include "page_probe.h"
#include "pdf_probe.h"

#include "core/storage/storage_layout.h"
#include "render/page_pdf.h"
#include "render/pdf_source_jpegs.h"
#include "support/poppler.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

// One row of `pdfimages -list`: the picture's pixel size and the object that holds it.
struct ListedImage
{
    int width = 0;
    int height = 0;
    QString object;
};

QList<ListedImage> listedImages(const QString &pdf)
{
    QList<ListedImage> images;
    const QStringList lines = popplerOutput(QStringLiteral("pdfimages"), {"-list", pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID ...
    for (const QString &line : lines.mid(2)) {
        const QStringList cells = line.simplified().split(QLatin1Char(' '));
        if (cells.size() > 11 && cells[2] == QStringLiteral("image"))
            images.append(
                {cells[3].toInt(), cells[4].toInt(), cells[10] + QLatin1Char(' ') + cells[11]});
    }
    return images;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 80);
    return bytes;
}

// A picture whose every pixel differs from its neighbours, with every alpha from clear to
// opaque when `alpha`.
QImage gradient(int width, int height, QImage::Format format, bool alpha)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgba(x * 255 / width, y * 255 / height, (x * y) % 256,
                                 alpha ? (x + y * width) % 256 : 255));
    }
    return image.convertToFormat(format);
}

class PagePdfTest : public testing::Test
{
protected:
    // A 640 x 320 docket: a 1000 x 800 logo shown small twice (the PNG would shrink it), one
    // input holding `value`, and a signed signature box.
    QByteArray docketPdf(const QString &value, const QString &title)
    {
        FormModel2 model = page(640, 320);
        for (const QRectF &box : {QRectF(10, 10, 60, 48), QRectF(80, 10, 60, 60)}) {
            auto logo = widget(FormWidgetType::image, box, white);
            logo.image = FormImageProps{.assetPath = QStringLiteral("logo.png")};
            model.widgets.push_back(logo);
        }
        auto input = widget(FormWidgetType::input, QRectF(10, 100, 400, 60), white, 1);
        input.input->label = QStringLiteral("Customer");
        input.input->editableValue = value;
        model.widgets.push_back(input);
        auto signature = widget(FormWidgetType::signature, QRectF(420, 200, 200, 100), white);
        signature.id = QStringLiteral("sig");
        model.widgets.push_back(signature);
        dir.write(QStringLiteral("docs/quillbox/templates/T/logo.png"),
                  pngOf(solid(1000, 800, red)));

        RenderOptions options;
        options.signatures.insert(QStringLiteral("sig"), solid(150, 50, blue));
        const PageRenderer renderer(
            StorageLayout::forDocumentsDir(dir.filePath(QStringLiteral("docs"))), model,
            std::move(options));
        EXPECT_TRUE(renderer.problems().isEmpty());
        const Result<QByteArray> pdf = renderPagePdf(renderer, title);
        EXPECT_TRUE(pdf) << (pdf ? std::string() : pdf.error().toStdString());
        return pdf ? *pdf : QByteArray();
    }

    TempDir dir;
};

TEST_F(PagePdfTest, OnePageOfTheFormSizeWithTitleTextAndPicturesAsTheyAre)
{
    SKIP_WITHOUT_POPPLER();
    struct Case
    {
        const char *name;
        QString value;
        QString title;
    };
    const Case cases[] = {
        {"English", QStringLiteral("Harbour Plumbing Ltd"), QStringLiteral("Invoice 7")},
        {"Japanese", QStringLiteral("株式会社山田工務店"), QStringLiteral("請求書 7")},
        {"Urdu", QStringLiteral("کراچی"), QStringLiteral("رسید 7")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.write(QStringLiteral("out.pdf"), docketPdf(c.value, c.title));

        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {file});
        EXPECT_EQ(infoField(info, QStringLiteral("Pages")), QStringLiteral("1"));
        // 640 x 320 form units at 96 per inch are 480 x 240 points.
        EXPECT_EQ(infoField(info, QStringLiteral("Page size")), QStringLiteral("480 x 240 pts"));
        EXPECT_EQ(infoField(info, QStringLiteral("Title")), c.title);
        EXPECT_EQ(infoField(info, QStringLiteral("Creator")), pdfCreator());
        EXPECT_TRUE(pdfCreator().startsWith(QStringLiteral("Quillbox ")));

        // The writer maps each glyph back to the first character the font gives it: a CJK
        // ideograph may come back as the radical that shares its glyph, Arabic-script letters
        // as their presentation forms. Both are the same text under compatibility folding.
        const QString text = popplerOutput(QStringLiteral("pdftotext"), {file, "-"});
        EXPECT_TRUE(text.normalized(QString::NormalizationForm_KC)
                        .contains(c.value.normalized(QString::NormalizationForm_KC)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Customer"))) << text.toStdString();

        // The logo is embedded once at its own 1000 x 800 pixels though drawn twice and small;
        // the signature is a picture of its own.
        QSet<QString> objects;
        bool logoWhole = false;
        bool signature = false;
        for (const ListedImage &image : listedImages(file)) {
            objects.insert(image.object);
            logoWhole |= image.width == 1000 && image.height == 800;
            signature |= image.width == 150 && image.height == 50;
        }
        EXPECT_TRUE(logoWhole);
        EXPECT_TRUE(signature);
        EXPECT_EQ(objects.size(), 2);
    }
}

// A PNG goes in deflated with its alpha as a soft mask and comes back pixel for pixel; a JPEG
// goes in as its own bytes, though the box scales and cuts it; the text around them still
// reads back.
TEST_F(PagePdfTest, PicturesComeBackAsTheyWereGiven)
{
    SKIP_WITHOUT_POPPLER();
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool signature = false;
    };
    const Case cases[] = {
        {"PNG with alpha", pngOf(gradient(64, 40, QImage::Format_ARGB32, true))},
        {"signature PNG", pngOf(gradient(150, 50, QImage::Format_ARGB32, true)), true},
        {"colour JPEG", encoded(gradient(64, 40, QImage::Format_RGB32, false), "JPG")},
        {"grey JPEG", encoded(gradient(64, 40, QImage::Format_Grayscale8, false), "JPG")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FormModel2 model = page(640, 320);
        auto input = widget(FormWidgetType::input, QRectF(10, 100, 400, 60), white, 1);
        input.input->label = QStringLiteral("Customer");
        input.input->editableValue = QStringLiteral("Harbour Plumbing Ltd");
        model.widgets.push_back(input);
        RenderOptions options;
        if (c.signature) {
            auto signature = widget(FormWidgetType::signature, QRectF(420, 200, 200, 100), white);
            signature.id = QStringLiteral("sig");
            model.widgets.push_back(signature);
            options.signatures = decodeSignatures({{QStringLiteral("sig"), c.bytes}});
        } else {
            // Square, so the picture is both scaled and cut.
            auto picture = widget(FormWidgetType::image, QRectF(10, 10, 80, 80), white);
            picture.image = FormImageProps{.assetPath = QStringLiteral("picture")};
            model.widgets.push_back(picture);
            dir.write(QStringLiteral("docs/quillbox/templates/T/picture"), c.bytes);
        }
        const PageRenderer renderer(
            StorageLayout::forDocumentsDir(dir.filePath(QStringLiteral("docs"))), model,
            std::move(options));
        ASSERT_TRUE(renderer.problems().isEmpty());
        const Result<QByteArray> pdf = renderPagePdf(renderer, QStringLiteral("T"));
        ASSERT_TRUE(pdf);
        EXPECT_TRUE(xrefPointsAtObjects(*pdf));
        const QString file = dir.write(QStringLiteral("out.pdf"), *pdf);
        EXPECT_TRUE(popplerOutput(QStringLiteral("pdftotext"), {file, "-"})
                        .contains(QStringLiteral("Harbour Plumbing Ltd")));

        QDir(dir.filePath(QStringLiteral("pictures"))).removeRecursively();
        QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
        popplerOutput(QStringLiteral("pdfimages"),
                      {"-all", file, dir.filePath(QStringLiteral("pictures/p"))});
        const std::string written = QDir(dir.filePath(QStringLiteral("pictures")))
                                        .entryList(QDir::Files, QDir::Name)
                                        .join(QLatin1Char(' '))
                                        .toStdString();
        if (c.bytes.startsWith("\xFF\xD8")) {
            EXPECT_EQ(written, "p-000.jpg");
            EXPECT_TRUE(dir.read(QStringLiteral("pictures/p-000.jpg")) == c.bytes);
            continue;
        }
        // The colours, then the soft mask.
        EXPECT_EQ(written, "p-000.png p-001.png");
        const QImage colour(dir.filePath(QStringLiteral("pictures/p-000.png")));
        const QImage mask(dir.filePath(QStringLiteral("pictures/p-001.png")));
        const QImage source =
            QImage::fromData(c.bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(colour.size(), source.size());
        ASSERT_EQ(mask.size(), source.size());
        int differing = 0;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb rgb = colour.pixel(x, y);
                const QRgb back =
                    qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qGray(mask.pixel(x, y)));
                differing += back != source.pixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// Only a picture holding the JPEG's very pixels takes its bytes: one of the same size from
// another file keeps its own.
TEST_F(PagePdfTest, AJpegOfTheSameSizeButOtherPixelsIsNotSwappedIn)
{
    FormModel2 model = page(200, 100);
    auto picture = widget(FormWidgetType::image, QRectF(10, 10, 64, 40), white);
    picture.image = FormImageProps{.assetPath = QStringLiteral("picture.png")};
    model.widgets.push_back(picture);
    dir.write(QStringLiteral("docs/quillbox/templates/T/picture.png"),
              pngOf(gradient(64, 40, QImage::Format_RGB32, false)));
    const PageRenderer renderer(
        StorageLayout::forDocumentsDir(dir.filePath(QStringLiteral("docs"))), model, {});
    const QByteArray pdf = writerPdf(renderer);

    const QByteArray other = encoded(solid(64, 40, red), "JPG");
    ASSERT_TRUE(embeddableJpegFrame(other));
    EXPECT_EQ(embedSourceJpegs(pdf, {other}), pdf);
    // The same pixels, on the other hand, are swapped: the check above is not vacuous.
    const QByteArray same = encoded(gradient(64, 40, QImage::Format_RGB32, false), "JPG");
    const QImage decoded = QImage::fromData(same, "JPG").convertToFormat(QImage::Format_RGB32);
    dir.write(QStringLiteral("docs/quillbox/templates/T/picture.png"), pngOf(decoded));
    const PageRenderer again(StorageLayout::forDocumentsDir(dir.filePath(QStringLiteral("docs"))),
                             model, {});
    const QByteArray swapped = embedSourceJpegs(writerPdf(again), {same});
    EXPECT_TRUE(swapped.contains(same));
    EXPECT_TRUE(xrefPointsAtObjects(swapped));
}

TEST_F(PagePdfTest, ARefusedPageSizeIsAnError)
{
    FormModel2 model = page(200, 100);
    model.formWidth = maxRenderablePageSide + 1;
    const PageRenderer renderer(StorageLayout::forDocumentsDir(dir.path()), model, {});
    EXPECT_FALSE(renderPagePdf(renderer, QStringLiteral("T")));
}

} // namespace
