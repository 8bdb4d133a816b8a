#pragma once

#include "platform/core/Math.h"
#include "platform/render/device/Program.h"

#include <array>
#include <memory>
#include <vector>

namespace render {
class Graphics;
}

namespace render::device {

// The variants of the surface program, as bits.
inline constexpr int kSkinned = 1;
inline constexpr int kLightmapped = 2;
inline constexpr int kStickered = 4;
inline constexpr int kUnlit = 8;
// Highlights cost a power and two roots in every pixel; a device without real branches would pay them even for the
// many surfaces without any, so they are a variant of their own.
inline constexpr int kSpecular = 16;
inline constexpr int kVariantCount = 32;

// Every program a frame draws with, each compiled on its first use, and the uniforms that they share: the camera's
// are set once a camera in each program it uses, the sky's and the clock's once a frame. Lives on the thread of its
// context.
class ProgramSet {
public:
    Program& surface(int variant);
    Program& sky();
    Program& effect();
    Program& overlay();
    Program& fill();

    // Every program that a frame may use, by a number from 0 to `warmUpCount() - 1`, compiled on first use: drawing
    // with each once out of sight lets a drawer finish its compiling before a frame needs it.
    static std::size_t warmUpCount();
    // The variants of the surface program that a frame may draw with.
    static const std::vector<int>& surfaceVariants();
    Program& warmUpProgram(std::size_t index);

    // A new frame, counted by the caller, at `time` seconds of the world's clock; then a new camera. Each sets the
    // uniforms it shares anew.
    void beginFrame(std::uint64_t frame, float time);
    void beginCamera() { ++cameraStamp_; }

    // Makes the program current, with the camera's uniforms and the frame's sky.
    void use(Program& program, const Graphics& graphics, const core::Mat4& viewProjection, core::Vec3 eye);

private:
    std::array<std::unique_ptr<Program>, kVariantCount> surfaces_;
    std::unique_ptr<Program> sky_;
    std::unique_ptr<Program> effect_;
    std::unique_ptr<Program> overlay_;
    std::unique_ptr<Program> fill_;
    std::uint64_t frame_ = 0;
    std::uint64_t cameraStamp_ = 0;
    float time_ = 0;
};

} // namespace render::device
