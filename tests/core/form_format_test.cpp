/*
 * Exercises reading and writing of FormModel2 as JSON. Small string builders compose pages and
 * widgets, so each case differs from a valid document in one member. Parameterized suites check
 * that malformed input fails with an error naming the path of the bad member, and that the buttons
 * list comes back as the four button types in order. The other tests pin down defaults, fallbacks
 * for unknown names, renumbering of field orders, how colours and numbers are written, member
 * order in the output, and a byte-for-byte round trip of a fixture file.
 */
#include "core/model/form_model.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cctype>

using namespace quillbox;

namespace {

// A minimal widget object with the required members and one extra member text.
std::string widget(const std::string &extra = {}, const std::string &type = "text")
{
    // widget(R"("priority":4.0)") yields
    // {"id":"w_1","type":"text","centerX":10,"centerY":20,"priority":4.0}. Every call uses id w_1,
    // so documents with several widgets carry repeated ids.
    return R"({"id":"w_1","type":")" + type + R"(","centerX":10,"centerY":20)" +
           (extra.empty() ? "" : "," + extra) + "}";
}

std::string page(const std::string &widgets, const std::string &extra = {})
{
    // page(widget()) yields {"formWidth":640,"formHeight":1180,"widgets":[...]}. Any extra goes
    // after the widgets array, which is how the button cases add a "buttons" member.
    return R"({"formWidth":640,"formHeight":1180,"widgets":[)" + widgets + "]" +
           (extra.empty() ? "" : "," + extra) + "}";
}

Result<FormModel2> read(const std::string &text)
{
    // QString::fromStdString reads the bytes as UTF-8 before parsing.
    return FormModel2::fromJsonString(QString::fromStdString(text));
}

std::vector<std::pair<FormButtonType, bool>> buttonsOf(const FormModel2 &model)
{
    std::vector<std::pair<FormButtonType, bool>> result;
    // Checks along the way that each order equals its position, so every caller also verifies the
    // renumbering 0, 1, 2, ... Only type and enabled are kept for comparison.
    for (std::size_t i = 0; i < model.buttons.size(); ++i) {
        EXPECT_EQ(model.buttons[i].order, std::int64_t(i));
        result.emplace_back(model.buttons[i].type, model.buttons[i].enabled);
    }
    return result;
}

// gtest names may hold only letters, digits and underscores.
std::string testName(const char *what)
{
    std::string name(what);
    for (char &c : name) {
        // The cast avoids passing a negative char to std::isalnum, which is undefined; "width
        // real" becomes width_real.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

} // namespace

// what names the case and becomes the test name, text is the whole document, and error is the
// exact expected message.
struct ReadFailure
{
    const char *what;
    std::string text;
    const char *error;
};

// gtest prints parameters with this, so failures show the short name instead of the document,
// which for the widget-limit case is very long.
void PrintTo(const ReadFailure &c, std::ostream *os)
{
    *os << c.what;
}

class ReadFailureTest : public testing::TestWithParam<ReadFailure>
{};

TEST_P(ReadFailureTest, FailsWithThePathOfTheMember)
{
    const Result<FormModel2> model = read(GetParam().text);
    ASSERT_FALSE(model.ok()) << GetParam().what;
    EXPECT_EQ(model.error().toStdString(), GetParam().error) << GetParam().what;
}

// Errors are prefixed by the member path with array indexes. Integers must be written without a
// fraction or exponent, so 640.0 and 6e2 fail. A null required member counts as missing. Widget
// type names are matched case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Format, ReadFailureTest,
    testing::Values(
        ReadFailure{"top level array", "[]", "top level: expected an object"},
        ReadFailure{"width real", R"({"formWidth":640.0,"formHeight":1})",
                    "formWidth: expected an integer"},
        ReadFailure{"width exponent", R"({"formWidth":6e2,"formHeight":1})",
                    "formWidth: expected an integer"},
        ReadFailure{"height missing", R"({"formWidth":640})",
                    "formHeight: required member is missing"},
        ReadFailure{"height null", R"({"formWidth":640,"formHeight":null})",
                    "formHeight: required member is missing"},
        ReadFailure{"name number", R"({"formWidth":1,"formHeight":1,"name":5})",
                    "name: expected a string"},
        ReadFailure{"widgets object", R"({"formWidth":1,"formHeight":1,"widgets":{}})",
                    "widgets: expected an array"},
        ReadFailure{"too many widgets", page([] {
                        // One widget before the loop plus maxFormWidgets more makes one past the
                        // limit.
                        std::string widgets = widget();
                        for (std::size_t i = 0; i < maxFormWidgets; ++i)
                            widgets += "," + widget();
                        return widgets;
                    }()),
                    "widgets: more than 10000 widgets"},
        ReadFailure{"widget not object", page(widget() + ",3"), "widgets[1]: expected an object"},
        ReadFailure{"priority real", page(widget() + "," + widget(R"("priority":4.0)")),
                    "widgets[1].priority: expected an integer"},
        ReadFailure{"type other case", page(widget({}, "Text")),
                    "widgets[0].type: unknown widget type \"Text\""},
        ReadFailure{"type unknown", page(widget({}, "button")),
                    "widgets[0].type: unknown widget type \"button\""},
        ReadFailure{"id missing", page(R"({"type":"text","centerX":1,"centerY":1})"),
                    "widgets[0].id: required member is missing"},
        ReadFailure{"centerY string", page(R"({"id":"a","type":"text","centerX":1,"centerY":"1"})"),
                    "widgets[0].centerY: expected a number"},
        ReadFailure{"bold string", page(widget(R"("text":{"bold":"true"})")),
                    "widgets[0].text.bold: expected a boolean"},
        ReadFailure{"colour real", page(widget(R"("text":{"color":1.5})")),
                    "widgets[0].text.color: expected an integer"},
        ReadFailure{"content object", page(widget(R"("text":{"content":{}})")),
                    "widgets[0].text.content: expected a string"},
        ReadFailure{"style string", page(widget(R"("style":"wide")")),
                    "widgets[0].style: expected an object"},
        ReadFailure{"border colour real", page(widget(R"("style":{"borderColor":1.0})")),
                    "widgets[0].style.borderColor: expected an integer"},
        ReadFailure{"nested text style",
                    page(widget(R"("input":{"inputTextStyle":{"fontSize":"big"}})", "input")),
                    "widgets[0].input.inputTextStyle.fontSize: expected a number"},
        ReadFailure{"formula number", page(widget(R"("input":{"formula":5})", "input")),
                    "widgets[0].input.formula: expected a string"},
        ReadFailure{"numbering array", page(widget(R"("input":{"numbering":["{0}"]})", "input")),
                    "widgets[0].input.numbering: expected a string"},
        ReadFailure{"required string", page(widget(R"("input":{"required":"yes"})", "input")),
                    "widgets[0].input.required: expected a boolean"},
        ReadFailure{"order string", page(widget(R"("signature":{"order":"1"})", "signature")),
                    "widgets[0].signature.order: expected a number"},
        ReadFailure{"button enabled number",
                    R"({"formWidth":1,"formHeight":1,"buttons":[{"enabled":1}]})",
                    "buttons[0].enabled: expected a boolean"},
        ReadFailure{"button order real",
                    R"({"formWidth":1,"formHeight":1,"buttons":[{"order":1.5}]})",
                    "buttons[0].order: expected an integer"},
        ReadFailure{"button not object", R"({"formWidth":1,"formHeight":1,"buttons":[true]})",
                    "buttons[0]: expected an object"}),
    [](const auto &info) { return testName(info.param.what); });

TEST(FormFormatTest, InvalidJsonIsAnError)
{
    // The document stops after a comma. Only the prefix is checked because the rest of the message
    // comes from the JSON parser.
    const Result<FormModel2> model = read("{\"formWidth\": 1,");
    ASSERT_FALSE(model.ok());
    EXPECT_TRUE(model.error().startsWith("invalid JSON: ")) << model.error().toStdString();
}

TEST(FormFormatTest, MissingOptionalMembersTakeTheirDefaults)
{
    // A text widget with no optional members, an input with empty input and style objects, and a
    // signature whose props are null. The empty input object becomes props with order 0. The null
    // signature still gets props, placed after the input as order 1.
    const Result<FormModel2> model =
        read(page(widget() + "," + widget(R"("input":{},"style":{})", "input") + "," +
                  widget(R"("signature":null)", "signature")));
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    EXPECT_FALSE(model->name.has_value());
    const FormWidgetModel &text = model->widgets[0];
    EXPECT_EQ(text.priority, 4);
    EXPECT_FALSE(text.text.has_value()) << "a text widget without text stays without";
    EXPECT_FALSE(text.width.has_value());
    EXPECT_EQ(model->widgets[1].input, (FormInputProps{.order = 0}));
    EXPECT_EQ(model->widgets[1].style, FormWidgetStyle{});
    EXPECT_EQ(model->widgets[2].signature, (FormSignatureProps{.order = 1}));
}

TEST(FormFormatTest, UnknownNamesAndMembersFallBackWithoutFailing)
{
    // The unknown member, unknown keyboard, wrongly cased "Date", currency "x" and alignment
    // "middle" are all read without error and take the defaults checked below.
    const Result<FormModel2> model = read(page(
        widget(R"("extra":[1],"input":{"keyboard":"phone","defaultMode":"Date","currencyMode":"x",)"
               R"("inputTextStyle":{"align":"middle"}})",
               "input")));
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    const FormInputProps &input = *model->widgets[0].input;
    EXPECT_EQ(input.keyboard, InputKeyboardType::text);
    EXPECT_EQ(input.defaultMode, DefaultTextMode::none);
    EXPECT_EQ(input.currencyMode, InputCurrencyMode::none);
    EXPECT_EQ(input.inputTextStyle.align, TextAlignment::left);
}

struct ButtonCase
{
    const char *what;
    const char *buttons; // the "buttons" member, or empty for none
    std::vector<bool> enabled;
};

void PrintTo(const ButtonCase &c, std::ostream *os)
{
    *os << c.what;
}

class ButtonCompletionTest : public testing::TestWithParam<ButtonCase>
{};

TEST_P(ButtonCompletionTest, YieldsTheFourTypesInOrder)
{
    // An empty buttons string adds no member at all, covering the missing case.
    const std::string extra =
        *GetParam().buttons ? std::string(R"("buttons":)") + GetParam().buttons : std::string();
    const Result<FormModel2> model = read(page("", extra));
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    const auto buttons = buttonsOf(*model);
    ASSERT_EQ(buttons.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i].first, allFormButtonTypes[i]);
        EXPECT_EQ(buttons[i].second, GetParam().enabled[i]) << GetParam().what << " #" << i;
    }
}

