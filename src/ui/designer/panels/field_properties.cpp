// The property panel's sections for the two kinds of field a docket fills in: inputs and
// signatures.

#include "core/docket/docket_numbers.h"
#include "ui/designer/editors/currency_choice.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/designer/editors/formula_field.h"
#include "ui/designer/panels/property_panel.h"
#include "ui/designer/panels/property_sections.h"
#include "ui/shell/app_context.h"
#include "ui/shell/palette.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace quillbox {
namespace {

// Gives the widget default input props when it has none, so each edit lambda can write one field
// directly.
FormInputProps &inputOf(FormWidgetModel &widget)
{
    if (!widget.input)
        widget.input = FormInputProps{};
    return *widget.input;
}

// Same as inputOf, for signature props.
FormSignatureProps &signatureOf(FormWidgetModel &widget)
{
    if (!widget.signature)
        widget.signature = FormSignatureProps{};
    return *widget.signature;
}

// The layout is set on `section`, so the section owns it; zero margins keep each section flush
// with the panel's column.
QVBoxLayout *sectionColumn(QWidget *section)
{
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingSmall);
    return column;
}

// The caption is the field's buddy, so the caption's mnemonic moves focus to the field; the object
// name lets the field be found by name.
QLineEdit *lineField(QVBoxLayout *column, const QString &label, const char *name)
{
    QLabel *caption = editorSectionLabel(label);
    auto *field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(field);
    column->addWidget(caption);
    column->addWidget(field);
    return field;
}

// Same as lineField, with a combo box in place of a line edit.
QComboBox *comboField(QVBoxLayout *column, const QString &label, const char *name)
{
    QLabel *caption = editorSectionLabel(label);
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(combo);
    column->addWidget(caption);
    column->addWidget(combo);
    return combo;
}

