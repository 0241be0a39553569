/*
 * Converts planar 4:2:0 YUV frames into 0xffRRGGBB pixels using integer table lookups. The
 * constructor fills the tables once. Both pixel() and convert() add the same bias, so every
 * shifted sum is a non-negative table index and no clamping branch is needed.
 */
#include "platform/qt/yuv_to_rgb.h"

namespace kyrvo::qt {

namespace {

struct Chroma {
    int r, g, b;
};

// Gives the chroma terms of one u/v pair, each raised by `bias`. With u = v = 128 all three terms
// equal the bias, so the colour comes from luma alone.
constexpr Chroma chroma(std::uint8_t u, std::uint8_t v, int bias) {
    const int d = u - 128;
    const int e = v - 128;
    return {409 * e + bias, -100 * d - 208 * e + bias, 516 * d + bias};
}

}  // namespace

YuvToRgb::YuvToRgb() {
    for (int i = 0; i < 256; ++i) luma_[i] = 298 * (i - 16) + 128;
    // Index i holds channel value i - kOffset, clamped to 0..255. Only the red entry carries the
    // opaque alpha, so OR-ing one entry from each table yields a whole pixel. Example: y = 235, u
    // = v = 128 gives 65390 + 98304 = 163694, which shifts to 639 and holds 255, so the pixel is
    // 0xffffffff.
    for (int i = 0; i < 1024; ++i) {
        const int v = i - kOffset;
        const std::uint32_t c = static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
        red_[i] = 0xff000000u | c << 16;
        green_[i] = c << 8;
        blue_[i] = c;
    }
}

const YuvToRgb& YuvToRgb::shared() {
    static const YuvToRgb converter;
    return converter;
}

std::uint32_t YuvToRgb::pixel(std::uint8_t y, std::uint8_t u, std::uint8_t v) const {
    const Chroma c = chroma(u, v, kOffset * 256);
    const int l = luma_[y];
    return red_[(l + c.r) >> 8] | green_[(l + c.g) >> 8] | blue_[(l + c.b) >> 8];
}

void YuvToRgb::convert(const YuvPlanes& in, int width, int height, std::uint8_t* out,
                       std::ptrdiff_t outStride) const {
    constexpr int bias = kOffset * 256;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* y = in.y + row * in.yStride;
        // In 4:2:0 each chroma row serves two luma rows, and each chroma column serves two pixels.
        const std::uint8_t* u = in.u + (row / 2) * in.uStride;
        const std::uint8_t* v = in.v + (row / 2) * in.vStride;
        auto* out32 = reinterpret_cast<std::uint32_t*>(out + row * outStride);
        // Two neighbouring pixels share their chroma: it is worked out once for both.
        for (int x = 0; x < width; x += 2) {
            const Chroma c = chroma(u[x / 2], v[x / 2], bias);
            // The bound `k < width` stops an odd width from writing a pixel past the row.
            for (int k = x; k < x + 2 && k < width; ++k) {
                const int l = luma_[y[k]];
                out32[k] = red_[(l + c.r) >> 8] | green_[(l + c.g) >> 8] | blue_[(l + c.b) >> 8];
            }
        }
    }
}

}  // namespace kyrvo::qt
