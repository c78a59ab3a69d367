// quillbox-cli render and render-template, run as a user would run them.

#include "page_probe.h"

#include "support/line_ends.h"
#include "support/temp_dir.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

namespace {

// err holds standard error with its line ends passed through unixLineEnds, so expected text ending
// in "\n" can be compared directly.
struct CliRun
{
    int exitCode = -1;
    QByteArray err;
};

// Runs the program at QUILLBOX_CLI_PATH with the given environment. A run over 60 seconds fails
// the expectation, but the function still returns whatever exit code QProcess reports.
CliRun runCli(const QStringList &arguments,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLBOX_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), unixLineEnds(process.readAllStandardError())};
}

class RenderCliTest : public testing::Test
{
protected:
    // Template T: a 200 x 100 page with an image (logo.png) on its left and a signature box
    // on its right.
    RenderCliTest()
    {
        // The logo image widget spans 10 to 70 on both axes, and the signature widget spans 90 to
        // 190 across and 10 to 90 down.
        FormModel2 model = page(200, 100);
        auto image = widget(FormWidgetType::image, QRectF(10, 10, 60, 60), white, 0, 0);
        image.id = QStringLiteral("logo");
        image.image = FormImageProps{.assetPath = QStringLiteral("logo.png")};
        auto signature = widget(FormWidgetType::signature, QRectF(90, 10, 100, 80), white);
        signature.id = QStringLiteral("sig");
        model.widgets = {image, signature};
        docketFile = dir.write(QStringLiteral("T.json"), model.toJsonString().toUtf8());
        // The same asset name sits in two folders with different colours: red under templates/T
        // and blue under the draft folder inuseforms/D. The colour read back shows which folder a
        // render used.
        dir.write(QStringLiteral("docs/quillbox/templates/T/logo.png"), pngOf(solid(8, 8, red)));
        dir.write(QStringLiteral("docs/quillbox/inuseforms/D/logo.png"), pngOf(solid(8, 8, blue)));
        dir.write(QStringLiteral("ink.png"), pngOf(solid(30, 10, green)));
    }

