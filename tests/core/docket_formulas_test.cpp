// A docket's calculated inputs hold their shown results: in the locale's number format with
// their currency's decimals, kept up to date as typed values change, empty while failing.

#include "core/docket/docket_model.h"
#include "core/formula/docket_formulas.h"
#include "core/model/form_model.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Builds an input whose id is "w_" plus its name, the form the helpers below rely on to find it
// again. A non-empty currency switches the input to a specific currency; an empty one leaves the
// default.
FormWidgetModel inputNamed(const QString &name, const QString &formula = {},
                           const QString &currency = {})
{
    FormWidgetModel widget;
    widget.id = QStringLiteral("w_") + name;
    widget.type = FormWidgetType::input;
    widget.input = FormInputProps{};
    widget.input->inputName = name;
    widget.input->formula = formula;
    if (!currency.isEmpty()) {
        widget.input->currencyMode = InputCurrencyMode::specific;
        widget.input->currencyCode = currency;
    }
    return widget;
}

QString valueOf(const FormModel2 &model, const char *name)
{
    // Reads the shown text of an input built by inputNamed; findWidget's result is dereferenced
    // straight away, so the name must be one that was built.
    return model.findWidget(QStringLiteral("w_") + QString::fromLatin1(name))->input->editableValue;
}

// Acts like a user typing: it sets the raw text, then tells formulas which input changed so it can
// recompute what depends on it.
void type(FormModel2 &model, DocketFormulas &formulas, const char *name, const QString &text,
          const AppLocale &locale)
{
    const QString id = QStringLiteral("w_") + QString::fromLatin1(name);
    model.findWidget(id)->input->editableValue = text;
    formulas.typed(model, id, locale);
}

} // namespace

TEST(DocketFormulasTest, ResultsTakeTheLocaleFormatAndTheCurrencyDecimals)
{
    const struct
    {
        AppLocale locale;
        const char *currency;
        const char *price;
        const char *shown;
    } cases[] = {
        {{"de", "", "DE"}, "EUR", "19,99", "59,97"},
        {{"en", "", "US"}, "USD", "411.50", "1,234.50"},
        {{"de", "", "DE"}, "EUR", "411.5", "1.234,50"},
        {{"ja", "", "JP"}, "JPY", "333.4", "1,000"},
        {{"ko", "", "KR"}, "₩", "333.5", "1,001"},
        {{"en", "", "US"}, "", "0.1", "0.3"},
        {{"fr", "", "FR"}, "", "1.23456", "3,7037"},
    };
    for (const auto &c : cases) {
        FormModel2 model;
        model.widgets = {inputNamed("qty"), inputNamed("price"),
                         inputNamed("total", "qty * price", QString::fromUtf8(c.currency))};
        model.widgets[0].input->editableValue = "3";
        model.widgets[1].input->editableValue = QString::fromUtf8(c.price);
        // An empty list means no formula failed.
        EXPECT_TRUE(applyFormulas(model, c.locale).empty());
        EXPECT_EQ(valueOf(model, "total").toStdString(), c.shown)
            << c.currency << " " << c.price << " in " << c.locale.language.toStdString();
    }
}

TEST(DocketFormulasTest, TypingWritesOnlyWhatChangedAndAFailureEmptiesTheResult)
{
    const AppLocale locale{"en", "", "US"};
    FormModel2 model;
    // double_a depends on a, and sum depends on double_a, so a change to a must reach sum through
    // a chain.
    model.widgets = {inputNamed("a"), inputNamed("b"), inputNamed("double_a", "a * 2"),
                     inputNamed("sum", "double_a + b")};
    DocketFormulas formulas(model);
    ASSERT_TRUE(formulas.any());
    // With a and b still empty, refresh computes every result from scratch, and sum shows 0.
    formulas.refresh(model, locale);
    EXPECT_EQ(valueOf(model, "sum"), "0");

    // Typing b recomputes sum as 0 + 2.5, while double_a, which b does not feed, stays 0.
    type(model, formulas, "b", "2.5", locale);
    EXPECT_EQ(valueOf(model, "double_a"), "0");
    EXPECT_EQ(valueOf(model, "sum"), "2.5");
    // A line break makes a not a number, so double_a fails, and sum, which depends on it, fails
    // too. Both are emptied, and two failures are kept, the second naming a.
    type(model, formulas, "a", "1\n2", locale);
    EXPECT_EQ(valueOf(model, "double_a"), "");
    EXPECT_EQ(valueOf(model, "sum"), "");
    ASSERT_EQ(formulas.failures().size(), 2u);
    EXPECT_EQ(formulas.failures()[1].value.error->code, FormulaErrorCode::notANumber);
    EXPECT_EQ(formulas.failures()[1].value.error->name, "a");

    // Values changed behind its back (clearing, undo) are read again by refresh().
    model.widgets[0].input->editableValue = "10";
    formulas.refresh(model, locale);
    // a = 10 gives double_a 20 and sum 20 + 2.5 = 22.5, and the earlier failures are cleared.
    EXPECT_EQ(valueOf(model, "sum"), "22.5");
    EXPECT_TRUE(formulas.failures().empty());
}

// Each built-in template is loaded from the resources and its formulas are checked. A line of 3 at
// 19,99 with 19 % tax is filled in, and the total is read back in German format.
TEST(DocketFormulasTest, BuiltInTemplatesAddUpTheirLines)
{
    const AppLocale locale{"de", "", "DE"};
    const struct
    {
        const char *name;
        const char *price;
        const char *total;
    } builtIns[] = {{"zInvoice", "item_1_unit_price", "total"},
                    {"zQuotation", "item_1_unit_price", "total"},
                    {"zOrder", "item_1_unit_price", "total"},
                    {"zReceipt", "item_1_amount", "total_paid"}};
    for (const auto &builtIn : builtIns) {
        QFile file(QStringLiteral(":/lib/precedents/%1.json").arg(builtIn.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << builtIn.name;
        Result<FormModel2> model = FormModel2::fromJsonBytes(file.readAll());
        ASSERT_TRUE(model.ok()) << builtIn.name;
        EXPECT_TRUE(checkFormulas(*model).ok()) << builtIn.name;
        // Sets every input with the given name, since the lookup goes by inputName, not by id.
        const auto set = [&](const char *name, const QString &value) {
            for (FormWidgetModel &widget : model->widgets) {
                if (widget.input && widget.input->inputName == QString::fromLatin1(name))
                    widget.input->editableValue = value;
            }
        };
        set("item_1_quantity", "3");
        set(builtIn.price, "19,99");
        set("tax_rate", "19");
        EXPECT_TRUE(applyFormulas(*model, locale).empty()) << builtIn.name;
        QString total;
        for (const FormWidgetModel &widget : model->widgets) {
            if (widget.input && widget.input->inputName == QString::fromLatin1(builtIn.total))
                total = widget.input->editableValue;
        }
        // 59,97 and 19 % tax of 11,39; the receipt's amount is typed: 19,99 and 3,80.
        EXPECT_EQ(total, QString::fromLatin1(builtIn.name) == "zReceipt" ? "23,79" : "71,36")
            << builtIn.name;
    }
}