// Positions always follow allFormButtonTypes. Types not stored default to false except the fourth,
// which is true. A stored entry sets enabled for its type, and a later duplicate overrides an
// earlier one. An unknown type name counts as saveForm, and stored order members do not move
// anything.
INSTANTIATE_TEST_SUITE_P(
    Format, ButtonCompletionTest,
    testing::Values(ButtonCase{"missing", "", {false, false, false, true}},
                    ButtonCase{"object", "{}", {false, false, false, true}},
                    ButtonCase{"string", R"("saveForm")", {false, false, false, true}},
                    ButtonCase{"empty", "[]", {false, false, false, true}},
                    ButtonCase{"two stored",
                               R"([{"type":"saveForm","enabled":false,"order":0},)"
                               R"({"type":"clearForm","enabled":true,"order":1}])",
                               {false, false, true, false}},
                    ButtonCase{"later wins",
                               R"([{"type":"clearSignature","enabled":true},)"
                               R"({"type":"clearSignature","enabled":false}])",
                               {false, false, false, true}},
                    ButtonCase{
                        "unknown replaces saveForm",
                        R"([{"type":"saveForm","enabled":true},{"type":"print","enabled":false}])",
                        {false, false, false, false}},
                    ButtonCase{"stored orders ignored",
                               R"([{"type":"saveForm","enabled":true,"order":9},)"
                               R"({"type":"saveSignature","enabled":true,"order":7}])",
                               {true, false, false, true}}),
    [](const auto &info) { return testName(info.param.what); });

