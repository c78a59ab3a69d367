#pragma once

#include "core/formula/formula_sheet.h"
#include "core/locale/app_locale.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace quillbox {

struct FormModel2;
struct FormInputProps;

// The number format of the application locale: its decimal mark, grouping and digits.
QLocale numberLocaleFor(const AppLocale &locale);

// What a calculated input holds for `value`: the number in the locale's format with the
// decimals its currency takes. The currency symbol is not part of it: it is put in front
// where the value is shown, as for a typed value.
QString calculatedText(const FormInputProps &input, const Decimal &value, const AppLocale &locale);

// The calculated inputs of a docket, kept up to date as its typed values change. Each
// calculated input's `editableValue` holds its shown result (empty while it has none), so
// the preview, drafts, the PNG and the PDF all show what the fill page shows.
class DocketFormulas
{
public:
    explicit DocketFormulas(const FormModel2 &model);

    // True when the template has at least one calculated input.
    bool any() const { return m_any; }
    const FormulaSheet &sheet() const { return m_sheet; }
    bool isCalculated(const QString &widgetId) const { return m_sheet.isCalculated(widgetId); }

    // Takes the new value of one typed input and writes the results that changed into
    // `model`. Returns the ids of those calculated inputs.
    std::vector<QString> typed(FormModel2 &model, const QString &widgetId, const AppLocale &locale);
    // Reads every typed value again and writes every result: after a change of many values
    // at once (clearing, undo, a draft) or of the locale.
    void refresh(FormModel2 &model, const AppLocale &locale);
    // The calculated inputs without a value, in widget order.
    std::vector<FormulaOutcome> failures() const;

private:
    void write(FormModel2 &model, const QString &widgetId, const AppLocale &locale) const;

    FormulaSheet m_sheet;
    bool m_any = false;
};

// Computes every calculated input of `model` from its typed values and writes the results
// into it. Returns the calculated inputs without a value, in widget order.
std::vector<FormulaOutcome> applyFormulas(FormModel2 &model, const AppLocale &locale);

} // namespace quillbox
