/*
 * Tests for handing a completed docket to a mail client and to other programs. The recipient is
 * taken from a record value whose name or caption mentions email, and only when it is one plain
 * address. The subject joins the template with the docket number or name, and xdgEmailArguments
 * turns a request into a list with one argument per value. Hand-over copies are written into one
 * folder, and stale ones are cleared as new ones arrive; pruneCacheFolder removes whatever it is
 * not told to keep.
 */
#include "core/docket/docket_mail.h"
#include "core/storage/cache_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Shorthand for one completed value: input name, caption and typed text.
CompletedRecord::Value typed(const QString &name, const QString &caption, const QString &value)
{
    return {name, caption, value};
}

TEST(DocketMailTest, TheRecipientIsAPlainAddressFromAnInputThatSaysEmail)
{
    struct Case
    {
        const char *why;
        std::vector<CompletedRecord::Value> values;
        QString recipient;
    };
    // The first cases match on name, on a caption with surrounding spaces trimmed, and on a
    // caption in capitals. The rest expect no recipient when no input says email, or when the text
    // is anything more than one address.
    const std::vector<Case> cases{
        {"by name", {typed("customer_email", "Customer", "ann@example.com")}, "ann@example.com"},
        {"by caption, trimmed", {typed("", "E-mail address", " bo@x.org ")}, "bo@x.org"},
        {"caption in capitals", {typed("to", "EMAIL", "Zoë@例え.jp")}, "Zoë@例え.jp"},
        {"the first that holds an address",
         {typed("email", "", "see phone"), typed("billing_email", "", "ap@corp.com")},
         "ap@corp.com"},
        {"no input says email", {typed("customer", "Customer", "ann@example.com")}, ""},
        {"two addresses", {typed("email", "", "a@x.org, b@y.org")}, ""},
        {"a header smuggled in", {typed("email", "", "a@x.org?bcc=all@y.org")}, ""},
        {"an option", {typed("email", "", "--utf8@x.org")}, ""},
        {"a mailto address", {typed("email", "", "mailto:a@x.org")}, ""},
        {"a line break", {typed("email", "", "a@x.org\nb@y.org")}, ""},
        {"no domain", {typed("email", "", "ann@")}, ""},
    };
    for (const Case &test : cases) {
        const CompletedRecord record{"zInvoice", {}, "INV-0042", test.values};
        EXPECT_EQ(docketMailRequest(record, "job", "/d/job.pdf").recipient, test.recipient)
            << test.why;
    }
}

TEST(DocketMailTest, TheSubjectIsTheTemplateAndTheNumberOrName)
{
    // With a number, the subject is the template plus that number. With no number, the name passed
    // in takes its place, and a record with nothing in it leaves just the name.
    EXPECT_EQ(docketMailRequest({"zInvoice", {}, "INV-0042", {}}, "job", "/d/job.pdf"),
              (MailRequest{"", "zInvoice INV-0042", {"/d/job.pdf"}}));
    EXPECT_EQ(docketMailRequest({"Site visit", {}, "", {}}, "job 7", "/d/job 7.pdf").subject,
              "Site visit job 7");
    EXPECT_EQ(docketMailRequest({}, "scan", "/d/scan.pdf").subject, "scan")
        << "a docket without a record";

    // Every value a separate argument, the address last, left out when it is none.
    EXPECT_EQ(xdgEmailArguments({"ann@example.com", "zInvoice INV-0042", {"/d/a b.pdf"}}),
              (QStringList{"--subject", "zInvoice INV-0042", "--attach", "/d/a b.pdf",
                           "ann@example.com"}));
    // A recipient starting with a dash is dropped from the list, as the "an option" case above
    // also refuses it.
    EXPECT_EQ(xdgEmailArguments({"-x@y.org", "s", {}}), (QStringList{"--subject", "s"}));
}

TEST(DocketMailTest, HandOverCopiesReplaceStaleOnesAndStayInTheirFolder)
{
    QTemporaryDir root;
    const QString folder = root.filePath("share");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const Result<QString> first = writeHandOverCopy(folder, "A.pdf", "one", now.addDays(-1));
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(*first, folder + "/A.pdf");
    // Copies older than the limit go when the next one is written; the one written stays.
    const Result<QString> second = writeHandOverCopy(folder, "B.pdf", "two", now.addSecs(5));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"B.pdf"});
    // Names with a path part, "..", or nothing at all are refused, and nothing lands beside the
    // folder.
    for (const char *name : {"../A.pdf", "a/b.pdf", "..", ""})
        EXPECT_FALSE(writeHandOverCopy(folder, name, "x", now).ok()) << name;
    EXPECT_FALSE(QFile::exists(root.filePath("A.pdf")));

    // A cache keeps what it is told to and nothing else.
    for (const char *name : {"k.png", "gone.png"})
        ASSERT_TRUE(writeHandOverCopy(root.filePath("thumbs"), name, "x", now.addDays(-1)).ok());
    // Returns how many files it removed, here only gone.png.
    EXPECT_EQ(pruneCacheFolder(root.filePath("thumbs"), {"k.png"}), 1);
    EXPECT_EQ(QDir(root.filePath("thumbs")).entryList(QDir::Files), QStringList{"k.png"});
}

} // namespace
