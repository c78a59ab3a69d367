/*
 * Builds the cards the fill page shows for each input and each signature, and later updates parts
 * of an input card in place. buildInputCard picks one layout per input: a read-only calculated
 * result, a preview of the next number, a date or time picker, or a typed text field. It records
 * the widgets it created in an InputCardEditors, which it resets first so that parts a card lacks
 * stay null. updateInputCard, showCalculatedResult, showSuggestions and showInputFits take that
 * record and check each pointer they use, so any card kind can be passed to them.
 * buildSignatureCard places a given pad in a framed card with Clear and Save/Lock buttons, and
 * returns the "Locked" label through a reference so the caller can toggle it.
 */
#include "fill_page_cards.h"

#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"
#include "ui/shell/cards.h"
#include "ui/shell/palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// Heading of every card: bold and wrapping, so a long label breaks over lines instead of widening
// the card.
QLabel *makeFieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("fieldLabel"));
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// A small note in the warning colour that starts hidden. The fit warning, the number hint and the
// formula error all start from this, and callers show it only when their condition holds.
QLabel *makeNote(const QString &text, const QString &objectName)
{
    auto *warning = new QLabel(text);
    warning->setObjectName(objectName);
    warning->setWordWrap(true);
    QFont font = warning->font();
    font.setPixelSize(metrics::smallFontPx);
    warning->setFont(font);
    warning->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::warningText)));
    // Hidden until showInputFits, the field's filtered signal or showCalculatedResult makes it
    // visible.
    warning->setVisible(false);
    return warning;
}

// The same fit-warning text with a warning mark in front, used under every card kind that can hold
// a value.
QLabel *makeFitWarning(const AppLocalizations &texts)
{
    return makeNote(QStringLiteral("⚠ ") + texts.valueTooLongForBox(),
                    QStringLiteral("fitWarning"));
}

// Same small wrapped style as makeNote, but in the secondary text colour and visible from the
// start. It is used for fixed explanations such as the formula or the numbering pattern.
QLabel *makeSmallNote(const QString &text, const QString &objectName)
{
    auto *note = new QLabel(text);
    note->setObjectName(objectName);
    note->setWordWrap(true);
    QFont font = note->font();
    font.setPixelSize(metrics::smallFontPx);
    note->setFont(font);
    note->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::secondaryText)));
    return note;
}

// A value the user does not type (a result, a number), in the input's own font and colour on a
// field that looks read-only, as tall as a one-line text field beside it.
QLabel *makeReadOnlyValue(const FormInputProps &input, const QString &text)
{
    auto *value = new QLabel(text);
    // Takes the input's own text style, so the read-only value looks like the text it stands for.
    value->setFont(valueFont(input.inputTextStyle, value->font()));
    value->setAlignment(valueAlignment(input.inputTextStyle.align) | Qt::AlignVCenter);
    // Selectable though not editable, so the user can still copy a result or number.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: %2px; "
                                        "padding: 2px 8px; background: %3; color: %4; }")
                             .arg(palette::css(palette::cardBorder))
                             .arg(metrics::fieldRadius)
                             .arg(palette::css(palette::disabledField),
                                  palette::css(QColor::fromRgba(input.inputTextStyle.color))));
    // One line plus the vertical padding and the 1 px border above and below. For example, with a
    // 17 px line spacing and a spacingMedium of 4, the height is 17 + 8 + 2 = 27 px.
    value->setMinimumHeight(value->fontMetrics().lineSpacing() + 2 * metrics::spacingMedium + 2);
    return value;
}

} // namespace

// Falls back from label, to inputName, to the generic input-type text; an empty string counts as
// absent at each step.
QString inputCardLabel(const FormInputProps &input, const AppLocalizations &texts)
{
    return !input.label.isEmpty()       ? input.label
           : !input.inputName.isEmpty() ? input.inputName
                                        : texts.inputWidgetType();
}

