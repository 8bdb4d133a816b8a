#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

#include <vector>

namespace render {

// One corner of the flat pieces that effects make each frame.
struct EffectVertex {
    core::Vec3 position; // World space.
    core::Vec2 uv;
    Pixel color;
};

// Where the camera that is drawing stands, for pieces that face it.
struct EffectView {
    core::Vec3 position;
    core::Vec3 right;
    core::Vec3 up;
    core::Vec3 forward;
};

// Collects the quads of the frame's effects. Memory is kept from frame to frame, so a steady scene allocates nothing.
class EffectGeometry {
public:
    struct Run {
        TexturePtr texture;
        Blend blend;
        bool depthOffset; // Pulled towards the camera, so that it lies on a surface without fighting it.
        float distance;   // From the camera, for drawing back to front.
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void clear();

    // Starts the pieces of one effect. Later quads go into it until the next `begin`.
    void begin(const TexturePtr& texture, Blend blend, float distance, bool depthOffset = false);

    // Corners in order around the quad.
    void quad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d);

    // Puts the runs in the order of drawing: those that lie on a surface first, as nothing in the air may be drawn
    // under them, then each kind far to near. Runs that come to follow each other with the same look become one, so
    // that a wall full of bullet holes takes a single draw and the device's depth offset is switched once.
    void sortForDrawing();

    const std::vector<EffectVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::vector<Run>& runs() { return runs_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<EffectVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    // Where sorting puts them, kept so that a steady scene allocates nothing.
    std::vector<std::uint32_t> sortedIndices_;
    std::vector<Run> sortedRuns_;
};

// A behaviour that is drawn as quads made anew each frame for each camera: particles, trails, decals, 3D text.
class Effect : public scene::Behaviour {
public:
    virtual void build(EffectGeometry& geometry, const EffectView& view) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace render
