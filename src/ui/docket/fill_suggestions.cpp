// Values typed before into the same inputs of the template's dockets, offered while typing.

#include "ui/docket/fill_docket_page.h"

#include "core/docket/input_blocks.h"
#include "ui/docket/input_editors.h"
#include "ui/shell/snack_bar.h"

#include <QPointer>

namespace quillbox {

// Refreshes the suggestion chips on every card of this widget, using earlier values matched by the
// input's name and current value. If the widget has no input, nothing is shown or cleared.
void FillDocketPage::updateSuggestions(const QString &widgetId)
{
    const FormInputProps *input = inputOf(widgetId);
    for (const InputCardEditors &editors : m_inputEditors) {
        if (editors.widgetId != widgetId || !input)
            continue;
        showSuggestions(
            editors, m_suggestions.suggest(input->inputName, input->editableValue),
            [this, widgetId](const QString &value) { chooseSuggestion(widgetId, value); });
    }
}

// Writes the chosen value, reruns the formulas for the typed input, reports the change, hides the
// chips and returns focus to the field. Nothing happens while inputs are locked.
void FillDocketPage::chooseSuggestion(const QString &widgetId, const QString &value)
{
    FormInputProps *input = inputOf(widgetId);
    if (!input || m_inputsLocked)
        return;
    input->editableValue = value;
    const QString inputName = input->inputName;
    m_formulas.typed(m_model, widgetId, context().settings->locale());
    changed();
    for (const InputCardEditors &editors : m_inputEditors) {
        if (editors.widgetId == widgetId) {
            // An empty list hides the row.
            showSuggestions(editors, {}, {});
            if (editors.text)
                editors.text->setFocus(Qt::OtherFocusReason);
        }
    }

    // For the first input of a block (a customer's name, say): the block's other inputs as
    // they came with it in that docket (the rest of the customer's details), for those still
    // empty here.
    const QStringList block = inputsOpenedBy(m_model, widgetId);
    if (block.isEmpty())
        return;
    std::vector<std::pair<QString, QString>> fills;
    for (const CompletedRecord::Value &earlier : m_suggestions.companions(inputName, value)) {
        for (const FormWidgetModel &widget : m_model.widgets) {
            const FormInputProps *other = widget.input ? &*widget.input : nullptr;
            // A companion value is offered only to a block member with the same input name that is
            // still empty and is a plain typed input: not calculated, not numbered, and not filled
            // by date or time.
            if (!block.contains(widget.id) || !other || earlier.name.isEmpty() ||
                other->inputName != earlier.name || !other->editableValue.isEmpty() ||
                other->isCalculated() || !other->numbering.isEmpty() ||
                other->defaultMode != DefaultTextMode::none)
                continue;
            fills.emplace_back(widget.id, earlier.value);
        }
    }
    if (fills.empty())
        return;
    // Nothing is written until the user presses Fill on the snack bar; the message shows how many
    // inputs would be filled.
    SnackBar::show(this, texts().fillFromEarlierDocket(QString::number(fills.size())),
                   texts().fill(), [page = QPointer<FillDocketPage>(this), fills] {
                       // The action can run later, so it checks both that the page still exists
                       // and that inputs are still unlocked.
                       if (!page || page->m_inputsLocked)
                           return;
                       for (const auto &[id, text] : fills) {
                           // Emptiness is checked again, because the user may have typed into the
                           // input since the offer.
                           if (FormInputProps *target = page->inputOf(id);
                               target && target->editableValue.isEmpty())
                               target->editableValue = text;
                       }
                       // A full refresh, since several inputs may have changed at once.
                       page->m_formulas.refresh(page->m_model, page->context().settings->locale());
                       page->changed();
                   });
}

} // namespace quillbox
