/*
 * Turns shader sources into a linked OpenGL ES 3.0 program. The constructor compiles both stages
 * from the same defines, links them, and then fills two kinds of state that later drawing relies
 * on: the table of uniform locations and the fixed texture unit of each sampler. Any compile or
 * link failure ends in core::fail with the driver's log. All of it needs a current context, on
 * which the shading precision is also decided, once.
 */
#include "platform/render/device/Program.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace render::device {
namespace {

// Indexed by the value of Uniform, so the order must match the enum exactly: a swapped pair would
// send values to the wrong uniform without an error. A name too many fails to compile, but one too
// few leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(Uniform::Count)> kUniformNames = {
    "uViewProjection", "uModel",     "uMainST",      "uLightmapST", "uColor",        "uTowardsSun",
    "uSunColor",       "uSkyColor",  "uGroundColor", "uHazeColor",  "uHazeDistance", "uCameraPosition",
    "uSpecular",       "uStickerST", "uBones",       "uZenith",     "uHorizon",      "uInverseViewProjection",
    "uTime",           "uCover",     "uScreenSize",  "uProbe"};

// The line that defines the shading precision for the device of the current context.
const std::string& precisionLine() {
    // Worked out on the first compile and kept for the life of the process, so a later context
    // would get the same line. If the driver returns no name, the empty string matches no software
    // renderer and gives mediump.
    static const std::string line = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return fmt::format("#define SHADING {}\n", shadingPrecisionOf(renderer ? renderer : ""));
    }();
    return line;
}

GLuint compile(std::string_view name, GLenum kind, std::string_view defines, std::string_view body) {
    const std::string source = "#version 300 es\n" + precisionLine() + std::string{defines} + std::string{body};
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::vector<char> log(4096);
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        core::fail(fmt::format("the {} shader of {} does not compile: {}",
                               kind == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log.data()));
    }
    return shader;
}

} // namespace

std::string_view shadingPrecisionOf(std::string_view renderer) {
    constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "SwiftShader"};
    const bool software = std::ranges::any_of(
        kSoftware, [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
    return software ? "highp" : "mediump";
}

Program::Program(std::string_view name, std::string_view defines, std::string_view vertex, std::string_view fragment) {
    const GLuint vertexShader = compile(name, GL_VERTEX_SHADER, defines, vertex);
    const GLuint fragmentShader = compile(name, GL_FRAGMENT_SHADER, defines, fragment);
    id_ = glCreateProgram();
    glAttachShader(id_, vertexShader);
    glAttachShader(id_, fragmentShader);
    glLinkProgram(id_);
    // A shader attached to a program is only marked for deletion here; it goes when the program
    // does.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::vector<char> log(4096);
        glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        core::fail(fmt::format("the shaders of {} do not link: {}", name, log.data()));
    }
    // A uniform that the linker dropped gets location -1, which the glUniform calls ignore. For
    // arrays such as uBones the bare name gives the place of the first element.
    for (std::size_t uniform = 0; uniform < kUniformNames.size(); ++uniform)
        locations_[uniform] = glGetUniformLocation(id_, kUniformNames[uniform]);

    // glUniform1i writes to the current program, so this one must be current before its samplers
    // are set. It stays current after the constructor returns.
    glUseProgram(id_);
    const auto unit = [&](const char* sampler, int value) {
        const GLint location = glGetUniformLocation(id_, sampler);
        if (location >= 0) glUniform1i(location, value);
    };
    unit("uMain", kMainUnit);
    unit("uSecond", kSecondUnit);
    for (int sticker = 0; sticker < 4; ++sticker)
        unit(fmt::format("uSticker{}", sticker).c_str(), kFirstStickerUnit + sticker);
}

Program::~Program() { glDeleteProgram(id_); }

} // namespace render::device
