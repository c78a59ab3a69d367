/*
 * Draws a form page onto any QPainter in one of three looks, and checks whether a page and its
 * signature images can be drawn at all. paintPage fills the page and its frame, clips and shifts
 * the painter to the frame's inner edge, then hands each widget in paint order to paintWidget,
 * which picks the painter for its type. Each of those painters chooses box style, padding and
 * placeholder by the look in the options. Image widgets resolve their file through imagePath and
 * load it through imageFor, which keeps each entry in the private part, so painting, problems()
 * and pictureFiles() see the same files until forgetImages() drops them.
 */
#include "page_renderer.h"

#include "core/docket/docket_model.h"
#include "core/docket/signature_limits.h"
#include "render/box_painter.h"
#include "render/image_cache.h"
#include "render/input_values.h"
#include "render/page_layout.h"
#include "render/text_block.h"
#include "render/widget_parts.h"

#include <QDebug>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace quillbox {
namespace {

// Line limit handed to paintTextBox for text on the docket look; the preview and designer looks
// pass 0 instead.
constexpr int docketTextMaxLines = 3;
constexpr qreal signatureLabelSize = 10;
constexpr QRgb docketSignatureLabelFill = 0xD9FFFFFF;  // white at 85 %
constexpr QRgb previewSignatureLabelFill = 0xCCFFFFFF; // white at 80 %
// Font size of the sample signature name that the template preview writes.
constexpr qreal sampleSignatureSize = 20;
// Corner radius of the image clip in the preview and designer looks; the docket clips with the
// widget style's own radius instead.
constexpr qreal imageCornerRadius = 4;
// Padding inside an input on the docket; inputValueFitsBox measures with the same margins, so its
// verdict matches the drawn page.
const QMarginsF docketInputPadding(8, 6, 8, 6);
// The preview's inputs sit 2 units closer to their top and bottom edges than the docket's.
const QMarginsF previewInputPadding(8, 4, 8, 4);
const QMarginsF signaturePadding(6, 6, 6, 6);

// The designer frames every text, input and image box alike (corner radius 4, no border
// without a style) so that a new widget shows a hairline; signatures keep their own box.
WidgetBoxStyle designerBoxStyle(const FormWidgetModel &widget)
{
    // A signature keeps its ordinary style in every look, so the designer changes nothing for it.
    if (widget.type == FormWidgetType::signature)
        return widgetBoxStyle(widget);
    // White background, no border, transparent border colour and radius 4; a widget style replaces
    // the background, border width and border colour but never the radius, so every designer frame
    // keeps corners of 4.
    WidgetBoxStyle box{QColor(Qt::white), 0, QColor(Qt::transparent), 4};
    if (widget.style) {
        box.background = colorFromArgb(widget.style->backgroundColor);
        box.borderWidth = widget.style->borderWidth;
        box.borderColor = colorFromArgb(widget.style->borderColor);
    }
    return box;
}

// What the designer writes under an input's icon.
QString designerInputCaption(const FormWidgetModel &widget)
{
    // Caption order: the input's own label, then its text content, then the word Input when both
    // are empty.
    if (widget.input && !widget.input->label.isEmpty())
        return widget.input->label;
    if (widget.text && !widget.text->content.isEmpty())
        return widget.text->content;
    return QStringLiteral("Input");
}

// The template preview leaves borders of width 0 out; the other looks draw a hairline.
ThinBorder thinBorderFor(PageLook look)
{
    return look == PageLook::TemplatePreview ? ThinBorder::none : ThinBorder::hairline;
}

// An empty label falls back to Signature in every look.
QString signatureLabel(const FormSignatureProps &props)
{
    return props.label.isEmpty() ? QStringLiteral("Signature") : props.label;
}

} // namespace

// Per-renderer record of looked-up images, emptied only by forgetImages().
struct PageRenderer::Private
{
    // The images this render holds, by resolved path: one decode per file per render even
    // when the shared cache lets an entry go meanwhile.
    QHash<QString, ImageCache::Entry> images;
    // Sum of the decoded bytes of the entries in images, passed to the shared cache with each new
    // lookup.
    qint64 heldBytes = 0;
};