TEST(FormFormatTest, FieldOrdersAreNormalizedInStoredOrderThenListOrder)
{
    const auto input = [](const char *id, int order) {
        return R"({"id":")" + std::string(id) + R"(","type":"input","centerX":1,"centerY":1,)" +
               R"("input":{"order":)" + std::to_string(order) + "}}";
    };
    // Stored orders are a 5, b -1, c 2 and e 2; the text widget has none, and signature d has no
    // props. Sorting puts c and e first (tied, so list order), then a, then b (negative) and d (no
    // props) last in list order. That gives c 0, e 1, a 2, b 3, d 4.
    const Result<FormModel2> model = read(
        page(input("a", 5) + "," + input("b", -1) + "," + widget() + "," + input("c", 2) + "," +
             R"({"id":"d","type":"signature","centerX":1,"centerY":1})" + "," + input("e", 2)));
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    const auto &w = model->widgets;
    EXPECT_EQ(w[0].input->order, 2);
    EXPECT_EQ(w[1].input->order, 3);
    EXPECT_FALSE(w[2].input.has_value());
    EXPECT_EQ(w[3].input->order, 0);
    EXPECT_EQ(w[4].signature->order, 4) << "signature without props gets them, placed last";
    EXPECT_EQ(w[5].input->order, 1) << "equal stored orders keep list order";
}

TEST(FormFormatTest, FractionalFieldOrderIsCutTowardsZero)
{
    // 1.9 is truncated rather than rounded, so it ties with the second widget's 1.
    const Result<FormModel2> model =
        read(page(widget(R"("input":{"order":1.9})", "input") + "," +
                  R"({"id":"b","type":"input","centerX":1,"centerY":1,"input":{"order":1}})"));
    ASSERT_TRUE(model.ok());
    // Both read as 1: the tie keeps list order.
    EXPECT_EQ(model->widgets[0].input->order, 0);
    EXPECT_EQ(model->widgets[1].input->order, 1);
}