    // Any earlier out.png is removed first, so a failed run cannot pass on an image left from a
    // previous call. The extra arguments go after the fixed ones.
    QImage rendered(const QStringList &extra, const char *command = "render")
    {
        const QString out = dir.filePath(QStringLiteral("out.png"));
        QFile::remove(out);
        const CliRun run = runCli(
            QStringList{QString::fromLatin1(command), docketFile, QStringLiteral("--out"), out,
                        QStringLiteral("--documents"), dir.filePath(QStringLiteral("docs"))} +
            extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QImage image(out);
        // The file does not carry the scale; the page is 200 wide.
        image.setDevicePixelRatio(image.width() / 200.0);
        return image;
    }

    TempDir dir;
    QString docketFile;
};

TEST_F(RenderCliTest, RendersAtTwiceThePageSizeOrTheScaleGiven)
{
    // With no --scale the output is twice the page, 400 x 200. --scale works both as a separate
    // argument and in the "=" form.
    EXPECT_EQ(rendered({}).size(), QSize(400, 200));
    EXPECT_EQ(rendered({QStringLiteral("--scale"), QStringLiteral("1")}).size(), QSize(200, 100));
    EXPECT_EQ(rendered({QStringLiteral("--scale=1.5")}, "render-template").size(), QSize(300, 150));
}

TEST_F(RenderCliTest, LooksImagesUpInTheDraftFolderFirst)
{
    // The point (40, 40) lies inside the logo widget's rectangle.
    const QPointF logo = onPage(40, 40);
    EXPECT_EQ(pixelAt(rendered({}), logo), red);
    EXPECT_EQ(pixelAt(rendered({QStringLiteral("--draft"), QStringLiteral("D")}), logo), blue);
    // There is no folder for draft E, so the lookup falls back to the template's red logo.
    EXPECT_EQ(pixelAt(rendered({QStringLiteral("--draft"), QStringLiteral("E")}), logo), red);
    EXPECT_EQ(pixelAt(rendered({}, "render-template"), logo), red);
}

TEST_F(RenderCliTest, DrawsTheSignatureGivenForAWidget)
{
    // (140, 50) is the centre of the signature box. With no --signature the box stays white there;
    // ink.png is solid green, so any drawing of it at the centre reads green.
    const QPointF centre = onPage(140, 50);
    EXPECT_EQ(pixelAt(rendered({}), centre), white);
    // The --signature value is WIDGET_ID=PATH, here the signature widget's id "sig".
    const QString ink = QStringLiteral("sig=") + dir.filePath(QStringLiteral("ink.png"));
    EXPECT_EQ(pixelAt(rendered({QStringLiteral("--signature"), ink}), centre), green);
}

// Exit code 1 covers files, pictures and sizes that fail at run time. Exit code 2 covers argument
// mistakes: an id that is not a signature widget, a zero scale, or a scale given with PDF output.
// Every case must print "error: " and leave no output file behind.
TEST_F(RenderCliTest, FailuresExitWithAnError)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
    };
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const QString pdfOut = dir.filePath(QStringLiteral("out.pdf"));
    // Template B shows a picture whose file exists but holds no picture.
    FormModel2 broken = page(200, 100);
    broken.name = QStringLiteral("B");
    auto image = widget(FormWidgetType::image, QRectF(10, 10, 60, 60), white);
    image.image = FormImageProps{.assetPath = QStringLiteral("scan.png")};
    broken.widgets = {image};
    const QString brokenFile = dir.write(QStringLiteral("B.json"), broken.toJsonString().toUtf8());
    // The file exists under the template B folder but holds text, so decoding it fails rather than
    // finding nothing.
    dir.write(QStringLiteral("docs/quillbox/templates/B/scan.png"), "not a picture");
    const QString docs = dir.filePath(QStringLiteral("docs"));
    // A page 2^32 + 640 wide, which a 32-bit size would take for 640.
    FormModel2 huge = page(200, 100);
    huge.formWidth = (std::int64_t(1) << 32) + 640;
    const QString hugeFile = dir.write(QStringLiteral("H.json"), huge.toJsonString().toUtf8());
    // A signature whose header claims 5790 x 5790 pixels, far past its box; no pixels follow.
    const QString hugeSignature = dir.write(
        QStringLiteral("huge.png"),
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x16\x9e\0\0\x16\x9e\x08\x06\0\0\0\0\0\0\0",
                   33));
    // "no such signature widget" names logo, an image widget, and is refused as an argument error
    // with code 2. The two "scale with a PDF" cases cover both commands and both ways of writing
    // --scale.
    const Case cases[] = {
        {"unreadable file", {"render", dir.filePath("none.json"), "--out", out}, 1},
        {"signature larger than its box",
         {"render", docketFile, "--out", out, "--signature=sig=" + hugeSignature},
         1},
        {"not a template", {"render", dir.filePath("ink.png"), "--out", out}, 1},
        {"unwritable output", {"render", docketFile, "--out", dir.filePath("no/dir/x.png")}, 1},
        {"unreadable signature",
         {"render", docketFile, "--out", out, "--signature=sig=none.png"},
         1},
        {"no such signature widget",
         {"render", docketFile, "--out", out, "--signature=logo=" + dir.filePath("ink.png")},
         2},
        {"bad scale", {"render-template", docketFile, "--out", out, "--scale", "0"}, 2},
        {"scale with a PDF", {"render", docketFile, "--out", pdfOut, "--scale", "2"}, 2},
        {"scale with a PDF", {"render-template", docketFile, "--out", pdfOut, "--scale=1"}, 2},
        {"image that cannot be decoded",
         {"render", brokenFile, "--out", out, "--documents", docs},
         1},
        {"image that cannot be decoded",
         {"render-template", brokenFile, "--out", out, "--documents", docs},
         1},
        {"page too large", {"render", hugeFile, "--out", out}, 1},
        {"page too large", {"render-template", hugeFile, "--out", out}, 1},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(run.err.contains("error: ")) << c.name << ": " << run.err.toStdString();
        // No case may create either output, even one that fails late, after parsing its arguments.
        EXPECT_FALSE(QFile::exists(out)) << c.name;
        EXPECT_FALSE(QFile::exists(pdfOut)) << c.name;
    }
}

