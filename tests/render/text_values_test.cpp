// What inputs and texts show: currency prefixes, sample values and lines cut to their box.

#include "render/input_values.h"
#include "render/text_block.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

using namespace quillbox;

namespace {

TEST(InputValuesTest, CurrencyPrefixGoesBeforeEachNonBlankLine)
{
    struct Case
    {
        const char *symbol;
        const char *value;
        const char *expected;
    };
    const Case cases[] = {
        {"\u20ac", "12.50\n", "\u20ac12.50\n"},
        {"$", "1\n2", "$1\n$2"},
        {"$", "1\n  \n\t\n3", "$1\n  \n\t\n$3"},
        {"Rs.", "  7", "Rs.  7"},       // leading blanks stay; no space is added
        {"$", "1,234.5", "$1,234.5"},   // the number itself is not reformatted
        {"$", "", ""},                  // nothing to prefix
        {"", "12\n3", "12\n3"},         // no symbol
        {"$", "\n", "\n"},              // only blank lines
        {"R$", "1\r\n2", "R$1\r\nR$2"}, // Windows line ends keep their returns
    };
    for (const Case &c : cases) {
        EXPECT_EQ(withCurrencyPrefix(QString::fromUtf8(c.symbol), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.expected))
            << c.symbol << " / " << c.value;
    }
}

TEST(InputValuesTest, CurrencySymbolFollowsTheInputsCurrencyMode)
{
    const AppLocale japan{QStringLiteral("ja"), QString(), QStringLiteral("JP")};
    struct Case
    {
        InputCurrencyMode mode;
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {InputCurrencyMode::none, "EUR", ""},
        {InputCurrencyMode::locale, "EUR", "\u00a5"},
        {InputCurrencyMode::specific, "EUR", "\u20ac"},
        {InputCurrencyMode::specific, "Rs.", "Rs."},
        {InputCurrencyMode::specific, "usd", "usd"},
        {InputCurrencyMode::specific, "", ""},
    };
    for (const Case &c : cases) {
        FormInputProps input;
        input.currencyMode = c.mode;
        input.currencyCode = QString::fromUtf8(c.code);
        EXPECT_EQ(currencySymbolFor(input, japan), QString::fromUtf8(c.expected)) << c.code;
    }
}

TEST(InputValuesTest, TemplatePreviewShowsASampleByDefaultMode)
{
    const QDateTime now(QDate(2024, 3, 9), QTime(7, 5));
    struct Case
    {
        DefaultTextMode mode;
        InputKeyboardType keyboard;
        const char *custom;
        const char *expected;
    };
    const Case cases[] = {
        {DefaultTextMode::none, InputKeyboardType::text, "x", "Sample Text"},
        {DefaultTextMode::none, InputKeyboardType::number, "x", "123"},
        {DefaultTextMode::date, InputKeyboardType::number, "x", "2024-03-09"},
        {DefaultTextMode::time, InputKeyboardType::text, "x", "07:05"},
        {DefaultTextMode::custom, InputKeyboardType::text, "Net 30", "Net 30"},
        {DefaultTextMode::custom, InputKeyboardType::text, "", "Sample Text"},
        {DefaultTextMode::custom, InputKeyboardType::number, "", "123"},
    };
    for (const Case &c : cases) {
        FormInputProps input;
        input.defaultMode = c.mode;
        input.keyboard = c.keyboard;
        input.defaultCustomText = QString::fromUtf8(c.custom);
        EXPECT_EQ(sampleValueForInput(input, now), QString::fromUtf8(c.expected))
            << toString(c.mode).toStdString();
    }
}

class TextBlockTest : public testing::Test
{
protected:
    QStringList lines(const QString &text, qreal width, int maxLines,
                      qreal maxHeight = std::numeric_limits<qreal>::infinity()) const
    {
        return TextBlock(text, style, width, maxLines, maxHeight, &device).lines();
    }

