/*
 * Bounds signature images without decoding them. The pixel size is read from the PNG header and
 * compared per side with what the widget's box allows. The decoded sizes are also summed against
 * one budget. checkSignatureLimits calls the other two functions for each image and stops at the
 * first breach.
 */
#include "signature_limits.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace quillbox {

std::optional<QSize> pngPixelSize(const QByteArray &png)
{
    // The 8-byte signature, then the IHDR chunk: length 13, type, width, height (big-endian).
    static const QByteArray start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Fewer than 24 bytes cannot hold width and height; data not starting with the signature and a
    // 13-byte IHDR counts as not a PNG.
    if (png.size() < 24 || !png.startsWith(start))
        return std::nullopt;
    const quint32 width = qFromBigEndian<quint32>(png.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(png.constData() + 20);
    // PNG allows sides up to 2^31 - 1.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return QSize(0, 0);
    return QSize(int(width), int(height));
}

QSize maxSignaturePixelSize(const FormModel2 &model, const QString &id)
{
    qint64 width = maxPadSignatureSide;
    qint64 height = maxPadSignatureSide;
    if (const FormWidgetModel *widget = model.findWidget(id);
        widget && widget->type == FormWidgetType::signature && widget->style) {
        const auto twice = [](double side) {
            // Sides are capped at 1e6 before doubling so the result fits an int. A box 300 wide
            // gives 600, and since that is below 2048, the pad's side wins.
            return std::isfinite(side) && side > 0 ? qint64(std::min(side, 1e6) * 2) : 0;
        };
        width = std::max(width, twice(widget->style->width));
        height = std::max(height, twice(widget->style->height));
    }
    return QSize(int(width), int(height));
}

Result<void> checkSignatureLimits(const QHash<QString, QByteArray> &pngs, const FormModel2 &model)
{
    qint64 total = 0;
    for (auto it = pngs.cbegin(); it != pngs.cend(); ++it) {
        const std::optional<QSize> size = pngPixelSize(it.value());
        // Data that does not start like a PNG is skipped, since it is never decoded.
        if (!size)
            continue;
        const QSize most = maxSignaturePixelSize(model, it.key());
        const auto describe = [&] {
            return QStringLiteral("the signature \"%1\" is %2 x %3 pixels")
                .arg(it.key())
                .arg(size->width())
                .arg(size->height());
        };
        if (size->isEmpty() || size->width() > most.width() || size->height() > most.height())
            return fail(describe() + QStringLiteral(", larger than its box allows (%1 x %2)")
                                         .arg(most.width())
                                         .arg(most.height()));
        // At four bytes per pixel, a 2048 x 2048 image adds 16 MiB, so 32 of them exactly fill the
        // 512 MiB budget.
        total += qint64(size->width()) * size->height() * 4;
        if (total > maxSignatureImageBytes)
            return fail(describe() + QStringLiteral(", more than the %1 MiB all signatures may "
                                                    "take together")
                                         .arg(maxSignatureImageBytes / (1024 * 1024)));
    }
    return {};
}

} // namespace quillbox
