// The compacted PDF of a page shows and reads back exactly as the writer's own file does.

#include "page_probe.h"
#include "pdf_probe.h"

#include "core/storage/storage_layout.h"
#include "render/pdf_compaction.h"
#include "render/pdf_content.h"
#include "support/poppler.h"
#include "support/temp_dir.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

// The page as poppler draws it at `dpi`.
QImage drawn(TempDir &dir, const QString &name, const QByteArray &pdf, int dpi)
{
    // Writes the PDF and has pdftoppm draw it at dpi into prefix.png; -singlefile keeps that name
    // with no page number added. The result is converted to RGB32 so pixels compare as plain
    // colours.
    const QString file = dir.write(name + QStringLiteral(".pdf"), pdf);
    const QString prefix = dir.filePath(name);
    popplerOutput(QStringLiteral("pdftoppm"),
                  {"-r", QString::number(dpi), "-png", "-singlefile", file, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// What one of poppler's tools prints of `pdf` (pdftotext to its standard output).
QString readBack(TempDir &dir, const QString &tool, const QStringList &options,
                 const QByteArray &pdf)
{
    const QString file = dir.write(QStringLiteral("read.pdf"), pdf);
    QStringList arguments = options + QStringList{file};
    // pdftotext needs "-" after the file to print to standard output; the other tools print there
    // already.
    if (tool == QStringLiteral("pdftotext"))
        arguments.append(QStringLiteral("-"));
    return popplerOutput(tool, arguments);
}

// The largest difference of one colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    // Compares red, green and blue only; b must be at least as large as a.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// A docket of many bordered, rounded inputs holding values, bold and italic texts, a
// picture with transparency and a signature: what an invoice is made of.
FormModel2 busyPage(TempDir &dir)
{
    // Six rows of three inputs, labelled Item 0 to Item 17; the value for row 5, column 2 is
    // "Harbourside 10.27", which the test later looks for.
    FormModel2 model = page(640, 560);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto input =
                widget(FormWidgetType::input, QRectF(20 + column * 200, 120 + row * 64, 180, 56),
                       white, 1, 0xFF9E9E9E);
            input.input->label = QStringLiteral("Item %1").arg(row * 3 + column);
            input.input->editableValue = QStringLiteral("Harbourside %1.27").arg(row * column);
            model.widgets.push_back(input);
        }
    }
    auto title = widget(FormWidgetType::text, QRectF(20, 20, 300, 40), 0xFF1F3A5F);
    title.text = FormTextProps{
        .content = QStringLiteral("INVOICE"), .bold = true, .fontSize = 24, .color = white};
    model.widgets.push_back(title);
    auto note = widget(FormWidgetType::text, QRectF(20, 520, 300, 30), white);
    note.text = FormTextProps{.content = QStringLiteral("Thank you"), .italic = true};
    model.widgets.push_back(note);
    // Rows 0-9 and 40-49 stay transparent; only rows 10-39 hold opaque colour.
    QImage logo(120, 50, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    for (int x = 0; x < 120; ++x)
        for (int y = 10; y < 40; ++y)
            logo.setPixel(x, y, qRgba(x * 2, 90, 200 - x, 255));
    auto picture = widget(FormWidgetType::image, QRectF(460, 20, 120, 50), white);
    picture.image = FormImageProps{.assetPath = QStringLiteral("logo.png")};
    model.widgets.push_back(picture);
    // Written under docs, the directory the test builds its StorageLayout on, so the image widget
    // finds logo.png.
    dir.write(QStringLiteral("docs/quillbox/templates/T/logo.png"), pngOf(logo));
    return model;
}

TEST(PdfCompactionTest, ThePageLooksAndReadsAsTheWritersOwnFileAndIsFarSmaller)
{
    SKIP_WITHOUT_POPPLER();
    TempDir dir;
    const FormModel2 model = busyPage(dir);
    RenderOptions options;
    const PageRenderer renderer(
        StorageLayout::forDocumentsDir(dir.filePath(QStringLiteral("docs"))), model,
        std::move(options));
    // A page with problems would not show everything the comparisons below rely on.
    ASSERT_TRUE(renderer.problems().isEmpty());
    const QByteArray original = writerPdf(renderer);
    const QByteArray compact = compactPdf(original);

    // The compacted file must be under three quarters of the writer's size.
    EXPECT_LT(compact.size(), original.size() * 3 / 4);
    EXPECT_TRUE(xrefPointsAtObjects(compact));
    // Every word at the very same place, and the same pictures.
    const QStringList bbox{QStringLiteral("-bbox")};
    // -bbox prints every word with its box, so equal output means the same words at the same
    // coordinates.
    EXPECT_EQ(readBack(dir, QStringLiteral("pdftotext"), bbox, compact),
              readBack(dir, QStringLiteral("pdftotext"), bbox, original));
    EXPECT_TRUE(readBack(dir, QStringLiteral("pdftotext"), {}, compact)
                    .contains(QStringLiteral("Harbourside 10.27")));
    // The same file name is written twice, so both listings show the same path.
    const QString file = dir.write(QStringLiteral("images.pdf"), compact);
    const QString compactImages = popplerOutput(QStringLiteral("pdfimages"), {"-list", file});
    dir.write(QStringLiteral("images.pdf"), original);
    const QString originalImages = popplerOutput(QStringLiteral("pdfimages"), {"-list", file});
    // page num type width height color comp bpc (the sizes and ratios differ).
    const auto kinds = [](const QString &list) {
        QStringList rows;
        // Drops pdfimages' two header lines and keeps the first eight columns of each row.
        for (const QString &line : list.split(QLatin1Char('\n')).mid(2))
            rows.append(line.simplified().section(QLatin1Char(' '), 0, 7));
        return rows;
    };
    EXPECT_EQ(kinds(compactImages), kinds(originalImages));
    // The fonts stay embedded.
    const QString fonts = readBack(dir, QStringLiteral("pdffonts"), {}, compact);
    // Exactly three fonts must be listed as embedded CID TrueType with Identity-H encoding.
    EXPECT_EQ(fonts.count(QRegularExpression(QStringLiteral("CID TrueType +Identity-H +yes "))), 3)
        << fonts.toStdString();

    // The same page: a path's points are rounded to a ten-thousandth of a unit, which may shade
    // a pixel on an edge a little otherwise, never more.
    for (const int dpi : {96, 288}) {
        SCOPED_TRACE(dpi);
        const QImage shown = drawn(dir, QStringLiteral("compact"), compact, dpi);
        const QImage before = drawn(dir, QStringLiteral("original"), original, dpi);
        ASSERT_FALSE(shown.isNull());
        ASSERT_EQ(shown.size(), before.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != before.pixel(x, y);
        }
        // At most one pixel in ten thousand may differ, and by no more than 12 in any channel.
        EXPECT_LE(differing, shown.width() * shown.height() / 10000);
        EXPECT_LE(largestDifference(shown, before), 12);
    }
}

TEST(PdfCompactionTest, AFileLaidOutAnyOtherWayComesBackUnchanged)
{
    // An empty file, a file with no objects the compactor reads, and one whose startxref points
    // nowhere.
    for (const QByteArray &pdf :
         {QByteArray(), QByteArray("%PDF-1.4\nnot a pdf"),
          QByteArray("%PDF-1.4\n1 0 obj\n<< >>\nendobj\nstartxref\n9999\n%%EOF\n")})
        EXPECT_EQ(compactPdf(pdf), pdf);
}

TEST(PdfCompactionTest, ContentIsWrittenShorterForTheSameDrawing)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        QByteArray expected;
    };
    // Worked cases: the clip from (1.5, 1.5) to (638.5, 1178.5) becomes re with width 637 and
    // height 1177. The curve is moved to its first point (21.5, 25.5), so 23.290861 - 25.5 =
    // -2.209139 rounds to -2.2091 and 23.290861 - 21.5 to 1.7909. Text offsets keep all their
    // digits and lose only trailing zeros.
    const Case cases[] = {
        {"numbers lose their zeros", "0.750000000 0 0 -0.750000000 0 885 cm\n",
         ".75 0 0 -.75 0 885 cm\n"},
        {"a rectangle clip becomes re",
         "1.50000000 1.50000000 m\n638.500000 1.50000000 l\n638.500000 1178.50000 l\n"
         "1.50000000 1178.50000 l\n1.50000000 1.50000000 l\nh\nW* n\n",
         "1.5 1.5 637 1177 re\nW*\nn\n"},
        {"a painted curve is drawn from its first point",
         "21.5 25.5 m\n21.5 23.2908610 23.2908610 21.5 25.5 21.5 c\n317.5 21.5 l\nh\nf*\n",
         "q 1 0 0 1 21.5 25.5 cm\n0 0 m\n0 -2.2091 1.7909 -4 4 -4 c\n296 -4 l\nh\nf*\nQ\n"},
        {"state saved and restored around nothing is left out",
         "q\n1 0 0 1 1.5 1.5 cm\n0 0 0 SCN\n1 w 2 J 2 j []0  d\nQ\nBT\n/F7 24 Tf\nET\n",
         "BT\n/F7 24 Tf\nET\n"},
        {"text keeps its exact positions",
         "BT\n/F7 13 Tf 1 0 0 -1 0 0 Tm\n28 -170.890625 Td <0007> Tj\n8.73437500 0 Td <0001> "
         "Tj\nET\n",
         "BT\n/F7 13 Tf\n1 0 0 -1 0 0 Tm\n28 -170.890625 Td\n<0007> Tj\n8.734375 0 Td\n<0001> Tj\n"
         "ET\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compactContentStream(c.content).toStdString(), c.expected.toStdString());
    }
    // What it does not read stays as it is.
    for (const QByteArray &content :
         {QByteArray("BT /F1 12 Tf (Hello) Tj ET\n"), QByteArray("BI /W 1 /H 1 ID x EI\n"),
          QByteArray("/Span << /MCID 0 >> BDC\n"), QByteArray("% note\n0 0 m\n"),
          QByteArray("1 2 m\n")})
        EXPECT_EQ(compactContentStream(content), content);
}

} // namespace
