/*
 * Builds the designer's modal prompts: the size choice for a new template, the widget-type picker,
 * the save-name dialog and the notice that a precedent template cannot be overwritten. Each prompt
 * creates a QDialog on the stack, parents its widgets to it, runs it with exec() and reads the
 * answer afterwards, either from a local captured by reference or from a button group. The switch
 * helpers turn the enums into object names for tests, localized titles and sizes. Each helper lets
 * its last case fall out of the switch, so the final return also answers any value the switch does
 * not name.
 */
#include "designer_prompts.h"

#include "core/storage/template_save.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"
#include "ui/shell/text_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillbox {

namespace {

// Object-name suffix for a preset's row: portrait gives "sizePreset_portrait". It is not
// translated, so the row keeps the same name in every language.
QString presetName(SizePreset preset)
{
    switch (preset) {
    case SizePreset::portrait:
        return QStringLiteral("portrait");
    case SizePreset::landscape:
        return QStringLiteral("landscape");
    case SizePreset::squareSmall:
        return QStringLiteral("squareSmall");
    case SizePreset::squareLarge:
        break;
    }
    return QStringLiteral("squareLarge");
}

// Localized title shown on the first line of a preset's row, above its size.
QString presetTitle(SizePreset preset, const AppLocalizations &texts)
{
    switch (preset) {
    case SizePreset::portrait:
        return texts.portrait();
    case SizePreset::landscape:
        return texts.landscape();
    case SizePreset::squareSmall:
        return texts.squareSmall();
    case SizePreset::squareLarge:
        break;
    }
    return texts.squareLarge();
}

// A bold heading scaled by metrics::dialogTitleScale from the label's own font size. Every prompt
// in this file gives its heading the same object name.
QLabel *dialogTitle(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("dialogTitle"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * metrics::dialogTitleScale);
    font.setBold(true);
    title->setFont(font);
    return title;
}

// The glyph in front of each widget type in the picker.
QString typeGlyph(FormWidgetType type)
{
    switch (type) {
    case FormWidgetType::text:
        return QStringLiteral("🅃");
    case FormWidgetType::image:
        return QStringLiteral("🖼");
    case FormWidgetType::input:
        return QStringLiteral("⌨");
    case FormWidgetType::signature:
        break;
    }
    return QStringLiteral("✒");
}

// Fixed English names used only to build object names such as "addWidgetTypeImage", so these names
// do not change with the language.
QString typeName(FormWidgetType type)
{
    switch (type) {
    case FormWidgetType::text:
        return QStringLiteral("Text");
    case FormWidgetType::image:
        return QStringLiteral("Image");
    case FormWidgetType::input:
        return QStringLiteral("Input");
    case FormWidgetType::signature:
        break;
    }
    return QStringLiteral("Signature");
}

// A choice row that answers a press anywhere on it, not only on its mark and text.
class RowRadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    // The whole row rect counts as the button, so a press on the second line with the size also
    // checks the row.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

// Landscape swaps portrait's width and height, and the two square presets use the same two side
// lengths, 640 and 1180.
QSize presetSize(SizePreset preset)
{
    switch (preset) {
    case SizePreset::portrait:
        return {640, 1180};
    case SizePreset::landscape:
        return {1180, 640};
    case SizePreset::squareSmall:
        return {640, 640};
    case SizePreset::squareLarge:
        break;
    }
    return {1180, 1180};
}

// The localized counterpart of typeName, for text the user reads.
QString widgetTypeLabel(FormWidgetType type, const AppLocalizations &texts)
{
    switch (type) {
    case FormWidgetType::text:
        return texts.textWidgetType();
    case FormWidgetType::image:
        return texts.imageWidgetType();
    case FormWidgetType::input:
        return texts.inputWidgetType();
    case FormWidgetType::signature:
        break;
    }
    return texts.signatureWidgetType();
}

std::optional<SizePreset> promptFormSize(QWidget *parent, const AppLocalizations &texts)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("formSizeDialog"));
    dialog.setWindowTitle(texts.selectFormSize());
    dialog.setMinimumWidth(metrics::dialogNarrowMinWidth);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacing);
    layout->addWidget(dialogTitle(texts.selectFormSize(), &dialog));

    auto *group = new QButtonGroup(&dialog);
    // Rows follow allSizePresets, so the dialog lists them in the header's order. Portrait starts
    // checked, so the group always has a checked row when the dialog is accepted.
    for (SizePreset preset : allSizePresets) {
        const QSize size = presetSize(preset);
        // The size reads the same in every language.
        auto *row = new RowRadioButton(QStringLiteral("%1\n%2 x %3")
                                           .arg(presetTitle(preset, texts))
                                           .arg(size.width())
                                           .arg(size.height()),
                                       &dialog);
        row->setObjectName(QStringLiteral("sizePreset_") + presetName(preset));
        row->setChecked(preset == SizePreset::portrait);
        // The button id is the preset's integer value, which is read back as a SizePreset once
        // exec returns.
        group->addButton(row, int(preset));
        layout->addWidget(row);
    }

    const DialogButtons buttons = makeDialogButtons(&dialog, texts.cancel(), texts.select(),
                                                    "primary", QStringLiteral("selectButton"));
    // Only the confirm button is wired to accept here. Any other way out of exec leaves the result
    // not Accepted, and the function returns nothing.
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addSpacing(metrics::spacing);
    layout->addLayout(buttons.row);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SizePreset(group->checkedId());
}

