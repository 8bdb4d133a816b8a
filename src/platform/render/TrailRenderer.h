#pragma once

#include "platform/render/Effect.h"

#include <deque>

namespace render {

// A ribbon that follows its object through the world, facing the camera, narrowing and fading from the object back
// to where it was `seconds` ago. Points are laid in game time.
class TrailRenderer : public Effect {
public:
    float seconds = 0.3f;
    float startWidth = 0.05f;
    float endWidth = 0;
    core::Color startColor = core::kWhite;
    core::Color endColor = core::kWhite.withAlpha(0);
    float minimumStep = 0.05f; // Metres between points.
    TexturePtr texture;
    Blend blend = Blend::Additive;

    // Forgets the path, so the trail starts afresh where the object is.
    void clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void build(EffectGeometry& geometry, const EffectView& view) override;

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    struct Point {
        core::Vec3 position;
        float laidAt;
    };

    std::deque<Point> points_;
};

} // namespace render
