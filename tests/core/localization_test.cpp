/*
 * Checks the app's translation tables against English and against each other. Every listed locale
 * must resolve to a table of the same name with a non-blank text for each key, and message keys
 * must insert their argument. Tables must differ from English, and texts of three or more lines
 * must keep the English list, rule and heading markers line for line. Locale names must map to
 * tables by language and Chinese script, and the home tip must quote the menu buttons' labels.
 * tableFor joins parseLocaleName and lookupAppLocalizations and records a failed lookup as a
 * non-fatal expectation.
 */
#include "core/l10n/app_localizations.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

const QStringList tableLocales{"de", "en", "es", "fr", "hi", "id", "it", "ja",
                               "ko", "pt", "ru", "th", "tl", "ur", "zh", "zh_Hant"};

AppLocalizations tableFor(const QString &name)
{
    Result<AppLocalizations> table = lookupAppLocalizations(parseLocaleName(name));
    EXPECT_TRUE(table.ok()) << name.toStdString();
    return table.value();
}

} // namespace

TEST(LocalizationTest, EveryTableHasEveryKeyAndMessagesUseTheirArgument)
{
    // Keys are only ever added: fewer means a table lost some.
    ASSERT_GE(AppLocalizations::keys().size(), 307u);
    for (const QString &locale : tableLocales) {
        const AppLocalizations table = tableFor(locale);
        const QString expectedTable = locale;
        EXPECT_EQ(table.tableName(), expectedTable);
        for (const AppLocalizations::Key &key : AppLocalizations::keys()) {
            const std::string where = locale.toStdString() + " " + key.name;
            // A text key is looked up with no argument, so it must hold no %1 placeholder.
            if (key.kind == AppLocalizations::KeyKind::text) {
                const QString text = table.byKey(key.name);
                EXPECT_FALSE(text.trimmed().isEmpty()) << where;
                EXPECT_FALSE(text.contains("%1")) << where;
            } else {
                // A message key is given a sentinel argument, and the result must contain it,
                // which proves the argument is inserted.
                EXPECT_TRUE(table.byKey(key.name, "«ARG»").contains("«ARG»")) << where;
            }
        }
    }
}

TEST(LocalizationTest, TablesAreNotCopiesOfEnglish)
{
    const AppLocalizations english = AppLocalizations::english();
    for (const QString &locale : tableLocales) {
        if (locale == "en")
            continue;
        const AppLocalizations table = tableFor(locale);
        // The count covers both kinds of key. Message keys get the same argument "x" on both
        // sides, so only the surrounding wording decides a match.
        int same = 0;
        for (const AppLocalizations::Key &key : AppLocalizations::keys())
            same += table.byKey(key.name, "x") == english.byKey(key.name, "x");
        // Only a handful may match: the product name, "%1", loanwords such as "Widget".
        EXPECT_LT(same, 25) << locale.toStdString();
    }
}

TEST(LocalizationTest, LongTextsKeepTheMarkupLineForLine)
{
    // The group captures a leading dash item, a numbered item, a rule, a bullet, heading hashes or
    // the empty end of a blank line. A plain text line does not match, so captured(1) is empty,
    // the same as for a blank line.
    const QRegularExpression marker(QStringLiteral("^(\\s*- |\\s*\\d+\\. |---|• |#+ |$)"));
    const AppLocalizations english = AppLocalizations::english();
    for (const AppLocalizations::Key &key : AppLocalizations::keys()) {
        const QStringList englishLines = english.byKey(key.name).split('\n');
        if (englishLines.size() < 3)
            continue;
        for (const QString &locale : tableLocales) {
            const QStringList lines = tableFor(locale).byKey(key.name).split('\n');
            // A translation must keep the English line count before the markers can be paired by
            // index.
            ASSERT_EQ(lines.size(), englishLines.size()) << locale.toStdString() << " " << key.name;
            // Digits are dropped after trimming, so only the kind of marker must match. For
            // example, "  3. Open" yields "3." and then ".", which equals English "1. " reduced
            // the same way.
            for (qsizetype i = 0; i < lines.size(); ++i)
                EXPECT_EQ(
                    marker.match(lines[i]).captured(1).trimmed().remove(QRegularExpression("\\d")),
                    marker.match(englishLines[i])
                        .captured(1)
                        .trimmed()
                        .remove(QRegularExpression("\\d")))
                    << locale.toStdString() << " " << key.name << " line " << i;
        }
    }
}

