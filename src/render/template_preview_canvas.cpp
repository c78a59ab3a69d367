/*
 * Paints a form template for preview, filling inputs with sample values and signature boxes with a
 * sample name. The constructor reads each image widget's file once into m_images, which is indexed
 * like the model's widget list, and paintImage later looks its entry up by widget index. Text,
 * input and signature painting go through the shared box helpers with ThinBorder::none.
 */
#include "template_preview_canvas.h"

#include "core/storage/storage_layout.h"
#include "render/box_painter.h"
#include "render/input_values.h"
#include "render/text_block.h"
#include "render/widget_parts.h"

#include <QPainter>
#include <QPainterPath>

namespace quillbox {
namespace {

constexpr qreal imageCornerRadius = 4;
constexpr QRgb signatureLabelFill = 0xCCFFFFFF; // white at 80 %
// Font sizes of the signature label and of the sample name, in logical pixels.
constexpr qreal signatureLabelSize = 10;
constexpr qreal sampleSignatureSize = 20;

} // namespace

TemplatePreviewCanvas::TemplatePreviewCanvas(FormModel2 model, AppLocale locale,
                                             const QString &formTemplatesDir, const QDateTime &now)
    : PageCanvas(std::move(model))
    , m_locale(std::move(locale))
    , m_now(now)
{
    const QString assetFolder = templateAssetDirectory(formTemplatesDir, this->model());
    const std::vector<FormWidgetModel> &widgets = this->model().widgets;
    // One slot per widget so that lookups by widget position stay in range; slots for widgets that
    // are not images, or that name no file, stay empty.
    m_images.resize(widgets.size());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const FormWidgetModel &widget = widgets[i];
        if (widget.type == FormWidgetType::image && widget.image &&
            !widget.image->assetPath.isEmpty()) {
            m_images[i] = loadImageFile(assetFolder + QLatin1Char('/') + widget.image->assetPath);
        }
    }
}

void TemplatePreviewCanvas::paintText(QPainter &painter, const FormWidgetModel &widget,
                                      const QRectF &box) const
{
    paintTextBox(painter, widget, box, 0, ThinBorder::none);
}

void TemplatePreviewCanvas::paintImage(QPainter &painter, const FormWidgetModel &widget,
                                       const QRectF &box) const
{
    const WidgetBoxStyle style = widgetBoxStyle(widget);
    paintBoxBackground(painter, box, style);
    const QRectF area = insideBorder(box, style);
    const std::optional<LoadedImage> &loaded = m_images[widgetIndex(widget)];
    painter.save();
    // No loaded entry means the widget names no file, so the plain image placeholder shows; a
    // loaded entry flagged missing shows the broken-image placeholder, still clipped and faded
    // like a picture.
    if (!loaded) {
        paintIconColumn(painter, area, PlaceholderIcon::image, QStringLiteral("Image"));
    } else {
        QPainterPath clip;
        clip.addRoundedRect(area, imageCornerRadius, imageCornerRadius);
        // The rounded clip and the opacity last only until restore, so the border drawn afterwards
        // is neither clipped nor faded.
        painter.setClipPath(clip, Qt::IntersectClip);
        painter.setOpacity(clampedOpacity(widget.image->opacity));
        if (loaded->missing)
            paintIconColumn(painter, area, PlaceholderIcon::brokenImage,
                            QStringLiteral("Missing image"));
        else
            drawImageCover(painter, area, loaded->image);
    }
    painter.restore();
    paintBoxBorder(painter, box, style, ThinBorder::none);
}

void TemplatePreviewCanvas::paintInput(QPainter &painter, const FormWidgetModel &widget,
                                       const QRectF &box) const
{
    const FormInputProps props = widget.input.value_or(FormInputProps{});
    // The sample value gets the currency symbol that the props and the application locale choose,
    // inside 8 px horizontal and 4 px vertical padding.
    paintInputBox(
        painter, widget, box,
        withCurrencyPrefix(currencySymbolFor(props, m_locale), sampleValueForInput(props, m_now)),
        QMarginsF(8, 4, 8, 4), ThinBorder::none);
}

void TemplatePreviewCanvas::paintSignature(QPainter &painter, const FormWidgetModel &widget,
                                           const QRectF &box) const
{
    const WidgetBoxStyle style = widgetBoxStyle(widget);
    paintBoxBackground(painter, box, style);
    const FormSignatureProps props = widget.signature.value_or(FormSignatureProps{});
    const QRectF content = contentRect(box, style, QMarginsF(6, 6, 6, 6));
    painter.save();
    // Clipping to the inside of the border keeps a long sample name or label from painting over
    // it.
    painter.setClipRect(insideBorder(box, style), Qt::IntersectClip);
    TextStyle sample;
    sample.fontSize = sampleSignatureSize;
    sample.italic = true;
    sample.color = QColor::fromRgba(props.penColor);
    sample.alignment = Qt::AlignHCenter;
    drawCentredText(painter, content, QStringLiteral("John Smith"), sample, 0);
    TextStyle labelStyle;
    labelStyle.fontSize = signatureLabelSize;
    // The label sits at the content's top-left on a white box with corner radius 4; an empty label
    // shows Signature.
    paintLabelBox(painter, content,
                  props.label.isEmpty() ? QStringLiteral("Signature") : props.label, labelStyle,
                  Qt::AlignLeft, QColor::fromRgba(signatureLabelFill), 4);
    painter.restore();
    paintBoxBorder(painter, box, style, ThinBorder::none);
}

} // namespace quillbox
