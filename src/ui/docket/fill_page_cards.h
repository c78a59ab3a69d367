#pragma once

#include "core/l10n/app_localizations.h"
#include "core/model/form_model.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace quillbox {

class InputTextField;
class PickerField;
class SignaturePad;

// The editors of one input card. The fill page keeps them to update the card in place,
// so focus, caret and scroll position survive every change made elsewhere on the page.
struct InputCardEditors
{
    QString widgetId;
    InputTextField *text = nullptr; // none and custom inputs
    PickerField *picker = nullptr;  // date and time inputs
    QToolButton *newLine = nullptr; // number inputs
    QLabel *fitWarning = nullptr;   // shown while the value would be cut on the page
    QLabel *numberHint = nullptr;   // number inputs: shown after typing dropped a character
    QLabel *label = nullptr;        // the field label, with the required mark
    QLabel *calculated = nullptr;   // calculated inputs: the result, read-only
    QLabel *formulaError = nullptr; // calculated inputs: why there is no result
    QWidget *suggestions = nullptr; // typed inputs: earlier values offered while typing
};

// Shows `values` as buttons under the field (hidden when there are none); pressing one hands
// it to `chosen`.
void showSuggestions(const InputCardEditors &editors, const QStringList &values,
                     const std::function<void(const QString &)> &chosen);

// The name of an input on its card and in messages: its label, else its name.
QString inputCardLabel(const FormInputProps &input, const AppLocalizations &texts);

struct InputCardActions
{
    std::function<void(const QString &)> valueEdited; // typed or picked: the whole new value
    std::function<void()> newLinePressed;
};

// The card of one input: its label (marked when required), then a text field or a date/time
// field, and for number inputs the new-line button; a calculated input shows its result
// read-only instead, and a numbered input `numberPreview`, the number it will get. `editors`
// receives the parts the page updates later.
QFrame *buildInputCard(const FormWidgetModel &widget, const FormInputProps &input,
                       const QString &numberPreview, const AppLocalizations &texts, bool locked,
                       InputCardActions actions, InputCardEditors &editors);

// Shows `input`'s value and the lock state in a card built by buildInputCard.
void updateInputCard(const InputCardEditors &editors, const FormInputProps &input, bool locked);

// Shows a calculated input's result as the page shows it (with its currency), or why it has
// none; `error` empty for none.
void showCalculatedResult(const InputCardEditors &editors, const QString &shown,
                          const QString &error);

// Shows or hides the card's warning that its value will not fit its box on the page.
void showInputFits(const InputCardEditors &editors, bool fits);

struct SignatureCardActions
{
    std::function<void()> clearPressed;
    std::function<void()> saveLockPressed;
};

// The card of one signature: label, the pad (re-parented into the card), Clear, Save/Lock,
// the "Locked" mark (returned in `lockedLabel`, shown while the inputs are locked) and the hint.
QFrame *buildSignatureCard(const FormWidgetModel &widget, SignaturePad *pad,
                           const AppLocalizations &texts, bool locked, SignatureCardActions actions,
                           QLabel *&lockedLabel);

} // namespace quillbox