QHash<QString, QImage> decodeSignatures(const SignaturePngs &pngs, const FormModel2 &model)
{
    QHash<QString, QImage> images;
    qint64 total = 0;
    for (auto it = pngs.cbegin(); it != pngs.cend(); ++it) {
        // Sized from the header first: the decoder allocates whatever the header claims.
        const std::optional<QSize> size = pngPixelSize(it.value());
        // The largest pixel size the model lets this signature widget's image have.
        const QSize most = maxSignaturePixelSize(model, it.key());
        // Rejected when the header is unreadable, has no area, exceeds that size on either side,
        // or pushes the running total at 4 bytes per pixel past maxSignatureImageBytes; a 600 x
        // 200 signature adds 480,000 bytes to the total.
        if (!size || size->isEmpty() || size->width() > most.width() ||
            size->height() > most.height() ||
            (total += qint64(size->width()) * size->height() * 4) > maxSignatureImageBytes) {
            qDebug().noquote() << "Signature" << it.key() << "left out: not a PNG within limits";
            continue;
        }
        QImage image = QImage::fromData(it.value(), "PNG");
        // A header that passed but whose data does not decode is dropped without a log line.
        if (image.isNull())
            continue;
        // A signature is drawn at one image pixel per logical pixel, whatever the file says.
        image.setDevicePixelRatio(1);
        images.insert(it.key(), image);
    }
    return images;
}

// Each side is read as qint64 so the area product cannot overflow: 16384 x 16384 passes the side
// test, but its area of 268,435,456 exceeds 16,777,216 and is refused.
Result<QSize> renderablePageSize(const FormModel2 &model)
{
    const qint64 width = model.formWidth;
    const qint64 height = model.formHeight;
    if (width <= 0 || height <= 0 || width > maxRenderablePageSide ||
        height > maxRenderablePageSide) {
        return fail(QStringLiteral("the page size %1 x %2 cannot be rendered (each side must be "
                                   "1 to %3)")
                        .arg(width)
                        .arg(height)
                        .arg(maxRenderablePageSide));
    }
    if (width * height > maxRenderablePageArea) {
        return fail(QStringLiteral("the page size %1 x %2 cannot be rendered (the page may "
                                   "cover at most %3 square units, as 4096 x 4096 does)")
                        .arg(width)
                        .arg(height)
                        .arg(maxRenderablePageArea));
    }
    // Both sides are at most 16384 here, so they fit an int.
    return QSize(int(width), int(height));
}

// The model is held by reference and must outlive the renderer; a null cache gets a private one,
// which then shares images with no other renderer.
PageRenderer::PageRenderer(const StorageLayout &layout, const FormModel2 &model,
                           RenderOptions options, ImageCachePtr cache)
    : m_layout(layout)
    , m_model(model)
    , m_options(std::move(options))
    , m_cache(cache ? std::move(cache) : std::make_shared<ImageCache>())
    , d(std::make_unique<Private>())
{}

PageRenderer::~PageRenderer() = default;

// The empty size on failure is what paintPage tests to draw nothing.
QSize PageRenderer::pageSize() const
{
    const Result<QSize> size = renderablePageSize(m_model);
    return size ? *size : QSize();
}

// Matches the translation paintPage applies, so model coordinates start at the frame's inner edge.
QPointF PageRenderer::contentOrigin()
{
    return {pageFrameWidth, pageFrameWidth};
}

QRectF PageRenderer::widgetRect(const FormWidgetModel &widget) const
{
    return widgetBoxRect(widget, m_model);
}

// Empty when the widget names no image; the draft name takes part only in the docket look, so
// previews and the designer resolve the asset without it.
QString PageRenderer::imagePath(const FormWidgetModel &widget) const
{
    if (!widget.image || widget.image->assetPath.isEmpty())
        return {};
    const std::optional<QString> draft =
        m_options.look == PageLook::Docket ? m_options.draftName : std::nullopt;
    return resolveDocketImageFile(m_layout, widget.image->assetPath, draft, m_model);
}

