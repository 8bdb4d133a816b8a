/*
 * Maps tracks to channels, blends weighted samples in them and writes the results to objects and
 * behaviours. `bind` gives each track the channel index that `add` takes. A frame is `beginLayer`,
 * the `add` calls and `endLayer`, repeated for each layer from the bottom up, and then one
 * `apply`. `touched` marks the channels used in the frame and `touchedInLayer` those used in the
 * present layer, so other targets are neither blended nor written.
 */
#include "platform/animation/PoseMixer.h"

#include "platform/animation/Animatable.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Object.h"

namespace animation {
namespace {

using core::Quat;
using core::Vec3;

constexpr std::size_t kRotationSize = 4; // Blended as a quaternion.

// The order w, x, y, z must match the one in which `write` rebuilds the quaternion.
PoseMixer::Values fromQuat(Quat rotation) { return {rotation.w, rotation.x, rotation.y, rotation.z}; }
PoseMixer::Values fromVec(Vec3 vector) { return {vector.x, vector.y, vector.z, 0}; }

scene::Object* findTarget(scene::Object& root, std::string_view path) {
    if (path.empty()) return &root;
    // A match by path from the root wins over a deeper object of the same name.
    if (scene::Object* child = root.findChild(path)) return child;
    return core::contains(path, "/") ? nullptr : root.findDescendant(path);
}

} // namespace

ClipBinding PoseMixer::bind(scene::Object& root, const Clip& clip) {
    // The binding keeps a bare pointer, so the clip must outlive it.
    ClipBinding binding{.clip = &clip};
    for (const Track& track : clip.tracks()) {
        scene::Object* object = findTarget(root, track.path);
        const int channel = object ? channelFor(*object, track) : -1;
        if (channel < 0) {
            core::logWarning("the clip \"{}\" on \"{}\" finds no {} at \"{}\"", clip.name(), root.name(),
                             track.target == TrackTarget::Property ? track.property : "object", track.path);
        }
        // A missing target is entered too, as -1, so that channels and tracks keep the same
        // indices; `add` ignores it.
        binding.channels.push_back(channel);
    }
    return binding;
}

int PoseMixer::channelFor(scene::Object& object, const Track& track) {
    // A rotation is blended as four quaternion values, however many curves its track has.
    const std::size_t size = track.target == TrackTarget::Rotation ? kRotationSize : track.components.size();
    // A track without curves has nothing to blend, and more than four values would not fit into
    // `Values`.
    if (size == 0 || size > kMostValues) return -1;
    for (std::size_t index = 0; index < channels_.size(); ++index) {
        const Channel& channel = channels_[index];
        // Tracks of different clips that move the same thing share one channel, which is what lets
        // their weights blend.
        if (channel.object.get() == &object && channel.target == track.target && channel.property == track.property &&
            channel.size == size) {
            return static_cast<int>(index);
        }
    }

    Channel channel{.object = &object, .target = track.target, .property = track.property, .size = size};
    // The rest value is read once, when the channel is made; later bindings that reuse the channel
    // do not refresh it.
    switch (track.target) {
    case TrackTarget::Position: channel.rest = fromVec(object.localPosition()); break;
    case TrackTarget::Rotation: channel.rest = fromQuat(object.localRotation()); break;
    case TrackTarget::Scale: channel.rest = fromVec(object.localScale()); break;
    case TrackTarget::Property: {
        for (const auto& behaviour : object.behaviours()) {
            auto* animatable = dynamic_cast<Animatable*>(behaviour.get());
            // The first behaviour that accepts the property gets the channel, and the same call
            // fills in its rest value.
            if (animatable && animatable->readAnimated(track.property, std::span{channel.rest.data(), size})) {
                channel.behaviour = behaviour.get();
                channel.animatable = animatable;
                break;
            }
        }
        if (!channel.animatable) return -1;
        break;
    }
    }
    channels_.push_back(std::move(channel));
    return static_cast<int>(channels_.size() - 1);
}

void PoseMixer::beginLayer() { touchedInLayer_.clear(); }

void PoseMixer::add(int index, const Values& values, float weight) {
    if (index < 0 || weight <= 0) return;
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (!channel.touched) {
        // Each frame starts from the rest value, not from the last pose. With a rest of 0, a
        // sample of 10 at weight 0.5 gives 5 every frame; starting from the last pose would give
        // 5, then 7.5, and creep on towards 10.
        channel.blended = channel.rest;
        channel.touched = true;
    }
    if (!channel.touchedInLayer) {
        channel.touchedInLayer = true;
        channel.sum = {};
        channel.weight = 0;
        touchedInLayer_.push_back(index);
    }
    float sign = 1;
    if (channel.target == TrackTarget::Rotation) {
        // q and -q are one rotation; summing them from opposite sides would cancel out.
        float dot = 0;
        for (std::size_t i = 0; i < kRotationSize; ++i)
            dot += values[i] * channel.blended[i];
        sign = dot < 0 ? -1.0f : 1.0f;
    }
    for (std::size_t i = 0; i < channel.size; ++i)
        channel.sum[i] += values[i] * weight * sign;
    channel.weight += weight;
}

void PoseMixer::endLayer(float layerWeight) {
    for (const int index : touchedInLayer_) {
        Channel& channel = channels_[static_cast<std::size_t>(index)];
        channel.touchedInLayer = false;
        Values layer{};
        // Weights 0.3 and 0.5 leave 0.2 for the value below. Weights 1 and 1 leave nothing for it,
        // and the scale of 0.5 turns their sum into an average.
        const float rest = std::max(0.0f, 1 - channel.weight);
        const float scale = channel.weight > 1 ? 1 / channel.weight : 1;
        for (std::size_t i = 0; i < channel.size; ++i)
            layer[i] = channel.sum[i] * scale + channel.blended[i] * rest;
        const float cover = core::clamp01(layerWeight);
        // With a cover of 0.25, a value of 0 below and 8 in the layer becomes 2.
        for (std::size_t i = 0; i < channel.size; ++i)
            channel.blended[i] += (layer[i] - channel.blended[i]) * cover;
    }
    touchedInLayer_.clear();
}

void PoseMixer::apply() {
    for (Channel& channel : channels_) {
        if (!channel.touched) continue;
        // Clearing the mark makes the next frame's first `add` begin from the rest value again.
        channel.touched = false;
        write(channel);
    }
}

void PoseMixer::write(Channel& channel) {
    scene::Object* object = channel.object.get();
    // The object may have gone since it was bound. Its channel stays in the list, because bindings
    // refer to channels by index.
    if (!object) return;
    const Values& v = channel.blended;
    switch (channel.target) {
    case TrackTarget::Position: object->setLocalPosition({v[0], v[1], v[2]}); break;
    case TrackTarget::Scale: object->setLocalScale({v[0], v[1], v[2]}); break;
    case TrackTarget::Rotation: {
        const Quat rotation{v[0], v[1], v[2], v[3]};
        const float length = glm::length(rotation);
        // A weighted sum of quaternions is seldom of unit length, so it is normalized here. A sum
        // of length 0 has no direction, and the object keeps its rotation.
        if (length > 0) object->setLocalRotation(rotation / length);
        break;
    }
    case TrackTarget::Property:
        if (channel.behaviour) channel.animatable->writeAnimated(channel.property, std::span{v.data(), channel.size});
        break;
    }
}

} // namespace animation