    QImage device{10, 10, QImage::Format_RGB32};
    TextStyle style;
};

TEST_F(TextBlockTest, LinesBeyondTheLimitAreCutWithAnEllipsis)
{
    EXPECT_EQ(lines(QStringLiteral("one\ntwo\nthree\nfour\nfive"), 300, 3),
              QStringList({"one", "two", QStringLiteral("three\u2026")}));
    EXPECT_EQ(lines(QStringLiteral("one\ntwo\nthree"), 300, 3),
              QStringList({"one", "two", "three"}));
    EXPECT_EQ(lines(QStringLiteral("one\ntwo"), 300, 0), QStringList({"one", "two"}));
}

TEST_F(TextBlockTest, LongLinesWrapAndTheLastFittingLineEndsInAnEllipsis)
{
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");
    const QStringList wrapped = lines(words, 80, 0);
    ASSERT_GT(wrapped.size(), 3);
    EXPECT_EQ(wrapped.join(QLatin1Char(' ')), words);

    const qreal lineHeight = TextBlock(QStringLiteral("x"), style, 80, 0, 1000, &device).height();
    const QStringList cut = lines(words, 80, 0, 2.5 * lineHeight);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_EQ(cut.front(), wrapped.front());
    EXPECT_TRUE(cut.back().endsWith(ellipsis)) << cut.back().toStdString();
    // A box lower than one line still shows that line.
    EXPECT_EQ(lines(words, 80, 0, 1).size(), 1);
}

TEST_F(TextBlockTest, LayoutStopsAtTheBoxWhateverTheTextsLength)
{
    // Laying out such texts whole took seconds per box and froze the program.
    const QString longText(100000, QLatin1Char('W'));
    const QString longWords = QStringLiteral("word ").repeated(20000);
    const qreal lineHeight = TextBlock(QStringLiteral("x"), style, 80, 0, 1000, &device).height();
    const qreal infinite = std::numeric_limits<qreal>::infinity();

    // Narrower than one glyph: nothing is shown rather than a column of single letters.
    for (const qreal height : {40.0, infinite}) {
        const TextBlock narrow(longText, style, 0.5, 0, height, &device);
        EXPECT_TRUE(narrow.lines().isEmpty());
        EXPECT_EQ(narrow.height(), 0);
        EXPECT_FALSE(narrow.complete());
    }
    EXPECT_TRUE(TextBlock(QString(), style, 0.5, 0, 40, &device).complete());

    struct Case
    {
        const char *name;
        const QString &text;
        int maxLines;
        qreal maxHeight;
        int expectedLines;
    };
    const Case cases[] = {
        {"box height", longText, 0, 3.5 * lineHeight, 3},
        {"line limit", longWords, 2, infinite, 2},
        {"no limit at all", longWords, 0, infinite, TextBlock::maxLaidOutLines},
    };
    for (const Case &c : cases) {
        const TextBlock block(c.text, style, 60, c.maxLines, c.maxHeight, &device);
        const QStringList shown = block.lines();
        ASSERT_EQ(shown.size(), c.expectedLines) << c.name;
        EXPECT_FALSE(block.complete()) << c.name;
        EXPECT_TRUE(shown.back().endsWith(ellipsis)) << c.name;
        EXPECT_LE(block.naturalWidth(), 60.01) << c.name;
    }
    EXPECT_TRUE(TextBlock(QStringLiteral("short"), style, 60, 0, infinite, &device).complete());
}

TEST_F(TextBlockTest, ShapingIsBoundedByCharactersAsWellAsByLines)
{
    // One letter with two million marks fits on one line; shaping it took half a minute.
    const QString marked = QLatin1Char('e') + QString(2'000'000, QChar(0x0301)) + QLatin1Char('x');
    const TextBlock cluster(marked, style, 300, 0, 1000, &device);
    ASSERT_EQ(cluster.lines().size(), 1);
    // The cluster keeps 32 code points and still shows; the letter after it is not lost.
    EXPECT_EQ(cluster.lines().front(),
              QLatin1Char('e') + QString(31, QChar(0x0301)) + QLatin1Char('x'));
    // Marks outside the base plane count as code points, not halves of them.
    const QString wide = QLatin1Char('a') + QString::fromUcs4(U"\U0001D167").repeated(100);
    EXPECT_EQ(TextBlock(wide, style, 300, 0, 1000, &device).lines().front(),
              QLatin1Char('a') + QString::fromUcs4(U"\U0001D167").repeated(31));

    // Many short clusters on one very wide line: only the first characters are shaped, and
    // the text says it goes on.
    const QString letters(TextBlock::maxShapedCharacters * 10, QLatin1Char('i'));
    const TextBlock wideLine(letters, style, 1e9, 1, 1000, &device);
    EXPECT_FALSE(wideLine.complete());
    ASSERT_EQ(wideLine.lines().size(), 1);
    EXPECT_LE(wideLine.lines().front().size(), TextBlock::maxShapedCharacters + 1);
    EXPECT_TRUE(wideLine.lines().front().endsWith(ellipsis));
}

} // namespace
