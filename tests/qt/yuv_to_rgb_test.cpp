// The colours of the story videos' frames: BT.601 studio range to the RGB the window paints,
// and where each pixel of a frame finds its luma and its shared colour.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/qt/yuv_to_rgb.h"

namespace kyrvo::qt {
namespace {

std::uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

TEST(YuvToRgb, StudioRangeColoursBecomeTheColoursTheyStandFor) {
    struct Case {
        std::uint8_t y, u, v;
        std::uint32_t shown;
        const char* what;
    };
    const Case cases[] = {
        {16, 128, 128, rgb(0, 0, 0), "black"},
        {235, 128, 128, rgb(255, 255, 255), "white"},
        {126, 128, 128, rgb(128, 128, 128), "grey"},
        {81, 90, 240, rgb(255, 0, 0), "red"},
        {41, 240, 110, rgb(0, 0, 255), "blue"},
        {210, 16, 146, rgb(255, 255, 0), "yellow"},
        // Beyond the studio range the colour stops at the edge instead of wrapping round.
        {255, 128, 128, rgb(255, 255, 255), "whiter than white"},
        {0, 128, 128, rgb(0, 0, 0), "blacker than black"},
        {235, 240, 240, rgb(255, 120, 255), "bright and saturated"},
    };
    const YuvToRgb& convert = YuvToRgb::shared();
    for (const Case& c : cases) {
        EXPECT_EQ(convert.pixel(c.y, c.u, c.v), c.shown) << c.what;
    }
}

TEST(YuvToRgb, EachTwoByTwoBlockSharesItsColourAndRowsFollowTheirOwnStrides) {
    // Odd in both directions, every plane's rows padded differently, and room after each
    // output row that must stay as it was.
    constexpr int width = 3, height = 3;
    constexpr int yStride = 5, uStride = 4, vStride = 3, outStride = 4 * width + 8;
    std::vector<std::uint8_t> y(yStride * height), u(uStride * 2), v(vStride * 2);
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = static_cast<std::uint8_t>(20 + 10 * i);
    for (std::size_t i = 0; i < u.size(); ++i) u[i] = static_cast<std::uint8_t>(60 + 25 * i);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::uint8_t>(200 - 30 * i);
    std::vector<std::uint8_t> out(outStride * height, 0xab);

    const YuvToRgb& convert = YuvToRgb::shared();
    convert.convert({y.data(), u.data(), v.data(), yStride, uStride, vStride}, width, height,
                    out.data(), outStride);

    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t shown;
            std::memcpy(&shown, out.data() + row * outStride + 4 * x, sizeof shown);
            const std::uint32_t expected =
                convert.pixel(y[row * yStride + x], u[(row / 2) * uStride + x / 2],
                              v[(row / 2) * vStride + x / 2]);
            EXPECT_EQ(shown, expected) << "at " << x << "," << row;
        }
        for (int pad = 4 * width; pad < outStride; ++pad) {
            EXPECT_EQ(out[row * outStride + pad], 0xab) << "row " << row << " wrote past its end";
        }
    }
}

}  // namespace
}  // namespace kyrvo::qt
