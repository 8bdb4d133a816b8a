/*
 * Loads the sticker designs from the JSON assets into a map keyed by texture path, which then
 * serves the lookups and the sorted listing.
 */
#include "platform/paint/StickerBook.h"

#include "platform/core/Assets.h"

namespace paint {

bool StickerBook::loadAll() {
    bool sound = true;
    for (const std::string& file : core::listAssets("stickers")) {
        if (!file.ends_with(".json")) continue;
        const core::Data data = core::Data::loadAsset(file);
        std::optional<StickerDesign> design = readSticker(data);
        if (!design) {
            // A faulty file is remembered in the result but does not stop the others from loading.
            sound = false;
            continue;
        }
        std::string path = stickerPath(design->name);
        // The key comes from the design's name, not the file's, so of two designs with the same
        // name the one listed later wins.
        designs_.insert_or_assign(std::move(path), std::move(*design));
    }
    return sound;
}

const StickerDesign* StickerBook::designForPath(std::string_view path) const {
    const auto found = designs_.find(path);
    return found == designs_.end() ? nullptr : &found->second;
}

std::vector<std::string> StickerBook::paths() const {
    std::vector<std::string> paths;
    for (const auto& entry : designs_)
        paths.push_back(entry.first);
    std::ranges::sort(paths);
    return paths;
}

} // namespace paint
