#pragma once

#include "platform/core/Color.h"
#include "platform/render/GlyphSource.h"
#include "platform/render/Image.h"
#include "platform/render/OcclusionBuffer.h"
#include "platform/render/Overlay.h"
#include "platform/render/TextureLibrary.h"
#include "platform/scene/Object.h"
#include "platform/scene/System.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace render {

class Camera;
class Effect;
class Renderer;

// The light of the scene: a gradient sky with clouds, one sun, and haze that grows with distance.
struct Sky {
    core::Color zenith = core::Color::fromHex(0x3C8FE0);
    core::Color horizon = core::Color::fromHex(0xBFE0F5);
    core::Color ground = core::Color::fromHex(0x8C8A80); // Light that bounces up from below.
    core::Vec3 towardsSun = glm::normalize(core::Vec3{-0.4f, 0.75f, -0.5f});
    core::Color sun = core::Color::fromHex(0xFFF1D6);
    float sunStrength = 0.85f;
    float skyStrength = 0.6f;
    float cloudCover = 0.45f; // 0 clear to 1 overcast.
    core::Color haze = core::Color::fromHex(0xCFE3F0);
    float hazeDistance = 220; // In metres: where half of a surface's colour has given way to the haze.
};

// A particle's path within one step crossed a collider.
struct ParticleHit {
    core::Vec3 point;
    core::Vec3 normal;
    core::Handle<scene::Object> object;
};

// What the last drawn frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;   // Renderers left out because no camera saw them.
    int occluded = 0; // Renderers and parts of batches left out because they stood wholly behind occluders.
    int samples = 0;  // Anti-aliasing samples in effect, after the device's limit.
};

// The drawing settings and everything that is to be drawn, as the scene's behaviours report it. It needs no device:
// a game that is never drawn keeps it too, and a FrameRenderer reads it when a frame is drawn.
class Graphics : public scene::System {
public:
    Graphics();
    ~Graphics() override;

    // The scene's resolution in pixels; the picture is scaled to fill the screen. Zero follows the screen's size.
    void setResolution(core::IVec2 pixels) { resolution_ = glm::max(pixels, core::IVec2{0, 0}); }
    core::IVec2 resolution() const { return resolution_; }

    // 0, 2, 4 or 8 samples; the device may give fewer. Other counts round down to one of these.
    void setAntiAliasing(int samples);
    int antiAliasing() const { return samples_; }

    // 0 draws textures at full size; each level more halves their width and height, up to 3.
    void setDroppedMipLevels(int levels) { droppedMipLevels_ = std::clamp(levels, 0, 3); }
    int droppedMipLevels() const { return droppedMipLevels_; }

    // Frames a second that the window waits for at most: 30 or 60.
    void setTargetFrameRate(int rate) { targetFrameRate_ = rate <= 30 ? 30 : 60; }
    int targetFrameRate() const { return targetFrameRate_; }

    Sky sky;

    // The light where a point stands, for what moves and has no light map of its own: the sky and bounced light
    // that reach it (rgb, 1 for the open sky) and the share of the sun that does (a). Whatever sets it clears it
    // when it goes; without one, everything stands in the open.
    using LightAtPoint = std::function<core::Vec4(core::Vec3 point)>;
    void setLightAtPoint(LightAtPoint light) { lightAtPoint_ = std::move(light); }
    core::Vec4 lightAt(core::Vec3 point) const { return lightAtPoint_ ? lightAtPoint_(point) : core::Vec4{1}; }

    // The boxes that hide what lies behind them, such as closed buildings: the frame leaves out what they hide
    // before the device pays for it. Whatever sets them clears them when it goes.
    void setOccluders(std::vector<Occluder> occluders) { occluders_ = std::move(occluders); }
    const std::vector<Occluder>& occluders() const { return occluders_; }
    // On by default; off draws everything the cameras face, which shows the same picture more slowly.
    void setOcclusionCulling(bool on) { occlusionCulling_ = on; }
    bool occlusionCulling() const { return occlusionCulling_; }

    TextureLibrary& textures() { return textures_; }

    // The UI's picture for this frame, drawn over the scene. Whoever sets it keeps it alive until the next frame.
    void setOverlay(const Overlay* overlay) { overlay_ = overlay; }
    const Overlay* overlay() const { return overlay_; }

    // The font of 3D text.
    void setGlyphSource(std::shared_ptr<GlyphSource> source) { glyphs_ = std::move(source); }
    GlyphSource& glyphs() { return *glyphs_; }

    // How particles find what they hit: the first collider on the layers between two points, if any. Without one,
    // particles fly through everything.
    using ParticleCollider =
        std::function<std::optional<ParticleHit>(core::Vec3 from, core::Vec3 to, scene::LayerMask)>;
    void setParticleCollider(ParticleCollider collider) { particleCollider_ = std::move(collider); }
    const ParticleCollider& particleCollider() const { return particleCollider_; }

    // The next drawn frame, as the screen shows it, goes to the function.
    void captureNextFrame(std::function<void(Image)> receive) { captures_.push_back(std::move(receive)); }
    std::vector<std::function<void(Image)>> takeCaptures() { return std::exchange(captures_, {}); }

    FrameStats stats;

    // Kept by the behaviours themselves while they are enabled.
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Effect& effect);
    void remove(Effect& effect);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Effect*>& effects() const { return effects_; }

    // Differs from its earlier values whenever a static renderer came, went or changed.
    std::uint32_t staticRevision() const { return staticRevision_; }
    void staticsChanged() { ++staticRevision_; }

private:
    core::IVec2 resolution_{0, 0};
    int samples_ = 0;
    int droppedMipLevels_ = 0;
    int targetFrameRate_ = 60;
    TextureLibrary textures_;
    const Overlay* overlay_ = nullptr;
    std::shared_ptr<GlyphSource> glyphs_;
    ParticleCollider particleCollider_;
    LightAtPoint lightAtPoint_;
    std::vector<Occluder> occluders_;
    bool occlusionCulling_ = true;
    std::vector<std::function<void(Image)>> captures_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Effect*> effects_;
    std::uint32_t staticRevision_ = 0;
};

} // namespace render