std::optional<FormWidgetType> pickWidgetType(QWidget *parent, const AppLocalizations &texts)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("widgetTypeDialog"));
    dialog.setWindowTitle(texts.selectWidgetAction());
    dialog.setMinimumWidth(metrics::dialogCompactMinWidth);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::typePickerMargins);
    layout->setSpacing(metrics::spacingPacked);
    layout->addWidget(dialogTitle(texts.selectWidgetAction(), &dialog));
    layout->addSpacing(metrics::spacing);

    // The option lambdas capture chosen and the dialog by reference. This holds because both live
    // on this stack frame until exec returns.
    std::optional<FormWidgetType> chosen;
    for (FormWidgetType type : {FormWidgetType::text, FormWidgetType::image, FormWidgetType::input,
                                FormWidgetType::signature}) {
        auto *option = new QPushButton(
            typeGlyph(type) + QStringLiteral("   ") + widgetTypeLabel(type, texts), &dialog);
        option->setObjectName(QStringLiteral("addWidgetType") + typeName(type));
        option->setFlat(true);
        // Without auto-default, an option that takes focus does not become the default button for
        // Enter.
        option->setAutoDefault(false);
        option->setStyleSheet(QStringLiteral("text-align: left; padding: 10px 12px;"));
        QObject::connect(option, &QPushButton::clicked, &dialog, [&dialog, &chosen, type] {
            chosen = type;
            dialog.accept();
        });
        layout->addWidget(option);
    }
    auto *divider = new QFrame(&dialog);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(
        QStringLiteral("color: %1;").arg(palette::css(palette::designerPromptDivider)));
    layout->addWidget(divider);
    // Every accept in this dialog comes from an option that set chosen first, so an accepted
    // dialog always returns a type.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

std::optional<QString> askTemplateName(QWidget *parent, const AppLocalizations &texts,
                                       const StorageLayout &layout, const QString &proposed)
{
    const std::function<QString(const QString &)> nameProblem = folderNameCheck(texts);
    // The validator returns an empty string to accept the typed text, or a message that keeps the
    // dialog open. It captures texts, layout and nameProblem by value, so it does not depend on
    // this frame while askText holds it.
    auto validate = [texts, layout, nameProblem](const QString &typed) -> QString {
        const TemplateNameCheck check = checkTemplateSaveName(layout, typed);
        // None and precedent pass, and empty gets its own message. Only an invalid name goes on to
        // the folder-name rules.
        switch (check.refusal) {
        case TemplateNameRefusal::none:
        case TemplateNameRefusal::precedent:
            return {};
        case TemplateNameRefusal::empty:
            return texts.nameEmpty();
        case TemplateNameRefusal::invalid:
            break;
        }
        // The folder's name first, then the file's (".json" may make it too long).
        for (const QString &part : {check.name, check.fileName}) {
            // The first folder-name message found wins, because it is more specific than the
            // check's generic reason.
            if (const QString problem = nameProblem(part); !problem.isEmpty())
                return problem;
        }
        // Falls back to the check's own reason when neither the folder name nor the file name
        // breaks a folder rule.
        return check.reason;
    };
    return askText(parent, {texts.saveFormTitle(), texts.filenameFieldLabel(), proposed,
                            texts.cancel(), texts.save(), validate});
}

void showPrecedentRefusal(QWidget *parent, const AppLocalizations &texts, const QString &name)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("precedentRefusalDialog"));
    dialog.setWindowTitle(texts.cannotOverwritePrecedentTitle());
    dialog.setMinimumWidth(metrics::dialogMinWidth);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingSection);
    QLabel *title = dialogTitle(texts.cannotOverwritePrecedentTitle(), &dialog);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto *message = new QLabel(texts.cannotOverwritePrecedentMessage(name), &dialog);
    message->setObjectName(QStringLiteral("dialogMessage"));
    // Plain text, so a name containing markup characters is shown exactly as typed.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    layout->addWidget(message);

    auto *ok = new QPushButton(texts.ok(), &dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setProperty("role", "primary");
    // The single default button, so Enter closes the notice.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    layout->addLayout(row);
    // exec's result is ignored: the notice offers no choice, and every way out ends the same.
    dialog.exec();
}

} // namespace quillbox
