/*
 * Checks how a template's definition that was changed on two computers is found and settled. The
 * fixture writes Job/Job.json, one sync-conflict copy named with a date, a time and a device, and
 * a picture, and the two versions differ only in formWidth. definitionConflict finds the copy
 * belonging to a named item. resolveDefinitionConflict applies a ConflictChoice, returns the name
 * that was kept and removes the copy. Its last argument decides whether a copy kept as a new item
 * also takes the new name inside its definition (true) or keeps the original template name, as a
 * draft does (false).
 */
#include "core/storage/definition_conflicts.h"

#include "core/model/form_model.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// A template "Job" changed on two computers: ours and the copy from device ABCDEFG; a picture
// sits beside them.
class DefinitionConflictsTest : public ::testing::Test
{
protected:
    // SetUp is also called again inside a test to rebuild the files between cases, which simply
    // overwrites them.
    void SetUp() override
    {
        folder = root.filePath("Job");
        ASSERT_TRUE(QDir().mkpath(folder));
        root.write(folder + "/Job.json", definition("Job", ours));
        root.write(folder + "/Job.sync-conflict-20261216-101500-ABCDEFG.json",
                   definition("Job", theirs));
        root.write(folder + "/logo.png", "png");
    }

    // The page's width tells the versions apart.
    static QByteArray definition(const QString &name, int width)
    {
        // Only the width differs from the default form, so formWidth alone tells the versions
        // apart.
        FormModel2 model = FormModel2::defaultForm(name);
        model.formWidth = width;
        return model.toJsonString().toUtf8();
    }

    static FormModel2 read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return FormModel2::fromJsonBytes(file.readAll()).value();
    }

    // Expects a conflict, and returns an empty one if none is found so the test can continue.
    DefinitionConflict conflict() const
    {
        const std::optional<DefinitionConflict> found = definitionConflict(root.path(), "Job");
        EXPECT_TRUE(found.has_value());
        return found.value_or(DefinitionConflict{});
    }

    static constexpr int ours = 640;
    static constexpr int theirs = 700;
    TempDir root;
    QString folder;
};

TEST_F(DefinitionConflictsTest, TheOldestCopyOfTheDefinitionIsTheConflict)
{
    // This copy's name carries the later timestamp (20261217), so the copy dated 20261216 is the
    // one expected. The picture's conflict and Other's conflict are ignored because they belong to
    // other names.
    root.write(folder + "/Job.sync-conflict-20261217-090000-HIJKLMN.json", definition("Job", 900));
    // A conflict of a picture, or of another item's definition, is not this one's.
    root.write(folder + "/logo.sync-conflict-20261201-000000-ABCDEFG.png", "png");
    root.write(folder + "/Other.sync-conflict-20261201-000000-ABCDEFG.json", "{}");
    const DefinitionConflict found = conflict();
    EXPECT_EQ(QFileInfo(found.otherVersion).fileName(),
              "Job.sync-conflict-20261216-101500-ABCDEFG.json");
    // The device is the last dash-separated part of the conflict file name.
    EXPECT_EQ(found.device, "ABCDEFG");
    EXPECT_EQ(found.definition, folder + "/Job.json");
    EXPECT_FALSE(definitionConflict(root.path(), "None").has_value());
}

TEST_F(DefinitionConflictsTest, EachChoiceKeepsWhatItSaysAndNothingElseGoes)
{
    struct Case
    {
        ConflictChoice choice;
        QString kept; // the name returned
        int inPlace;  // Job.json's version afterwards
    };
    // keepThis leaves ours in Job.json, and keepOther moves theirs into it. keepBoth leaves ours
    // and moves theirs into a new folder, Job (2). In every case the copy is gone and logo.png
    // stays.
    for (const Case &test : {Case{ConflictChoice::keepThis, "Job", ours},
                             Case{ConflictChoice::keepOther, "Job", theirs},
                             Case{ConflictChoice::keepBoth, "Job (2)", ours}}) {
        SetUp();
        const DefinitionConflict found = conflict();
        const Result<QString> kept =
            resolveDefinitionConflict(root.path(), "Job", found, test.choice, true);
        ASSERT_TRUE(kept.ok()) << kept.error().toStdString();
        EXPECT_EQ(*kept, test.kept);
        EXPECT_EQ(read(folder + "/Job.json").formWidth, test.inPlace);
        EXPECT_FALSE(QFile::exists(found.otherVersion));
        EXPECT_FALSE(definitionConflict(root.path(), "Job").has_value());
        EXPECT_TRUE(QFile::exists(folder + "/logo.png"));
        if (test.choice == ConflictChoice::keepBoth) {
            // The other version is a template of its own, named after its folder, with the
            // pictures it may use.
            const FormModel2 both = read(root.filePath("Job (2)/Job (2).json"));
            EXPECT_EQ(both.formWidth, theirs);
            EXPECT_EQ(both.name, "Job (2)");
            EXPECT_TRUE(QFile::exists(root.filePath("Job (2)/logo.png")));
            // The new folder holds exactly its definition and the picture, so the conflict file
            // name was not copied along.
            EXPECT_EQ(QDir(root.filePath("Job (2)")).entryList(QDir::Files).size(), 2);
        }
        // Both folders are removed so the next SetUp starts clean; only keepBoth ever creates Job
        // (2).
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QDir(root.filePath("Job (2)")).removeRecursively();
    }
}

TEST_F(DefinitionConflictsTest, ADraftKeptTwiceKeepsItsTemplateNameAndTheNextFreeName)
{
    // A folder named Job (2) already exists, so the next free name is Job (3).
    ASSERT_TRUE(QDir().mkpath(root.filePath("Job (2)")));
    const Result<QString> kept =
        resolveDefinitionConflict(root.path(), "Job", conflict(), ConflictChoice::keepBoth, false);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(*kept, "Job (3)");
    EXPECT_EQ(read(root.filePath("Job (3)/Job (3).json")).name, "Job")
        << "a draft names the template it was made from";

    // Ended meanwhile (on the other computer, say): said, and nothing changes.
    const DefinitionConflict gone{folder + "/Job.json", folder + "/gone.json", "X"};
    // The copy this conflict points to does not exist, so resolving fails and Job.json keeps our
    // width.
    EXPECT_FALSE(
        resolveDefinitionConflict(root.path(), "Job", gone, ConflictChoice::keepOther, true).ok());
    EXPECT_EQ(read(folder + "/Job.json").formWidth, ours);
}

} // namespace
