/*
 * Tests picture claims: a PictureClaim opened on a templates folder records pictures copied or
 * pasted into that folder's root, not into a template's own subfolder. The orphan cleanup, which
 * listValidTemplateNames also runs, then spares them while the claim lives. After the claim's
 * scope ends, or once its owning process has died, the same pictures become orphans that the
 * cleanup deletes. The claims folder is emptied then. saveTemplate, given a claim's id, moves that
 * claim's used pictures into the template and drops its unused ones while leaving other claims'
 * pictures alone. The claims folder's name is reserved in every way a template name arrives.
 */
#include "core/exchange/archive_import.h"
#include "core/storage/pasted_images.h"
#include "core/storage/picked_image.h"
#include "core/storage/picture_claims.h"
#include "core/storage/storage_layout.h"
#include "core/storage/stored_pictures.h"
#include "core/storage/template_listing.h"
#include "core/storage/template_save.h"
#include "exchange_test_zip.h"
#include "support/temp_dir.h"

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

QByteArray definitionUsing(const QString &picture)
{
    return R"({"formWidth":100,"formHeight":100,"widgets":[{"id":"i","type":"image",)"
           R"("centerX":1,"centerY":1,"image":{"assetPath":")" +
           picture.toUtf8() + R"("}}]})";
}

} // namespace

TEST(PictureClaimsTest, TheCleanupSkipsClaimedPicturesWhileTheClaimLives)
{
    TempDir templates;
    TempDir elsewhere;
    const QString source = elsewhere.write("source.png", "picked");
    templates.write("loose.png", "nobody's");
    // Noted as stored but held by no claim, loose.png is the picture the cleanup is expected to
    // remove.
    ASSERT_TRUE(noteStoredPicture(templates.path(), "loose.png").ok());
    QString picked;
    QString pasted;
    {
        PictureClaim claim(templates.path());
        const Result<QString> copy = copyPickedImage(templates.path(), source, 1, &claim);
        const Result<QString> paste = writeImageIntoTemplate("png", templates.path(), 2, &claim);
        ASSERT_TRUE(copy.ok() && paste.ok());
        picked = *copy;
        pasted = *paste;
        EXPECT_EQ(claim.pictures(), (QStringList{picked, pasted}));
        // A picture for a template's own folder needs no claim.
        ASSERT_TRUE(copyPickedImage(templates.filePath("T"), source, 3, &claim).ok());
        EXPECT_EQ(claim.pictures().size(), 2);

        // Listing runs the cleanup, which removes loose.png but keeps the two claimed pictures.
        ASSERT_TRUE(listValidTemplateNames(templates.path()).ok());
        EXPECT_TRUE(templates.exists(picked));
        EXPECT_TRUE(templates.exists(pasted));
        EXPECT_FALSE(templates.exists("loose.png")) << "a picture no one holds still goes";
        EXPECT_EQ(claimedPictures(templates.path()), (QSet<QString>{picked, pasted}));
        // Passing the claim's own id leaves it out of the set, and nothing else is claimed.
        EXPECT_TRUE(claimedPictures(templates.path(), claim.id()).isEmpty());
    }
    // The claim has gone out of scope, so nothing protects its pictures any more.
    cleanupTemplatesOrphans(templates.path());
    EXPECT_FALSE(templates.exists(picked));
    EXPECT_FALSE(templates.exists(pasted));
    // Ending the claim left no files in the claims folder.
    EXPECT_TRUE(QDir(templates.filePath(pictureClaimsFolderName)).isEmpty());
}

TEST(PictureClaimsTest, AClaimWhoseOwnerIsGoneExpires)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "the dying owner is made with fork()";
#else
    TempDir templates;
    templates.write("held.png", "x");
    ASSERT_TRUE(noteStoredPicture(templates.path(), "held.png").ok());
    // A process that claims a picture and dies without cleaning up, as a crash leaves it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The claim is allocated and never deleted, and _exit skips normal cleanup, so its files
        // stay behind as after a crash.
        auto *claim = new PictureClaim(templates.path());
        ::_exit(claim->hold(templates.path(), "held.png").ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QString claims = templates.filePath(pictureClaimsFolderName);
    // The dead child's claim is stored as two files, which the message calls a lock and a list.
    ASSERT_EQ(QDir(claims).entryList(QDir::Files).size(), 2) << "a lock and a list";

    // Looking up claims finds this one's owner gone, so it reports nothing and deletes the claim's
    // files.
    EXPECT_TRUE(claimedPictures(templates.path()).isEmpty());
    EXPECT_TRUE(QDir(claims).isEmpty()) << "the expired claim is removed";
    cleanupTemplatesOrphans(templates.path());
    EXPECT_FALSE(templates.exists("held.png"));
#endif
}

TEST(PictureClaimsTest, SavingKeepsWhatOtherDesignersHoldAndDropsItsOwnLeftovers)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    const QString source = documents.write("picked.png", "p");
    PictureClaim mine(layout.formTemplatesDir);
    PictureClaim other(layout.formTemplatesDir);
    const QString used = *copyPickedImage(layout.formTemplatesDir, source, 1, &mine);
    const QString unused = *copyPickedImage(layout.formTemplatesDir, source, 2, &mine);
    const QString theirs = *copyPickedImage(layout.formTemplatesDir, source, 3, &other);

    Result<FormModel2> model = FormModel2::fromJsonBytes(definitionUsing(used));
    ASSERT_TRUE(model.ok());
    // Saving with mine's id settles only mine's pictures: used moves into Mine's folder and unused
    // is deleted from the root.
    ASSERT_TRUE(saveTemplate(layout, *model, "Mine", false, mine.id()).ok());
    EXPECT_TRUE(documents.exists("quillbox/templates/Mine/" + used));
    EXPECT_FALSE(documents.exists("quillbox/templates/" + unused));
    // theirs belongs to the other live claim, so the save leaves it in place.
    EXPECT_TRUE(documents.exists("quillbox/templates/" + theirs));
}

TEST(PictureClaimsTest, TheClaimsFolderIsNeverATemplate)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    // Even holding a definition, it is not listed.
    documents.write(QString("quillbox/templates/") + pictureClaimsFolderName + "/" +
                        pictureClaimsFolderName + ".json",
                    definitionUsing("x.png"));
    EXPECT_TRUE(listValidTemplateNames(layout.formTemplatesDir)->isEmpty());
    // The name is refused whatever its letter case.
    for (const QString name : {".quillbox-claims", ".QUILLBOX-Claims"}) {
        // checkTemplateSaveName yields no target for the reserved name, and saveTemplate fails
        // even with overwrite confirmed.
        EXPECT_FALSE(checkTemplateSaveName(layout, name).target) << name.toStdString();
        EXPECT_FALSE(
            saveTemplate(layout, FormModel2::defaultForm(), name, /*overwriteConfirmed=*/true)
                .ok());
    }
    const QString zip = documents.write(
        "claims.zip", exchange_test::forgeZip(
                          {{".quillbox-claims/.quillbox-claims.json", definitionUsing("x")}}));
    EXPECT_FALSE(importTemplateFromZip(layout, zip).ok());
    // An archive holding the claims folder is refused both under its own name and when the
    // reserved name is asked for explicitly.
    EXPECT_FALSE(importTemplateFromZip(layout, zip, {}, QString(".quillbox-claims")).ok());
}