// Both a lower-case and a mixed-case .pdf extension must select PDF, and the first five bytes must
// be the PDF header "%PDF-".
TEST_F(RenderCliTest, WritesAPdfWhenTheOutputEndsInPdfInAnyCase)
{
    const QString docs = dir.filePath(QStringLiteral("docs"));
    for (const char *command : {"render", "render-template"}) {
        for (const QString &name : {QStringLiteral("out.pdf"), QStringLiteral("OUT.Pdf")}) {
            const QString out = dir.filePath(name);
            const CliRun run = runCli({QString::fromLatin1(command), docketFile, "--out", out,
                                       "--documents", docs, "--locale", "ja_JP"});
            EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err.toStdString();
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << command;
            EXPECT_TRUE(file.read(5) == "%PDF-") << command;
            file.close();
            // On a case-insensitive file system out.pdf and OUT.Pdf name the same file. Removing
            // it keeps the first run's file from satisfying the second check.
            QFile::remove(out);
        }
    }
}

TEST_F(RenderCliTest, StandardErrorHoldsOnlyItsOwnErrorLines)
{
    // As from a bare shell: no session runtime folder, no platform chosen.
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    // With the runtime folder and platform variable gone, a successful render must still print
    // nothing at all to standard error.
    bare.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    for (const char *command : {"render", "render-template"}) {
        const CliRun run = runCli({QString::fromLatin1(command), docketFile, "--out", out,
                                   "--documents", dir.filePath("docs")},
                                  bare);
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_EQ(run.err.toStdString(), "") << command;
    }

    // What stops the program still reaches standard error, as error lines.
    QFile::remove(out);
    // Naming a platform plugin that does not exist makes start-up fail with exit code 1.
    bare.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const CliRun failed = runCli({"render", docketFile, "--out", out}, bare);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("platform plugin")) << failed.err.toStdString();
    // trimmed drops the final newline, so the split gives no empty last line to fail the prefix
    // check.
    for (const QByteArray &line : failed.err.trimmed().split('\n'))
        EXPECT_TRUE(line.startsWith("error: ")) << line.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// A template imported under another name ("zReceipt 2": the name is a built-in's) keeps its
// pictures: its definition takes the folder's name, where the pictures were unpacked.
TEST(RenderCliImportTest, ATemplateImportedUnderAnotherNameKeepsItsPictures)
{
    // Both document folders are set up with init before any template is written into them.
    TempDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString into = dir.filePath(QStringLiteral("into"));
    for (const QString &docs : {from, into})
        ASSERT_EQ(runCli({"init", "--documents", docs}).exitCode, 0);
    FormModel2 model = page(200, 100);
    model.name = QStringLiteral("zReceipt");
    auto image = widget(FormWidgetType::image, QRectF(10, 10, 60, 60), white, 0, 0);
    image.image = FormImageProps{.assetPath = QStringLiteral("logo.png")};
    model.widgets = {image};
    dir.write(QStringLiteral("from/quillbox/templates/zReceipt/zReceipt.json"),
              model.toJsonString().toUtf8());
    dir.write(QStringLiteral("from/quillbox/templates/zReceipt/logo.png"), pngOf(solid(8, 8, red)));
    const QString zip = dir.filePath(QStringLiteral("zReceipt.zip"));
    ASSERT_EQ(runCli({"export-template", "zReceipt", "--documents", from, "--out", zip}).exitCode,
              0);
    ASSERT_EQ(runCli({"import-template", zip, "--documents", into}).exitCode, 0);

    // Renders the definition at templates/NAME/NAME.json under docs and returns the PNG's bytes,
    // or an empty array if no file was written.
    const auto preview = [&](const QString &docs, const QString &name) {
        const QString out = dir.filePath(QStringLiteral("preview.png"));
        QFile::remove(out);
        const QString definition = docs + "/quillbox/templates/" + name + "/" + name + ".json";
        const CliRun run =
            runCli({"render-template", definition, "--out", out, "--documents", docs});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray original = preview(from, QStringLiteral("zReceipt"));
    ASSERT_FALSE(original.isEmpty());
    // The bytes are equal only if the imported copy found its logo and drew exactly the same page.
    EXPECT_TRUE(preview(into, QStringLiteral("zReceipt 2")) == original);
}

} // namespace

