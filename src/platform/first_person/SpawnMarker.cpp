/*
 * Keeps a shared list of the enabled spawn markers, which enabling and disabling maintain, and
 * picks from it by tag.
 */
#include "platform/first_person/SpawnMarker.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace first_person {
namespace {

// Handles rather than plain pointers, so an entry whose marker is gone tests false and is skipped
// by `registered`.
std::vector<core::Handle<SpawnMarker>> markers;
const core::ResetOnRestart resetMarkers{[] { markers.clear(); }};

} // namespace

void SpawnMarker::onEnable() { markers.emplace_back(this); }

void SpawnMarker::onDisable() {
    // Sweeps out dead entries along with this one.
    std::erase_if(markers, [this](const auto& marker) { return !marker || marker == this; });
}

std::vector<SpawnMarker*> SpawnMarker::registered() {
    std::vector<SpawnMarker*> list;
    for (const auto& marker : markers)
        if (marker) list.push_back(marker);
    return list;
}

SpawnMarker* SpawnMarker::GetRandomSpawnPoint(std::string_view tag) {
    const std::vector<SpawnMarker*> all = registered();
    std::vector<SpawnMarker*> tagged;
    for (SpawnMarker* marker : all)
        if (marker->object().tag() == tag) tagged.push_back(marker);
    // With no markers at all there is no warning, just null.
    if (tagged.empty() && !all.empty()) {
        core::logWarning("No spawn point is tagged {}; any spawn point is used", tag);
        tagged = all;
    }
    return tagged.empty() ? nullptr : core::random().pick(tagged);
}

} // namespace first_person
