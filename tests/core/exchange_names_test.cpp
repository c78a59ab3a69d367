/*
 * Table-driven checks of the exchange helpers: folder-name normalisation, the choice of an
 * import's base name, the mapping of archive entries to paths under a destination, and the archive
 * limits on entry count and declared sizes. Each test fills a const array of anonymous structs
 * with inputs and expected results, then checks every row in a loop. The loop streams the input
 * after EXPECT_EQ, so a failure names its row.
 */
#include "core/exchange/archive_safety.h"
#include "core/exchange/import_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace quillbox;

// Normalising trims, joins any run of two or more white-space characters into one space, and drops
// only one trailing "(digits)" suffix, so "Report (1) (2)" keeps "(1)" and "(1)" alone becomes
// empty.
TEST(ExchangeNamesTest, NormaliseFolderBaseName)
{
    const struct
    {
        QString text;
        QString normalised;
    } cases[] = {
        {"  Site  Report (3) ", "Site Report"},
        {"Invoice (2)", "Invoice"},
        {"Invoice(12)", "Invoice"},
        {"Report (draft)", "Report (draft)"},
        {"Report (1) (2)", "Report (1)"},
        {"Report ()", "Report ()"},
        {"(1)", ""},
        {"a\tb", "a\tb"},  // a single white-space character stays as it is
        {"a \t b", "a b"}, // a run becomes one space
        {"Version 2", "Version 2"},
    };
    for (const auto &[text, normalised] : cases)
        EXPECT_EQ(normaliseFolderBaseName(text), normalised) << text.toStdString();
}

// One definition name, or the same name at any depth as with "a.json" and "deep/a.json", wins over
// the ZIP name. Two different names fall back to the ZIP file name, "Pack (3).zip" giving "Pack".
// The ".json" extension matches in any case.
TEST(ExchangeNamesTest, ResolveImportBaseName)
{
    const struct
    {
        QStringList entries;
        QString zipPath;
        std::optional<QString> name;
    } cases[] = {
        {{"Invoice.json", "logo.png"}, "/in/whatever.zip", "Invoice"},
        {{"Invoice (2).json"}, "/in/x.zip", "Invoice"},
        {{"sub/Report.JSON"}, "/in/x.zip", "Report"},
        {{"a.json", "deep/a.json"}, "/in/x.zip", "a"},
        {{"a.json", "b.json"}, "/in/Pack (3).zip", "Pack"},
        {{"logo.png"}, "/in/Invoice (2).zip", "Invoice"},
        {{"folder.json/", "x.png"}, "/in/Named.zip", "Named"}, // directories do not count
        {{".json"}, "/in/Named.zip", "Named"},                 // no extension, so no definition
        {{}, "/in/archive.tar.zip", "archive.tar"},
        // A definition whose name is no folder name gives way to the ZIP file's name...
        {{"...json"}, "/in/Good.zip", "Good"},
        {{"CON.json"}, "/in/Good.zip", "Good"},
        // ...and when that fails as well, there is no destination at all.
        {{"...json"}, "/in/(1).zip", std::nullopt},
        {{"..json"}, "/in/...zip", std::nullopt},
        {{}, "/in/(1).zip", std::nullopt},
        {{}, "/in/nul.zip", std::nullopt},
    };
    // The message names both the entry list and the ZIP path, since the expected name can come
    // from either.
    for (const auto &[entries, zipPath, name] : cases)
        EXPECT_EQ(resolveImportBaseName(entries, zipPath), name)
            << entries.join(", ").toStdString() << " in " << zipPath.toStdString();
}

// Accepted entries are joined to the destination with "." segments, doubled slashes and ".." steps
// that stay inside collapsed, and a trailing slash dropped.
TEST(ExchangeNamesTest, SafeExtractPathKeepsEveryEntryInsideTheDestination)
{
    const QString destination = "/docs/quillbox/templates/B";
    const struct
    {
        QString entry;
        QString target;
    } accepted[] = {
        {"B.json", "/docs/quillbox/templates/B/B.json"},
        {"a/../x.png", "/docs/quillbox/templates/B/x.png"},
        {"./a//b.png", "/docs/quillbox/templates/B/a/b.png"},
        {"sub/", "/docs/quillbox/templates/B/sub"},
        {" leading.png", "/docs/quillbox/templates/B/ leading.png"},
    };
    for (const auto &[entry, target] : accepted)
        EXPECT_EQ(safeExtractPath(entry, destination), target) << entry.toStdString();

    // Refused entries cover blank names, absolute, UNC and drive paths, backslashes, NUL, colons,
    // reserved device names and segments ending in a dot.
    const QString refused[] = {
        "",
        "   ",
        "../x.png",
        "a/../../x.png",
        "../B/x.png", // leaves the destination, even if only for a step
        "/etc/passwd",
        "//server/share/x.png",
        "C:/x.png",
        "C:x.png",
        "a\\..\\..\\x.png",
        "sub\\x.png",
        QStringLiteral("x") + QChar(0) + QStringLiteral(".png"),
        "a:stream.png",
        "CON",
        "sub/aux.png",
        "trailing./x.png",
    };
    for (const QString &entry : refused)
        EXPECT_EQ(safeExtractPath(entry, destination), std::nullopt) << entry.toStdString();
}

// The limits are 2,000 entries, 25 MiB for each declared size and 200 MiB in total. Each row sits
// one step either side of a limit.
TEST(ExchangeNamesTest, ArchiveSafetyCountsEntriesAndDeclaredSizes)
{
    const quint64 mib = 1024 * 1024;
    const struct
    {
        const char *what;
        std::vector<quint64> sizes;
        bool safe;
    } cases[] = {
        {"no entries", {}, true},
        {"2,000 entries", std::vector<quint64>(2000, 0), true},
        {"2,001 entries", std::vector<quint64>(2001, 0), false},
        {"an entry of 25 MiB", {25 * mib}, true},
        {"an entry of 25 MiB and a byte", {1, 25 * mib + 1}, false},
        {"200 MiB in total", std::vector<quint64>(8, 25 * mib), true},
        {"200 MiB and a byte in total",
         {1, 25 * mib, 25 * mib, 25 * mib, 25 * mib, 25 * mib, 25 * mib, 25 * mib, 25 * mib},
         false},
        {"a size that would wrap a 64-bit sum", {~quint64(0)}, false},
    };
    for (const auto &[what, sizes, safe] : cases)
        EXPECT_EQ(validateArchiveSafety(sizes), safe) << what;
}
