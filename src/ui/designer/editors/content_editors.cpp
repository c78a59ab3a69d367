/*
 * Opens the modal content editors of designer widgets: showContentEditor picks one by the widget's
 * type, and the text and image editors here follow the same path. Each starts a session with
 * beginContentEdit, which fills in missing defaults, then reads the widget's properties from
 * env.document and lays out controls in a ContentEditorDialog that hold the working values. On
 * Save, the controls' values are copied over the properties that were read and passed to
 * saveContent with that session. Cancel, or a parent destroyed while the dialog runs, saves
 * nothing. The image editor keeps its working path and opacity in locals that its lambdas share by
 * reference.
 */
#include "content_editors.h"

#include "core/storage/picked_image.h"
#include "ui/designer/editors/content_edit.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/shell/app_context.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

// The narrowest the current-image name may get, as its minimum size hint; the next constant caps
// the width its size hint asks for.
constexpr int currentImageMinimumWidth = 120;
constexpr int currentImagePreferredWidth = 240;

// Draws a rounded frame with a zigzag line and a small filled dot in the primary colour, as the
// icon of the pick button.
QIcon photoIcon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    // A ratio of 2 makes the 48-pixel map 24 by 24 logical units, the space all coordinates below
    // are in, so the icon stays sharp on high-density screens.
    pixmap.setDevicePixelRatio(2);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = palette::primary;
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(QRectF(3, 4.5, 18, 15), 2, 2);
    painter.drawPolyline(QPolygonF(
        {QPointF(4, 18), QPointF(9.5, 12), QPointF(13, 15.5), QPointF(16, 13), QPointF(20, 17)}));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(15.5, 9), 1.5, 1.5);
    painter.end();
    return QIcon(pixmap);
}

// One line of text cut with an ellipsis to the width it is given; the whole text is its tip.
class ElidedLabel : public QLabel
{
public:
    void setFullText(const QString &text)
    {
        // Kept whole so that every resize cuts again from the full text, not from an already cut
        // one.
        m_full = text;
        setToolTip(text);
        refresh();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // The cut depends on width(), so each new size needs a new cut.
        refresh();
    }
    // Lets the layout squeeze the name down to 120 wide; the zero height adds no minimum of its
    // own.
    QSize minimumSizeHint() const override { return {currentImageMinimumWidth, 0}; }
    // A long name is cut rather than widening the dialog.
    QSize sizeHint() const override
    {
        const QSize whole = QLabel::sizeHint();
        return {std::min(whole.width(), currentImagePreferredWidth), whole.height()};
    }

private:
    // Cuts at the current width: a path wider than the label ends in an ellipsis, and a narrower
    // one shows whole.
    void refresh() { setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width())); }

    QString m_full;
};

} // namespace

const QStringList &imageFileFilters()
{
    // Built once on the first call; every caller gets the same list by reference.
    static const QStringList filters = {
        QStringLiteral("Images (*.bmp *.gif *.jpeg *.jpg *.png *.webp)")};
    return filters;
}

void showContentEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    // With no document, or no widget by that id, nothing opens.
    const FormWidgetModel *widget = env.document ? env.document->widget(widgetId) : nullptr;
    if (!widget)
        return;
    // There is no default case, so a type outside these four opens no editor.
    switch (widget->type) {
    case FormWidgetType::text:
        showTextWidgetEditor(parent, env, widgetId);
        break;
    case FormWidgetType::image:
        showImageWidgetEditor(parent, env, widgetId);
        break;
    case FormWidgetType::input:
        showInputWidgetEditor(parent, env, widgetId);
        break;
    case FormWidgetType::signature:
        showSignatureWidgetEditor(parent, env, widgetId);
        break;
    }
}

void showTextWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    // Only the text member carries defaults, so only a missing text part is filled in.
    const std::optional<int> session =
        beginContentEdit(env, widgetId, {FormTextProps{}, {}, {}, {}});
    if (!session)
        return;
    // A session means the widget exists and its text part was filled in, and this unchecked
    // dereference relies on that; props is a copy, and the working values live in the controls.
    const FormTextProps props = *env.document->widget(widgetId)->text;
    const AppLocalizations texts = env.texts();

    ContentEditorDialog dialog(parent, QStringLiteral("textEditorDialog"), texts.editTextWidget(),
                               texts);
    dialog.add(editorSectionLabel(texts.content()));
    auto *content = contentField(QStringLiteral("contentField"), props.content);
    dialog.add(content);
    auto *align = new AlignmentDropdown(texts, texts.labelAlignment(), props.align,
                                        QStringLiteral("alignment"));
    dialog.add(align);
    dialog.add(editorSectionLabel(texts.textStyle()));
    auto *style =
        new TextStyleButtons(props.bold, props.italic, props.underline, QStringLiteral("style"));
    dialog.add(style);
    auto *size = new FontSizeControl(texts.fontSize(), props.fontSize, QStringLiteral("fontSize"));
    dialog.add(size);
    auto *colour = new ColourPalette(texts.textColour(), textPaletteColours(), props.color,
                                     QStringLiteral("textColour"));
    dialog.add(colour);
    // Called after every control is added, because it appends a stretch and measures the column.
    dialog.fitToContent();

    // Opened to change what the text says: the whole text is selected, typing replaces it.
    content->setFocus();
    content->selectAll();

    // exec runs a nested event loop in which the parent may be destroyed; if it is, the edit is
    // dropped.
    QPointer<QWidget> guard(parent);
    if (dialog.exec() != QDialog::Accepted || !guard)
        return;
    // Starting from the copy that was read keeps any text property this dialog has no control for.
    FormTextProps edited = props;
    edited.content = content->toPlainText();
    edited.align = align->value();
    edited.bold = style->bold();
    edited.italic = style->italic();
    edited.underline = style->underline();
    edited.fontSize = size->value();
    edited.color = colour->value();
    // Only the text member is set, matching the member the session started with.
    saveContent(env, widgetId, {edited, {}, {}, {}}, *session);
}

void showImageWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    const std::optional<int> session =
        beginContentEdit(env, widgetId, {{}, FormImageProps{}, {}, {}});
    if (!session)
        return;
    const FormImageProps props = *env.document->widget(widgetId)->image;
    const AppLocalizations texts = env.texts();
    QString assetPath = props.assetPath;
    // A stored opacity outside 0..1 is clamped (1.7 becomes 1, -0.2 becomes 0), and NaN or
    // infinity becomes 1, so the slider always gets a valid position.
    double opacity = std::isfinite(props.opacity) ? std::clamp(props.opacity, 0.0, 1.0) : 1.0;

    ContentEditorDialog dialog(parent, QStringLiteral("imageEditorDialog"), texts.editImageWidget(),
                               texts);
    auto *currentRow = new QWidget;
    auto *row = new QHBoxLayout(currentRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(editorSectionLabel(texts.currentImage()));
    auto *current = new ElidedLabel;
    current->setObjectName(QStringLiteral("currentImageLabel"));
    row->addWidget(current, 1);
    dialog.add(currentRow);
    auto *pick = new QPushButton(photoIcon(), QString());
    pick->setObjectName(QStringLiteral("pickImageButton"));
    // Not an auto-default button, so Enter in the dialog does not open the file picker.
    pick->setAutoDefault(false);
    dialog.add(pick, Qt::AlignLeading);

    dialog.add(editorSectionLabel(texts.opacity()));
    auto *opacityRow = new QWidget;
    auto *sliderRow = new QHBoxLayout(opacityRow);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("opacitySlider"));
    slider->setRange(0, opacitySteps);
    // Rounded to a whole step: 0.456 sits at 46, while opacity keeps 0.456 until the slider is
    // moved.
    slider->setValue(int(std::lround(opacity * opacitySteps)));
    auto *percent = new QLabel;
    percent->setObjectName(QStringLiteral("opacityValue"));
    // Wide enough for the longest reading, so the slider does not shift as the percentage changes.
    percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sliderRow->addWidget(slider, 1);
    sliderRow->addWidget(percent);
    dialog.add(opacityRow);

    // Shared by both lambdas and by the first fill. It captures locals by reference, which stay
    // alive because exec runs inside this function.
    const auto refresh = [&] {
        const bool none = assetPath.isEmpty();
        current->setFullText(none ? texts.noImageChosen() : assetPath);
        QFont font = current->font();
        font.setItalic(none);
        current->setFont(font);
        pick->setText(none ? texts.addImage() : texts.changeImage());
        // An opacity of 0.456 reads 46%.
        percent->setText(QString::number(std::lround(opacity * 100)) + QLatin1Char('%'));
    };
    QObject::connect(slider, &QSlider::valueChanged, &dialog, [&](int value) {
        // Position 46 gives 0.46; any move replaces the unrounded stored value.
        opacity = double(value) / opacitySteps;
        refresh();
    });
    // Checked after the file picker returns, since the picker runs its own event loop while the
    // editor waits.
    QPointer<ContentEditorDialog> shown(&dialog);
    QObject::connect(pick, &QPushButton::clicked, &dialog, [&] {
        // Files arrive only through the platform's dialog; the copy is the core's work.
        const std::optional<QString> chosen =
            env.context->platform->openFile(&dialog, pick->text(), imageFileFilters(), QString());
        if (!chosen || chosen->isEmpty() || !shown)
            return;
        // The chosen file is copied into the template's asset folder, using the current time and
        // env.claim. The path of the copy, not of the picked file, becomes the working path.
        const Result<QString> copied =
            copyPickedImage(env.assetFolder(), *chosen, currentMicroseconds(), env.claim);
        if (!copied) {
            // On failure the working path stays as it was, and only a snack reports the error.
            env.showSnack(QStringLiteral("Error picking image: ") + copied.error());
            return;
        }
        assetPath = *copied;
        refresh();
    });
    // Fills the label, the button text and the percentage before fitToContent measures them.
    refresh();
    dialog.fitToContent();
    pick->setFocus();

    QPointer<QWidget> guard(parent);
    if (dialog.exec() != QDialog::Accepted || !guard)
        return;
    // Carries over any image property that has no control here.
    FormImageProps edited = props;
    edited.assetPath = assetPath;
    edited.opacity = opacity;
    saveContent(env, widgetId, {{}, edited, {}, {}}, *session);
}

} // namespace quillbox
