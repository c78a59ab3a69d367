#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>

#include <optional>

namespace quillbox {

// Signature images come from files (recovery copies, the command line) as well as from the pad,
// and a PNG decodes to whatever size its header claims. These bound what is decoded.

// The longest side a pad's signature needs: the pad is at most a card wide and 140 units high;
// strokes dragged past its edge make the image a little larger.
inline constexpr qint64 maxPadSignatureSide = 2048;
// The decoded bytes (four per pixel) all signatures of one docket may take together: the image
// budget of one render.
inline constexpr qint64 maxSignatureImageBytes = qint64(512) * 1024 * 1024;

// The pixel size a PNG's header declares, read without decoding; nothing when `png` does not
// start like a PNG.
std::optional<QSize> pngPixelSize(const QByteArray &png);

// The largest pixel size a signature for widget `id` may have: its box at twice its size (the
// submission's ratio) or a pad's signature, whichever is larger, per side.
QSize maxSignaturePixelSize(const FormModel2 &model, const QString &id);

// Whether each signature PNG stays within its box's size and all of them within the budget.
// PNGs that do not even start like one pass (they are never decoded). The error names the
// first signature that breaks a limit and its size.
Result<void> checkSignatureLimits(const QHash<QString, QByteArray> &pngs, const FormModel2 &model);

} // namespace quillbox
