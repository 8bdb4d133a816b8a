#pragma once

#include "platform/ui/ScrollRect.h"
#include "scenes/kit/Parts.h"

// A scrolled list: a masked viewport over content that a layout group stacks, with the sentence that says why the
// list is empty while it is. Entries go under `content`.
namespace scenes::kit {

struct ListParts {
    scene::Object& object;
    ui::ScrollRect& scroll;
    scene::Object& content;
    ui::Text& emptyMessage;
};

// Entries in a column, one below the other.
ListParts scrollList(scene::Object& parent, std::string_view name, std::string_view whyEmpty);

// Entries in a grid of cells of that size, scrolled downwards.
ListParts scrollGrid(scene::Object& parent, std::string_view name, core::Vec2 cell, std::string_view whyEmpty);

} // namespace scenes::kit
