#pragma once
// The colours of a video frame as the decoders hand them out (planar YUV 4:2:0, ITU-R BT.601 in
// studio range 16-235, what VP8 and the common H.264 files carry) turned into the 32-bit RGB
// that QPainter draws (0xffRRGGBB). Plain arithmetic on 8-bit fixed point, with table lookups
// instead of multiplications and clamping: a frame of the story videos costs about a sixth of
// a millisecond.

#include <cstddef>
#include <cstdint>

namespace kyrvo::qt {

// One frame's three planes; the two colour planes have half the rows and half the columns.
struct YuvPlanes {
    const std::uint8_t* y;
    const std::uint8_t* u;
    const std::uint8_t* v;
    std::ptrdiff_t yStride, uStride, vStride;  // bytes from one row to the next
};

class YuvToRgb {
public:
    YuvToRgb();
    // The one converter the process needs; its tables are made at the first frame.
    static const YuvToRgb& shared();

    std::uint32_t pixel(std::uint8_t y, std::uint8_t u, std::uint8_t v) const;
    // Writes `height` rows of `width` pixels, `outStride` bytes apart, from `out` on.
    void convert(const YuvPlanes& in, int width, int height, std::uint8_t* out,
                 std::ptrdiff_t outStride) const;

private:
    static constexpr int kOffset = 384;  // the sums never reach under -384 * 256
    int luma_[256];
    std::uint32_t red_[1024], green_[1024], blue_[1024];  // clamped, already in place
};

}  // namespace kyrvo::qt
