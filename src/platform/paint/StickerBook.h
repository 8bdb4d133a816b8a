#pragma once

#include "platform/core/Strings.h"
#include "platform/paint/Sticker.h"

#include <string>
#include <vector>

namespace paint {

// The sticker designs under assets/stickers/, one file each, by texture resource path (see `stickerPath`).
class StickerBook {
public:
    // False when any file was faulty; the sound ones still count.
    bool loadAll();

    // Null for a path that has no design.
    const StickerDesign* designForPath(std::string_view path) const;

    // Every path, sorted.
    std::vector<std::string> paths() const;

private:
    core::StringMap<StickerDesign> designs_;
};

} // namespace paint
