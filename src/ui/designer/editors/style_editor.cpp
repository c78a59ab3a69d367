/*
 * Builds and runs the modal "Edit Widget" dialog for one form widget, then turns its result into
 * at most one undo step. showWidgetStyleEditor copies the widget's border width and priority into
 * locals. The slider and the priority step buttons write to those locals through references while
 * the dialog's event loop runs, and the two colour palettes are read only after exec returns. A
 * custom result code from the Resize button hands over to the resize dialog instead of saving. On
 * Save, the style is rebuilt from the widget as the document holds it then, and pushStyleEdit
 * groups whichever style and priority commands are needed into one undo macro.
 */
#include "style_editor.h"

#include "edit/priority_command.h"
#include "edit/style_command.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/designer/editors/resize_dialog.h"
#include "ui/designer/menus/designer_icons.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace quillbox {
namespace {

// The slider works in tenths of a unit: a border width of 2.5 sits at slider position 25, and
// position 25 reads back as 2.5.
constexpr int sliderStepsPerUnit = 10;
// Bounds of the priorities the editor offers; a stored priority outside them is clamped when the
// dialog opens.
constexpr std::int64_t lowestPriority = 0;
constexpr std::int64_t highestPriority = 9;
// A dialog result that differs from QDialog::Accepted (1) and QDialog::Rejected (0), so the caller
// can tell the Resize button apart from Save and Cancel.
constexpr int resizeRequested = 2;

} // namespace

const std::vector<std::uint32_t> &stylePaletteColours()
{
    // A function-local static, built on the first call; the returned reference stays valid for the
    // rest of the program.
    static const std::vector<std::uint32_t> colours = {0xFF000000, 0xFFFFFFFF, 0xFF9E9E9E,
                                                       0xFFF44336, 0xFF4CAF50, 0xFF2196F3,
                                                       0xFFFF9800, 0xFF9C27B0};
    return colours;
}

ColourPalette *makeStyleColourPalette(const QString &label, std::uint32_t colour,
                                      const QString &objectName)
{
    auto *palette = new ColourPalette(label, stylePaletteColours(), colour,
                                      QStringLiteral("swatch"), nullptr, metrics::swatchSize, true);
    palette->setObjectName(objectName);
    return palette;
}

namespace {

// The border width slider with its value; moving it sets `borderWidth`.
QLayout *borderWidthRow(double &borderWidth, QObject *context)
{
    auto *sliderRow = new QHBoxLayout;
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("borderWidthSlider"));
    // Positions 0 to 100 cover widths 0.0 to 10.0.
    slider->setRange(0, 10 * sliderStepsPerUnit);
    // The clamp affects only the slider position. A width of 12.3 puts the slider at 100, but the
    // label still reads 12.3, and borderWidth keeps 12.3 until the slider moves.
    slider->setValue(int(std::lround(std::clamp(borderWidth, 0.0, 10.0) * sliderStepsPerUnit)));
    auto *sliderValue = new QLabel(QString::number(borderWidth, 'f', 1));
    sliderValue->setObjectName(QStringLiteral("borderWidthValue"));
    sliderValue->setMinimumWidth(metrics::numberValueMinWidth);
    sliderValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // borderWidth is captured by reference, so it must outlive every valueChanged signal.
    // `context` ends the connection when it is destroyed, and the caller keeps both on the same
    // stack frame.
    QObject::connect(slider, &QSlider::valueChanged, context, [&borderWidth, sliderValue](int v) {
        // For example, position 37 gives 3.7, and the label shows "3.7".
        borderWidth = double(v) / sliderStepsPerUnit;
        sliderValue->setText(QString::number(borderWidth, 'f', 1));
    });
    sliderRow->addWidget(slider, 1);
    sliderRow->addWidget(sliderValue);
    return sliderRow;
}

// The priority with its two step buttons; a step sets `priority`, kept within 0-9.
QLayout *priorityRow(std::int64_t &priority, const AppLocalizations &texts, QObject *context)
{
    auto *priorityRow = new QHBoxLayout;
    auto *current = new QLabel(texts.currentPriority(QString::number(priority)));
    current->setObjectName(QStringLiteral("currentPriorityLabel"));
    // Builds one arrow button; `step` is -1 or +1. The inner slot copies `texts` and `current`, so
    // it still works after priorityRow has returned.
    const auto stepButton = [&](Qt::ArrowType arrow, const QString &tip, const char *name,
                                int step) {
        auto *button = new QToolButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        QObject::connect(button, &QToolButton::clicked, context, [&priority, current, step, texts] {
            // The clamp makes stepping forward at 9 stay at 9, and stepping behind at 0 stay at 0.
            priority = std::clamp(priority + step, lowestPriority, highestPriority);
            current->setText(texts.currentPriority(QString::number(priority)));
        });
        return button;
    };
    priorityRow->addWidget(current, 1);
    priorityRow->addWidget(stepButton(Qt::DownArrow, texts.moveBehind(), "moveBehindButton", -1));
    priorityRow->addWidget(stepButton(Qt::UpArrow, texts.moveForward(), "moveForwardButton", 1));
    return priorityRow;
}