namespace {

// A page of three inputs: quantity, price and their product, each named as given.
FormModel2 productPage(const QString &totalFormula, const QString &totalValue = {})
{
    // Three number inputs, 100 wide each, at x 0, 100 and 200. total is the third one pushed, so
    // it is widgets[2].
    FormModel2 model = page(300, 60);
    const struct
    {
        const char *name;
        double x;
    } names[] = {{"qty", 0}, {"price", 100}, {"total", 200}};
    for (const auto &entry : names) {
        FormWidgetModel input = widget(FormWidgetType::input, QRectF(entry.x, 0, 100, 60), white);
        input.input->inputName = QString::fromLatin1(entry.name);
        input.input->keyboard = InputKeyboardType::number;
        model.widgets.push_back(input);
    }
    model.widgets[2].input->formula = totalFormula;
    model.widgets[2].input->editableValue = totalValue;
    return model;
}

} // namespace

TEST(RenderCliValuesTest, ValuesAreSetByNameBeforeTheFormulasAreComputed)
{
    TempDir dir;
    const QString calculated = dir.write(QStringLiteral("calculated.json"),
                                         productPage("qty * price").toJsonString().toUtf8());
    // The same page with the product typed as German shows it: what the formula must give.
    FormModel2 typed = productPage({}, QStringLiteral("59,97"));
    typed.widgets[0].input->editableValue = QStringLiteral("3");
    typed.widgets[1].input->editableValue = QStringLiteral("19,99");
    const QString expected = dir.write(QStringLiteral("typed.json"), typed.toJsonString().toUtf8());
    const auto render = [&](const QString &file, const QStringList &extra) {
        const QString out = dir.filePath(QStringLiteral("out.png"));
        QFile::remove(out);
        // The de_DE locale reads "19,99" as a decimal number, and scale 1 keeps the compared
        // images small.
        const CliRun run = runCli(QStringList{QStringLiteral("render"), file, "--out", out,
                                              "--locale", "de_DE", "--scale", "1"} +
                                  extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    };
    // --value works both as a separate argument and in the "=" form.
    const QImage computed = render(calculated, {"--value", "qty=3", "--value=price=19,99"});
    EXPECT_FALSE(computed.isNull());
    EXPECT_EQ(computed, render(expected, {}));
    EXPECT_NE(computed, render(calculated, {})) << "without values the product is 0,00";
}

// Argument mistakes (an unknown name, a calculated input, a missing "=") exit with 2. Evaluation
// failures exit with 1 and are reported under the formula's input, total. Standard error must be
// exactly the one line given.
TEST(RenderCliValuesTest, UnknownOrCalculatedNamesAndFormulaErrorsAreRefused)
{
    TempDir dir;
    const QString file =
        dir.write(QStringLiteral("F.json"), productPage("qty * price").toJsonString().toUtf8());
    const QString broken =
        dir.write(QStringLiteral("B.json"), productPage("qty * nothing").toJsonString().toUtf8());
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const struct
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *error;
    } cases[] = {
        {"unknown name", {file, "--value", "nope=1"}, 2, "error: no input is named nope\n"},
        {"calculated",
         {file, "--value", "total=1"},
         2,
         "error: input total is calculated: its value cannot be set\n"},
        {"no equals sign",
         {file, "--value", "qty"},
         2,
         "error: --value needs NAME=TEXT, not qty\n"},
        {"not a number",
         {file, "--value", "qty=3\n4"},
         1,
         "error: total: input \"qty\" is not a number\n"},
        {"unknown input in a formula",
         {broken},
         1,
         "error: total: unknown input \"nothing\" at character 7\n"},
    };
    for (const auto &c : cases) {
        // --out goes last, after any --value arguments.
        const CliRun run = runCli(QStringList{"render"} + c.arguments + QStringList{"--out", out});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(run.err.toStdString(), c.error) << c.name;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}
