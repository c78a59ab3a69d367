// The content editors of the two kinds of field a docket fills in: inputs and signatures.

#include "core/locale/app_locale.h"
#include "ui/designer/editors/content_edit.h"
#include "ui/designer/editors/content_editors.h"
#include "ui/designer/editors/currency_choice.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/designer/editors/formula_field.h"
#include "ui/designer/editors/numbering_field.h"
#include "ui/shell/app_context.h"
#include "ui/shell/palette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillbox {
namespace {

// Creates the field with no parent; it gets one once a layout takes it in. The object name is read
// from a Latin-1 C string.
QLineEdit *lineField(const QString &text, const char *name)
{
    auto *field = new QLineEdit(text);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// Stacks a section caption above the control with no outer margins. The control is made the
// caption's buddy, so the caption's mnemonic moves focus to it.
QWidget *labelled(const QString &label, QWidget *control)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = editorSectionLabel(label);
    caption->setBuddy(control);
    column->addWidget(caption);
    column->addWidget(control);
    return box;
}

// The alignment, style, size and colour of one text of the input widget (its caption or its
// value), added to the dialog in that order; `prefix` starts their object names.
struct TextStyleControls
{
    AlignmentDropdown *align;
    TextStyleButtons *style;
    FontSizeControl *size;
    ColourPalette *colour;

    // Copies the current state of all four controls over the matching members of props. Every
    // other member of props keeps its value, which is why callers start from a copy of the stored
    // props.
    void applyTo(FormTextProps &props) const
    {
        props.align = align->value();
        props.bold = style->bold();
        props.italic = style->italic();
        props.underline = style->underline();
        props.fontSize = size->value();
        props.color = colour->value();
    }
};

// Captions for the four control groups. Only `style` is added as a separate section label, because
// the style buttons take no caption of their own.
struct TextStyleLabels
{
    QString align;
    QString style;
    QString size;
    QString colour;
};

TextStyleControls addTextStyleControls(ContentEditorDialog &dialog, const AppLocalizations &texts,
                                       const TextStyleLabels &labels, const FormTextProps &props,
                                       const QString &prefix)
{
    // Each control is seeded from props and named prefix plus a fixed suffix: prefix "label" gives
    // "labelAlignment", "labelStyle", "labelFontSize" and "labelColour". The pointers are returned
    // so that the caller can read the values after the dialog closes.
    TextStyleControls controls{
        new AlignmentDropdown(texts, labels.align, props.align,
                              prefix + QStringLiteral("Alignment")),
        new TextStyleButtons(props.bold, props.italic, props.underline,
                             prefix + QStringLiteral("Style")),
        new FontSizeControl(labels.size, props.fontSize, prefix + QStringLiteral("FontSize")),
        new ColourPalette(labels.colour, textPaletteColours(), props.color,
                          prefix + QStringLiteral("Colour"))};
    dialog.add(controls.align);
    dialog.add(editorSectionLabel(labels.style));
    dialog.add(controls.style);
    dialog.add(controls.size);
    dialog.add(controls.colour);
    return controls;
}

// The keyboard chips (general, numeric); a click sets `keyboard`.
QWidget *keyboardChips(const AppLocalizations &texts, InputKeyboardType &keyboard, QObject *context)
{
    // Builds a row of two checkable chips in one exclusive button group, so checking one unchecks
    // the other. The clicked lambda writes through a reference to the caller's variable, so that
    // variable must outlive every click; `context` ends the connections when it is destroyed. When
    // `keyboard` matches neither kind, no chip starts checked.
    auto *chips = new QWidget;
    chips->setObjectName(QStringLiteral("keyboardChips"));
    auto *chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(metrics::spacing);
    auto *chipGroup = new QButtonGroup(chips);
    const struct
    {
        InputKeyboardType type;
        const char *name;
        QString label;
    } chipKinds[] = {{InputKeyboardType::text, "generalChip", texts.general()},
                     {InputKeyboardType::number, "numericChip", texts.numeric()}};
    for (const auto &kind : chipKinds) {
        auto *chip = new QPushButton(kind.label);
        chip->setObjectName(QString::fromLatin1(kind.name));
        chip->setCheckable(true);
        chip->setChecked(keyboard == kind.type);
        // Keeps the chip from becoming the dialog's default button, which Enter would press.
        chip->setAutoDefault(false);
        chip->setProperty("role", "chip");
        chipGroup->addButton(chip);
        QObject::connect(chip, &QPushButton::clicked, context,
                         [&keyboard, type = kind.type] { keyboard = type; });
        chipRow->addWidget(chip);
    }
    chipRow->addStretch();
    return chips;
}

} // namespace