// An empty path yields a default entry without touching the cache.
ImageCache::Entry PageRenderer::imageFor(const QString &path) const
{
    if (path.isEmpty())
        return {};
    // Entries already found, missing files included, are reused, so one renderer asks the cache
    // for each file at most once.
    if (const auto it = d->images.constFind(path); it != d->images.cend())
        return *it;
    // The bytes this renderer already holds go with the request so the cache can weigh them
    // against its budget; the new entry's decoded size is then added to that count.
    ImageCache::Entry entry = m_cache->image(path, d->heldBytes);
    d->heldBytes += ImageCache::decodedBytes(entry.image);
    d->images.insert(path, entry);
    return entry;
}

// Looks up every image through imageFor, so a paint after this reuses the same entries.
QStringList PageRenderer::problems() const
{
    QStringList problems;
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::image)
            continue;
        const QString path = imagePath(widget);
        const ImageCache::Entry entry = imageFor(path);
        QString problem;
        // A missing file gives no message here; it is drawn as a placeholder instead.
        if (entry.status == ImageCache::Status::Undecodable)
            problem = QStringLiteral("cannot decode image %1").arg(QDir::toNativeSeparators(path));
        else if (entry.status == ImageCache::Status::OverBudget)
            problem = QStringLiteral("image %1 is too large to draw (decoded images may take "
                                     "%2 MiB per page and %3 MiB each)")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(m_cache->budgetBytes() / (1024 * 1024))
                          .arg(QImageReader::allocationLimit());
        // Several widgets may share one file, so each message is added once.
        if (!problem.isEmpty() && !problems.contains(problem))
            problems.append(problem);
    }
    return problems;
}

QStringList PageRenderer::pictureFiles() const
{
    QStringList files;
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::image)
            continue;
        const QString path = imagePath(widget);
        // Kept in first-appearance order; a file named by several widgets is listed once.
        if (!path.isEmpty() && !files.contains(path))
            files.append(path);
    }
    return files;
}

void PageRenderer::forgetImages()
{
    // Resetting the count with the entries restarts the byte total sent to the cache for this
    // renderer.
    d->images.clear();
    d->heldBytes = 0;
}

void PageRenderer::paintPage(QPainter &painter) const
{
    // A refused page size draws nothing and leaves the painter untouched.
    const QSize size = pageSize();
    if (size.isEmpty())
        return;
    // Saved and restored around the whole page, so the clip, translation and hints do not reach
    // the caller.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QRectF page(QPointF(0, 0), QSizeF(size));
    const QRectF inner =
        page.adjusted(pageFrameWidth, pageFrameWidth, -pageFrameWidth, -pageFrameWidth);
    painter.fillRect(page, QColor::fromRgba(pageColor));
    QPainterPath frame;
    // Odd-even filling of the outer and inner rectangles paints only the ring between them, the
    // frame of width pageFrameWidth.
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(page);
    frame.addRect(inner);
    painter.fillPath(frame, QColor::fromRgba(pageFrameColor));

    // Widgets are clipped to the inner area so none draws over the frame, and the translation puts
    // the model's origin at the inner edge.
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.translate(inner.topLeft());
    for (const FormWidgetModel *widget : widgetsInPaintOrder(m_model))
        paintWidget(painter, *widget);
    painter.restore();
}

void PageRenderer::paintWidget(QPainter &painter, const FormWidgetModel &widget) const
{
    // Each widget's clip, opacity and transform are undone on restore, so they never reach the
    // next widget.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QRectF box = widgetRect(widget);
    switch (widget.type) {
    case FormWidgetType::text:
        paintText(painter, widget, box);
        break;
    case FormWidgetType::image:
        paintImage(painter, widget, box);
        break;
    case FormWidgetType::input:
        paintInput(painter, widget, box);
        break;
    case FormWidgetType::signature:
        paintSignature(painter, widget, box);
        break;
    }
    painter.restore();
}

