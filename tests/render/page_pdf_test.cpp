// The PDF of a page, read back with poppler's own tools as a reader of the file would.

#include "page_probe.h"

#include "core/storage/storage_layout.h"
#include "render/page_pdf.h"
#include "support/poppler.h"
#include "support/temp_dir.h"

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

TEST_F(PagePdfTest, ARefusedPageSizeIsAnError)
{
    FormModel2 model = page(200, 100);
    model.formWidth = maxRenderablePageSide + 1;
    const PageRenderer renderer(StorageLayout::forDocumentsDir(dir.path()), model, {});
    EXPECT_FALSE(renderPagePdf(renderer, QStringLiteral("T")));
}

} // namespace
