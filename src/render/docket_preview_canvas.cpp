/*
 * Paints a docket preview. At construction the canvas loads each image widget's picture into a
 * slot per widget position and decodes the signature PNGs keyed by widget id; the paint methods
 * then draw from those caches with hairline borders. Text stops at three lines. Inputs show their
 * typed value or a default computed from the time given. Signatures get a label box over the
 * image.
 */
#include "docket_preview_canvas.h"

#include "core/docket/docket_model.h"
#include "render/box_painter.h"
#include "render/input_values.h"
#include "render/text_block.h"
#include "render/widget_parts.h"

#include <QPainter>
#include <QPainterPath>

namespace quillbox {
namespace {

constexpr int textWidgetMaxLines = 3;
constexpr qreal signatureLabelSize = 10;
constexpr QRgb signatureLabelFill = 0xD9FFFFFF; // white at 85 %

} // namespace

DocketPreviewCanvas::DocketPreviewCanvas(FormModel2 model, const SignaturePngs &signaturePngs,
                                         std::optional<QString> draftName, AppLocale locale,
                                         const StorageLayout &layout, const QDateTime &now)
    : PageCanvas(std::move(model))
    , m_locale(std::move(locale))
    , m_now(now)
{
    const std::vector<FormWidgetModel> &widgets = this->model().widgets;
    // One slot per widget in model order, so paintImage can look up by widgetIndex; slots of
    // non-image widgets, and of images without a path, stay empty.
    m_images.resize(widgets.size());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const FormWidgetModel &widget = widgets[i];
        if (widget.type == FormWidgetType::image && widget.image &&
            !widget.image->assetPath.isEmpty()) {
            // paintImage shows "Missing image" when the loaded result's missing flag is set, and
            // "Image" when the slot stayed empty.
            m_images[i] = loadImageFile(
                resolveDocketImageFile(layout, widget.image->assetPath, draftName, this->model()));
        }
    }
    for (auto it = signaturePngs.cbegin(); it != signaturePngs.cend(); ++it) {
        // A file that fails to decode gives a null image, which is stored like any other.
        QImage image = QImage::fromData(it.value(), "PNG");
        // A signature is drawn at one image pixel per logical pixel, whatever the file says.
        image.setDevicePixelRatio(1);
        m_signatures.insert(it.key(), image);
    }
}

void DocketPreviewCanvas::paintText(QPainter &painter, const FormWidgetModel &widget,
                                    const QRectF &box) const
{
    paintTextBox(painter, widget, box, textWidgetMaxLines, ThinBorder::hairline);
}

void DocketPreviewCanvas::paintImage(QPainter &painter, const FormWidgetModel &widget,
                                     const QRectF &box) const
{
    const WidgetBoxStyle style = widgetBoxStyle(widget);
    paintBoxBackground(painter, box, style);
    const QRectF area = insideBorder(box, style);
    // The clip follows the rounded area inside the border, so the picture's corners match the box.
    // The border is painted after restore, so the clip does not cut it away.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(area, style.cornerRadius, style.cornerRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    TextStyle caption;
    caption.alignment = Qt::AlignHCenter;
    const std::optional<LoadedImage> &loaded = m_images[widgetIndex(widget)];
    if (!loaded) {
        drawCentredText(painter, area, QStringLiteral("Image"), caption, 0);
    } else {
        // The clamped opacity applies to the "Missing image" caption as well as to the picture.
        painter.setOpacity(clampedOpacity(widget.image->opacity));
        if (loaded->missing)
            drawCentredText(painter, area, QStringLiteral("Missing image"), caption, 0);
        else
            drawImageCover(painter, area, loaded->image);
    }
    painter.restore();
    paintBoxBorder(painter, box, style, ThinBorder::hairline);
}

void DocketPreviewCanvas::paintInput(QPainter &painter, const FormWidgetModel &widget,
                                     const QRectF &box) const
{
    const FormInputProps props = widget.input.value_or(FormInputProps{});
    // An empty typed value falls back to the input's default, which may depend on the time the
    // canvas was made with.
    const QString value =
        props.editableValue.isEmpty() ? defaultValueForInput(props, m_now) : props.editableValue;
    paintInputBox(painter, widget, box,
                  withCurrencyPrefix(currencySymbolFor(props, m_locale), value),
                  QMarginsF(8, 6, 8, 6), ThinBorder::hairline);
}

void DocketPreviewCanvas::paintSignature(QPainter &painter, const FormWidgetModel &widget,
                                         const QRectF &box) const
{
    const WidgetBoxStyle style = widgetBoxStyle(widget);
    paintBoxBackground(painter, box, style);
    const FormSignatureProps props = widget.signature.value_or(FormSignatureProps{});
    const QRectF content = contentRect(box, style, QMarginsF(6, 6, 6, 6));
    painter.save();
    // The clip is the area inside the border, so the signature and its label stay off the border,
    // which is painted after restore.
    painter.setClipRect(insideBorder(box, style), Qt::IntersectClip);
    // A widget with no signature gets a default, null image from the lookup.
    drawImageFitDown(painter, content, m_signatures.value(widget.id));
    TextStyle labelStyle;
    labelStyle.fontSize = signatureLabelSize;
    // An empty label falls back to "Signature", drawn at size 10 over a mostly opaque white fill.
    paintLabelBox(painter, content,
                  props.label.isEmpty() ? QStringLiteral("Signature") : props.label, labelStyle,
                  Qt::AlignLeft, QColor::fromRgba(signatureLabelFill), 0);
    painter.restore();
    paintBoxBorder(painter, box, style, ThinBorder::hairline);
}

} // namespace quillbox