void PageRenderer::paintText(QPainter &painter, const FormWidgetModel &widget,
                             const QRectF &box) const
{
    // Text on the docket keeps a line limit and a hairline; the preview draws no thin border; the
    // designer uses its own frame style.
    switch (m_options.look) {
    case PageLook::Docket:
        paintTextBox(painter, widget, box, widgetBoxStyle(widget), docketTextMaxLines,
                     ThinBorder::hairline);
        break;
    case PageLook::TemplatePreview:
        paintTextBox(painter, widget, box, widgetBoxStyle(widget), 0, ThinBorder::none);
        break;
    case PageLook::Designer:
        paintTextBox(painter, widget, box, designerBoxStyle(widget), 0, ThinBorder::hairline);
        break;
    }
}

void PageRenderer::paintImage(QPainter &painter, const FormWidgetModel &widget,
                              const QRectF &box) const
{
    const bool docket = m_options.look == PageLook::Docket;
    const WidgetBoxStyle style =
        m_options.look == PageLook::Designer ? designerBoxStyle(widget) : widgetBoxStyle(widget);
    paintBoxBackground(painter, box, style);
    const QRectF area = insideBorder(box, style);
    const QString path = imagePath(widget);
    painter.save();
    // The docket rounds the clip by the widget's style; other looks use the fixed
    // imageCornerRadius.
    const qreal radius = docket ? style.cornerRadius : imageCornerRadius;
    QPainterPath clip;
    clip.addRoundedRect(area, radius, radius);
    TextStyle caption;
    caption.alignment = Qt::AlignHCenter;
    // No asset named: the docket writes Image in the box, the other looks show the image icon with
    // that caption.
    if (!widget.image || widget.image->assetPath.isEmpty()) {
        if (docket) {
            painter.setClipPath(clip, Qt::IntersectClip);
            drawCentredText(painter, area, QStringLiteral("Image"), caption, 0);
        } else {
            paintIconColumn(painter, area, PlaceholderIcon::image, QStringLiteral("Image"));
        }
    } else {
        painter.setClipPath(clip, Qt::IntersectClip);
        // Opacity is set inside the inner save, so the border painted after the restore stays
        // opaque.
        painter.setOpacity(clampedOpacity(widget.image->opacity));
        const ImageCache::Entry entry = imageFor(path);
        // Only a missing file gets the placeholder; any other status goes on to drawImageCover
        // with the entry's image.
        if (entry.status == ImageCache::Status::Missing) {
            if (docket)
                drawCentredText(painter, area, QStringLiteral("Missing image"), caption, 0);
            else
                paintIconColumn(painter, area, PlaceholderIcon::brokenImage,
                                QStringLiteral("Missing image"));
        } else {
            // The callback lets drawImageCover ask the cache for a shrunk copy of part of the
            // image at the drawn size.
            drawImageCover(painter, area, entry.image, [&](const QRect &part, const QSize &size) {
                return m_cache->shrunk(path, entry.image, part, size);
            });
        }
    }
    painter.restore();
    paintBoxBorder(painter, box, style, thinBorderFor(m_options.look));
}

void PageRenderer::paintInput(QPainter &painter, const FormWidgetModel &widget,
                              const QRectF &box) const
{
    switch (m_options.look) {
    case PageLook::Docket:
        // A docket shows the typed value or default through shownInputValue unless blankInputs
        // asks for an empty box.
        paintInputBox(painter, widget, box, widgetBoxStyle(widget),
                      m_options.blankInputs
                          ? QString()
                          : shownInputValue(widget, m_options.locale, m_options.now),
                      docketInputPadding, ThinBorder::hairline);
        break;
    case PageLook::TemplatePreview: {
        // A widget without input properties uses default ones for its sample value and currency.
        const FormInputProps props = widget.input.value_or(FormInputProps{});
        paintInputBox(painter, widget, box, widgetBoxStyle(widget),
                      m_options.blankInputs
                          ? QString()
                          : withCurrencyPrefix(currencySymbolFor(props, m_options.locale),
                                               sampleValueForInput(props, m_options.now)),
                      previewInputPadding, ThinBorder::none);
        break;
    }
    case PageLook::Designer: {
        // The designer shows no value: an icon and designerInputCaption, scaled down to fit inside
        // the border.
        const WidgetBoxStyle style = designerBoxStyle(widget);
        paintBoxBackground(painter, box, style);
        painter.save();
        painter.setClipRect(insideBorder(box, style), Qt::IntersectClip);
        IconColumnStyle column;
        column.scaleDownToFit = true;
        paintIconColumn(painter, insideBorder(box, style), PlaceholderIcon::input,
                        designerInputCaption(widget), column);
        painter.restore();
        paintBoxBorder(painter, box, style, ThinBorder::hairline);
        break;
    }
    }
}

