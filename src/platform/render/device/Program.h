#pragma once

#include "platform/render/device/Gl.h"

#include <array>
#include <string>
#include <string_view>

namespace render::device {

// The uniforms that any program may have; a program that lacks one ignores what is set to it.
enum class Uniform {
    ViewProjection,
    Model,
    MainST,
    LightmapST,
    Color,
    TowardsSun,
    SunColor,
    SkyColor,
    GroundColor,
    HazeColor,
    HazeDistance,
    CameraPosition,
    Specular,
    StickerST,
    Bones,
    Zenith,
    Horizon,
    InverseViewProjection,
    Time,
    Cover,
    ScreenSize,
    Probe,
    Count
};

// Texture units, fixed per sampler name when a program is linked.
inline constexpr int kMainUnit = 0;
inline constexpr int kSecondUnit = 1; // The light map, the clouds, or the second texture of the fill test.
inline constexpr int kFirstStickerUnit = 2;

// The precision in which the programs shade on the device of that name (GL_RENDERER): every shader but the fill
// test's says `precision SHADING float`. A graphics processor shades medium precision at least as fast as full; a
// software rasterizer keeps medium precision in half floats that it converts to and fro at nearly every step, which
// made the sky twice as dear as in full precision.
std::string_view shadingPrecisionOf(std::string_view renderer);

// One linked pair of shaders with its uniform places looked up once.
class Program {
public:
    // Compiles the sources with the defines put after the version line. A failure is the program's own fault, so it
    // stops the game with the compiler's words.
    Program(std::string_view name, std::string_view defines, std::string_view vertex, std::string_view fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint id() const { return id_; }
    GLint at(Uniform uniform) const { return locations_[static_cast<std::size_t>(uniform)]; }

    // The frame in which the frame-wide uniforms were last set.
    std::uint64_t frameStamp = 0;
    std::uint64_t cameraStamp = 0;

private:
    GLuint id_ = 0;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations_{};
};

} // namespace render::device