// Nothing is shown when beginContentEdit yields no session. Otherwise the caption text, input
// props and value text are read once and edited through locals and controls. They are written back
// in one saveContent call, and only when the dialog is accepted and its parent still exists.
void showInputWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    const std::optional<int> session =
        beginContentEdit(env, widgetId, {FormTextProps{}, {}, FormInputProps{}, {}});
    if (!session)
        return;
    // From here on the widget is taken to exist with both input and text props. All three values
    // are copies, so the controls can change without touching the document before save.
    const FormWidgetModel &widget = *env.document->widget(widgetId);
    const FormInputProps input = *widget.input;
    const FormTextProps caption = *widget.text;
    const FormTextProps &value = input.inputTextStyle;
    const AppLocalizations texts = env.texts();
    // Mutable locals written by the chip and combo lambdas through references. They outlive the
    // dialog, which is declared after them, and they are read when saving.
    DefaultTextMode defaultMode = input.defaultMode;
    InputKeyboardType keyboard = input.keyboard;

    ContentEditorDialog dialog(parent, QStringLiteral("inputEditorDialog"), texts.editInputWidget(),
                               texts);
    // The stored label wins; when it is empty, the caption's text content is shown instead.
    QLineEdit *captionField =
        lineField(input.label.isEmpty() ? caption.content : input.label, "captionField");
    dialog.add(labelled(texts.labelShownOnForm(), captionField));
    const TextStyleControls captionControls =
        addTextStyleControls(dialog, texts,
                             {texts.labelAlignment(), texts.labelTextStyle(), texts.labelFontSize(),
                              texts.labelTextColour()},
                             caption, QStringLiteral("label"));

    dialog.add(editorSectionLabel(texts.keyboard()));
    dialog.add(keyboardChips(texts, keyboard, &dialog));

    auto *modeCombo = new QComboBox;
    modeCombo->setObjectName(QStringLiteral("defaultModeCombo"));
    modeCombo->addItem(texts.none(), int(DefaultTextMode::none));
    modeCombo->addItem(texts.date(), int(DefaultTextMode::date));
    modeCombo->addItem(texts.time(), int(DefaultTextMode::time));
    modeCombo->addItem(texts.custom(), int(DefaultTextMode::custom));
    // A mode that is not among the four items makes findData return -1, which leaves the combo
    // with no current item.
    modeCombo->setCurrentIndex(modeCombo->findData(int(defaultMode)));
    dialog.add(labelled(texts.defaultValue(), modeCombo));
    QLineEdit *customField = lineField(input.defaultCustomText, "customDefaultField");
    QWidget *customBox = labelled(texts.customDefaultText(), customField);
    customBox->setObjectName(QStringLiteral("customDefaultBox"));
    dialog.add(customBox);

    auto *currencyCombo = new QComboBox;
    currencyCombo->setObjectName(QStringLiteral("currencyCombo"));
    CurrencyChoice currency(currencyCombo, texts, env.context->settings->locale(),
                            input.currencyMode, input.currencyCode);
    dialog.add(labelled(texts.currency(), currencyCombo));
    // activated fires only for the user's picks, so the programmatic setup of the combo does not
    // reach choose().
    QObject::connect(currencyCombo, &QComboBox::activated, &dialog,
                     [&currency](int index) { currency.choose(index); });

    const auto showMode = [&] {
        customBox->setVisible(defaultMode == DefaultTextMode::custom);
        currency.show(defaultMode);
    };
    // Switching to date or time drops any currency choice before the visibility is refreshed.
    QObject::connect(modeCombo, &QComboBox::activated, &dialog, [&](int index) {
        defaultMode = DefaultTextMode(modeCombo->itemData(index).toInt());
        if (isDateOrTime(defaultMode))
            currency.clear();
        showMode();
    });
    // Runs once so that the custom box and the currency controls match the starting mode before
    // the dialog is shown.
    showMode();

    // FormulaField keeps its own copy of the model, so formulas typed here are checked without
    // changing the document.
    auto *formula = new FormulaField(env.document->model(), widgetId, texts);
    dialog.add(formula);
    const QString series =
        env.context && env.context->settings ? env.context->settings->docketSeries() : QString();
    auto *numbering =
        new NumberingField(env.document->model(), widgetId, env.storage(), texts, series);
    dialog.add(numbering);
    // Save waits for a formula and a numbering pattern that can be used.
    const auto allowSave = [&] { dialog.setSaveAllowed(formula->usable() && numbering->usable()); };
    // Sets the Save state from the fields' starting state. Their usableChanged signals fire only
    // on later changes, and they are connected only after construction.
    allowSave();
    QObject::connect(formula, &FormulaField::usableChanged, &dialog, allowSave);
    QObject::connect(numbering, &NumberingField::usableChanged, &dialog, allowSave);
    auto *required = new QCheckBox(texts.required());
    required->setObjectName(QStringLiteral("requiredCheck"));
    required->setChecked(input.required);
    dialog.add(required, Qt::AlignLeading);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(
        QStringLiteral("color: %1;").arg(palette::css(palette::designerMenuDivider)));
    dialog.add(divider);

    const TextStyleControls valueControls =
        addTextStyleControls(dialog, texts,
                             {texts.inputTextAlignment(), texts.inputTextStyle(),
                              texts.inputFontSize(), texts.inputTextColour()},
                             value, QStringLiteral("input"));
    dialog.fitToContent();
    captionField->setFocus();
    captionField->selectAll();

    // exec runs a nested event loop in which the parent may be deleted. The QPointer then turns
    // null, and nothing is saved.
    QPointer<QWidget> guard(parent);
    if (dialog.exec() != QDialog::Accepted || !guard)
        return;
    // Starting from the copy keeps every input prop that the dialog does not edit.
    FormInputProps editedInput = input;
    const QString trimmed = captionField->text().trimmed();
    // The label is stored trimmed and may be empty; only the caption's content falls back. For
    // example, "  " stores an empty label and the input-widget type name as the caption text.
    editedInput.label = trimmed;
    editedInput.keyboard = keyboard;
    editedInput.defaultMode = defaultMode;
    editedInput.defaultCustomText = customField->text();
    // Cleared again here because the mode lambda clears only on a user switch. A mode that was
    // date or time from the start would otherwise still carry its stored currency.
    if (isDateOrTime(defaultMode))
        currency.clear();
    editedInput.currencyMode = currency.mode();
    editedInput.currencyCode = currency.code();
    editedInput.formula = formula->formula();
    editedInput.numbering = numbering->pattern();
    editedInput.required = required->isChecked();
    valueControls.applyTo(editedInput.inputTextStyle);

    FormTextProps editedCaption = caption;
    editedCaption.content = trimmed.isEmpty() ? texts.inputWidgetType() : trimmed;
    captionControls.applyTo(editedCaption);
    saveContent(env, widgetId, {editedCaption, {}, editedInput, {}}, *session);
    // Runs after the content is saved, so a failed counter write only shows a snack and leaves the
    // saved content in place.
    if (const Result<void> next = numbering->saveNextNumber(); !next)
        env.showSnack(next.error());
}

