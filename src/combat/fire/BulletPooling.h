#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

#include <map>
#include <string>
#include <vector>

// The match's bullets: every bullet object is made once, when the match starts, and handed out again and again, so a
// shot only switches objects on and off. At most `maxActiveBulletsNum` stand at once over all templates; one more
// switches the oldest off. The pool survives scene loads and is prepared again for each match.
namespace combat {

struct BulletObjectClass {
    std::string name;
    scene::Template bulletObjectsType;
    int numberToPool = 20;
};

class BulletPooling : public scene::Behaviour {
public:
    std::vector<BulletObjectClass> BulletObjectsArr;
    std::map<std::string, std::vector<core::Handle<scene::Object>>, std::less<>> bulletsPooled;
    std::map<std::string, int, std::less<>> bulletsPooledNum;
    int maxActiveBulletsNum = 18;
    int activeBulletsNum = 0;
    bool isSinglePlayerPooling = true;
    bool isInitialized = false;
    std::vector<core::Handle<scene::Object>> activatedBulletsList;

    void prepareBulletsForPooling();

    // One bullet of the template, switched on and placed; null when the template is not pooled or a copy is gone.
    scene::Object* CreateBullet(std::string_view templateName, core::Vec3 position, core::Quat rotation);

protected:
    void onCreate() override { object().keepAcrossScenes(); }
};

} // namespace combat
