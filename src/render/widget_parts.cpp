/*
 * Draws the recurring parts of form widgets: placeholder icons with captions, labels on a filled
 * box, pictures cropped to cover a box or shrunk to fit it, and text and input boxes. Text and
 * input boxes paint the background, then content clipped inside the border, then the border over
 * it. placeInputValue measures the caption with the same width and padding that paintLabelBox
 * uses, so paintInputBox and inputValueFits agree on where a value goes and whether it fits.
 */
#include "widget_parts.h"

#include "render/box_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace quillbox {
namespace {

constexpr qreal iconGrid = 24; // icons are drawn on a 24 x 24 grid
constexpr qreal iconGap = 4;
constexpr QRgb iconColor = 0x8A000000; // black at 54 %, as secondary icons are drawn

// A framed landscape (a sun and two hills) in a 24 x 24 box; the broken variant is torn
// along a zigzag with its two halves pulled apart.
void paintPlaceholderIcon(QPainter &painter, const QRectF &box, PlaceholderIcon icon,
                          const QColor &color)
{
    painter.save();
    painter.translate(box.topLeft());
    // Maps the 24 x 24 grid onto the box, so a 48 x 48 box doubles every coordinate and also the
    // pen width of 2.
    painter.scale(box.width() / iconGrid, box.height() / iconGrid);
    // The two picture icons use the grey icon colour; the input and pen icons take the caller's
    // colour.
    const bool grey = icon == PlaceholderIcon::image || icon == PlaceholderIcon::brokenImage;
    QPen pen(grey ? QColor::fromRgba(iconColor) : color, 2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    if (icon == PlaceholderIcon::input) {
        // A text field with its cursor.
        painter.drawRoundedRect(QRectF(2, 6, 20, 12), 2, 2);
        painter.drawLine(QPointF(7, 9), QPointF(7, 15));
        painter.restore();
        return;
    }
    if (icon == PlaceholderIcon::pen) {
        // A pencil lying from the bottom left to the top right.
        QPainterPath pencil;
        pencil.moveTo(4, 20);
        pencil.lineTo(5, 15);
        pencil.lineTo(16, 4);
        pencil.lineTo(20, 8);
        pencil.lineTo(9, 19);
        pencil.closeSubpath();
        painter.drawPath(pencil);
        painter.drawLine(QPointF(13.5, 6.5), QPointF(17.5, 10.5));
        painter.restore();
        return;
    }

    QPainterPath picture;
    picture.addRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    QPainterPath hills;
    hills.moveTo(6, 18);
    hills.lineTo(10, 13);
    hills.lineTo(13, 16);
    hills.lineTo(15.5, 13.5);
    hills.lineTo(18, 18);
    QPainterPath sun;
    sun.addEllipse(QPointF(9, 8.5), 1.6, 1.6);

    if (icon == PlaceholderIcon::image) {
        painter.drawPath(picture);
        painter.drawPath(hills);
        painter.setBrush(QColor::fromRgba(iconColor));
        painter.drawPath(sun);
    } else {
        // The zigzag runs across the full grid width; closing it over the top corners gives the
        // upper half and over the bottom corners the lower half.
        QPainterPath tear;
        tear.moveTo(0, 9);
        tear.lineTo(8, 13);
        tear.lineTo(13, 9);
        tear.lineTo(18, 14);
        tear.lineTo(24, 11);
        QPainterPath upper = tear;
        upper.lineTo(24, 0);
        upper.lineTo(0, 0);
        upper.closeSubpath();
        QPainterPath lower = tear;
        lower.lineTo(24, 24);
        lower.lineTo(0, 24);
        lower.closeSubpath();
        // Each half clips to its own side and is drawn shifted 1.5 grid units away from the tear,
        // leaving a 3-unit gap between the halves.
        for (const auto &[half, shift] : {std::pair{upper, -1.5}, std::pair{lower, 1.5}}) {
            painter.save();
            painter.setClipPath(half);
            painter.translate(0, shift);
            painter.drawPath(picture);
            painter.drawPath(hills);
            painter.setBrush(QColor::fromRgba(iconColor));
            painter.drawPath(sun);
            painter.restore();
        }
    }
    painter.restore();
}

} // namespace

void paintLabelBox(QPainter &painter, const QRectF &area, const QString &text,
                   const TextStyle &style, Qt::Alignment where, const QColor &fill,
                   qreal cornerRadius)
{
    TextStyle lineStyle = style;
    lineStyle.alignment = Qt::AlignLeft;
    // Left-aligned because the box is sized to the text: one line at most the area's width less 4
    // px padding per side, with no height limit so the line is kept.
    const TextBlock line(text, lineStyle, std::max(0.0, area.width() - 8), 1,
                         std::numeric_limits<qreal>::infinity(), painter.device());
    // A text 40 px wide and 14 px high gives a 48 x 16 box, with the text drawn 4 px in and 1 px
    // down.
    const QSizeF size(line.naturalWidth() + 8, line.height() + 2);
    qreal left = area.left();
    if (where & Qt::AlignRight)
        left = area.right() - size.width();
    else if (where & Qt::AlignHCenter)
        left = area.center().x() - size.width() / 2;
    const QRectF box(QPointF(left, area.top()), size);
    if (fill.alpha() > 0) {
        QPainterPath path;
        path.addRoundedRect(box, cornerRadius, cornerRadius);
        painter.fillPath(path, fill);
    }
    line.draw(painter, box.topLeft() + QPointF(4, 1));
}

bool keepsPicturesWhole(const QPainter &painter)
{
    // True for PDF, picture, SVG, Windows and Mac printer engines, which drawImageCover treats as
    // embedding a picture once; false when the painter has no engine.
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::Picture:
    case QPaintEngine::SVG:
    case QPaintEngine::Windows:
    case QPaintEngine::MacPrinter:
        return true;
    default:
        return false;
    }
}

