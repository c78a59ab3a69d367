// Calculated and required inputs on the fill page: results follow typing in the locale's
// number format and reach the rendered page; an input at fault is named on the card and in
// the refusal of Submit, which focuses the first card to mend.

#include "core/docket/completed_record.h"
#include "core/docket/docket_model.h"
#include "render/page_renderer.h"
#include "support/app_test.h"
#include "support/builtin_ids.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/shell/snack_bar.h"

#include <QLabel>
#include <QScrollArea>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// An ASSERT in a void helper returns from the helper only. When the widget or its input is
// missing, set is not called, and the caller continues with the failure recorded.
void setInput(FormModel2 &model, const QString &id,
              const std::function<void(FormInputProps &)> &set)
{
    FormWidgetModel *widget = model.findWidget(id);
    ASSERT_TRUE(widget && widget->input);
    set(*widget->input);
}

// Two line amounts and their subtotal, whatever the built-in holds.
void useLineFormulas(FormModel2 &model)
{
    // The formulas name inputs by their inputName. These three replace whatever the built-in holds
    // for the amounts and the subtotal.
    setInput(model, invoiceIds::amount1,
             [](auto &input) { input.formula = "item_1_quantity * item_1_unit_price"; });
    setInput(model, invoiceIds::amount2,
             [](auto &input) { input.formula = "item_2_quantity * item_2_unit_price"; });
    setInput(model, invoiceIds::subtotal,
             [](auto &input) { input.formula = "sum(item_1_amount, item_2_amount)"; });
}

class FillFormulasTest : public AppTest
{
protected:
    // The template is read from storage and changed by change. A new fill page on the changed
    // model is then pushed onto the page stack.
    FillDocketPage *openInvoice(const std::function<void(FormModel2 &)> &change)
    {
        FormModel2 model = readNamedFolderModel(storage.formTemplatesDir, "zInvoice").value();
        change(model);
        auto *fill = new FillDocketPage(app->context(), FillDocketMode::newFromTemplate, "zInvoice",
                                        model, std::nullopt);
        app->pages()->push(fill);
        return fill;
    }

    FillDocketPage *fill() const { return page<FillDocketPage>(); }
    // Cards are found by the object name "inputCard_" plus the widget id.
    QWidget *card(const QString &id) const
    {
        return current()->findChild<QWidget *>("inputCard_" + id);
    }
    // Null when there is no card, and also for a calculated card, which has no text field.
    InputTextField *field(const QString &id) const
    {
        return card(id) ? card(id)->findChild<InputTextField *>() : nullptr;
    }
    QLabel *label(const QString &id, const char *name) const
    {
        return card(id) ? card(id)->findChild<QLabel *>(name) : nullptr;
    }
    void type(const QString &id, const QString &text)
    {
        // The field is focused first so the key clicks reach it. keyClicks appends to what is
        // already there.
        InputTextField *target = field(id);
        ASSERT_NE(target, nullptr) << id.toStdString();
        target->setFocus();
        QTest::keyClicks(target, text);
    }
    // This reads the model's stored editableValue, not the text shown on the card.
    QString value(const QString &id) const
    {
        return fill()->model().findWidget(id)->input->editableValue;
    }
};

TEST_F(FillFormulasTest, ResultsFollowTypingInTheLocaleFormatAndReachThePage)
{
    // German formatting: a comma for decimals, a dot for grouping, and the euro sign first, as the
    // expected texts show.
    ASSERT_TRUE(settings->setLocale({"de", "", "DE"}).ok());
    openInvoice(useLineFormulas);
    // A calculated card has no field to type in; it shows its result read-only.
    EXPECT_EQ(field(invoiceIds::amount1), nullptr);
    ASSERT_NE(label(invoiceIds::amount1, "calculatedValue"), nullptr);
    // With every input empty, the sum still shows a formatted zero.
    EXPECT_EQ(label(invoiceIds::subtotal, "calculatedValue")->text(), "€0,00");

    type(invoiceIds::quantity1, "3");
    type(invoiceIds::price1, "19,99");
    // 3 × 19,99 = 59,97.
    EXPECT_EQ(label(invoiceIds::amount1, "calculatedValue")->text(), "€59,97");
    // The stored value has the locale's decimal mark but no currency sign.
    EXPECT_EQ(value(invoiceIds::amount1), "59,97");
    type(invoiceIds::quantity2, "1000");
    // "0.1" is read as one tenth even in German. 1000 × 0,1 = 100, so the subtotal is 59,97 + 100
    // = 159,97.
    type(invoiceIds::price2, "0.1");
    EXPECT_EQ(label(invoiceIds::subtotal, "calculatedValue")->text(), "€159,97");
    // Clearing first, because keyClicks would append to the earlier "0.1".
    field(invoiceIds::price2)->clear();
    type(invoiceIds::price2, "1.015");
    // "1.015" is read as 1,015, not as grouped thousands. 1000 × 1,015 = 1.015,00, and the
    // subtotal becomes 59,97 + 1.015 = 1.074,97.
    EXPECT_EQ(label(invoiceIds::amount2, "calculatedValue")->text(), "€1.015,00");
    EXPECT_EQ(label(invoiceIds::subtotal, "calculatedValue")->text(), "€1.074,97");

    current()
        ->findChild<QScrollArea *>("fillScroll")
        ->ensureWidgetVisible(card(invoiceIds::amount2));
    saveScreenshot(app.get(), "fill_calculated_de");

    // What the preview, the PNG and the PDF draw.
    AppLocale locale{"de", "", "DE"};
    // The value drawn on the page is formatted the same way as the card shows it.
    EXPECT_EQ(shownInputValue(*fill()->model().findWidget(invoiceIds::subtotal), locale),
              "€1.074,97");

    // Clearing the docket computes again from the emptied inputs.
    click(current(), "clearFormButton");
    EXPECT_EQ(label(invoiceIds::subtotal, "calculatedValue")->text(), "€0,00");
    EXPECT_EQ(value(invoiceIds::amount1), "0,00");
}