QFrame *buildInputCard(const FormWidgetModel &widget, const FormInputProps &input,
                       const QString &numberPreview, const AppLocalizations &texts, bool locked,
                       InputCardActions actions, InputCardEditors &editors)
{
    // Cleared first so that no pointer from an earlier card survives. Parts this card kind does
    // not create stay null, and the update functions rely on that.
    editors = InputCardEditors{};
    editors.widgetId = widget.id;
    QFrame *card = makeCard(QStringLiteral("inputCard_") + widget.id);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(metrics::cardMargins);
    layout->setSpacing(metrics::spacing);
    const QString label = inputCardLabel(input, texts);
    // The asterisk is only visual; the accessible name below spells out "required" instead.
    editors.label = makeFieldLabel(input.required ? label + QStringLiteral(" *") : label);
    if (input.required) {
        editors.label->setToolTip(texts.required());
        editors.label->setAccessibleName(label + QStringLiteral(", ") + texts.required());
    }
    layout->addWidget(editors.label);

    // The branches are checked in order and each returns early, so a calculated input never gets
    // numbering or a picker, and each input gets exactly one kind of editor.
    if (input.isCalculated()) {
        // Starts with the stored value; showCalculatedResult replaces it once the formula is
        // evaluated.
        editors.calculated = makeReadOnlyValue(input, input.editableValue);
        editors.calculated->setObjectName(QStringLiteral("calculatedValue"));
        editors.calculated->setToolTip(texts.calculated() + QStringLiteral(": ") + input.formula);
        editors.calculated->setAccessibleName(label + QStringLiteral(", ") + texts.calculated());
        layout->addWidget(editors.calculated);
        layout->addWidget(makeSmallNote(texts.calculated() + QStringLiteral(" = ") + input.formula,
                                        QStringLiteral("calculatedNote")));
        // Built with makeNote for its size and its hidden start, then recoloured as an error
        // rather than a warning.
        editors.formulaError = makeNote(QString(), QStringLiteral("formulaError"));
        editors.formulaError->setStyleSheet(
            QStringLiteral("color: %1;").arg(palette::css(palette::errorText)));
        layout->addWidget(editors.formulaError);
        editors.fitWarning = makeFitWarning(texts);
        layout->addWidget(editors.fitWarning);
        return card;
    }

    // A numbered card stores nothing in `editors` but the label, so updateInputCard leaves it
    // alone and it has no fit warning.
    if (!input.numbering.isEmpty()) {
        // The number is taken at Submit; until then the card shows the one it will be.
        auto *value = makeReadOnlyValue(input, texts.nextNumber(numberPreview));
        value->setObjectName(QStringLiteral("numberedValue"));
        value->setAccessibleName(label + QStringLiteral(", ") + texts.numbering());
        layout->addWidget(value);
        layout->addWidget(makeSmallNote(texts.numbering() + QStringLiteral(": ") + input.numbering,
                                        QStringLiteral("numberingNote")));
        return card;
    }

    if (input.defaultMode == DefaultTextMode::date || input.defaultMode == DefaultTextMode::time) {
        const auto kind = input.defaultMode == DefaultTextMode::date ? PickerField::Kind::date
                                                                     : PickerField::Kind::time;
        // The picker's editability comes from `locked`. valueEdited is moved here; the text branch
        // below never runs after this one, so the moved-from callback is never used.
        editors.picker = new PickerField(kind, input, !locked, {texts.cancel(), texts.ok()},
                                         std::move(actions.valueEdited));
        layout->addWidget(editors.picker);
        editors.fitWarning = makeFitWarning(texts);
        layout->addWidget(editors.fitWarning);
        return card;
    }

    // Every other input gets a typed text field, which receives the value callback.
    editors.text = new InputTextField(input, std::move(actions.valueEdited));
    editors.text->setEnabled(!locked);
    layout->addWidget(editors.text);
    // Starts empty and hidden; showSuggestions fills and shows this row while the user types.
    editors.suggestions = new QWidget;
    editors.suggestions->setObjectName(QStringLiteral("suggestions"));
    auto *suggestionRow = new QHBoxLayout(editors.suggestions);
    suggestionRow->setContentsMargins(0, 0, 0, 0);
    suggestionRow->setSpacing(metrics::spacingTight);
    editors.suggestions->setVisible(false);
    layout->addWidget(editors.suggestions);
    // Number inputs get a separate button that reports a new-line press through newLinePressed.
    if (input.keyboard == InputKeyboardType::number) {
        editors.newLine = new QToolButton;
        editors.newLine->setObjectName(QStringLiteral("insertNewLineButton"));
        editors.newLine->setText(QStringLiteral("↵"));
        editors.newLine->setToolTip(texts.inputInsertNewLine());
        editors.newLine->setEnabled(!locked);
        // The button is the connection's context, so the lambda dies with it. The QPointer covers
        // the field being destroyed first.
        QObject::connect(editors.newLine, &QToolButton::clicked, editors.newLine,
                         [field = QPointer<InputTextField>(editors.text),
                          pressed = std::move(actions.newLinePressed)] {
                             pressed();
                             // The button took the keyboard focus: give it back to the field,
                             // at the start of the new line, so the next digit lands there.
                             if (field) {
                                 field->setFocus(Qt::OtherFocusReason);
                                 field->moveCursor(QTextCursor::End);
                             }
                         });
        auto *row = new QHBoxLayout;
        editors.numberHint =
            makeNote(texts.inputNumberCharactersOnly(), QStringLiteral("numberInputHint"));
        // The hint takes the stretch so its wrapped text uses the free width, while the button
        // stays at the top right.
        row->addWidget(editors.numberHint, 1);
        row->addStretch();
        row->addWidget(editors.newLine, 0, Qt::AlignTop);
        layout->addLayout(row);
        // filtered(true) is emitted when typing was altered by the numeric filter, so the hint
        // shows then and hides again on the next edit that passes unchanged.
        QObject::connect(editors.text, &InputTextField::filtered, editors.numberHint,
                         &QLabel::setVisible);
    }
    // Typed and number inputs end with the fit warning, like the picker and calculated cards.
    editors.fitWarning = makeFitWarning(texts);
    layout->addWidget(editors.fitWarning);
    return card;
}

