// The formulas of a whole template: linking by name, order, errors that spread, and computing
// again after one input changes.

#include "core/formula/formula_sheet.h"
#include "core/model/form_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace quillbox;

namespace {

// One template input for templateOf: its name, and its text, which is read as a formula when
// calculated is true and as a typed value otherwise.
struct InputRow
{
    const char *name;
    const char *text;
    bool calculated;
};

// Named flags so the rows passed to templateOf read as typed or calculated rather than as a bare
// bool.
constexpr bool typed = false;
constexpr bool calculated = true;

// Widget ids are the input name with a "w_" prefix, so tests look values up by input name; the
// chain test builds ids of the same "w_" form by number.
QString idOf(const QString &name)
{
    return QStringLiteral("w_") + name;
}

// Builds input widgets in the listed order; each row fills either the formula or the editable
// value, so an input is calculated exactly when its row says so.
FormModel2 templateOf(std::initializer_list<InputRow> rows)
{
    FormModel2 model;
    for (const InputRow &row : rows) {
        FormWidgetModel widget;
        widget.id = idOf(QString::fromUtf8(row.name));
        widget.type = FormWidgetType::input;
        widget.input = FormInputProps{};
        widget.input->inputName = QString::fromUtf8(row.name);
        (row.calculated ? widget.input->formula : widget.input->editableValue) =
            QString::fromUtf8(row.text);
        model.widgets.push_back(widget);
    }
    return model;
}

// Turns a value into one comparable string: a marker for a null pointer (no input with that id),
// the decimal text, or "error: " plus the error message, so one EXPECT_EQ checks both the outcome
// and its content.
std::string valueText(const FormulaValue *value)
{
    if (!value)
        return "(no input)";
    return value->ok() ? value->number->toString().toStdString()
                       : "error: " + value->error->message().toStdString();
}

std::string valueOf(const FormulaSheet &sheet, const char *name)
{
    return valueText(sheet.value(idOf(QString::fromUtf8(name))));
}

} // namespace

// Inputs are listed with their users first. Worked through: amount1 = 3 * 19.99 = 59.97; amount2 =
// 2 * 0.5 (typed with a comma mark) = 1; amount3 = empty * empty = 0; subtotal = 60.97; tax =
// round(60.97 * 19 / 100, 2) = round(11.5843, 2) = 11.58; total = 72.55.
TEST(FormulaSheetTest, ComputesCalculatedInputsAfterTheOnesTheyUseWhateverTheirPlace)
{
    const FormModel2 invoice = templateOf({
        {"total", "subtotal + tax", calculated},
        {"tax", "round(subtotal * rate / 100, 2)", calculated},
        {"subtotal", "sum(amount1, amount2, amount3)", calculated},
        {"amount1", "qty1 * price1", calculated},
        {"amount2", "qty2 * price2", calculated},
        {"amount3", "qty3 * price3", calculated},
        {"qty1", "3", typed},
        {"price1", "19.99", typed},
        {"qty2", "2", typed},
        {"price2", "0,5", typed},
        {"qty3", "", typed},
        {"price3", "", typed},
        {"rate", "19", typed},
    });
    const FormulaSheet sheet(invoice);
    EXPECT_TRUE(sheet.check().ok());
    EXPECT_EQ(valueOf(sheet, "amount1"), "59.97");
    EXPECT_EQ(valueOf(sheet, "amount3"), "0");
    EXPECT_EQ(valueOf(sheet, "subtotal"), "60.97");
    EXPECT_EQ(valueOf(sheet, "tax"), "11.58");
    EXPECT_EQ(valueOf(sheet, "total"), "72.55");

    // The compute order holds only the six calculated inputs, each after the inputs it uses; the
    // relative place of inputs that don't depend on each other is not asserted.
    const std::vector<QString> order = sheet.computeOrder();
    const auto rank = [&](const char *name) {
        return std::find(order.begin(), order.end(), idOf(name)) - order.begin();
    };
    ASSERT_EQ(order.size(), 6u);
    EXPECT_LT(rank("amount2"), rank("subtotal"));
    EXPECT_LT(rank("subtotal"), rank("tax"));
    EXPECT_LT(rank("tax"), rank("total"));

    // Outcomes follow the template's order, not the compute order, which is why the first one is
    // "total" although it is computed last.
    const FormulaResults results = computeFormulas(invoice);
    ASSERT_EQ(results.outcomes.size(), 6u);
    EXPECT_EQ(results.outcomes[0].inputName, "total");
    EXPECT_EQ(valueText(&results.find(idOf("total"))->value), "72.55");
}

