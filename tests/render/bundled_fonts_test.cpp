// The fonts that travel with the Windows program: every font file of the folder is loaded,
// a damaged one is skipped without stopping the others, and other files are left alone.

#include "render/bundled_fonts.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

QByteArray sampleFont()
{
    QFile file(QStringLiteral(QUILLBOX_SAMPLE_FONT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUILLBOX_SAMPLE_FONT;
    return file.readAll();
}

TEST(BundledFonts, LoadsTheFontFilesAndSkipsDamagedAndOtherFiles)
{
    const TempDir dir;
    const QByteArray font = sampleFont();
    // Nothing here is a usable font file: a cut-off font, an empty one, a font under another name.
    for (const QString &folder : {QStringLiteral("bad"), QStringLiteral("mixed")}) {
        dir.write(folder + QStringLiteral("/a-damaged.ttf"), font.left(font.size() / 3));
        dir.write(folder + QStringLiteral("/c-empty.otf"), {});
        dir.write(folder + QStringLiteral("/readme.txt"), font);
    }
    dir.write(QStringLiteral("mixed/b-page.ttf"), font);

    EXPECT_TRUE(loadBundledFonts(dir.filePath(QStringLiteral("bad"))).isEmpty());
    EXPECT_EQ(loadBundledFonts(dir.filePath(QStringLiteral("mixed"))),
              QStringList{QStringLiteral("DejaVu Sans")});
}

TEST(BundledFonts, AMissingFolderLoadsNothing)
{
    const TempDir dir;
    EXPECT_TRUE(loadBundledFonts(dir.filePath(QStringLiteral("no-fonts-here"))).isEmpty());
}

} // namespace