// Pushes the model's value and the lock state into whichever editors this card has. A numbered
// card has none of these, so the call does nothing to it.
void updateInputCard(const InputCardEditors &editors, const FormInputProps &input, bool locked)
{
    if (editors.text) {
        editors.text->setValue(input.editableValue);
        editors.text->setEnabled(!locked);
    }
    if (editors.picker) {
        editors.picker->setValue(input.editableValue);
        editors.picker->setEditable(!locked);
    }
    if (editors.newLine)
        editors.newLine->setEnabled(!locked);
}

void showCalculatedResult(const InputCardEditors &editors, const QString &shown,
                          const QString &error)
{
    // Setting only a different text leaves the label untouched when a recalculation gives the same
    // result.
    if (editors.calculated && editors.calculated->text() != shown)
        editors.calculated->setText(shown);
    if (editors.formulaError) {
        // The text is always replaced, but an empty error hides the note, so a stale message is
        // never left visible.
        editors.formulaError->setText(QStringLiteral("⚠ ") + error);
        editors.formulaError->setVisible(!error.isEmpty());
    }
}

void showSuggestions(const InputCardEditors &editors, const QStringList &values,
                     const std::function<void(const QString &)> &chosen)
{
    // Only typed-input cards have a suggestions row; for other cards this returns without doing
    // anything.
    if (!editors.suggestions)
        return;
    auto *row = static_cast<QHBoxLayout *>(editors.suggestions->layout());
    // Empties the row, including last time's trailing stretch, which has no widget and is only
    // deleted as an item.
    while (QLayoutItem *item = row->takeAt(0)) {
        // Later: the pressed button may be the one going.
        if (QWidget *old = item->widget()) {
            // Hidden and unparented at once so it leaves the card immediately, while the actual
            // deletion waits for the event loop.
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        delete item;
    }
    for (const QString &value : values) {
        // One line of the value: a multi-line address shows its first line and a mark.
        const QString firstLine = value.section(QLatin1Char('\n'), 0, 0);
        auto *button =
            new QPushButton(firstLine == value ? value : firstLine + QStringLiteral(" …"));
        button->setObjectName(QStringLiteral("suggestionButton"));
        button->setProperty("role", "chip");
        button->setToolTip(value);
        // Keeps a chip from becoming the default button that Enter would press when it sits inside
        // a dialog.
        button->setAutoDefault(false);
        // Each lambda holds its own copy of the value and of the callback, so it does not depend
        // on `values` outliving the row.
        QObject::connect(button, &QPushButton::clicked, button, [chosen, value] { chosen(value); });
        row->addWidget(button);
    }
    // The stretch keeps the chips packed to the left.
    row->addStretch();
    // An empty list hides the row, which is how chooseSuggestion clears it.
    editors.suggestions->setVisible(!values.isEmpty());
}

void showInputFits(const InputCardEditors &editors, bool fits)
{
    if (editors.fitWarning)
        editors.fitWarning->setVisible(!fits);
}

// `pad` may be null, which leaves the frame empty. `lockedLabel` is assigned in every case.
QFrame *buildSignatureCard(const FormWidgetModel &widget, SignaturePad *pad,
                           const AppLocalizations &texts, bool locked, SignatureCardActions actions,
                           QLabel *&lockedLabel)
{
    QFrame *card = makeCard(QStringLiteral("signatureCard_") + widget.id);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(metrics::cardMargins);
    layout->setSpacing(metrics::spacing);
    // Uses the signature's own label when it has a non-empty one, else the generic signature-type
    // text.
    const QString label = widget.signature && !widget.signature->label.isEmpty()
                              ? widget.signature->label
                              : texts.signatureWidgetType();
    layout->addWidget(makeFieldLabel(label));

    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("signatureFrame"));
    frame->setStyleSheet(
        QStringLiteral(
            "#signatureFrame { background: %1; border: %2px solid %3; border-radius: %4px; }")
            .arg(palette::css(palette::surface))
            .arg(metrics::signatureFrameWidth)
            .arg(palette::css(palette::signatureFrame))
            .arg(metrics::signatureFrameRadius));
    auto *frameLayout = new QVBoxLayout(frame);
    // Margins equal to the border width keep the pad inside the drawn border.
    constexpr int inside = metrics::signatureFrameWidth;
    frameLayout->setContentsMargins(inside, inside, inside, inside);
    if (pad) {
        frameLayout->addWidget(pad);
        // Qt hides a widget when it is reparented, so a pad already shown elsewhere must be shown
        // again here.
        pad->show();
    }
    layout->addWidget(frame);

    auto *row = new QHBoxLayout;
    auto *clear = new QPushButton(texts.clear());
    clear->setObjectName(QStringLiteral("clearPadButton"));
    clear->setFlat(true);
    // The action callbacks are moved into the connections; the button is the context, so each
    // callback lives as long as its button.
    QObject::connect(clear, &QPushButton::clicked, clear, std::move(actions.clearPressed));
    auto *save = new QPushButton(texts.saveLock());
    save->setObjectName(QStringLiteral("saveLockButton"));
    save->setProperty("role", "primary");
    QObject::connect(save, &QPushButton::clicked, save, std::move(actions.saveLockPressed));
    row->addWidget(clear);
    row->addWidget(save);
    lockedLabel = new QLabel(texts.locked());
    lockedLabel->setObjectName(QStringLiteral("lockedLabel"));
    lockedLabel->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(palette::css(palette::destructive)));
    // Starts visible only while the inputs are locked; the caller keeps the pointer to toggle it
    // later.
    lockedLabel->setVisible(locked);
    row->addWidget(lockedLabel);
    row->addStretch();
    layout->addLayout(row);

    auto *hint = new QLabel(texts.signatureLockHint());
    hint->setObjectName(QStringLiteral("signatureHint"));
    hint->setWordWrap(true);
    QFont hintFont = hint->font();
    hintFont.setPixelSize(metrics::smallFontPx);
    hint->setFont(hintFont);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::secondaryText)));
    layout->addWidget(hint);
    return card;
}

} // namespace quillbox