void drawImageCover(QPainter &painter, const QRectF &rect, const QImage &image,
                    const ImageShrinker &shrink)
{
    if (image.isNull() || rect.isEmpty())
        return;
    const QSizeF imageSize = image.size();
    // The larger ratio makes the image cover the whole rect, and source is the centred part that
    // shows, in image pixels. A 400 x 200 image in a 100 x 100 rect gets scale 0.5, visible 200 x
    // 200 and a source starting at (100, 0).
    const qreal scale =
        std::max(rect.width() / imageSize.width(), rect.height() / imageSize.height());
    const QSizeF visible(rect.width() / scale, rect.height() / scale);
    const QRectF source(QPointF((imageSize.width() - visible.width()) / 2,
                                (imageSize.height() - visible.height()) / 2),
                        visible);
    if (keepsPicturesWhole(painter)) {
        // A document embeds the picture once at its own resolution, however many boxes show
        // it: draw it whole and let the clip cut the overflow.
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        // Places the whole image so that source's corner lands on rect's corner: in the example it
        // is drawn 200 x 100, shifted 50 px left.
        painter.drawImage(QRectF(rect.topLeft() - source.topLeft() * scale, imageSize * scale),
                          image);
        painter.restore();
        return;
    }
    // The rect's size in device pixels; the area filter is used only when the source is more than
    // twice as wide as that.
    const QSize devicePixels = (rect.size() * deviceScale(painter)).toSize();
    if (devicePixels.width() > 0 && devicePixels.height() > 0 &&
        source.width() > 2 * devicePixels.width()) {
        // Drawing scales bilinearly, which leaves large photos grainy; shrink them with an
        // area filter first.
        // Large pictures are shared by many widgets: copy only the part that shows, and not
        // at all when all of it shows.
        const QRect part = source.toAlignedRect() & image.rect();
        QImage shrunk;
        // A given shrinker receives the visible part and the target size and does the scaling
        // itself; otherwise the part is copied and scaled smoothly here.
        if (shrink) {
            shrunk = shrink(part, devicePixels);
        } else {
            const QImage visiblePart = part == image.rect() ? image : image.copy(part);
            shrunk =
                visiblePart.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        painter.drawImage(rect, shrunk);
        return;
    }
    painter.drawImage(rect, image, source);
}

void drawImageFitDown(QPainter &painter, const QRectF &rect, const QImage &image)
{
    if (image.isNull() || rect.isEmpty())
        return;
    QSizeF size = image.size();
    // Only shrinks, keeping the aspect ratio: a 50 x 30 image in a 100 x 100 rect keeps its size,
    // a 200 x 100 one becomes 100 x 50, and either is centred.
    if (size.width() > rect.width() || size.height() > rect.height())
        size.scale(rect.size(), Qt::KeepAspectRatio);
    const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, image);
}