TEST(FormFormatTest, ColoursKeepTheirLow32BitsAndWriteUnsigned)
{
    // -16777216 keeps its low 32 bits, 0xFF000000, and is written back unsigned as 4278190080.
    // Style colours are not reduced, so -1 and 4294967296 (2^32) are written unchanged.
    Result<FormModel2> model = read(page(widget(
        R"("text":{"color":-16777216},"style":{"borderColor":-1,"backgroundColor":4294967296})")));
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(model->widgets[0].text->color, 0xFF000000u);
    const std::string text = model->toJsonString().toStdString();
    EXPECT_NE(text.find("\"color\": 4278190080"), std::string::npos);
    EXPECT_NE(text.find("\"borderColor\": -1"), std::string::npos) << "style colours as read";
    EXPECT_NE(text.find("\"backgroundColor\": 4294967296"), std::string::npos);
}

TEST(FormFormatTest, IntegralNumbersAreWrittenAsReals)
{
    // Integral values such as 10 and 7 are written with ".0". The searches also rely on the writer
    // putting one space after each colon.
    Result<FormModel2> model = read(page(widget(R"("width":7,"height":8.5)")));
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(model->widgets[0].centerX, 10.0);
    const std::string text = model->toJsonString().toStdString();
    EXPECT_NE(text.find("\"centerX\": 10.0,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"width\": 7.0,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"height\": 8.5"), std::string::npos) << text;
}

TEST(FormFormatTest, CanonicalTextRoundTripsByteForByte)
{
    // QUILLBOX_FIXTURES_DIR is defined by the build. The fixture must already be in the writer's
    // exact layout, since its bytes are compared with the rewrite.
    QFile file(QStringLiteral(QUILLBOX_FIXTURES_DIR "/canonical_template.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray canonical = file.readAll();
    Result<FormModel2> model = FormModel2::fromJsonBytes(canonical);
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    EXPECT_EQ(model->toJsonString().toUtf8().toStdString(), canonical.toStdString());

    Result<FormModel2> again = FormModel2::fromJsonString(model->toJsonString());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *model);
}

TEST(FormFormatTest, CalculatedNumberedAndRequiredAreWrittenOnlyWhenSetAfterTheOthers)
{
    // Members at their defaults, even when a file spells them out, are left out when written.
    Result<FormModel2> model = read(page(widget(
        R"("input":{"inputName":"total","formula":"","numbering":"","required":false})", "input")));
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    const std::string plain = model->toJsonString().toStdString();
    for (const char *member : {"\"formula\"", "\"numbering\"", "\"required\""})
        EXPECT_EQ(plain.find(member), std::string::npos) << member << "\n" << plain;

    // Once set, the three members appear after inputTextStyle in the order formula, numbering,
    // required. Comparing the positions returned by find proves that order.
    FormInputProps &input = *model->widgets[0].input;
    input.formula = QStringLiteral("qty * [Unit Price]");
    input.numbering = QStringLiteral("INV-{0000}");
    input.required = true;
    const std::string text = model->toJsonString().toStdString();
    const std::size_t style = text.find("\"inputTextStyle\"");
    const std::size_t formula = text.find("\"formula\": \"qty * [Unit Price]\"");
    const std::size_t numbering = text.find("\"numbering\": \"INV-{0000}\"");
    const std::size_t required = text.find("\"required\": true");
    ASSERT_NE(style, std::string::npos) << text;
    ASSERT_NE(formula, std::string::npos) << text;
    ASSERT_NE(numbering, std::string::npos) << text;
    ASSERT_NE(required, std::string::npos) << text;
    EXPECT_LT(style, formula);
    EXPECT_LT(formula, numbering);
    EXPECT_LT(numbering, required);

    // Reading the written text must give an equal model, and writing that model again must give
    // identical text.
    Result<FormModel2> again = FormModel2::fromJsonString(QString::fromStdString(text));
    ASSERT_TRUE(again.ok()) << again.error().toStdString();
    EXPECT_EQ(*again, *model);
    EXPECT_EQ(again->toJsonString().toStdString(), text);
}

TEST(FormFormatTest, WritingNumbersButtonsByPositionAndLeavesTheModel)
{
    // Out-of-position button orders are not kept: the writer numbers buttons 0 to 3 by position,
    // and toJsonString leaves the model it writes unchanged.
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("n"));
    model.buttons[0].order = 7;
    model.buttons[3].order = -2;
    const FormModel2 before = model;
    const FormModel2 read = FormModel2::fromJsonString(model.toJsonString()).value();
    EXPECT_EQ(model, before);
    for (std::size_t i = 0; i < read.buttons.size(); ++i)
        EXPECT_EQ(read.buttons[i].order, std::int64_t(i));
}
