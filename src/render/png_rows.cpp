/*
 * Performs the PNG writer's per-row work: Up filtering and the Adler-32 checksum. Each has a
 * portable version and, on GCC-compatible x86 builds, an SSSE3 version that is chosen at run time
 * through a cached CPU check. The vector filter handles whole groups of four pixels and returns
 * the count it did, and the scalar loop finishes from there. The vector checksum handles 32-byte
 * blocks and hands the remaining bytes to the scalar one. Both paths reorder the B, G, R, A bytes
 * in memory into PNG's R, G, B (, A).
 */
#include "png_rows.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QB_PNG_ROWS_SSSE3 1
#include <immintrin.h>
#endif

namespace quillbox {
namespace {

// The Adler-32 modulus, the largest prime below 65536.
constexpr std::uint32_t adlerModulus = 65521;
// The most bytes whose sums cannot overflow 32 bits before they are reduced.
constexpr std::size_t adlerBlockLimit = 5552;

// Byte-wise difference of two packed pixels, each byte modulo 256.
inline std::uint32_t byteDifference(std::uint32_t current, std::uint32_t above)
{
    // Setting each current byte's top bit and clearing the one above stops borrows crossing bytes.
    // The XOR then restores each top bit. For a current byte 0x00 and an above byte 0x01: 0x80 −
    // 0x01 = 0x7F, XOR 0x80 gives 0xFF, which is −1 mod 256.
    return ((current | 0x80808080u) - (above & 0x7f7f7f7fu)) ^ ((current ^ ~above) & 0x80808080u);
}

void filterPixels(const std::uint32_t *current, const std::uint32_t *above, int from, int width,
                  bool withAlpha, uchar *out)
{
    const int step = withAlpha ? 4 : 3;
    for (int x = from; x < width; ++x) {
        // With no row above, the difference is with 0, so the bytes pass through unchanged.
        const std::uint32_t d = byteDifference(current[x], above ? above[x] : 0);
        // 0xAARRGGBB -> bytes R, G, B, A in memory
        const std::uint32_t rgba =
            qToLittleEndian((d & 0xff00ff00u) | ((d >> 16) & 0xffu) | ((d & 0xffu) << 16));
        // A 3-byte pixel also writes a fourth byte, which the next pixel overwrites.
        std::memcpy(out + std::ptrdiff_t(x) * step, &rgba, 4);
    }
}

// Reduces both sums after every 5552 bytes, before either can overflow.
std::uint32_t adlerScalar(std::uint32_t adler, const uchar *bytes, std::size_t length)
{
    std::uint32_t a = adler & 0xffff;
    std::uint32_t b = adler >> 16;
    while (length > 0) {
        const std::size_t block = std::min(length, adlerBlockLimit);
        length -= block;
        for (std::size_t i = 0; i < block; ++i) {
            a += bytes[i];
            b += a;
        }
        bytes += block;
        a %= adlerModulus;
        b %= adlerModulus;
    }
    return (b << 16) | a;
}

#ifdef QB_PNG_ROWS_SSSE3

bool hasSsse3()
{
    // The static local makes the CPU check run once.
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
}

// Each group stores 16 bytes but advances only 12 without alpha. The extra 4 bytes are overwritten
// by the next group or land in filterRowSlack.
__attribute__((target("ssse3"))) int filterPixelsSsse3(const std::uint32_t *current,
                                                       const std::uint32_t *above, int width,
                                                       bool withAlpha, uchar *out)
{
    // Memory holds B, G, R, A per pixel; PNG wants R, G, B (, A).
    const __m128i toRgb = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    // In toRgb, the −1 entries zero the last four output bytes.
    const __m128i toRgba = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m128i order = withAlpha ? toRgba : toRgb;
    const int step = withAlpha ? 16 : 12;
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(current + x));
        if (above) {
            // Per-byte wrapping subtraction gives the same result as byteDifference.
            pixels =
                _mm_sub_epi8(pixels, _mm_loadu_si128(reinterpret_cast<const __m128i *>(above + x)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(pixels, order));
        out += step;
    }
    return x;
}

// Sums 32 bytes at a time: the first sum by byte totals, the second by weighting each byte
// with its distance from the end of the block.
__attribute__((target("ssse3"))) std::uint32_t adlerSsse3(std::uint32_t adler, const uchar *bytes,
                                                          std::size_t length)
{
    std::uint32_t a = adler & 0xffff;
    std::uint32_t b = adler >> 16;
    const __m128i weightsHigh =
        _mm_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i weightsLow = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    std::size_t blocks = length / 32;
    while (blocks > 0) {
        // Blocks are taken at most 173 at a time (5536 bytes), so the 32-bit lanes stay below
        // overflow until the reduction.
        std::size_t count = std::min(blocks, adlerBlockLimit / 32);
        blocks -= count;
        // `a` at the start of each block adds 32 times itself to `b`; collected in `prefix`.
        __m128i prefix = _mm_set_epi32(0, 0, 0, int(a * std::uint32_t(count)));
        __m128i sumA = zero;
        __m128i sumB = _mm_set_epi32(0, 0, 0, int(b));
        do {
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 16));
            prefix = _mm_add_epi32(prefix, sumA);
            sumA = _mm_add_epi32(sumA, _mm_sad_epu8(first, zero));
            sumA = _mm_add_epi32(sumA, _mm_sad_epu8(second, zero));
            // maddubs weights the bytes 32 down to 1 into 16-bit pairs, and madd with ones widens
            // those to 32-bit lanes.
            sumB = _mm_add_epi32(sumB, _mm_madd_epi16(_mm_maddubs_epi16(first, weightsHigh), ones));
            sumB = _mm_add_epi32(sumB, _mm_madd_epi16(_mm_maddubs_epi16(second, weightsLow), ones));
            bytes += 32;
        } while (--count > 0);
        sumB = _mm_add_epi32(sumB, _mm_slli_epi32(prefix, 5));
        // These shuffles fold the four lanes into lane 0 for both sums.
        sumA = _mm_add_epi32(sumA, _mm_shuffle_epi32(sumA, _MM_SHUFFLE(1, 0, 3, 2)));
        a += std::uint32_t(_mm_cvtsi128_si32(sumA));
        sumB = _mm_add_epi32(sumB, _mm_shuffle_epi32(sumB, _MM_SHUFFLE(2, 3, 0, 1)));
        sumB = _mm_add_epi32(sumB, _mm_shuffle_epi32(sumB, _MM_SHUFFLE(1, 0, 3, 2)));
        b = std::uint32_t(_mm_cvtsi128_si32(sumB));
        a %= adlerModulus;
        b %= adlerModulus;
    }
    // For a length of 70, two blocks go through vectors and the last 6 bytes go through the scalar
    // loop.
    return adlerScalar((b << 16) | a, bytes, length % 32);
}

#endif

} // namespace

void filterRowUp(const std::uint32_t *current, const std::uint32_t *above, int width,
                 bool withAlpha, uchar *out)
{
    // Without SSSE3, `done` stays 0 and the scalar loop filters the whole row.
    int done = 0;
#ifdef QB_PNG_ROWS_SSSE3
    if (hasSsse3())
        done = filterPixelsSsse3(current, above, width, withAlpha, out);
#endif
    filterPixels(current, above, done, width, withAlpha, out);
}

std::uint32_t adler32Update(std::uint32_t adler, const uchar *bytes, std::size_t length)
{
#ifdef QB_PNG_ROWS_SSSE3
    if (hasSsse3())
        return adlerSsse3(adler, bytes, length);
#endif
    return adlerScalar(adler, bytes, length);
}

} // namespace quillbox
