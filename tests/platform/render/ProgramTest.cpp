#include "platform/render/device/Program.h"

#include <gtest/gtest.h>

namespace {

// A software rasterizer shades in full precision, since it keeps medium precision in half floats that it converts at
// nearly every step; a graphics processor keeps the medium precision that it shades at least as fast.
TEST(ShadingPrecision, FullOnSoftwareRasterizersAndMediumOnGraphicsProcessors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"llvmpipe (LLVM 15.0.7, 256 bits)", "highp"},
        {"softpipe", "highp"},
        {"SwiftShader Device (Subzero)", "highp"},
        {"Mali-G52", "mediump"},
        {"Adreno (TM) 610", "mediump"},
        {"", "mediump"},
    };
    for (const auto& [renderer, precision] : cases)
        EXPECT_EQ(render::device::shadingPrecisionOf(renderer), precision) << renderer;
}

} // namespace
