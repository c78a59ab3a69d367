#pragma once

#include "core/model/form_model.h"
#include "render/box_painter.h"
#include "render/text_block.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace quillbox {

// A one-line caption in a small filled box (4 of padding left and right, 1 above and below)
// at the top of `area`: at its left, centre or right by `where`.
void paintLabelBox(QPainter &painter, const QRectF &area, const QString &text,
                   const TextStyle &style, Qt::Alignment where, const QColor &fill,
                   qreal cornerRadius);

// True for painters that record a document (PDF, printers, pictures) rather than pixels: they
// get every picture whole and at its own resolution, never shrunk or cut to the device.
bool keepsPicturesWhole(const QPainter &painter);
// Cuts `part` of a picture and shrinks it to a size in device pixels.
using ImageShrinker = std::function<QImage(const QRect &part, const QSize &size)>;
// The picture scaled to cover `rect` (aspect kept, centred, the overflow cut away). Pictures
// much larger than the box are shrunk first by `shrink` (default: on the spot), except on
// painters that keep pictures whole.
void drawImageCover(QPainter &painter, const QRectF &rect, const QImage &image,
                    const ImageShrinker &shrink = {});
// The picture at its own pixel size centred in `rect`, scaled down (aspect kept) only when
// it does not fit.
void drawImageFitDown(QPainter &painter, const QRectF &rect, const QImage &image);

enum class PlaceholderIcon { image, brokenImage, input, pen };
struct IconColumnStyle
{
    qreal iconSize = 24;
    qreal fontSize = 12;
    // The caption's colour; icons are drawn in it too, except the grey picture icons.
    QColor color = QColor::fromRgba(defaultTextColor);
    // Shrink icon and caption together when they do not fit (never enlarge).
    bool scaleDownToFit = false;
};
// An icon above a caption, centred in `rect`: what the template preview shows for an image
// widget without a picture, and the designer for inputs and signatures.
void paintIconColumn(QPainter &painter, const QRectF &rect, PlaceholderIcon icon,
                     const QString &caption, const IconColumnStyle &style = {});

qreal clampedOpacity(double opacity);

// A text widget: its content, or "Text" when empty, centred in the box with 8 of padding left
// and right, cut to `maxLines` lines (0: as many as fit).
void paintTextBox(QPainter &painter, const FormWidgetModel &widget, const QRectF &box,
                  const WidgetBoxStyle &style, int maxLines, ThinBorder thin);

// The caption above an input's value: its label, else its input name, else "Input".
QString inputCaption(const FormWidgetModel &widget);

// An input widget showing `value` in the box less `padding`, its caption in a box of the
// widget's background at the top. A value that fits is centred vertically, as long as that
// keeps it clear of the caption; otherwise it starts right below the caption and its last
// visible line ends with an ellipsis. The value never stands under the caption.
void paintInputBox(QPainter &painter, const FormWidgetModel &widget, const QRectF &box,
                   const WidgetBoxStyle &style, const QString &value, const QMarginsF &padding,
                   ThinBorder thin);

// True when all of `value` shows in an input of `size` drawn as paintInputBox() draws it.
bool inputValueFits(const FormWidgetModel &widget, const QSizeF &size, const WidgetBoxStyle &style,
                    const QString &value, const QMarginsF &padding);

// Where an input's label sits: by its text style's alignment, left for anything but left,
// right and center.
Qt::Alignment labelPosition(const FormWidgetModel &widget);

} // namespace quillbox
