// The fonts that travel with the Windows program: every font file of the folder is loaded,
// a damaged one is skipped without stopping the others, and other files are left alone.

#include "render/bundled_fonts.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillbox;
using namespace quillbox::test;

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
    dir.write(QStringLiteral("fonts/a-damaged.ttf"), font.left(font.size() / 3));
    dir.write(QStringLiteral("fonts/b-page.ttf"), font);
    dir.write(QStringLiteral("fonts/c-empty.otf"), {});
    dir.write(QStringLiteral("fonts/readme.txt"), font);

    EXPECT_EQ(loadBundledFonts(dir.filePath(QStringLiteral("fonts"))),
              QStringList{QStringLiteral("DejaVu Sans")});
}

TEST(BundledFonts, AMissingFolderLoadsNothing)
{
    const TempDir dir;
    EXPECT_TRUE(loadBundledFonts(dir.filePath(QStringLiteral("no-fonts-here"))).isEmpty());
}

} // namespace