TEST_F(FillFormulasTest, TheBuiltInInvoiceAddsUpThreeLinesWithTaxInGerman)
{
    ASSERT_TRUE(settings->setLocale({"de", "", "DE"}).ok());
    openInvoice([](FormModel2 &) {});
    // Looks up a widget id by inputName. A missing name adds a failure that does not stop the test
    // and yields an empty id.
    const auto idOf = [this](const QString &name) {
        for (const FormWidgetModel &widget : fill()->model().widgets) {
            if (widget.input && widget.input->inputName == name)
                return widget.id;
        }
        ADD_FAILURE() << name.toStdString();
        return QString();
    };
    const struct
    {
        const char *name;
        const char *text;
    } typing[] = {{"item_1_quantity", "3"},   {"item_1_unit_price", "19,99"},
                  {"item_2_quantity", "10"},  {"item_2_unit_price", "0.1"},
                  {"item_3_quantity", "1,5"}, {"item_3_unit_price", "45"},
                  {"tax_rate", "19"}};
    // The expected results are 3 × 19,99 = 59,97; 10 × 0,1 = 1,00; 1,5 × 45 = 67,50. The subtotal
    // is 128,47, tax at 19 % is 24,4093, rounded to 24,41, and the total is 128,47 + 24,41 =
    // 152,88.
    for (const auto &entry : typing)
        type(idOf(entry.name), entry.text);
    const auto shown = [&](const char *name) {
        return label(idOf(name), "calculatedValue")->text().toStdString();
    };
    EXPECT_EQ(shown("item_1_amount"), "€59,97");
    EXPECT_EQ(shown("item_3_amount"), "€67,50");
    EXPECT_EQ(shown("subtotal"), "€128,47");
    EXPECT_EQ(shown("tax"), "€24,41");
    EXPECT_EQ(shown("total"), "€152,88");
    current()->findChild<QScrollArea *>("fillScroll")->ensureWidgetVisible(card(idOf("total")));
    saveScreenshot(app.get(), "fill_invoice_totals_de");
}