// The editor's Save: one undo step, whichever of the style and the priority changed.
void pushStyleEdit(DesignerEnv &env, const QString &widgetId, const FormWidgetStyle &nextStyle,
                   std::int64_t priority)
{
    // The widget is looked up again at Save time; if it has been removed in the meantime, nothing
    // is pushed.
    const FormWidgetModel *now = env.document->widget(widgetId);
    if (!now)
        return;
    // If the widget has no style yet, the empty optional compares unequal to nextStyle, so Save
    // stores an explicit style even when it holds only the default values.
    const bool styleChanges = now->style != nextStyle;
    const bool priorityChanges = now->priority != priority;
    // With no change, no macro is opened, so Save leaves no empty step on the undo stack.
    if (!styleChanges && !priorityChanges)
        return;
    // The macro makes one Undo revert both commands together; its text is the name the undo stack
    // shows for the step.
    env.undoStack->beginMacro(env.texts().editWidget());
    if (styleChanges)
        env.undoStack->push(new StyleCommand(env.document, widgetId, nextStyle));
    if (priorityChanges)
        env.undoStack->push(new PriorityCommand(env.document, {{widgetId, priority}}));
    env.undoStack->endMacro();
}

} // namespace

void showWidgetStyleEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    const FormWidgetModel *widget = env.document->widget(widgetId);
    if (!widget)
        return;
    const AppLocalizations texts = env.texts();
    // A widget without a style starts from FormWidgetStyle's default values.
    const FormWidgetStyle style = widget->style.value_or(FormWidgetStyle{});
    double borderWidth = style.borderWidth;
    // A stored priority of 12 shows as 9. Save then counts 9 as a change and pushes it, even if
    // the user touched nothing.
    std::int64_t priority = std::clamp(widget->priority, lowestPriority, highestPriority);

    // The dialog lives on this stack frame. exec runs a nested event loop, so borderWidth and
    // priority, which the row slots hold by reference, are alive whenever those slots can fire.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("styleEditorDialog"));
    dialog.setWindowTitle(texts.editWidget());
    dialog.setMinimumWidth(metrics::dialogMediumMinWidth);
    auto *outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(metrics::dialogMargins);
    outer->setSpacing(metrics::spacingLarge);
    auto *title = new QLabel(texts.editWidget());
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::dialogTitleScale);
    titleFont.setBold(true);
    title->setFont(titleFont);
    outer->addWidget(title);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingMedium);

    auto *resize =
        new QPushButton(designerIcon(DesignerIcon::expand, palette::primary), texts.resizeWidget());
    resize->setObjectName(QStringLiteral("resizeWidgetButton"));
    // Without this, the button could become the dialog's default when it has focus, and Enter
    // would press Resize.
    resize->setAutoDefault(false);
    // Closes the dialog with the custom code instead of accepting it, so none of the edits reach
    // the widget.
    QObject::connect(resize, &QPushButton::clicked, &dialog,
                     [&dialog] { dialog.done(resizeRequested); });
    column->addWidget(resize, 0, Qt::AlignLeft);

    column->addWidget(editorSectionLabel(texts.borderWidth()));
    column->addLayout(borderWidthRow(borderWidth, &dialog));

    auto *borderColour = makeStyleColourPalette(
        texts.borderColour(), std::uint32_t(style.borderColor), QStringLiteral("borderColourRow"));
    column->addWidget(borderColour);

    column->addWidget(editorSectionLabel(texts.priorityLabel()));
    column->addLayout(priorityRow(priority, texts, &dialog));

    auto *background =
        makeStyleColourPalette(texts.backgroundColour(), std::uint32_t(style.backgroundColor),
                               QStringLiteral("backgroundColourRow"));
    column->addWidget(background);
    column->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    const DialogButtons buttons = makeDialogButtons(&dialog, texts.cancel(), texts.save(),
                                                    "primary", QStringLiteral("saveButton"));
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    outer->addLayout(buttons.row);
    // The height is the size hint plus 40, capped at 640. A hint of 700 gives 640, and the rest of
    // the column scrolls inside the scroll area.
    dialog.resize(dialog.sizeHint().width(), std::min(dialog.sizeHint().height() + 40, 640));

    // The QPointer becomes null if the parent is destroyed during exec's nested loop; in that case
    // nothing after exec touches the parent or the page.
    QPointer<QWidget> guard(parent);
    const int result = dialog.exec();
    if (!guard || !env.pageShown())
        return;
    if (result == resizeRequested) {
        // The resize dialog opens only after this dialog has closed, and it is given the same
        // parent.
        showResizeDialog(parent, env, widgetId);
        return;
    }
    // The widget pointer from before exec is not reused, because the widget may have been deleted
    // while the dialog was open.
    const FormWidgetModel *now = env.document->widget(widgetId);
    if (result != QDialog::Accepted || !now)
        return;
    // Starting from the current style keeps the fields this dialog does not edit; only the border
    // width and the two colours are overwritten.
    FormWidgetStyle nextStyle = now->style.value_or(FormWidgetStyle{});
    nextStyle.borderWidth = borderWidth;
    nextStyle.borderColor = borderColour->value();
    nextStyle.backgroundColor = background->value();
    pushStyleEdit(env, widgetId, nextStyle, priority);
}

} // namespace quillbox
