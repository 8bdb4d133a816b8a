#pragma once

#include "platform/animation/Curve.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Data;
}

namespace animation {

// What happens at a clip's end: it stops, it starts again, it turns back, or it holds its last pose and keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };
constexpr auto enumNames(WrapMode) {
    return std::to_array<std::string_view>({"Once", "Loop", "PingPong", "ClampForever"});
}

// What a track moves: the transform of the object at its path, in local space, or a property that a behaviour of
// that object offers through `Animatable`.
enum class TrackTarget { Position, Rotation, Scale, Property };

// A named call at a moment of a clip. It reaches the animated object as a message with the text or number as its
// argument, if the clip gives one, and the animator's own event.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::optional<std::string> text;
    std::optional<float> number;
};

struct Track {
    // A child's name or names joined by "/", empty for the animated object itself. A single name that is not a
    // direct child is looked for anywhere below, as bones are.
    std::string path;
    TrackTarget target = TrackTarget::Position;
    std::string property;          // The name for `TrackTarget::Property`.
    std::vector<Curve> components; // Rotations are Euler angles in degrees, as the content files write them.
};

// A keyframed animation: a text file under assets/, read once and shared. A file reads
//
//     {
//         "wrap": "Loop",                                // Once (the default), Loop, PingPong, ClampForever
//         "length": 1.0,                                 // seconds; the last key's time if absent
//         "tracks": [
//             {"path": "Slide", "property": "position", "interpolation": "Smooth",
//              "keys": [[0, 0, 0, 0], [0.1, 0, 0, -0.03], [0.2, 0, 0, 0]]},   // [time, value...]
//             {"property": "alpha", "keys": [[0, 0], [0.3, 1]]}
//         ],
//         "events": [{"time": 0.5, "name": "Footstep"}, {"time": 1, "name": "Finished", "text": "case"}]
//     }
//
// "position", "rotation" and "scale" take three values; any other property takes as many as its keys give.
class Clip {
public:
    Clip() = default;
    Clip(std::string name, float length, WrapMode wrap, std::vector<Track> tracks, std::vector<ClipEvent> events);

    // Reads a clip; faults are logged with the source and field, and what is sound is kept.
    static Clip parse(const core::Data& data, std::string name);

    // The clip at this path under assets/, named after the file. It is read once; a missing or faulty file is a
    // logged error, and gives what could be read of it.
    static std::shared_ptr<const Clip> load(std::string_view path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrap_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    // Sorted by time.
    const std::vector<ClipEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_ = 0;
    WrapMode wrap_ = WrapMode::Once;
    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
};

using ClipRef = std::shared_ptr<const Clip>;

} // namespace animation
