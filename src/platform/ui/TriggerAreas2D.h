#pragma once

#include "platform/core/Handle.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The 2D trigger areas of the UI and which of them overlap on the screen. Each physics step it compares the areas'
// screen rectangles and tells both sides of a pair through their `TriggerHandler2D`s: enter when they begin to
// overlap, stay while they do, exit when they part or one of them goes. It holds weak handles; the areas register
// themselves.
namespace ui {

class TriggerArea2D;

class TriggerAreas2D {
public:
    void add(TriggerArea2D& area);
    void remove(TriggerArea2D& area);

    void step();

private:
    std::vector<core::Handle<TriggerArea2D>> areas_;
    // Pairs of object ids, the smaller first.
    std::set<std::pair<std::uint64_t, std::uint64_t>> contacts_;
    std::map<std::uint64_t, core::Handle<TriggerArea2D>> areasById_;
};

} // namespace ui
