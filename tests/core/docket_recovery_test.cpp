// The recovery copy of a docket being filled: its file form, when it is written and removed,
// which copies are offered after a crash, and a writer killed at random moments.

#include "core/docket/recovery.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quillbox;

namespace {

FormModel2 docketWithValue(const QString &value)
{
    // A small invoice form with one input, set to the given value, and one signature widget. The
    // ids w_in and w_sig are what the tests below look up.
    FormModel2 model =
        FormModel2::fromJsonString(
            R"({"formWidth":300,"formHeight":200,"name":"Invoice","widgets":[)"
            R"({"id":"w_in","type":"input","centerX":50,"centerY":50,"input":{"label":"Total"}},)"
            R"({"id":"w_sig","type":"signature","centerX":50,"centerY":150}]})")
            .value();
    model.findWidget("w_in")->input->editableValue = value;
    return model;
}

DocketRecoveryCopy sampleCopy(const QString &value = "12 Dock Road\nSuite 4")
{
    // A copy with every part filled: draft mode and name, a non-ASCII display name, signature
    // bytes that hold a NUL, and two pen strokes, one of them a single point. The default value
    // spans two lines.
    DocketRecoveryCopy copy;
    copy.mode = FillDocketMode::editDraft;
    copy.displayName = QStringLiteral("Job \u00e9 7");
    copy.draftName = QStringLiteral("Job 7");
    copy.model = docketWithValue(value);
    copy.signaturePngs.insert("w_sig", QByteArray("\x89PNG\r\n\x1a\n\0bytes", 13));
    copy.padStrokes.insert("w_sig", {{QPointF(1, 2), QPointF(3.5, 4.25)}, {QPointF(9, 9)}});
    copy.inputsLocked = true;
    return copy;
}

// The start of a PNG whose header declares the size; no pixels follow, none are needed to claim
// gigabytes.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    // Given an explicit length because the bytes contain zeros that would otherwise end the
    // literal.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and then height, each as four bytes, most significant first: 5790 gives 00 00 16 9E.
    for (const quint32 side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png += char((side >> shift) & 0xff);
    }
    return png + QByteArray("\x08\x06\0\0\0", 5) + QByteArray(4, '\0');
}

// data is declared before folder, so data exists when folder takes a path inside it. state starts
// with an empty input. keeper() hands DocketRecovery a callback that returns state at call time,
// so a test edits state and the keeper sees the edit on its next write.
class DocketRecoveryTest : public testing::Test
{
protected:
    TempDir data;
    QString folder = data.filePath("recovery");
    DocketRecoveryCopy state = sampleCopy("");

    std::unique_ptr<DocketRecovery> keeper()
    {
        return std::make_unique<DocketRecovery>(folder, [this] { return state; });
    }
    // Files in the recovery folder sorted by name; the list is empty while the folder does not
    // exist.
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
};

} // namespace

TEST(DocketRecoveryCopyTest, ReadsBackWhatWasWritten)
{
    // Encoding and then decoding must give back an equal copy. This holds for a draft with
    // signatures, and for a new docket with no draft name and no signature images.
    const DocketRecoveryCopy copy = sampleCopy();
    const Result<DocketRecoveryCopy> read =
        decodeDocketRecoveryCopy(encodeDocketRecoveryCopy(copy));
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(*read, copy);

    DocketRecoveryCopy fresh = sampleCopy();
    fresh.mode = FillDocketMode::newFromTemplate;
    fresh.draftName.reset();
    fresh.signaturePngs.clear();
    EXPECT_EQ(decodeDocketRecoveryCopy(encodeDocketRecoveryCopy(fresh)).value(), fresh);
}

