/*
 * Compiles the programs lazily and keeps their shared uniforms up to date with as few GL calls as
 * it can. A caller starts a frame, then a camera, then fetches a program and passes it to use(),
 * which compares the stamps kept in the program with those of the set and uploads only what is
 * stale. The list of useful surface variants, worked out once, drives both the warm-up numbering
 * and surfaceVariants().
 */
#include "platform/render/device/ProgramSet.h"

#include "platform/render/Graphics.h"
#include "platform/render/device/ShaderSources.h"

#include <glm/gtc/type_ptr.hpp>

namespace render::device {
namespace {

// A light map excludes skinning and unlit shading, and unlit shading excludes highlights. So 6
// (light map and stickers) passes while 3 (skinned and light map) does not; 16 of the 32
// combinations remain.
bool isUsefulVariant(int variant) {
    const bool lightmapped = (variant & kLightmapped) != 0;
    const bool unlit = (variant & kUnlit) != 0;
    return !(lightmapped && (variant & (kSkinned | kUnlit))) && !(unlit && (variant & kSpecular));
}

const std::vector<int>& usefulVariants() {
    static const std::vector<int> variants = [] {
        std::vector<int> useful;
        for (int variant = 0; variant < kVariantCount; ++variant) {
            if (isUsefulVariant(variant)) useful.push_back(variant);
        }
        return useful;
    }();
    return variants;
}

std::string definesOf(int variant) {
    std::string defines;
    if (variant & kSkinned) defines += "#define SKINNED\n";
    if (variant & kLightmapped) defines += "#define LIGHTMAP\n";
    if (variant & kStickered) defines += "#define STICKERS\n";
    if (variant & kUnlit) defines += "#define UNLIT\n";
    if (variant & kSpecular) defines += "#define SPECULAR\n";
    return defines;
}

Program& made(std::unique_ptr<Program>& program, std::string_view name, std::string_view vertex,
              std::string_view fragment) {
    if (!program) program = std::make_unique<Program>(name, "", vertex, fragment);
    return *program;
}

void setColor(GLint location, core::Color color) {
    if (location >= 0) glUniform3f(location, color.r, color.g, color.b);
}

} // namespace

// The variant indexes the array unchecked, so it must lie from 0 to 31; one outside the useful
// list is compiled all the same. A first use leaves the new program current in place of the one
// before, so fetch a program before calling use() for the draw.
Program& ProgramSet::surface(int variant) {
    std::unique_ptr<Program>& program = surfaces_[static_cast<std::size_t>(variant)];
    if (!program) {
        program = std::make_unique<Program>(fmt::format("surface {}", variant), definesOf(variant),
                                            shaders::kSurfaceVertex, shaders::kSurfaceFragment);
    }
    return *program;
}

Program& ProgramSet::sky() { return made(sky_, "sky", shaders::kSkyVertex, shaders::kSkyFragment); }
Program& ProgramSet::effect() { return made(effect_, "effect", shaders::kEffectVertex, shaders::kEffectFragment); }
Program& ProgramSet::overlay() { return made(overlay_, "overlay", shaders::kOverlayVertex, shaders::kOverlayFragment); }
Program& ProgramSet::fill() { return made(fill_, "fill", shaders::kFillVertex, shaders::kFillFragment); }

// The three are sky, effect and overlay, which makes 19 with the 16 surface variants. The fill
// program is not counted. warmUpProgram() must keep the same split: 0 to 15 are surfaces, 16 is
// the sky, 17 the effect and 18 the overlay.
std::size_t ProgramSet::warmUpCount() { return usefulVariants().size() + 3; }

const std::vector<int>& ProgramSet::surfaceVariants() { return usefulVariants(); }

Program& ProgramSet::warmUpProgram(std::size_t index) {
    const std::vector<int>& variants = usefulVariants();
    if (index < variants.size()) return surface(variants[index]);
    switch (index - variants.size()) {
    case 0: return sky();
    case 1: return effect();
    default: return overlay();
    }
}

void ProgramSet::beginFrame(std::uint64_t frame, float time) {
    frame_ = frame;
    time_ = time;
}

void ProgramSet::use(Program& program, const Graphics& graphics, const core::Mat4& viewProjection, core::Vec3 eye) {
    glUseProgram(program.id());
    // Stamps start at 0 in the programs and in the set alike, so beginCamera() must have run
    // before the first use or nothing would be uploaded. A changed matrix or eye without a new
    // beginCamera() is not noticed either.
    if (program.cameraStamp == cameraStamp_) return;
    program.cameraStamp = cameraStamp_;
    glUniformMatrix4fv(program.at(Uniform::ViewProjection), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.at(Uniform::CameraPosition), 1, glm::value_ptr(eye));
    // Reached only when the camera is new to the program, so a new frame's sky arrives with its
    // first beginCamera(). Frame numbers must differ from 0, the stamp of a fresh program.
    if (program.frameStamp == frame_) return;
    program.frameStamp = frame_;
    const Sky& sky = graphics.sky;
    const core::Vec3 towardsSun = glm::normalize(sky.towardsSun);
    glUniform3fv(program.at(Uniform::TowardsSun), 1, glm::value_ptr(towardsSun));
    setColor(program.at(Uniform::SunColor), sky.sun * sky.sunStrength);
    setColor(program.at(Uniform::SkyColor), (sky.zenith * 0.5f + sky.horizon * 0.5f) * sky.skyStrength);
    setColor(program.at(Uniform::GroundColor), sky.ground * sky.skyStrength);
    setColor(program.at(Uniform::HazeColor), sky.haze);
    setColor(program.at(Uniform::Zenith), sky.zenith);
    setColor(program.at(Uniform::Horizon), sky.horizon);
    // The shaders divide by the squared distance plus the square of this; the floor of 1 keeps
    // that from becoming 0 / 0 at the eye.
    glUniform1f(program.at(Uniform::HazeDistance), std::max(sky.hazeDistance, 1.0f));
    glUniform1f(program.at(Uniform::Cover), core::clamp01(sky.cloudCover));
    glUniform1f(program.at(Uniform::Time), time_);
}

} // namespace render::device
