/*
 * Copies the bone's position and rotation, not its scale; without a bone nothing moves.
 */
#include "platform/character/BoneFollower.h"

namespace character {

void BoneFollower::follow() {
    const scene::Object* target = bone.get();
    if (!target) return;
    object().setPosition(target->position());
    object().setRotation(target->rotation());
}

} // namespace character