TEST(DocketRecoveryCopyTest, RefusesDamagedOrPlantedFiles)
{
    const QByteArray good = encodeDocketRecoveryCopy(sampleCopy());
    // Returns good with one piece of text replaced. The check that the piece is present keeps a
    // case from quietly testing unchanged bytes if the encoder's layout changes.
    const auto replaced = [&](const char *from, const char *to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    // Each case breaks one rule the decoder must keep. The coordinate case relies on the encoder's
    // indented layout: it drops one of the single-point stroke's two numbers, leaving an odd
    // count.
    const std::pair<const char *, QByteArray> cases[] = {
        {"cut off", good.left(good.size() / 2)},
        {"not an object", "[1]"},
        {"other version", replaced("\"quillboxRecovery\": 1", "\"quillboxRecovery\": 2")},
        {"unknown mode", replaced("\"editDraft\"", "\"other\"")},
        {"draft name that is a path", replaced("\"Job 7\"", "\"../../x\"")},
        {"image not base64", replaced("\"w_sig\": \"", "\"w_sig\": \"*")},
        {"odd number of coordinates",
         replaced("[\n        9.0,\n        9.0\n      ]", "[\n        9.0\n      ]")},
        {"model of the wrong type", replaced("\"formWidth\": 300", "\"formWidth\": \"wide\"")},
    };
    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(decodeDocketRecoveryCopy(bytes).ok()) << name;
}

TEST_F(DocketRecoveryTest, WrittenAMomentAfterAChangeAndOnlyWhenSomethingIsAtStake)
{
    // changed() with nothing different from the start writes nothing. A real change is written
    // only after the debounce delay; the test waits up to five times that delay for it.
    auto recovery = keeper();
    recovery->changed();
    EXPECT_TRUE(files().filter(".json").isEmpty()) << "nothing changed yet";

    state.model.findWidget("w_in")->input->editableValue = "typed";
    recovery->changed();
    EXPECT_FALSE(QFileInfo::exists(recovery->filePath())) << "written only after the pause";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(recovery->filePath()); },
                                DocketRecovery::debounceMs * 5));
    EXPECT_EQ(decodeDocketRecoveryCopy(
                  data.read("recovery/" + QFileInfo(recovery->filePath()).fileName()))
                  .value(),
              state);

    // Typed and then taken back: nothing left to recover.
    state.model.findWidget("w_in")->input->editableValue.clear();
    // Back to the empty start state: writeNow removes the copy rather than writing one.
    ASSERT_TRUE(recovery->writeNow().ok());
    EXPECT_FALSE(QFileInfo::exists(recovery->filePath()));

    // A save makes the saved state the safe one.
    state.model.findWidget("w_in")->input->editableValue = "saved";
    ASSERT_TRUE(recovery->writeNow().ok());
    EXPECT_TRUE(QFileInfo::exists(recovery->filePath()));
    // After saved(), the current state is the baseline, so the copy goes and writing the same
    // state again creates nothing.
    recovery->saved();
    EXPECT_FALSE(QFileInfo::exists(recovery->filePath()));
    ASSERT_TRUE(recovery->writeNow().ok());
    EXPECT_FALSE(QFileInfo::exists(recovery->filePath()));
}

TEST_F(DocketRecoveryTest, RemovedWhenLeftUnlessKeptForTheNextStart)
{
    // Runs twice: first the keeper is destroyed normally, then after keepOnDestruction(). Only the
    // kept copy survives to be offered at the next start.
    for (const bool keep : {false, true}) {
        auto recovery = keeper();
        state.model.findWidget("w_in")->input->editableValue = keep ? "kept" : "left";
        ASSERT_TRUE(recovery->writeNow().ok());
        const QString path = recovery->filePath();
        if (keep)
            recovery->keepOnDestruction();
        // Destroying the keeper is the step that removes or keeps the file.
        recovery.reset();
        EXPECT_EQ(QFileInfo::exists(path), keep);
    }
    ASSERT_EQ(pendingDocketRecoveries(folder).size(), 1u);
    EXPECT_EQ(
        pendingDocketRecoveries(folder).front().copy.model.findWidget("w_in")->input->editableValue,
        "kept");
}

TEST_F(DocketRecoveryTest, OnlyCopiesOfEndedSessionsAreOfferedNewestFirst)
{
    // A copy whose session is still running is neither offered nor removed. Of the rest, readable
    // copies come back newest first by file time. Unreadable copies and leftover partial writes
    // are deleted, and unrelated files are left alone.
    auto running = keeper();
    state.model.findWidget("w_in")->input->editableValue = "still being filled";
    ASSERT_TRUE(running->writeNow().ok());

    // Two sessions that ended without cleaning up (no lock held), one of them mid-write,
    // and a damaged copy.
    const auto orphan = [&](const QString &session, const QString &value, int ageSeconds) {
        const QString path = data.write("recovery/docket-" + session + ".json",
                                        encodeDocketRecoveryCopy(sampleCopy(value)));
        // setFileTime needs an open file, so the file is opened read-write without changing its
        // content. The ages of 120 and 10 seconds fix the expected order.
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                         QFileDevice::FileModificationTime);
        return path;
    };
    orphan("old", "older", 120);
    const QString newer = orphan("new", "newer", 10);
    // A cut-off start under the newer copy's name plus a suffix, in the manner of an interrupted
    // write; the scan must delete it.
    data.write("recovery/docket-new.json.Xa1b2c", "{\"quillboxRec");
    data.write("recovery/docket-bad.json", "{\"quillboxRecovery\": 1, \"mo");
    data.write("recovery/notes.txt", "not ours");

    const std::vector<PendingDocketRecovery> pending = pendingDocketRecoveries(folder);
    // Only two are offered: the running session's copy, the damaged one, the partial write and
    // notes.txt are not among them.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].filePath, newer);
    EXPECT_EQ(pending[0].copy, sampleCopy("newer"));
    EXPECT_EQ(pending[1].copy.model.findWidget("w_in")->input->editableValue, "older");
    EXPECT_FALSE(data.exists("recovery/docket-bad.json"));
    EXPECT_FALSE(data.exists("recovery/docket-new.json.Xa1b2c"));
    EXPECT_TRUE(data.exists("recovery/notes.txt"));
    EXPECT_TRUE(QFileInfo::exists(running->filePath()));

    // Afterwards the next scan finds only the older copy.
    discardDocketRecovery(newer);
    EXPECT_EQ(pendingDocketRecoveries(folder).size(), 1u);
}

