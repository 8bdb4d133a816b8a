#include "platform/scene/TickList.h"

namespace scene {

void TickList::add(Behaviour& behaviour) {
    behaviour.tickSlots_[tick_] = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(&behaviour);
}

void TickList::remove(Behaviour& behaviour) {
    slots_[behaviour.tickSlots_[tick_]] = nullptr;
    ++holes_;
}

void TickList::run() {
    if (holes_ > 0) closeHoles();
    // By index, up to the count at the start: what a hook adds runs from the next pass on.
    for (std::size_t i = 0, count = slots_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (Behaviour* behaviour = slots_[i]) (behaviour->*hook_)();
    }
}

void TickList::closeHoles() {
    std::erase(slots_, nullptr);
    holes_ = 0;
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot)
        slots_[slot]->tickSlots_[tick_] = slot;
}

} // namespace scene
