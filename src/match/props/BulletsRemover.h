#pragma once

#include "platform/core/Handle.h"

#include <vector>

namespace scene {
class Object;
}

// A cap on loose bullet objects in a scene: the oldest go once more than `maxBulletsOnScene` are listed. Objects
// destroyed in the meantime are passed over. The list holds weak handles, so it never keeps an object alive; nothing
// in the match lists bullets yet, so the cap waits for a bullet that outlives its shot.
namespace match {

class BulletsRemover {
public:
    static inline std::vector<core::Handle<scene::Object>> bulletsList;
    static inline int maxBulletsOnScene = 50;

    static void addNewBullet(scene::Object* bulletObj);
    // Drops the oldest entries until at most `maxBulletsOnScene` remain, destroying those that still exist.
    static void removeBullet();
    static void removeAllBullets();
};

} // namespace match
