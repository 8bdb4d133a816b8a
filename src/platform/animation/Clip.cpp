/*
 * Turns a clip's data into a `Clip` and shares it by path. `Clip::load` reads the asset and hands
 * the data to `Clip::parse`, which builds the tracks and events and takes the length from the data
 * or the latest key; the constructor then sorts the events. A key of the wrong size or a negative
 * length is rejected on its data node, and parsing goes on.
 */
#include "platform/animation/Clip.h"

#include "platform/core/Data.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <filesystem>

namespace animation {
namespace {

Track parseTrack(const core::Data& data) {
    Track track;
    track.path = data["path"].valueOr<std::string>("");
    const std::string property = data["property"].as<std::string>();
    if (property == "position") {
        track.target = TrackTarget::Position;
    } else if (property == "rotation") {
        track.target = TrackTarget::Rotation;
    } else if (property == "scale") {
        track.target = TrackTarget::Scale;
    } else {
        track.target = TrackTarget::Property;
        track.property = property;
    }

    const auto interpolation = data["interpolation"].valueOr(Interpolation::Linear);
    const std::vector<core::Data> keys = data["keys"].items();
    const std::size_t transformSize = 3;
    // For a property track, 0 means that the size is not known yet: the first key with at least
    // two numbers sets it. The key [0.3, 1] gives a size of 1, and later keys with another count
    // are rejected.
    std::size_t size = track.target == TrackTarget::Property ? 0 : transformSize;
    std::vector<std::vector<Curve::Key>> components;
    for (const core::Data& key : keys) {
        const auto numbers = key.as<std::vector<float>>();
        if (size == 0 && numbers.size() >= 2) size = numbers.size() - 1;
        if (numbers.size() != size + 1) {
            key.reject(fmt::format("expected a time and {} values", size == 0 ? 1 : size));
            continue;
        }
        components.resize(size);
        // Each value goes to a curve of its own: [0.1, 0, 0, -0.03] adds (0.1, 0) to the first two
        // curves and (0.1, -0.03) to the third.
        for (std::size_t component = 0; component < size; ++component)
            components[component].push_back({numbers[0], numbers[component + 1]});
    }
    if (keys.empty()) data["keys"].reject("a track needs a key");
    for (auto& component : components)
        track.components.emplace_back(std::move(component), interpolation);
    return track;
}

ClipEvent parseEvent(const core::Data& data) {
    ClipEvent event{.time = data["time"].as<float>(), .name = data["name"].as<std::string>()};
    if (data.has("text")) event.text = data["text"].as<std::string>();
    if (data.has("number")) event.number = data["number"].as<float>();
    return event;
}

} // namespace

Clip::Clip(std::string name, float length, WrapMode wrap, std::vector<Track> tracks, std::vector<ClipEvent> events)
    : name_(std::move(name)), length_(length), wrap_(wrap), tracks_(std::move(tracks)), events_(std::move(events)) {
    // A stable sort keeps events of one time in the order in which they were given.
    std::ranges::stable_sort(events_, {}, &ClipEvent::time);
}

Clip Clip::parse(const core::Data& data, std::string name) {
    std::vector<Track> tracks;
    for (const core::Data& track : data["tracks"].optionalItems())
        tracks.push_back(parseTrack(track));
    std::vector<ClipEvent> events;
    for (const core::Data& event : data["events"].optionalItems())
        events.push_back(parseEvent(event));

    float lastKey = 0;
    for (const Track& track : tracks) {
        for (const Curve& curve : track.components)
            lastKey = std::max(lastKey, curve.endTime());
    }
    const float length = data["length"].valueOr(lastKey);
    if (length < 0) data["length"].reject("a length is not negative");
    // The rejection above does not end the parse, so a negative length is raised to 0 here.
    return Clip{std::move(name), std::max(length, 0.0f), data["wrap"].valueOr(WrapMode::Once), std::move(tracks),
                std::move(events)};
}

ClipRef Clip::load(std::string_view path) {
    // The map holds a reference to each clip, so a loaded clip stays in memory and later calls for
    // its path return the same object.
    static core::StringMap<ClipRef> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const core::Data data = core::Data::loadAsset(path);
    // The name is the file's without folder and extension: "animations/weapons/rifle_fire.json"
    // becomes "rifle_fire".
    auto clip = std::make_shared<const Clip>(parse(data, std::filesystem::path(path).stem().string()));
    return loaded.emplace(std::string{path}, std::move(clip)).first->second;
}

} // namespace animation
