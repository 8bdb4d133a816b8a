#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace support {

// The names of the texts shown empty among an object's active children, such as a popup's title with nothing in it.
inline std::vector<std::string> emptyTextsShownIn(const scene::Object& object) {
    std::vector<std::string> empty;
    for (const scene::Object* part : object.children()) {
        if (!part->isActive()) continue;
        for (const ui::Text* text : part->getAllInChildren<ui::Text>())
            if (text->text().empty()) empty.push_back(text->object().name());
    }
    return empty;
}

} // namespace support
