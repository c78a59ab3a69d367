/*
 * Keeps the calculated inputs of a form model in step with its typed inputs. A FormulaSheet built
 * from the model evaluates the formulas. DocketFormulas feeds typed values into that sheet and
 * writes each result back, as formatted text, into the calculated input's editableValue. typed
 * handles one changed input, refresh feeds all of them again, and failures lists the outcomes
 * without a value; each of these returns early when the model has no calculated input.
 */
#include "docket_formulas.h"

#include "core/formula/decimal_text.h"
#include "core/model/form_model.h"

#include <algorithm>

namespace quillbox {

QLocale numberLocaleFor(const AppLocale &locale)
{
    return QLocale(localeToIntlName(locale));
}

QString calculatedText(const FormInputProps &input, const Decimal &value, const AppLocale &locale)
{
    const FractionDigits digits = fractionDigitsFor(input, locale);
    return formatDecimal(value, numberLocaleFor(locale), digits.minimum, digits.maximum);
}

DocketFormulas::DocketFormulas(const FormModel2 &model)
    : m_sheet(model)
{
    // Computed once here, from the widgets the model holds at construction.
    m_any = std::any_of(model.widgets.begin(), model.widgets.end(), [](const auto &widget) {
        return widget.type == FormWidgetType::input && widget.input && widget.input->isCalculated();
    });
}

void DocketFormulas::write(FormModel2 &model, const QString &widgetId,
                           const AppLocale &locale) const
{
    FormWidgetModel *widget = model.findWidget(widgetId);
    const FormulaValue *value = m_sheet.value(widgetId);
    // A widget or value the sheet does not know is left untouched.
    if (!widget || !widget->input || !value)
        return;
    // A failed result clears the text rather than keeping an old number; number is read only when
    // the value is ok.
    widget->input->editableValue =
        value->ok() ? calculatedText(*widget->input, *value->number, locale) : QString();
}

std::vector<QString> DocketFormulas::typed(FormModel2 &model, const QString &widgetId,
                                           const AppLocale &locale)
{
    if (!m_any)
        return {};
    const FormWidgetModel *widget = model.findWidget(widgetId);
    if (!widget || !widget->input)
        return {};
    // Only the calculated inputs that setValue reports as changed are rewritten.
    std::vector<QString> changed = m_sheet.setValue(widgetId, widget->input->editableValue);
    for (const QString &id : changed)
        write(model, id, locale);
    return changed;
}

void DocketFormulas::refresh(FormModel2 &model, const AppLocale &locale)
{
    if (!m_any)
        return;
    for (const FormWidgetModel &widget : model.widgets) {
        // Only typed inputs are fed in; calculated ones get their text from the sheet in the loop
        // below.
        if (widget.type == FormWidgetType::input && widget.input && !widget.input->isCalculated())
            m_sheet.setValue(widget.id, widget.input->editableValue);
    }
    // Runs after every value is set, so each written result reflects the whole new set.
    for (const FormulaOutcome &outcome : m_sheet.results().outcomes)
        write(model, outcome.widgetId, locale);
}

std::vector<FormulaOutcome> DocketFormulas::failures() const
{
    std::vector<FormulaOutcome> failed;
    if (!m_any)
        return failed;
    for (FormulaOutcome &outcome : m_sheet.results().outcomes) {
        if (!outcome.value.ok())
            failed.push_back(std::move(outcome));
    }
    return failed;
}

std::vector<FormulaOutcome> applyFormulas(FormModel2 &model, const AppLocale &locale)
{
    DocketFormulas formulas(model);
    formulas.refresh(model, locale);
    return formulas.failures();
}

} // namespace quillbox
