// Staging folders of imports cut off by a crash: a merge is finished or undone as a whole, and
// only folders an import provably made are ever removed.

#include "core/exchange/archive_import.h"
#include "core/storage/atomic_file.h"
#include "core/storage/merge_journal.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_listing.h"
#include "exchange_test_zip.h"
#include "support/temp_dir.h"

#include <QLockFile>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace quillbox;

namespace {

// templates/Logo with an old definition and picture, and a staging folder of a merge that put
// the first `placed` files of the new version in place and was then cut off.
struct CutOffMerge
{
    TempDir templates;
    QString staging = templates.filePath(".quillbox-import-abc123");
    MergePlan plan;

    CutOffMerge(size_t placed, MergeDirection direction)
    {
        templates.write("Logo/Logo.json", "old definition");
        templates.write("Logo/a.png", "old a");
        templates.write("Logo/keep.png", "untouched");
        templates.write(".quillbox-import-abc123/marker", stagingMarkerText());
        for (const char *name : {"/sub/c.png", "/a.png", "/Logo.json"})
            templates.write(QString(".quillbox-import-abc123/new") + name,
                            QByteArray("new ") + name);
        plan.destinationName = "Logo";
        plan.folders = {{"/sub", false}};
        plan.files = {{"/sub/c.png", false}, {"/a.png", true}, {"/Logo.json", true}};
        EXPECT_TRUE(writeMergeJournal(staging, plan, direction).ok());
        MergePlan partial = plan;
        partial.files.resize(placed);
        EXPECT_TRUE(runMergeForward(staging, templates.filePath("Logo"), partial).ok());
        leaveAStaleLock();
    }

    // The lock a killed import leaves: its process is gone. Windows has no fork(): the tests
    // that need the lock skip there.
    void leaveAStaleLock() const
    {
#ifdef Q_OS_UNIX
        const pid_t child = ::fork();
        if (child == 0) {
            auto *lock = new QLockFile(staging + "/lock");
            ::_exit(lock->tryLock(0) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(QFileInfo::exists(staging + "/lock"));
#endif
    }

    bool wholyOld() const
    {
        return templates.read("Logo/Logo.json") == "old definition" &&
               templates.read("Logo/a.png") == "old a" && !templates.exists("Logo/sub");
    }
    bool wholyNew() const
    {
        return templates.read("Logo/Logo.json") == "new /Logo.json" &&
               templates.read("Logo/a.png") == "new /a.png" &&
               templates.read("Logo/sub/c.png") == "new /sub/c.png";
    }
};

} // namespace

TEST(ImportRecoveryTest, ACutOffMergeIsFinishedOrUndoneWholeByTheNextListing)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "the stale lock of a killed import is made with fork()";
#endif
    for (const MergeDirection direction : {MergeDirection::forward, MergeDirection::back}) {
        for (size_t placed = 0; placed <= 3; ++placed) {
            SCOPED_TRACE(testing::Message() << "back " << (direction == MergeDirection::back)
                                            << ", placed " << placed);
            CutOffMerge merge(placed, direction);
            ASSERT_TRUE(listValidTemplateNames(merge.templates.path()).ok());
            EXPECT_TRUE(direction == MergeDirection::forward ? merge.wholyNew() : merge.wholyOld());
            EXPECT_EQ(merge.templates.read("Logo/keep.png"), "untouched");
            EXPECT_FALSE(QFileInfo::exists(merge.staging)) << "the staging folder goes";
        }
    }
}

TEST(ImportRecoveryTest, ARunningImportAndADamagedJournalAreLeftAlone)
{
    {
        CutOffMerge merge(1, MergeDirection::forward);
        QFile::remove(merge.staging + "/lock");
        QLockFile running(merge.staging + "/lock");
        ASSERT_TRUE(running.tryLock(0));
        finishInterruptedImports(merge.templates.path());
        EXPECT_TRUE(QFileInfo::exists(merge.staging + "/journal"));
        EXPECT_FALSE(merge.wholyNew());
    }
    {
        // A journal that names a path outside its folders moves nothing.
        CutOffMerge merge(0, MergeDirection::forward);
        ASSERT_TRUE(
            writeFileAtomically(merge.staging + "/journal",
                                R"({"destination":"Logo","direction":"forward","folders":[],)"
                                R"("files":[{"path":"/../../evil","hadOld":false}]})")
                .ok());
        finishInterruptedImports(merge.templates.path());
        EXPECT_EQ(merge.templates.read("Logo/Logo.json"), "old definition");
        EXPECT_EQ(merge.templates.read("Logo/a.png"), "old a");
        EXPECT_TRUE(QFileInfo::exists(merge.staging + "/journal"));
    }
}

TEST(ImportRecoveryTest, TheSweepRemovesOnlyFoldersWithTheMarker)
{
    TempDir documents;
    const StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());
    // A user's template named like a staging folder, a day and more old.
    documents.write("quillbox/templates/.quillbox-import-Quotes/.quillbox-import-Quotes.json",
                    R"({"formWidth":10,"formHeight":10,"widgets":[]})");
    // Hand-made look-alikes: no marker, a wrong marker, a marker beside a definition.
    documents.write("quillbox/templates/.quillbox-import-none/new/x.png", "x");
    documents.write("quillbox/templates/.quillbox-import-wrong/marker", "something else");
    documents.write("quillbox/templates/.quillbox-import-both/marker", stagingMarkerText());
    documents.write("quillbox/templates/.quillbox-import-both/both.json", "{}");
    // What a killed import leaves before it merged: proven, and its owner is gone.
    documents.write("quillbox/templates/.quillbox-import-dead/marker", stagingMarkerText());
    documents.write("quillbox/templates/.quillbox-import-dead/new/x.png", "x");
    for (const QFileInfo &entry :
         QDir(layout.formTemplatesDir)
             .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const std::filesystem::path folder(entry.filePath().toStdString());
        std::error_code error;
        const auto modified = std::filesystem::last_write_time(folder, error);
        if (!error)
            std::filesystem::last_write_time(folder, modified - std::chrono::hours(72), error);
            // Wine cannot date a folder back; the sweep does not go by age anyway, the age only
            // shows that it does not.
#ifndef Q_OS_WIN
        ASSERT_FALSE(error) << error.message();
#endif
    }

    const QString zip = documents.write(
        "T.zip",
        exchange_test::forgeZip({{"T.json", R"({"formWidth":10,"formHeight":10,"widgets":[]})"}}));
    ASSERT_TRUE(importTemplateFromZip(layout, zip).ok());
    ASSERT_TRUE(listValidTemplateNames(layout.formTemplatesDir).ok());

    const QString templates = "quillbox/templates/";
    EXPECT_TRUE(
        documents.exists(templates + ".quillbox-import-Quotes/.quillbox-import-Quotes.json"));
    for (const char *kept :
         {".quillbox-import-none", ".quillbox-import-wrong", ".quillbox-import-both"})
        EXPECT_TRUE(documents.exists(templates + kept)) << kept;
    EXPECT_FALSE(documents.exists(templates + ".quillbox-import-dead"));
    EXPECT_EQ(*listValidTemplateNames(layout.formTemplatesDir),
              (QStringList{".quillbox-import-Quotes", ".quillbox-import-both", "T"}));
}