TEST_F(FillFormulasTest, AnInputAtFaultIsNamedAndSubmitRefuses)
{
    openInvoice([](FormModel2 &model) {
        useLineFormulas(model);
        // A text input in a sum: the result waits for a number.
        setInput(model, invoiceIds::amount2,
                 [](auto &input) { input.formula = "item_2_quantity * notes"; });
    });
    QLabel *error = label(invoiceIds::subtotal, "formulaError");
    ASSERT_NE(error, nullptr);
    // With notes still empty, the subtotal shows no error.
    EXPECT_TRUE(error->isHidden());

    type(invoiceIds::notes, "soon");
    // Once notes holds text, the formula that multiplies by it reports that input by its label.
    EXPECT_FALSE(label(invoiceIds::amount2, "formulaError")->isHidden());
    EXPECT_EQ(label(invoiceIds::amount2, "formulaError")->text(), "⚠ “Notes” is not a number.");
    // The typed input at fault is named down the chain.
    EXPECT_EQ(error->text(), "⚠ “Notes” is not a number.");
    // A calculated input whose formula fails shows no value at all.
    EXPECT_EQ(label(invoiceIds::subtotal, "calculatedValue")->text(), "");
    current()
        ->findChild<QScrollArea *>("fillScroll")
        ->ensureWidgetVisible(card(invoiceIds::subtotal));
    saveScreenshot(app.get(), "fill_formula_error");

    // The handler is there in case Submit asks for a name. It staying false shows Submit stopped
    // first.
    bool asked = false;
    whenDialogShows([&](QDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    click(current(), "saveFormButton");
    EXPECT_FALSE(asked) << "no name is asked for a docket that cannot be submitted";
    EXPECT_EQ(
        snack(),
        "Correct the calculated inputs before submitting: Amount 2, Subtotal, Tax, Total Due");
    // The unused dialog handler is dropped, so it cannot answer a later dialog.
    cancelDialogAnswers();

    field(invoiceIds::notes)->clear();
    EXPECT_TRUE(error->isHidden());
    // This test sets no locale, so the emptied sum shows in the default "$0.00" format.
    EXPECT_EQ(label(invoiceIds::subtotal, "calculatedValue")->text(), "$0.00");
}

TEST_F(FillFormulasTest, AnEmptyRequiredInputIsMarkedListedAndFocused)
{
    openInvoice([](FormModel2 &model) {
        setInput(model, invoiceIds::customer, [](auto &input) { input.required = true; });
        setInput(model, invoiceIds::notes, [](auto &input) { input.required = true; });
    });
    // A required input is marked three ways: an asterisk in the label, a tooltip and the
    // accessible name.
    QLabel *mark = card(invoiceIds::customer)->findChild<QLabel *>("fieldLabel");
    EXPECT_EQ(mark->text(), "Customer Name *");
    EXPECT_EQ(mark->toolTip(), "Required");
    EXPECT_EQ(mark->accessibleName(), "Customer Name, Required");
    EXPECT_EQ(card(invoiceIds::quantity1)->findChild<QLabel *>("fieldLabel")->text(), "Qty 1");

    // The window is made active so that the focus change checked below takes effect.
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    // Spaces alone count as empty, so Notes is still listed below.
    type(invoiceIds::notes, "   ");
    bool asked = false;
    whenDialogShows([&](QDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    click(current(), "saveFormButton");
    EXPECT_FALSE(asked);
    EXPECT_EQ(snack(), "Fill in the required inputs before submitting: Customer Name, Notes");
    // The focus goes to the field of the first input listed.
    EXPECT_EQ(QApplication::focusWidget(), field(invoiceIds::customer));
    cancelDialogAnswers();

    type(invoiceIds::customer, "Acme");
    type(invoiceIds::notes, "x");
    whenDialogShows([&](QDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    // With both inputs filled, the same click now reaches the name dialog.
    click(current(), "saveFormButton");
    EXPECT_TRUE(asked) << "with every required input filled, Submit asks for the name";
}

} // namespace

TEST_F(FillFormulasTest, EarlierValuesAreOfferedAndBringTheirBlockAlong)
{
    // Each call writes one completed record as JSON under records, with its file time set to its
    // submitted time.
    const auto earlier = [&](const QString &name, const QString &customer, const QString &address,
                             int minutesAgo) {
        CompletedRecord record;
        record.templateName = "zInvoice";
        record.submitted = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
        record.values = {{"customer_name", "Customer Name", customer},
                         {"billing_address", "Billing Address", address},
                         {"customer_phone", "Phone", "555 0100"},
                         // Of other blocks: never brought along with the customer.
                         {"item_1_description", "Description", "Gravel"},
                         {"notes", "Notes", "Leave at the gate"}};
        const QString path = storage.completeFormsDir + "/records/" + name + ".json";
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(completedRecordJson(record));
        file.close();
        // The time is set after closing, so the write does not change it afterwards.
        file.setFileTime(record.submitted, QFileDevice::FileModificationTime);
    };
    earlier("old", "Acme Old", "1 Old Road", 60);
    earlier("new", "ACME Ltd", "2 New Street\nTown", 5);
    openInvoice([](FormModel2 &) {});

    // "ac" matches both customers regardless of case.
    type(invoiceIds::customer, "ac");
    QStringList offered;
    for (QPushButton *button :
         card(invoiceIds::customer)
             ->findChildren<QPushButton *>("suggestionButton", Qt::FindChildrenRecursively))
        offered.append(button->toolTip());
    // The record from 5 minutes ago comes before the one from 60 minutes ago.
    EXPECT_EQ(offered, (QStringList{"ACME Ltd", "Acme Old"})) << "most recent first";
    saveScreenshot(card(invoiceIds::customer), "fill_suggestions");

    // The first suggestion button, the newest record, is clicked.
    click(card(invoiceIds::customer), "suggestionButton");
    EXPECT_EQ(value(invoiceIds::customer), "ACME Ltd");
    // The offer counts only the customer's block: the address and the phone, not the description
    // or the notes.
    EXPECT_EQ(snack(), "Fill 2 more inputs from that docket?");
    QTest::mouseClick(SnackBar::of(app.get())->actionButton(), Qt::LeftButton);
    EXPECT_EQ(value(invoiceIds::billingAddress), "2 New Street\nTown");
    EXPECT_EQ(value("w_1718841664714292"), "555 0100");
    EXPECT_EQ(value(invoiceIds::notes), "");

    // An input inside a block takes its suggestion alone: no offer for the rest.
    openInvoice([](FormModel2 &) {});
    type(invoiceIds::billingAddress, "new");
    click(card(invoiceIds::billingAddress), "suggestionButton");
    EXPECT_EQ(value(invoiceIds::billingAddress), "2 New Street\nTown");
    EXPECT_EQ(value(invoiceIds::customer), "");
    const SnackBar *bar = SnackBar::of(app.get());
    EXPECT_TRUE(!bar || !bar->isVisible()) << bar->text().toStdString();
}
