/*
 * Tests how buildTopicContent turns help markup text into HelpBlocks: headings, dividers,
 * paragraphs and three kinds of list, with blank lines and each new kind of line closing the block
 * before. A parameterised table pairs markup bodies with the blocks expected and compares whole
 * lists, printed through the PrintTo below so failures show readable blocks. A last test runs
 * every help topic body through buildTopicContent for each translation table and requires it to
 * open with a heading.
 */
#include "core/help/help_markup.h"
#include "core/help/help_model.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace quillbox;
using Kind = HelpBlock::Kind;

// Prints a block as its kind name, then its text and items; names is indexed by the kind's numeric
// value, so it follows the order of HelpBlock::Kind.
void PrintTo(const HelpBlock &block, std::ostream *os)
{
    static const char *const names[] = {"paragraph",  "heading",  "divider",
                                        "bulletList", "indented", "numbered"};
    *os << names[int(block.kind)] << '(';
    PrintTo(block.text, os);
    *os << ", ";
    PrintTo(block.items, os);
    *os << ')';
}

namespace {

HelpBlock paragraph(const QString &text)
{
    return {Kind::paragraph, text, {}};
}
HelpBlock heading(const QString &text)
{
    return {Kind::heading, text, {}};
}
HelpBlock divider()
{
    return {Kind::divider, {}, {}};
}
// List blocks carry items and no text; the other helpers carry text and no items.
HelpBlock list(Kind kind, const QStringList &items)
{
    return {kind, {}, items};
}

struct MarkupCase
{
    const char *name;
    const char *body;
    QList<HelpBlock> blocks;
};

class HelpMarkupTest : public testing::TestWithParam<MarkupCase>
{};

} // namespace

TEST_P(HelpMarkupTest, BuildsTheBlocks)
{
    EXPECT_EQ(buildTopicContent(QString::fromUtf8(GetParam().body)), GetParam().blocks);
}

// The cases show the rules: lines are trimmed and paragraph lines join with one space; "## " needs
// its space; a divider is exactly "---"; "- " starts a bullet; a two-space "  - " joins a bullet
// list it follows but otherwise starts an indented list; numbered items need ASCII digits, a stop
// and a space, and their numbers are dropped while any extra space stays.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HelpMarkupTest,
    testing::Values(
        MarkupCase{"empty", "", {}},
        MarkupCase{"blank_lines_only_separate",
                   "\n   \n\t\nOne\n\n\nTwo\n",
                   {paragraph("One"), paragraph("Two")}},
        MarkupCase{"paragraph_lines_join_trimmed",
                   "  First line  \n  continues here\nand ends.",
                   {paragraph("First line continues here and ends.")}},
        MarkupCase{"heading_and_divider_are_read_trimmed",
                   "  ## Title  \n  ---  \n##NoSpace\n----",
                   {heading("Title"), divider(), paragraph("##NoSpace ----")}},
        MarkupCase{"paragraph_ends_at_every_other_kind_of_line",
                   "a\n## h\nb\n---\nc\n- d\ne\n  - f\ng\n12. h",
                   {paragraph("a"), heading("h"), paragraph("b"), divider(), paragraph("c"),
                    list(Kind::bulletList, {"d"}), paragraph("e"),
                    list(Kind::indentedBulletList, {"f"}), paragraph("g"),
                    list(Kind::numberedList, {"h"})}},
        MarkupCase{"two_space_item_after_a_bullet_joins_its_list",
                   "- first\n  - item\n- last",
                   {list(Kind::bulletList, {"first", "item", "last"})}},
        MarkupCase{"two_space_items_starting_a_block_are_indented",
                   "Sizes:\n  - Portrait  \n  -   Square\n- Plain",
                   {paragraph("Sizes:"), list(Kind::indentedBulletList, {"Portrait", "Square"}),
                    list(Kind::bulletList, {"Plain"})}},
        MarkupCase{"blank_line_ends_a_bullet_list",
                   "- Best for:\n\n  - Designing\n  - Printing",
                   {list(Kind::bulletList, {"Best for:"}),
                    list(Kind::indentedBulletList, {"Designing", "Printing"})}},
        MarkupCase{"deeper_indent_is_an_ordinary_bullet",
                   "    - deep\n-x\n-",
                   {list(Kind::bulletList, {"deep"}), paragraph("-x -")}},
        MarkupCase{"numbers_in_the_text_are_not_kept",
                   "3. a\n7. b",
                   {list(Kind::numberedList, {"a", "b"})}},
        MarkupCase{"numbered_prefix_needs_digits_stop_and_space",
                   "1.no space\n1) paren\n10. ten\n  2.  spaced\nx. y\n\xd9\xa3. arabic",
                   {paragraph("1.no space 1) paren"), list(Kind::numberedList, {"ten", " spaced"}),
                    paragraph("x. y \xd9\xa3. arabic")}},
        MarkupCase{"windows_line_ends",
                   "## H\r\n- a\r\n\r\nText\r\n",
                   {heading("H"), list(Kind::bulletList, {"a"}), paragraph("Text")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HelpMarkupContentTest, EveryTopicBodyOpensWithAHeadingInEveryLanguage)
{
    // A translation that loses a "## " or a line break shows up here, not only on screen.
    const QList<HelpSection> sections = buildHelpModel();
    for (const char *table : {"de", "en", "es", "fr", "hi", "id", "it", "ja", "ko", "pt", "ru",
                              "th", "tl", "ur", "zh", "zh_Hant"}) {
        // Each table name is parsed into a locale and its localized texts looked up, so every
        // topic body is checked in that language.
        const AppLocalizations texts = lookupAppLocalizations(parseLocaleName(table)).value();
        for (const HelpSection &section : sections) {
            for (const HelpTopic &topic : section.topics) {
                // The documentation topic is skipped and not held to the heading rule.
                if (topic.id == QLatin1String(helpTopicIds::documentation))
                    continue;
                // An empty block list fails the topic outright before its first block is checked.
                const QList<HelpBlock> blocks = buildTopicContent(topic.body(texts));
                ASSERT_FALSE(blocks.isEmpty()) << table << ' ' << topic.id.toStdString();
                EXPECT_EQ(blocks.first().kind, Kind::heading)
                    << table << ' ' << topic.id.toStdString();
            }
        }
    }
}
