/*
 * Looks each recipe up in a map that lasts for the run, and on a miss loads its data, synthesises
 * the clip and stores it.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/audio/Synthesiser.h"
#include "platform/core/Data.h"
#include "platform/core/Strings.h"

namespace audio {

std::string SoundLibrary::pathOf(std::string_view recipe) { return fmt::format("sounds/{}.json", recipe); }

SoundClipRef SoundLibrary::clip(std::string_view recipe) {
    static core::StringMap<SoundClipRef> made;
    if (const auto found = made.find(recipe); found != made.end()) return found->second;
    const core::Data data = core::Data::loadAsset(pathOf(recipe));
    // Without data the clip has no samples but is stored like the others, so later calls do not
    // look for the file again.
    auto clip = std::make_shared<const SoundClip>(data.exists() ? synthesise(data, std::string{recipe})
                                                                : SoundClip{std::string{recipe}, {}});
    return made.emplace(std::string{recipe}, std::move(clip)).first->second;
}

} // namespace audio