// a, b and c form a cycle, self uses itself, broken fails to parse and unknown names a missing
// input; afterCycle and afterBroken are well formed but use failing inputs.
TEST(FormulaSheetTest, BrokenFormulasAreReportedOnTheirInputAndSpreadToTheirUsers)
{
    const FormModel2 model = templateOf({
        {"a", "b + 1", calculated},
        {"b", "2 * c", calculated},
        {"c", "a - 1", calculated},
        {"afterCycle", "a + 1", calculated},
        {"x", "2", typed},
        {"fine", "x * 2", calculated},
        {"self", "x + self", calculated},
        {"broken", "1 +", calculated},
        {"afterBroken", "broken * 2", calculated},
        {"unknown", "[no such] + 1", calculated},
    });
    const FormulaSheet sheet(model);
    // Each cycle member's issue names the other members and the character, counted from 1, where
    // its looping reference starts.
    const FormulaCheck check = checkFormulas(model);
    std::vector<std::string> messages;
    for (const FormulaIssue &issue : check.issues)
        messages.push_back(issue.message().toStdString());
    EXPECT_EQ(messages, (std::vector<std::string>{
                            R"(a: the formula uses itself through "b", "c" at character 1)",
                            R"(b: the formula uses itself through "a", "c" at character 5)",
                            R"(c: the formula uses itself through "a", "b" at character 1)",
                            R"(self: the formula uses its own input at character 5)",
                            R"(broken: the formula ends where a value is expected)",
                            R"(unknown: unknown input "no such" at character 1)",
                        }));
    ASSERT_NE(check.find(idOf("self")), nullptr);
    EXPECT_EQ(check.find(idOf("self"))->error.code, FormulaErrorCode::selfReference);
    // An input that only uses a failing one gets no issue of its own; the failure shows in its
    // value instead, as dependsOnError naming the failing input it uses.
    EXPECT_EQ(check.find(idOf("afterCycle")), nullptr);
    EXPECT_EQ(sheet.check().issues.size(), check.issues.size());

    EXPECT_EQ(valueOf(sheet, "fine"), "4");
    const FormulaValue *afterCycle = sheet.value(idOf("afterCycle"));
    ASSERT_FALSE(afterCycle->ok());
    EXPECT_EQ(afterCycle->error->code, FormulaErrorCode::dependsOnError);
    EXPECT_EQ(afterCycle->error->name, "a");
    EXPECT_EQ(valueOf(sheet, "afterBroken"),
              R"(error: input "broken" has no value at character 1)");
}

// The typed text "three" is not a number; the error keeps the typed input's name through every
// calculated input above it, not the name of the one in between.
TEST(FormulaSheetTest, TextWhereANumberIsNeededNamesTheTypedInputDownTheChain)
{
    FormulaSheet sheet(templateOf({
        {"qty", "three", typed},
        {"line", "qty * 2", calculated},
        {"total", "line + 1", calculated},
    }));
    for (const char *name : {"line", "total"}) {
        const FormulaValue *value = sheet.value(idOf(name));
        ASSERT_FALSE(value->ok()) << name;
        EXPECT_EQ(value->error->code, FormulaErrorCode::notANumber) << name;
        EXPECT_EQ(value->error->name, "qty") << name;
    }
    // setValue returns the ids of calculated inputs whose values changed: with qty at 3, line = 6
    // and total = 7.
    EXPECT_EQ(sheet.setValue(idOf("qty"), QStringLiteral("3")),
              (std::vector<QString>{idOf("line"), idOf("total")}));
    EXPECT_EQ(valueOf(sheet, "total"), "7");
}

// c1 is 1 and each ci is c(i-1) + 1, so ci holds i; the chain runs two links past maxFormulaChain.
TEST(FormulaSheetTest, AChainLongerThanTheLimitIsRefusedWhereItPassesIt)
{
    FormModel2 model;
    const int count = maxFormulaChain + 2;
    for (int i = 1; i <= count; ++i) {
        FormWidgetModel widget;
        widget.id = QStringLiteral("w_%1").arg(i);
        widget.type = FormWidgetType::input;
        widget.input = FormInputProps{};
        widget.input->inputName = QStringLiteral("c%1").arg(i);
        widget.input->formula = i == 1 ? QStringLiteral("1") : QStringLiteral("c%1 + 1").arg(i - 1);
        model.widgets.push_back(widget);
    }
    // Listed last first, so the order has to come from the links.
    std::reverse(model.widgets.begin(), model.widgets.end());
    const FormulaSheet sheet(model);
    // The input exactly at the limit still computes, holding maxFormulaChain itself.
    EXPECT_EQ(valueText(sheet.value(QStringLiteral("w_%1").arg(maxFormulaChain))),
              std::to_string(maxFormulaChain));
    // Only the two inputs past the limit are reported, each as chainTooLong.
    ASSERT_EQ(sheet.check().issues.size(), 2u);
    for (const FormulaIssue &issue : sheet.check().issues)
        EXPECT_EQ(issue.error.code, FormulaErrorCode::chainTooLong)
            << issue.inputName.toStdString();
}

