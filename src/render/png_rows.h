#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace quillbox {

// Row work of the PNG writer, with vector versions where the processor has them.

// Bytes a row buffer needs beyond its row for filterRowUp's wide stores.
inline constexpr std::size_t filterRowSlack = 16;

// Writes the Up-filtered bytes of one row of 32-bit pixels (0xAARRGGBB) to `out`: R, G, B
// (and A when `withAlpha`) of each pixel minus those of the pixel above; `above` is null for
// the first row. `out` must have room for filterRowSlack more bytes.
void filterRowUp(const std::uint32_t *current, const std::uint32_t *above, int width,
                 bool withAlpha, uchar *out);

// Adler-32 as zlib defines it.
std::uint32_t adler32Update(std::uint32_t adler, const uchar *bytes, std::size_t length);

} // namespace quillbox