struct LookupCase
{
    const char *locale;
    const char *table; // empty: unsupported
};

class LookupTest : public testing::TestWithParam<LookupCase>
{};

// isSupported must agree with lookupAppLocalizations. For an unsupported locale, the error text
// names the locale in the form localeToIntlName gives.
TEST_P(LookupTest, PicksTheTableByLanguageAndChineseScript)
{
    const AppLocale locale = parseLocaleName(GetParam().locale);
    const Result<AppLocalizations> table = lookupAppLocalizations(locale);
    const QString expected = QString::fromUtf8(GetParam().table);
    EXPECT_EQ(AppLocalizations::isSupported(locale), !expected.isEmpty());
    if (expected.isEmpty()) {
        ASSERT_FALSE(table.ok());
        EXPECT_TRUE(table.error().contains(localeToIntlName(locale)))
            << table.error().toStdString();
    } else {
        ASSERT_TRUE(table.ok()) << table.error().toStdString();
        EXPECT_EQ(table->tableName(), expected);
    }
}

// A script chooses the Chinese table (zh_Hant_TW goes to zh_Hant, zh_Hans_TW to zh), while a
// region alone (zh_TW) does not. Names are built from the index because names like pt-PT are not
// valid test names.
INSTANTIATE_TEST_SUITE_P(Locales, LookupTest,
                         testing::Values(LookupCase{"zh_Hant_TW", "zh_Hant"},
                                         LookupCase{"zh_Hans_TW", "zh"}, LookupCase{"zh_TW", "zh"},
                                         LookupCase{"zh", "zh"}, LookupCase{"pt_BR", "pt"},
                                         LookupCase{"pt-PT", "pt"}, LookupCase{"in", "id"},
                                         LookupCase{"in_ID", "id"}, LookupCase{"tl", "tl"},
                                         LookupCase{"en_GB", "en"}, LookupCase{"nl_NL", ""},
                                         LookupCase{"iw", ""}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(LocalizationTest, MessagesBuildTheirText)
{
    const AppLocalizations english = AppLocalizations::english();
    EXPECT_EQ(english.savedOn("2025-01-31 14:05:09.000"), "Saved: 2025-01-31 14:05:09.000");
    EXPECT_EQ(english.currentPriority(QString::number(7)), "Current: 7");
    // An argument that itself contains %1 is inserted literally and not substituted again.
    EXPECT_EQ(english.deleteCompletedDocketMessage("a%1b"),
              "This will permanently delete \"a%1b\". This action cannot be undone.");
    // In every table the currency option is just its argument, unchanged.
    for (const QString &locale : tableLocales)
        EXPECT_EQ(tableFor(locale).localeCurrencyOption(QStringLiteral("₹")), QStringLiteral("₹"));
    EXPECT_EQ(tableFor("de").templates(), QStringLiteral("Vorlagen"));
    EXPECT_EQ(tableFor("zh_Hant").templates(), QStringLiteral("範本"));
    EXPECT_EQ(english.deleteAction(), "Delete");
}

// The home tip sends people to these buttons; it must call them what the buttons say.
TEST(LocalizationTest, TheHomeTipNamesTheMenuButtonsAsTheyAreLabelled)
{
    // Each of the four labels must appear verbatim inside the tip text for every locale.
    for (const QString &locale : tableLocales) {
        const AppLocalizations table = tableFor(locale);
        const QString tip = table.homeMenuTipBody();
        for (const QString &label : {table.templateMenu(), table.editTemplate(),
                                     table.docketsMenu(), table.createNewDocket()})
            EXPECT_TRUE(tip.contains(label)) << locale.toStdString() << " " << label.toStdString();
    }
}