// x feeds a, zeroed and both; y feeds b and both. zeroed stays 0 whatever x is, so it is never
// reported as changed.
TEST(FormulaSheetTest, ATypedCharacterComputesAgainOnlyWhatChangesDownstream)
{
    FormulaSheet sheet(templateOf({
        {"x", "1", typed},
        {"y", "1", typed},
        {"a", "x + 1", calculated},
        {"b", "y + 1", calculated},
        {"zeroed", "a * 0", calculated},
        {"both", "a + b", calculated},
    }));
    // x = 5 makes a = 6 and both = 6 + 2 = 8; zeroed keeps its 0 and is left out of the list.
    EXPECT_EQ(sheet.setValue(idOf("x"), QStringLiteral("5")),
              (std::vector<QString>{idOf("a"), idOf("both")}));
    EXPECT_EQ(valueOf(sheet, "both"), "8");
    // The same number typed differently, and inputs that are not typed, change nothing.
    EXPECT_TRUE(sheet.setValue(idOf("x"), QStringLiteral("5,0")).empty());
    EXPECT_TRUE(sheet.setValue(idOf("a"), QStringLiteral("9")).empty());
    EXPECT_TRUE(sheet.setValue(QStringLiteral("w_none"), QStringLiteral("9")).empty());
    EXPECT_EQ(valueOf(sheet, "a"), "6");
    // Text that is not a number turns b and both into errors, both naming the typed input y.
    EXPECT_EQ(sheet.setValue(idOf("y"), QStringLiteral("oops")),
              (std::vector<QString>{idOf("b"), idOf("both")}));
    EXPECT_EQ(sheet.value(idOf("both"))->error->name, "y");
}

// Random edits to a generated template: after each, every calculated input holds what a fresh
// computation of the edited template gives, and exactly the changed ones are reported.
TEST(FormulaSheetTest, ComputingAgainAfterEditsMatchesComputingFromScratch)
{
    // A fixed seed makes the generated template and the edit sequence the same on every run.
    std::mt19937 random(23);
    // Returns a number from 0 to bound - 1.
    const auto pick = [&](int bound) { return int(random() % std::uint32_t(bound)); };
    constexpr int typedCount = 12;
    constexpr int formulaCount = 16;
    FormModel2 model;
    const auto add = [&](const QString &name, const QString &text, bool isFormula) {
        FormWidgetModel widget;
        widget.id = idOf(name);
        widget.type = FormWidgetType::input;
        widget.input = FormInputProps{};
        widget.input->inputName = name;
        (isFormula ? widget.input->formula : widget.input->editableValue) = text;
        model.widgets.push_back(widget);
    };
    for (int i = 0; i < typedCount; ++i)
        add(QStringLiteral("v%1").arg(i), QString::number(i), false);
    const QStringList shapes{"%1 + %2",
                             "%1 * %2",
                             "%1 / %2",
                             "if(%1 > %2, %1, %2 - 1)",
                             "round(%1 / 3, 2) + %2",
                             "sum(%1, %2, 0.01)"};
    for (int i = 0; i < formulaCount; ++i) {
        // An operand is a typed input or, about half the time after the first formula, an earlier
        // formula f0 to f(i-1); since formulas only use earlier ones the template has no cycles
        // and check() passes.
        const auto operand = [&] {
            return i > 0 && pick(2) == 0 ? QStringLiteral("f%1").arg(pick(i))
                                         : QStringLiteral("v%1").arg(pick(typedCount));
        };
        add(QStringLiteral("f%1").arg(i),
            shapes[pick(int(shapes.size()))].arg(operand(), operand()), true);
    }
    FormulaSheet sheet(model);
    ASSERT_TRUE(sheet.check().ok());
    // Edits cover empty text, a comma mark, a negative, text that is not a number, a large number
    // and zero, which drives division by zero through the "/" shapes.
    const QStringList typedTexts{"", "0", "2,5", "-1", "abc", "1000000", "0.07", "3"};
    for (int step = 0; step < 200; ++step) {
        const int target = pick(typedCount);
        const QString text = typedTexts[pick(int(typedTexts.size()))];
        // The model is edited as well, so computeFormulas(model) gives the from-scratch answer for
        // the same state; widget index target is input v(target) because the typed inputs were
        // added first.
        model.widgets[std::size_t(target)].input->editableValue = text;
        // Values are recorded before setValue so the reported ids can be checked against what
        // really changed.
        std::vector<std::string> before;
        for (int i = 0; i < formulaCount; ++i)
            before.push_back(valueText(sheet.value(idOf(QStringLiteral("f%1").arg(i)))));

        const std::vector<QString> changed =
            sheet.setValue(idOf(QStringLiteral("v%1").arg(target)), text);
        const FormulaResults fresh = computeFormulas(model);
        for (int i = 0; i < formulaCount; ++i) {
            const QString id = idOf(QStringLiteral("f%1").arg(i));
            const std::string now = valueText(sheet.value(id));
            ASSERT_EQ(now, valueText(&fresh.find(id)->value)) << "step " << step << ", f" << i;
            const bool reported = std::find(changed.begin(), changed.end(), id) != changed.end();
            EXPECT_EQ(reported, now != before[std::size_t(i)]) << "step " << step << ", f" << i;
        }
    }
}