// Follows the same flow as the input editor, for a signature. A session must begin, the props are
// edited as a copy, and saving happens only on accept while the parent is still alive.
void showSignatureWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    const std::optional<int> session =
        beginContentEdit(env, widgetId, {{}, {}, {}, FormSignatureProps{}});
    if (!session)
        return;
    // Assumes the widget exists and has signature props once the session has begun.
    const FormSignatureProps props = *env.document->widget(widgetId)->signature;
    const AppLocalizations texts = env.texts();

    ContentEditorDialog dialog(parent, QStringLiteral("signatureEditorDialog"),
                               texts.editSignatureWidget(), texts);
    QLineEdit *labelField = lineField(props.label, "signatureLabelField");
    dialog.add(labelled(texts.label(), labelField));
    auto *pen = new ColourPalette(texts.penColour(), penPaletteColours(), props.penColor,
                                  QStringLiteral("penColour"));
    dialog.add(pen);
    dialog.fitToContent();
    labelField->setFocus();
    labelField->selectAll();

    QPointer<QWidget> guard(parent);
    if (dialog.exec() != QDialog::Accepted || !guard)
        return;
    FormSignatureProps edited = props;
    const QString trimmed = labelField->text().trimmed();
    // An empty or blank label is replaced by the signature widget type name.
    edited.label = trimmed.isEmpty() ? texts.signatureWidgetType() : trimmed;
    edited.penColor = pen->value();
    saveContent(env, widgetId, {{}, {}, {}, edited}, *session);
}

} // namespace quillbox
