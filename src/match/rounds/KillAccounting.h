#pragma once

#include <string_view>

namespace scene {
class Object;
}

// What one death in a single-player match writes: the kill-feed entry, the killer's frags and in-match money, the
// victim's death in its record and, when the local player made the kill, the lifetime kill statistics by side.
//
// A killer of the other side earns a kill; one of the same side loses a frag and money. A death with no killer to
// credit (none, or one that is gone or carries no record) shows the skull of the victim's side and credits nobody; a
// killer of no side (one that died before its shot landed) credits nobody and writes no entry. The victim's death
// counts in every case.
namespace match {

class AI_DataClass;

struct KillAccounting {
    // `victimSide` is the victim's tag as it stood when it died.
    static void account(AI_DataClass& victim, std::string_view victimSide, const scene::Object* killer);
};

} // namespace match
