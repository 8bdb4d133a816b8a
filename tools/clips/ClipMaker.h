#pragma once

#include "platform/character/Skeleton.h"

#include <string>
#include <vector>

// Writes the soldier's animation clips as the text files under assets/animations/soldier/. The clips are made, not
// drawn by hand, so that the feet cannot slide: each gait plants a foot and moves it back at exactly the gait's speed
// while it bears the body, and the legs reach their feet through the skeleton's own lengths. The upper body is
// posed bone by bone; the arms are left to the `Soldier`, which bends them so that the hands hold the gun.
//
// Each locomotion clip carries its "naturalSpeed", in m/s: the speed over the ground at which it plays at speed 1.
// The body's state machine plays it at the soldier's speed divided by that.
namespace clips {

struct MadeClip {
    std::string file; // Its name under the folder, such as "walk_forward.json".
    std::string text;
};

std::vector<MadeClip> makeSoldierClips(const character::Skeleton& skeleton);

} // namespace clips
