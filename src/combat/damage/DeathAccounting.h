#pragma once

#include <string>

namespace scene {
class Object;
}

// What a single-player death writes: one kill-feed entry, the killer's frags and in-match money, the victim's death
// in the lifetime statistics by side and in its match record. A killer of the other side earns a kill; one of the
// same side loses a frag and money; a death by one's own hand, by a fall or by nobody shows a skull and counts
// nothing; a victim of no side writes nothing.
namespace combat {

struct DeathAccounting {
    static void account(scene::Object& victim, const scene::Object* killer);
};

} // namespace combat
