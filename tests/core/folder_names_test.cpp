/*
 * Checks validateFolderName and folderNameProblem against tables of folder names. Accepted names
 * must give an ok result. Refused names must give a failure whose message matches a fixed
 * user-facing text exactly. Each name maps either to the first FolderNameProblem it runs into or
 * to no problem. The tests share no state; each loops over its own table and streams the name on
 * failure so the broken row can be found.
 */
#include "core/storage/folder_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace quillbox;

TEST(FolderNamesTest, AcceptsNamesThatAreOneFolderOnWindowsAndLinux)
{
    // Leading spaces and dots, inner dots, non-ASCII letters and device words with extra letters
    // or digits all pass. The run of 255 x's sits one below the refused 256-character row.
    const QString accepted[] = {
        "Invoice",
        "Site Report (2)",
        " leading space",
        ".hidden",
        "a.b.c",
        "Ünïcödé 日本語",
        "CONSOLE",   // only the exact device names are reserved
        "COM10",     //
        "NULL.json", //
        "com",       //
        QString(255, QLatin1Char('x')),
    };
    for (const QString &name : accepted)
        EXPECT_TRUE(validateFolderName(name).ok()) << name.toStdString();
}

TEST(FolderNamesTest, RefusesOtherNamesSayingWhy)
{
    // These texts are compared exactly, so rewording a validator message means changing it here
    // too.
    const QString separators =
        QStringLiteral("The name cannot contain any of these characters: < > : \" / \\ | ? *");
    const QString bidi =
        QStringLiteral("The name cannot contain characters that change the direction of text.");
    // Device names are refused in any case and whatever follows the first dot, even with a space
    // before it or several extensions, and the message quotes the name as given. The last row has
    // 128 two-byte characters, so length is counted in UTF-8 bytes rather than characters.
    const struct
    {
        QString name;
        QString reason;
    } refused[] = {
        {"", "The name is empty."},
        {".", "The name cannot be \".\" or \"..\"."},
        {"..", "The name cannot be \".\" or \"..\"."},
        {"a/b", separators},
        {"a\\b", separators},
        {"C:", separators},
        {"a<b", separators},
        {"a>b", separators},
        {"a\"b", separators},
        {"a|b", separators},
        {"a?b", separators},
        {"a*b", separators},
        {"tab\there", "The name cannot contain control characters."},
        {QStringLiteral("nul") + QChar(0), "The name cannot contain control characters."},
        {"trailing.", "The name cannot end with a dot or a space."},
        {"trailing ", "The name cannot end with a dot or a space."},
        {"...", "The name cannot end with a dot or a space."},
        {"CON", "The name \"CON\" is reserved by Windows."},
        {"con", "The name \"con\" is reserved by Windows."},
        {"Aux.txt", "The name \"Aux.txt\" is reserved by Windows."},
        {"nul.tar.gz", "The name \"nul.tar.gz\" is reserved by Windows."},
        {"PRN .txt", "The name \"PRN .txt\" is reserved by Windows."},
        {"COM1", "The name \"COM1\" is reserved by Windows."},
        {"lpt9.log", "The name \"lpt9.log\" is reserved by Windows."},
        {QStringLiteral("COM\u00B2"),
         QStringLiteral("The name \"COM\u00B2\" is reserved by Windows.")},
        {QStringLiteral("invoice\u202Egnp.json"), bidi},
        {QStringLiteral("a\u2066b"), bidi},
        {QStringLiteral("a\u2069"), bidi},
        {QStringLiteral("a\u200Eb"), bidi},
        {QStringLiteral("a\u200Fb"), bidi},
        {QStringLiteral("a\u061Cb"), bidi},
        {QStringLiteral("\u202A"), bidi},
        {QString(256, QLatin1Char('x')), "The name is too long."},
        {QString(128, QChar(0x00E9)), "The name is too long."}, // 128 characters, 256 bytes
    };
    for (const auto &[name, reason] : refused) {
        const Result<void> result = validateFolderName(name);
        // ASSERT rather than EXPECT, so that error() is read only from a failed result.
        ASSERT_FALSE(result.ok()) << name.toStdString();
        EXPECT_EQ(result.error(), reason) << name.toStdString();
    }
}

TEST(FolderNamesTest, NamesTheFirstProblemSoTheInterfaceCanWordIt)
{
    struct Case
    {
        QString name;
        std::optional<FolderNameProblem> problem;
    };
    // The "a:b." row has both a forbidden colon and a trailing dot and expects forbiddenCharacter,
    // which fixes the order in which the checks run.
    const Case cases[] = {
        {"Invoice", std::nullopt},
        {"", FolderNameProblem::empty},
        {"..", FolderNameProblem::dotOrDotDot},
        {QString(256, QLatin1Char('x')), FolderNameProblem::tooLong},
        {QStringLiteral("a\tb"), FolderNameProblem::controlCharacter},
        {QStringLiteral("a\u202Eb"), FolderNameProblem::directionCharacter},
        {"a/b", FolderNameProblem::forbiddenCharacter},
        {"a:b.", FolderNameProblem::forbiddenCharacter}, // the first problem counts
        {"dot.", FolderNameProblem::trailingDotOrSpace},
        {"lpt1.txt", FolderNameProblem::reservedByWindows},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(folderNameProblem(test.name), test.problem) << test.name.toStdString();
        // Ties the two entry points together: a name validates exactly when folderNameProblem
        // reports nothing.
        EXPECT_EQ(validateFolderName(test.name).ok(), !test.problem) << test.name.toStdString();
    }
}
