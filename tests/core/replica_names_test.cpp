/*
 * Tests recognising names that sync tools and operating systems leave in the storage folders, so
 * they are not taken for templates, drafts or pictures. isReplicaToolName judges a single name,
 * and whether it is a file or a folder can change the answer. parseSyncConflictName splits a
 * conflict copy's name into the original name, date, time and device, and isReplicaArtifact must
 * agree with it. pathHasReplicaArtifact applies these checks to every part of a path, split on
 * either slash. It treats a last part without a trailing slash as a file.
 */
#include "core/storage/replica_names.h"

#include <gtest/gtest.h>

using namespace quillbox;

TEST(ReplicaNamesTest, ToolFilesAreRecognisedAndOursAreNot)
{
    struct Case
    {
        const char *name;
        EntryKind kind;
        bool tools;
    };
    // Several pairs differ by a single character: "stfolder" without its dot, "~notes.png" without
    // "$" and ".lock.png" without "~" are all plain names of ours.
    const Case cases[] = {
        {".syncthing.Invoice.json.tmp", EntryKind::file, true},
        {"~syncthing~Invoice.json.tmp", EntryKind::file, true},
        {".stfolder", EntryKind::folder, true},
        {".stfolder", EntryKind::file, true},
        {".stversions", EntryKind::folder, true},
        {".stignore", EntryKind::file, true},
        {".dropbox.cache", EntryKind::folder, true},
        {"desktop.ini", EntryKind::file, true},
        {"Desktop.INI", EntryKind::file, true},
        {".DS_Store", EntryKind::file, true},
        {"Thumbs.db", EntryKind::file, true},
        {"._logo.png", EntryKind::file, true},
        {"~$Invoice.json", EntryKind::file, true},
        {".~lock.notes.odt#", EntryKind::file, true},
        {"logo.png.partial", EntryKind::file, true},
        {"logo.png.tmp", EntryKind::file, true},
        {"logo.png.crdownload", EntryKind::file, true},
        {".logo.png.~1a2b", EntryKind::file, true},
        // A folder of ours may end like a partial file; only files with such endings are theirs.
        {"Stock.tmp", EntryKind::folder, false},
        {"Invoice", EntryKind::folder, false},
        {"Invoice.json", EntryKind::file, false},
        {"img_1700000000000.png", EntryKind::file, false},
        {".quillbox-claims", EntryKind::folder, false},
        {"stfolder", EntryKind::folder, false},
        {"tmp.png", EntryKind::file, false},
        {"~notes.png", EntryKind::file, false},
        {".lock.png", EntryKind::file, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isReplicaToolName(QString::fromUtf8(c.name), c.kind), c.tools) << c.name;
}

TEST(ReplicaNamesTest, ConflictNamesGiveTheOriginal)
{
    struct Case
    {
        const char *name;
        const char *original; // nullptr: no conflict copy
        const char *device;
    };
    // The original is the part before ".sync-conflict-" joined to whatever follows the device. For
    // example, "README…-ABCDEF7" has nothing after the device and gives "README". Only the last
    // marker is removed. The refusals require exactly eight date digits, six time digits and a
    // seven-character uppercase device without 0, plus a dot before the marker. A name made only
    // of the marker, with nothing before or after it, is also refused.
    const Case cases[] = {
        {"Invoice.sync-conflict-20240315-142501-ABCDEF7.json", "Invoice.json", "ABCDEF7"},
        {"My Draft.v2.sync-conflict-20240315-142501-Z234567.json", "My Draft.v2.json", "Z234567"},
        {"README.sync-conflict-20240315-142501-ABCDEF7", "README", "ABCDEF7"},
        {".sync-conflict-20240315-142501-ABCDEF7.notes", ".notes", "ABCDEF7"},
        {"Ünïcode 名前.sync-conflict-20240315-142501-ABCDEF7.png", "Ünïcode 名前.png", "ABCDEF7"},
        // A conflict of a conflict names the inner copy.
        {"a.sync-conflict-20240101-000000-AAAAAAA.sync-conflict-20240102-000000-BBBBBBB.json",
         "a.sync-conflict-20240101-000000-AAAAAAA.json", "BBBBBBB"},
        {"Invoice.json", nullptr, nullptr},
        {"Invoice.sync-conflict-2024031-142501-ABCDEF7.json", nullptr, nullptr},
        {"Invoice.sync-conflict-20240315-14250-ABCDEF7.json", nullptr, nullptr},
        {"Invoice.sync-conflict-20240315-142501-abcdef7.json", nullptr, nullptr},
        {"Invoice.sync-conflict-20240315-142501-ABCDEF0.json", nullptr, nullptr},
        {"Invoice.sync-conflict-20240315-142501-ABCDEF78.json", nullptr, nullptr},
        {"Invoice-sync-conflict-20240315-142501-ABCDEF7.json", nullptr, nullptr},
        {".sync-conflict-20240315-142501-ABCDEF7", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<SyncConflictName> parsed =
            parseSyncConflictName(QString::fromUtf8(c.name));
        ASSERT_EQ(parsed.has_value(), c.original != nullptr) << c.name;
        EXPECT_EQ(isReplicaArtifact(QString::fromUtf8(c.name)), c.original != nullptr) << c.name;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->original, QString::fromUtf8(c.original)) << c.name;
        EXPECT_EQ(parsed->device, QString::fromUtf8(c.device)) << c.name;
        // Date and time keep their fixed widths, eight and six characters.
        EXPECT_EQ(parsed->date.size(), 8);
        EXPECT_EQ(parsed->time.size(), 6);
    }
}

TEST(ReplicaNamesTest, AnyPartOfAPathCounts)
{
    EXPECT_TRUE(pathHasReplicaArtifact(".stversions/T/T.json"));
    EXPECT_TRUE(pathHasReplicaArtifact("T\\.syncthing.T.json.tmp"));
    EXPECT_TRUE(pathHasReplicaArtifact("/T/T.sync-conflict-20240315-142501-ABCDEF7.json"));
    // Stock.tmp is a folder here, and ".json" is not a tool ending.
    EXPECT_FALSE(pathHasReplicaArtifact("Stock.tmp/Stock.tmp.json"));
    EXPECT_FALSE(pathHasReplicaArtifact("Stock.tmp/"));
    // As the last part with no trailing slash, Stock.tmp is judged as a file with a partial-file
    // ending.
    EXPECT_TRUE(pathHasReplicaArtifact("Stock.tmp"));
    EXPECT_TRUE(pathHasReplicaArtifact(".stversions/"));
    EXPECT_FALSE(pathHasReplicaArtifact("T/img/logo.png"));
}
