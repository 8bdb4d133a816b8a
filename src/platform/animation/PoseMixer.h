#pragma once

#include "platform/animation/Clip.h"
#include "platform/core/Handle.h"

#include <array>
#include <vector>

namespace scene {
class Behaviour;
class Object;
} // namespace scene

namespace animation {

class Animatable;

// Where a clip's tracks land below one animated object: one channel for each thing moved, index by index.
struct ClipBinding {
    const Clip* clip = nullptr;
    std::vector<int> channels; // -1 for a track whose target is missing.
};

// Blends the weighted samples of the clips that play at once into one pose, and writes it.
//
// Within a layer, weights add up; where they come to less than 1, the rest is the value from below: the layers
// before, or for the first layer the value the target had when it was first animated. Each later layer then covers
// what is below it by its own weight. Only targets that some clip touched this frame are written.
class PoseMixer {
public:
    static constexpr std::size_t kMostValues = 4;
    using Values = std::array<float, kMostValues>;

    // Finds the targets of the clip's tracks below the root; a missing one is a logged warning.
    ClipBinding bind(scene::Object& root, const Clip& clip);

    void beginLayer();
    void add(int channel, const Values& values, float weight);
    void endLayer(float layerWeight);

    // Writes the blended values and clears the frame.
    void apply();

private:
    struct Channel {
        core::Handle<scene::Object> object;
        core::Handle<scene::Behaviour> behaviour;
        Animatable* animatable = nullptr; // Valid while `behaviour` is.
        TrackTarget target{};
        std::string property;
        std::size_t size = 0;
        Values rest{};
        Values blended{};
        Values sum{};
        float weight = 0;
        bool touchedInLayer = false;
        bool touched = false;
    };

    int channelFor(scene::Object& object, const Track& track);
    void write(Channel& channel);

    std::vector<Channel> channels_;
    std::vector<int> touchedInLayer_;
};

} // namespace animation