void PageRenderer::paintSignature(QPainter &painter, const FormWidgetModel &widget,
                                  const QRectF &box) const
{
    const WidgetBoxStyle style = widgetBoxStyle(widget);
    paintBoxBackground(painter, box, style);
    // A widget without signature properties draws with default ones.
    const FormSignatureProps props = widget.signature.value_or(FormSignatureProps{});
    const QRectF content = contentRect(box, style, signaturePadding);
    painter.save();
    painter.setClipRect(insideBorder(box, style), Qt::IntersectClip);
    TextStyle labelStyle;
    labelStyle.fontSize = signatureLabelSize;
    switch (m_options.look) {
    case PageLook::Docket:
        // QHash::value gives a null QImage for an id with no saved signature.
        drawImageFitDown(painter, content, m_options.signatures.value(widget.id));
        // The label box fill differs per look: 85 % white with a last argument of 0 on the docket,
        // 80 % white with 4 in the preview and designer.
        paintLabelBox(painter, content, signatureLabel(props), labelStyle, Qt::AlignLeft,
                      QColor::fromRgba(docketSignatureLabelFill), 0);
        break;
    case PageLook::TemplatePreview: {
        TextStyle sample;
        sample.fontSize = sampleSignatureSize;
        sample.italic = true;
        sample.color = QColor::fromRgba(props.penColor);
        sample.alignment = Qt::AlignHCenter;
        // The blank form leaves out the sample name but keeps the label.
        if (!m_options.blankInputs)
            drawCentredText(painter, content, QStringLiteral("John Smith"), sample, 0);
        paintLabelBox(painter, content, signatureLabel(props), labelStyle, Qt::AlignLeft,
                      QColor::fromRgba(previewSignatureLabelFill), 4);
        break;
    }
    case PageLook::Designer: {
        IconColumnStyle column;
        column.iconSize = 18;
        column.fontSize = 12;
        column.color = QColor::fromRgba(props.penColor);
        column.scaleDownToFit = true;
        paintIconColumn(painter, content, PlaceholderIcon::pen, QStringLiteral("Sign"), column);
        paintLabelBox(painter, content, signatureLabel(props), labelStyle, Qt::AlignLeft,
                      QColor::fromRgba(previewSignatureLabelFill), 4);
        break;
    }
    }
    painter.restore();
    // The border is drawn after the restore, outside the clip to the area inside the border, so it
    // is not cut off.
    paintBoxBorder(painter, box, style, thinBorderFor(m_options.look));
}

QString shownInputValue(const FormWidgetModel &input, const AppLocale &locale, const QDateTime &now)
{
    const FormInputProps props = input.input.value_or(FormInputProps{});
    // An empty typed value falls back to the input's default for the given moment.
    const QString value =
        props.editableValue.isEmpty() ? defaultValueForInput(props, now) : props.editableValue;
    return withCurrencyPrefix(currencySymbolFor(props, locale), value);
}

bool inputValueFitsBox(const FormWidgetModel &input, const QString &shownValue)
{
    // Uses the docket padding and the widget's own style, so the verdict describes the docket
    // page, not the preview.
    return inputValueFits(input, widgetBoxSize(input), widgetBoxStyle(input), shownValue,
                          docketInputPadding);
}

} // namespace quillbox
