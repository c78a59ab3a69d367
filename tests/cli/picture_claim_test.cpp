// Two running copies of the program: a picture one of them holds for a template it designs
// survives any template listing of the other, until the holder ends.

#include "core/storage/stored_pictures.h"
#include "support/cli_data_folder.h"
#include "support/temp_dir.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The program's own record of the pictures it stored, kept in the test's folder where it can.
CliDataFolder dataFolder(const QString &documents)
{
    return cliDataFolder(documents + QStringLiteral("/data"));
}

void listTemplates(const QString &documents)
{
    QProcess list;
    list.setProcessEnvironment(dataFolder(documents).environment);
    list.start(QStringLiteral(QUILLBOX_CLI_PATH), {"templates", "--documents", documents});
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
}

} // namespace

TEST(PictureClaimCliTest, APictureHeldByAnotherProcessSurvivesListingsUntilTheHolderEnds)
{
    TempDir documents;
    const QString templates = documents.filePath("quillbox/templates");
    documents.write("quillbox/templates/img_held.png", "held");
    documents.write("quillbox/templates/img_loose.png", "nobody's");
    for (const char *stored : {"img_held.png", "img_loose.png"})
        ASSERT_TRUE(quillbox::noteStoredPicture(templates, stored,
                                                dataFolder(documents.path()).storedPictures)
                        .ok());

    QProcess holder;
    holder.start(QStringLiteral(QUILLBOX_CLAIM_HOLDER_PATH), {templates, "img_held.png"});
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readAllStandardOutput().trimmed(), "held");

    listTemplates(documents.path());
    EXPECT_TRUE(documents.exists("quillbox/templates/img_held.png"));
    EXPECT_FALSE(documents.exists("quillbox/templates/img_loose.png"));

    // Killed, as a crash would end it: the claim stays behind and expires.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_FALSE(QDir(templates + "/.quillbox-claims").isEmpty());
    listTemplates(documents.path());
    EXPECT_FALSE(documents.exists("quillbox/templates/img_held.png"));
    EXPECT_TRUE(QDir(templates + "/.quillbox-claims").isEmpty());
}