void showText(QLineEdit *field, const QString &text)
{
    // What is being typed stays, cursor and all, while it is what the model holds.
    if (field->text() != text) {
        // Blocks the field's signals while the model's value is shown, so nothing connected to the
        // field hears it as an edit.
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
}

// Edits input widgets. Each control writes one property through m_panel.change under its own
// property key. Text fields pass continuing=true so a run of typing can share one edit number;
// combos and the checkbox push single steps. showValues copies the model back without disturbing a
// field that is being typed in.
class InputSection : public PropertySection
{
public:
    explicit InputSection(PropertyPanel &panel)
        : PropertySection(panel)
        , m_texts(panel.env().texts())
    {
        setObjectName(QStringLiteral("inputProperties"));
        m_column = sectionColumn(this);
        m_caption = lineField(m_column, m_texts.labelShownOnForm(), "panelCaptionField");
        // The trimmed label is stored, and the widget's text gets the same words, or the input
        // type's name when the field is blank. For example, typing "  Name " stores "Name" in
        // both.
        connect(m_caption, &QLineEdit::textEdited, this, [this](const QString &typed) {
            const QString trimmed = typed.trimmed();
            const QString content = trimmed.isEmpty() ? m_texts.inputWidgetType() : trimmed;
            m_panel.change(
                QStringLiteral("input.label"),
                [&](FormWidgetModel &widget) {
                    inputOf(widget).label = trimmed;
                    if (!widget.text)
                        widget.text = FormTextProps{};
                    widget.text->content = content;
                },
                true);
        });
        m_name = lineField(m_column, m_texts.inputName(), "panelInputNameField");
        // The name is stored trimmed, as one continuing edit.
        connect(m_name, &QLineEdit::textEdited, this, [this](const QString &typed) {
            const QString name = typed.trimmed();
            m_panel.change(
                QStringLiteral("input.name"),
                [&name](FormWidgetModel &widget) { inputOf(widget).inputName = name; }, true);
        });

        m_keyboard = comboField(m_column, m_texts.keyboard(), "panelKeyboardCombo");
        // Each item carries its enum as an int; activation reads it back, and showValues finds the
        // item again with findData.
        m_keyboard->addItem(m_texts.general(), int(InputKeyboardType::text));
        m_keyboard->addItem(m_texts.numeric(), int(InputKeyboardType::number));
        // activated fires only on a user's choice, not on setCurrentIndex in showValues, so
        // showing values pushes no step.
        connect(m_keyboard, &QComboBox::activated, this, [this](int index) {
            const auto keyboard = InputKeyboardType(m_keyboard->itemData(index).toInt());
            m_panel.change(QStringLiteral("input.keyboard"), [keyboard](FormWidgetModel &widget) {
                inputOf(widget).keyboard = keyboard;
            });
        });

        m_mode = comboField(m_column, m_texts.defaultValue(), "panelDefaultModeCombo");
        m_mode->addItem(m_texts.none(), int(DefaultTextMode::none));
        m_mode->addItem(m_texts.date(), int(DefaultTextMode::date));
        m_mode->addItem(m_texts.time(), int(DefaultTextMode::time));
        m_mode->addItem(m_texts.custom(), int(DefaultTextMode::custom));
        connect(m_mode, &QComboBox::activated, this, [this](int index) {
            const auto mode = DefaultTextMode(m_mode->itemData(index).toInt());
            m_panel.change(QStringLiteral("input.defaultMode"), [mode](FormWidgetModel &widget) {
                FormInputProps &input = inputOf(widget);
                input.defaultMode = mode;
                // A date or time takes no currency, as in the input editor.
                if (isDateOrTime(mode)) {
                    input.currencyMode = InputCurrencyMode::none;
                    input.currencyCode.clear();
                }
            });
        });
        // The custom default text has no caption of its own; the placeholder and accessible name
        // stand in for one. It shows only in custom mode (see showValues).
        m_custom = new QLineEdit;
        m_custom->setObjectName(QStringLiteral("panelCustomDefaultField"));
        m_custom->setPlaceholderText(m_texts.customDefaultText());
        m_custom->setAccessibleName(m_texts.customDefaultText());
        m_column->addWidget(m_custom);
        // Unlike the other text fields, the custom default is stored untrimmed.
        connect(m_custom, &QLineEdit::textEdited, this, [this](const QString &typed) {
            m_panel.change(
                QStringLiteral("input.defaultCustomText"),
                [&typed](FormWidgetModel &widget) { inputOf(widget).defaultCustomText = typed; },
                true);
        });

        m_currency = comboField(m_column, m_texts.currency(), "panelCurrencyCombo");
        connect(m_currency, &QComboBox::activated, this, [this](int index) {
            // m_choice is made in showValues, so an activation before any widget was shown changes
            // nothing.
            if (!m_choice)
                return;
            // The choice turns the combo index into a mode and a code, which are read back once it
            // has chosen.
            m_choice->choose(index);
            const InputCurrencyMode mode = m_choice->mode();
            const QString code = m_choice->code();
            m_panel.change(QStringLiteral("input.currency"), [&](FormWidgetModel &widget) {
                inputOf(widget).currencyMode = mode;
                inputOf(widget).currencyCode = code;
            });
        });

        // The formula field is made later, in showFormula, and inserted at this index. Taking the
        // count before the numbering caption is added places the formula between the currency
        // combo and the numbering field.
        m_formulaIndex = m_column->count();
        m_numbering = lineField(m_column, m_texts.numbering(), "panelNumberingField");
        m_numbering->setPlaceholderText(m_texts.numberingPattern());
        connect(m_numbering, &QLineEdit::textEdited, this, [this](const QString &typed) {
            const QString numbering = typed.trimmed();
            // A pattern is written once it can number dockets; until then it says why not.
            const bool usable = numbering.isEmpty() || parseNumberingPattern(numbering).ok();
            // An empty pattern counts as usable, so clearing the field clears the numbering.
            m_numbering->setToolTip(usable ? QString() : m_texts.numberingPatternInvalid());
            m_numbering->setStyleSheet(
                usable ? QString()
                       : QStringLiteral("color: %1;").arg(palette::css(palette::errorText)));
            if (!usable)
                return;
            m_panel.change(
                QStringLiteral("input.numbering"),
                [&numbering](FormWidgetModel &widget) { inputOf(widget).numbering = numbering; },
                true);
        });
        m_required = new QCheckBox(m_texts.required());
        m_required->setObjectName(QStringLiteral("panelRequiredCheck"));
        m_column->addWidget(m_required, 0, Qt::AlignLeading);
        // clicked fires only on a user's click, so setChecked in showValues pushes nothing.
        connect(m_required, &QCheckBox::clicked, this, [this](bool on) {
            m_panel.change(QStringLiteral("input.required"),
                           [on](FormWidgetModel &widget) { inputOf(widget).required = on; });
        });
    }

    bool accepts(const std::vector<const FormWidgetModel *> &widgets) const override
    {
        return allOfType(widgets, FormWidgetType::input);
    }

    void showValues(const FormWidgetModel &widget) override
    {
        const FormInputProps input = widget.input.value_or(FormInputProps{});
        // With no label of its own, the caption shows the widget's text.
        const QString caption =
            input.label.isEmpty() && widget.text ? widget.text->content : input.label;
        // The comparison is trimmed, so a field holding " Name " while the model holds "Name"
        // keeps its spaces and cursor.
        if (m_caption->text().trimmed() != caption.trimmed())
            showText(m_caption, caption);
        if (m_name->text().trimmed() != input.inputName)
            showText(m_name, input.inputName);
        // findData gives -1 for a value the combo lacks, and index -1 leaves the combo with no
        // current item.
        m_keyboard->setCurrentIndex(m_keyboard->findData(int(input.keyboard)));
        m_mode->setCurrentIndex(m_mode->findData(int(input.defaultMode)));
        showText(m_custom, input.defaultCustomText);
        m_custom->setVisible(input.defaultMode == DefaultTextMode::custom);
        {
            // The currency combo is refilled for each widget under a signal blocker. The choice
            // uses the app's locale, or a default AppLocale when there is no context or settings.
            const QSignalBlocker blocker(m_currency);
            m_currency->clear();
            m_choice = std::make_unique<CurrencyChoice>(
                m_currency, m_texts,
                m_panel.env().context && m_panel.env().context->settings
                    ? m_panel.env().context->settings->locale()
                    : AppLocale{},
                input.currencyMode, input.currencyCode);
            m_choice->show(input.defaultMode);
        }
        if (m_numbering->text().trimmed() != input.numbering)
            showText(m_numbering, input.numbering);
        m_required->setChecked(input.required);
        showFormula(widget);
    }

private:
    // The formula field checks against the template as it is: made again for each widget,
    // and after changes elsewhere, unless it is being typed into.
    void showFormula(const FormWidgetModel &widget)
    {
        // A formula field with focus is left alone, so a rebuild never takes the text from under
        // the user.
        if (m_formula && m_formulaId == widget.id &&
            m_formula->isAncestorOf(QApplication::focusWidget()))
            return;
        // The field is also kept when it already holds the widget's stored formula and it is
        // usable. Any other case builds it anew against the document's current model.
        if (m_formula && m_formulaId == widget.id && widget.input &&
            m_formula->formula() == widget.input->formula && m_formula->usable())
            return;
        // Deleting the old field also takes it out of the layout; on the first call m_formula is
        // null and nothing is deleted.
        delete m_formula;
        m_formulaId = widget.id;
        m_formula = new FormulaField(m_panel.env().document->model(), widget.id, m_texts);
        m_column->insertWidget(m_formulaIndex, m_formula);
        // The field is made after build() watched the content, so it is watched here. Its
        // focusable children then end the edit on focus-out and keep keys from the canvas
        // shortcuts.
        m_panel.watch(m_formula);
        connect(m_formula, &FormulaField::formulaChanged, this, [this] {
            // A formula that cannot be used stays in the field, with the reason below it.
            if (!m_formula->usable())
                return;
            const QString formula = m_formula->formula();
            m_panel.change(
                QStringLiteral("input.formula"),
                [&formula](FormWidgetModel &widget) { inputOf(widget).formula = formula; }, true);
        });
    }

    // A copy taken at construction; retranslating builds all sections again, so the copy never
    // outlives a language change.
    AppLocalizations m_texts;
    QVBoxLayout *m_column;
    QLineEdit *m_caption;
    QLineEdit *m_name;
    QComboBox *m_keyboard;
    QComboBox *m_mode;
    QLineEdit *m_custom;
    QComboBox *m_currency;
    // Owned here and replaced on each showValues; null until a widget has been shown.
    std::unique_ptr<CurrencyChoice> m_choice;
    int m_formulaIndex = 0;
    FormulaField *m_formula = nullptr;
    // The widget the current formula field was made for.
    QString m_formulaId;
    QLineEdit *m_numbering;
    QCheckBox *m_required;
};

// Edits signature widgets: the label as a continuing text edit, and the pen colour as a single
// step.
class SignatureSection : public PropertySection
{
public:
    explicit SignatureSection(PropertyPanel &panel)
        : PropertySection(panel)
    {
        setObjectName(QStringLiteral("signatureProperties"));
        const AppLocalizations texts = panel.env().texts();
        QVBoxLayout *column = sectionColumn(this);
        m_caption = lineField(column, texts.label(), "panelSignatureLabelField");
        // Taken once at construction, because a blank label is stored as the signature type's name
        // rather than left empty.
        const QString fallback = texts.signatureWidgetType();
        connect(m_caption, &QLineEdit::textEdited, this, [this, fallback](const QString &typed) {
            const QString trimmed = typed.trimmed();
            const QString label = trimmed.isEmpty() ? fallback : trimmed;
            m_panel.change(
                QStringLiteral("signature.label"),
                [&label](FormWidgetModel &widget) { signatureOf(widget).label = label; }, true);
        });
        m_pen = new ColourPalette(texts.penColour(), penPaletteColours(), opaqueBlack,
                                  QStringLiteral("panelPenColour"), nullptr, metrics::swatchSize);
        column->addWidget(m_pen);
        connect(m_pen, &ColourPalette::valueChanged, this, [this](std::uint32_t colour) {
            m_panel.change(QStringLiteral("signature.penColor"), [colour](FormWidgetModel &widget) {
                signatureOf(widget).penColor = colour;
            });
        });
    }

    bool accepts(const std::vector<const FormWidgetModel *> &widgets) const override
    {
        return allOfType(widgets, FormWidgetType::signature);
    }

    void showValues(const FormWidgetModel &widget) override
    {
        const FormSignatureProps signature = widget.signature.value_or(FormSignatureProps{});
        // The field is left alone when it is empty and focused, so a user who has cleared it to
        // type a new label does not see the stored fallback pop back in.
        if (m_caption->text().trimmed() != signature.label &&
            !(m_caption->text().trimmed().isEmpty() && m_caption->hasFocus()))
            showText(m_caption, signature.label);
        m_pen->setValue(signature.penColor);
    }

private:
    QLineEdit *m_caption;
    ColourPalette *m_pen;
};

} // namespace

// The caller gets a new section; PropertyPanel::build puts it in its column, whose widget then
// owns it.
PropertySection *makeInputSection(PropertyPanel &panel)
{
    return new InputSection(panel);
}

PropertySection *makeSignatureSection(PropertyPanel &panel)
{
    return new SignatureSection(panel);
}

} // namespace quillbox
