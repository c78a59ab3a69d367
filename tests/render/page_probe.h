#pragma once

// Small builders and pixel probes for rendered pages. Points are given in page coordinates
// (logical pixels from the page's top-left corner); widget boxes are given as the model
// stores them, relative to the inner edge of the frame.

#include "core/model/form_model.h"
#include "render/page_capture.h"
#include "render/page_layout.h"
#include "render/page_renderer.h"

#include <QBuffer>
#include <QImage>
#include <QRectF>

#include <cmath>

namespace quillbox::test {

inline constexpr QRgb red = 0xFFFF0000;
inline constexpr QRgb green = 0xFF00FF00;
inline constexpr QRgb blue = 0xFF0000FF;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb yellow = 0xFFFFFF00;

inline FormModel2 page(int width, int height)
{
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("T"));
    model.formWidth = width;
    model.formHeight = height;
    return model;
}

// A widget whose box, measured from the frame's inner edge, is `box`. Texts hold a blank so
// that no placeholder is drawn into the probed areas.
inline FormWidgetModel widget(FormWidgetType type, const QRectF &box, QRgb background,
                              double borderWidth = 0, QRgb borderColor = black,
                              std::int64_t priority = 4)
{
    FormWidgetModel w;
    w.id = QStringLiteral("w_%1_%2").arg(box.x()).arg(box.y());
    w.type = type;
    w.centerX = box.center().x();
    w.centerY = box.center().y();
    w.priority = priority;
    w.style = FormWidgetStyle{box.width(), box.height(), borderWidth, borderColor, background};
    if (type == FormWidgetType::text)
        w.text = FormTextProps{.content = QStringLiteral(" ")};
    if (type == FormWidgetType::input)
        w.input = FormInputProps{};
    if (type == FormWidgetType::signature)
        w.signature = FormSignatureProps{};
    return w;
}

// Where a point of a widget box lands on the page.
inline QPointF onPage(double x, double y)
{
    return {x + pageFrameWidth, y + pageFrameWidth};
}

// The device pixel under a page point of an image painted at `image`'s pixel ratio.
inline QRgb pixelAt(const QImage &image, const QPointF &point)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int(std::floor(point.x() * ratio)), int(std::floor(point.y() * ratio)));
}

inline RenderOptions docketOptions(const AppLocale &locale, const QDateTime &now,
                                   const SignaturePngs &signatures = {})
{
    RenderOptions options;
    options.locale = locale;
    options.now = now;
    options.signatures = decodeSignatures(signatures);
    return options;
}

inline RenderOptions withLook(RenderOptions options, PageLook look)
{
    options.look = look;
    return options;
}

inline QImage render(const StorageLayout &layout, const FormModel2 &model, RenderOptions options,
                     qreal ratio = 2)
{
    return renderPageImage(PageRenderer(layout, model, std::move(options)), ratio);
}

inline QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QImage solid(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace quillbox::test