void paintIconColumn(QPainter &painter, const QRectF &rect, PlaceholderIcon icon,
                     const QString &caption, const IconColumnStyle &style)
{
    if (rect.isEmpty())
        return;
    TextStyle textStyle;
    textStyle.fontSize = style.fontSize;
    textStyle.color = style.color;
    textStyle.alignment = Qt::AlignHCenter;
    const qreal infinite = std::numeric_limits<qreal>::infinity();
    qreal scale = 1;
    qreal columnWidth = rect.width();
    if (style.scaleDownToFit) {
        // Measured on one unbroken line, then shrunk as a whole into the box.
        const TextBlock natural(caption, textStyle, 1e6, 1, infinite, painter.device());
        const qreal width = std::max(style.iconSize, natural.naturalWidth());
        const qreal height = style.iconSize + iconGap + natural.height();
        // Scale never exceeds 1. A 60 x 40 rect with a 24 px icon and a 90 x 14 caption gives
        // height 24 + 4 + 14 = 42, scale min(1, 0.667, 0.952) = 0.667 and columnWidth 90, so the
        // scaled column spans the rect's width.
        scale = std::min({1.0, rect.width() / width, rect.height() / height});
        columnWidth = rect.width() / scale;
    }
    // Without scaling, the caption is one line cut to the rect's width with an ellipsis.
    const TextBlock text(caption, textStyle, columnWidth, 1, infinite, painter.device());
    const qreal height = style.iconSize + iconGap + text.height();
    painter.save();
    painter.translate(rect.center());
    painter.scale(scale, scale);
    // Starting at minus half the height around the translated centre centres icon and caption as
    // one column.
    const qreal top = -height / 2;
    paintPlaceholderIcon(painter, QRectF(-style.iconSize / 2, top, style.iconSize, style.iconSize),
                         icon, style.color);
    text.draw(painter, QPointF(-columnWidth / 2, top + style.iconSize + iconGap));
    painter.restore();
}

qreal clampedOpacity(double opacity)
{
    // NaN becomes fully opaque; other values are clamped to the range 0 to 1.
    return std::isnan(opacity) ? 1.0 : std::clamp(opacity, 0.0, 1.0);
}