TEST_F(DocketRecoveryTest, ACopyWhoseSignaturesBreakTheLimitsIsDiscardedAndNamedOnce)
{
    // A copy whose signature image declares a huge size is not offered. Its display name is
    // reported once through the out-list, while a damaged copy goes without a name.
    DocketRecoveryCopy huge = sampleCopy("huge");
    huge.displayName = QStringLiteral("Huge job");
    // Only the header matters: the declared width and height alone must push the image past the
    // limits.
    huge.signaturePngs["w_sig"] = pngDeclaring(5790, 5790);
    data.write("recovery/docket-huge.json", encodeDocketRecoveryCopy(huge));
    data.write("recovery/docket-damaged.json", "{\"quillboxRecovery\": 1, \"mo");
    data.write("recovery/docket-fine.json", encodeDocketRecoveryCopy(sampleCopy("fine")));

    QStringList discarded;
    const std::vector<PendingDocketRecovery> pending = pendingDocketRecoveries(folder, &discarded);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].copy, sampleCopy("fine"));
    // A damaged copy is nothing the user made; one whose signatures are too large may be.
    EXPECT_EQ(discarded, QStringList({"Huge job"}));
    EXPECT_FALSE(data.exists("recovery/docket-huge.json"));

    discarded.clear();
    // The huge copy was removed on the first scan, so a second scan has nothing to report.
    EXPECT_EQ(pendingDocketRecoveries(folder, &discarded).size(), 1u);
    EXPECT_TRUE(discarded.isEmpty()) << "neither offered nor told again";
}

// The child: writes ever new states as fast as it can until it is killed.
TEST(DocketRecoveryKillChild, WritesUntilKilled)
{
    // Runs only when started by the kill test with this variable naming its folder; in a normal
    // test run it skips.
    const QString folder = qEnvironmentVariable("QUILLBOX_RECOVERY_CHILD_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by DocketRecoveryKillTest";
    DocketRecoveryCopy state = sampleCopy("0");
    DocketRecovery recovery(folder, [&] { return state; });
    // Each pass writes a new state i. The tag i is in the input value, in the display name and at
    // both ends of a 512 KiB image, so a copy that mixes two passes shows a mismatch. The loop
    // stops only when a write fails or the process is killed.
    for (int i = 1;; ++i) {
        // Large enough that a write takes a while; every part says which state it belongs to.
        const QByteArray tag = QByteArray::number(i);
        state.model.findWidget("w_in")->input->editableValue = QString::fromLatin1(tag);
        state.signaturePngs["w_sig"] = tag + QByteArray(512 * 1024, char('a' + i % 26)) + tag;
        state.displayName = QString::fromLatin1(tag);
        if (!recovery.writeNow().ok())
            return;
        // "ready" after the first successful write tells the parent that a whole copy exists. The
        // flush pushes it through the pipe at once rather than when the buffer fills.
        if (i == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}

// Twenty child processes of this same test binary are each killed at a random moment while
// writing. Each must leave exactly one whole copy, and no half-written file may remain.
TEST(DocketRecoveryKillTest, AKilledWriterLeavesAWholeCopyThatIsOffered)
{
    TempDir data;
    const QString folder = data.filePath("recovery");
    // A fixed seed makes the kill delays repeat from run to run.
    QRandomGenerator random(11);
    constexpr int runs = 20;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUILLBOX_RECOVERY_CHILD_DIR", folder);
        child.setProcessEnvironment(environment);
        // The gtest filter makes the child run only DocketRecoveryKillChild.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=DocketRecoveryKillChild.*"});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        // Waits up to 30 seconds for "ready", reading the child's output in 10 ms slices. The text
        // may arrive split across reads, so it is accumulated.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                child.waitForReadyRead(10);
                output += child.readAllStandardOutput();
                return output.contains("ready"); // "ready\r\n" on Windows
            },
            30000));
        // A pause of 0 to 59 ms, so the kill lands at varying points of a write.
        QThread::msleep(random.bounded(60));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
    }

    // One copy per killed session, each whole: every part from the same state.
    const std::vector<PendingDocketRecovery> pending = pendingDocketRecoveries(folder);
    // No killed child cleaned up, so each session leaves its own copy, twenty in all.
    ASSERT_EQ(pending.size(), size_t(runs));
    for (const PendingDocketRecovery &recovery : pending) {
        const QByteArray tag = recovery.copy.displayName.toLatin1();
        SCOPED_TRACE(tag.toStdString());
        EXPECT_EQ(recovery.copy.model.findWidget("w_in")->input->editableValue, tag);
        const QByteArray png = recovery.copy.signaturePngs.value("w_sig");
        EXPECT_TRUE(png.startsWith(tag) && png.endsWith(tag));
        // A whole image is 512 KiB plus the tag at each end: for tag 12 that is 524288 + 2 × 2 =
        // 524292 bytes.
        EXPECT_EQ(png.size(), 512 * 1024 + 2 * tag.size());
    }
    // Nothing else is left once the copies are dealt with.
    for (const PendingDocketRecovery &recovery : pending)
        discardDocketRecovery(recovery.filePath);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
}
