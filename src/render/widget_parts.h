#pragma once

#include "core/model/form_model.h"
#include "render/box_painter.h"
#include "render/text_block.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillbox {

// A one-line caption in a small filled box (4 of padding left and right, 1 above and below)
// at the top of `area`: at its left, centre or right by `where`.
void paintLabelBox(QPainter &painter, const QRectF &area, const QString &text,
                   const TextStyle &style, Qt::Alignment where, const QColor &fill,
                   qreal cornerRadius);

// The picture scaled to cover `rect` (aspect kept, centred, the overflow cut away).
void drawImageCover(QPainter &painter, const QRectF &rect, const QImage &image);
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

// An input widget showing `value`: the value centred vertically in the box less `padding`,
// its caption in a box of the widget's background on top of it.
void paintInputBox(QPainter &painter, const FormWidgetModel &widget, const QRectF &box,
                   const WidgetBoxStyle &style, const QString &value, const QMarginsF &padding,
                   ThinBorder thin);

// Where an input's label sits: by its text style's alignment, left for anything but left,
// right and center.
Qt::Alignment labelPosition(const FormWidgetModel &widget);

} // namespace quillbox