Qt::Alignment labelPosition(const FormWidgetModel &widget)
{
    // Widgets without text props, and the start, end and justify alignments, put the label on the
    // left; unlike horizontalAlignment, end does not map to right here.
    switch (widget.text ? widget.text->align : TextAlignment::left) {
    case TextAlignment::right:
        return Qt::AlignRight;
    case TextAlignment::center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void paintTextBox(QPainter &painter, const FormWidgetModel &widget, const QRectF &box,
                  const WidgetBoxStyle &style, int maxLines, ThinBorder thin)
{
    paintBoxBackground(painter, box, style);
    const FormTextProps props = widget.text.value_or(FormTextProps{});
    const QString text = props.content.isEmpty() ? QStringLiteral("Text") : props.content;
    painter.save();
    painter.setClipRect(insideBorder(box, style), Qt::IntersectClip);
    // Padding is 8 px left and right and none above and below; maxLines 0 sets no line limit, and
    // text taller than the box is cut with an ellipsis.
    drawCentredText(painter, contentRect(box, style, QMarginsF(8, 0, 8, 0)), text,
                    textStyleFrom(props), maxLines);
    painter.restore();
    paintBoxBorder(painter, box, style, thin);
}

QString inputCaption(const FormWidgetModel &widget)
{
    const FormInputProps props = widget.input.value_or(FormInputProps{});
    if (!props.label.isEmpty())
        return props.label;
    if (!props.inputName.isEmpty())
        return props.inputName;
    return QStringLiteral("Input");
}

namespace {

TextStyle inputCaptionStyle(const FormWidgetModel &widget)
{
    TextStyle style = textStyleFrom(widget.text.value_or(FormTextProps{}));
    // Caption sizes stay between 6 and 20 px whatever the text props say.
    style.fontSize = std::clamp(style.fontSize, 6.0, 20.0);
    return style;
}

// How far below the content's top the caption's box ends (see paintLabelBox).
qreal captionBottom(const FormWidgetModel &widget, const QRectF &content,
                    const QPaintDevice *device)
{
    TextStyle style = inputCaptionStyle(widget);
    style.alignment = Qt::AlignLeft;
    // This has to match paintLabelBox's measurement (width less 8, one line, height plus 2), or
    // the value would start above or below the drawn caption box.
    const TextBlock line(inputCaption(widget), style, std::max(0.0, content.width() - 8), 1,
                         std::numeric_limits<qreal>::infinity(), device);
    return line.height() + 2;
}

// The value laid out below the caption, and where its top goes.
struct PlacedValue
{
    // Held by pointer because TextBlock can be neither copied nor moved.
    std::unique_ptr<TextBlock> block;
    qreal top = 0;
    bool fits = false;
};

PlacedValue placeInputValue(const FormWidgetModel &widget, const QRectF &content,
                            const QString &value, const QPaintDevice *device)
{
    const FormInputProps props = widget.input.value_or(FormInputProps{});
    const qreal caption = captionBottom(widget, content, device);
    const qreal below = content.height() - caption;
    PlacedValue placed;
    placed.block = std::make_unique<TextBlock>(value, textStyleFrom(props.inputTextStyle),
                                               content.width(), 0, below, device);
    const qreal height = placed.block->height();
    placed.fits = placed.block->complete() && height <= below + 0.01;
    const qreal centred = (content.height() - height) / 2;
    // The value is centred in the content when that keeps it below the caption, and otherwise
    // starts just under the caption. With content 60 px high and a 16 px caption, a 20 px value
    // centres at 20, but a 40 px value would centre at 10, so it starts at 16.
    placed.top = content.top() + (placed.fits && centred >= caption ? centred : caption);
    return placed;
}

} // namespace

void paintInputBox(QPainter &painter, const FormWidgetModel &widget, const QRectF &box,
                   const WidgetBoxStyle &style, const QString &value, const QMarginsF &padding,
                   ThinBorder thin)
{
    paintBoxBackground(painter, box, style);
    const QRectF content = contentRect(box, style, padding);
    painter.save();
    painter.setClipRect(insideBorder(box, style), Qt::IntersectClip);
    const PlacedValue placed = placeInputValue(widget, content, value, painter.device());
    // The value is drawn before the caption, whose box fill in the widget's background colour
    // covers any overlap.
    placed.block->draw(painter, QPointF(content.left(), placed.top));
    paintLabelBox(painter, content, inputCaption(widget), inputCaptionStyle(widget),
                  labelPosition(widget), style.background, 0);
    painter.restore();
    paintBoxBorder(painter, box, style, thin);
}

bool inputValueFits(const FormWidgetModel &widget, const QSizeF &size, const WidgetBoxStyle &style,
                    const QString &value, const QMarginsF &padding)
{
    if (value.trimmed().isEmpty())
        return true;
    // Lines break alike on every device (unhinted glyphs); an image stands for the page.
    const QImage device(1, 1, QImage::Format_RGB32);
    // The content rect is built at the origin from the size alone, since only its size matters for
    // placing the value.
    const QRectF content = contentRect(QRectF(QPointF(0, 0), size), style, padding);
    return placeInputValue(widget, content, value, &device).fits;
}

} // namespace quillbox
