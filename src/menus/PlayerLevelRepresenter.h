#pragma once

#include "menus/SceneNames.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// The experience badge: "Level" and the level number on a second line, and a ring that fills with the experience
// gained within the level. It watches `GlobalVars::PlayerCurrentExperience` every frame; a gain counts up in 13
// steps of 0.1 s, and a passed level is stored, announced by the level-up popup, and the ring fills to full before
// counting on in the new level. Several levels at once are announced one popup after another, as each is closed;
// their prizes are all granted and saved at once, so that none waits for a popup.
namespace menus {

class PlayerLevelRepresenter : public scene::Behaviour {
public:
    core::Handle<ui::Image> playerExperienceCircle; // Radial fill 0..1.
    core::Handle<ui::Text> playerLevelText;
    std::vector<core::Handle<scene::Object>> animObjects; // Restarted on each change.
    std::string levelUpPopUpPrefab{kLevelUpPopUp};

    float secondsToIterateCounter = 1.3f;
    float invokeIterationAfterSeconds = 0.1f;
    float timeToFillCircleToFull = 0.5f;

    static constexpr int kHighestLevel = 27;
    static constexpr int kFullRingLevel = 28;

    // The level of an experience: 1 below the second threshold, up to 27.
    static int levelFromExperience(int experience);
    // The share of the level gained, not clamped.
    static float levelFraction(int level, int experience);

    void iteratePlayerExperience();
    void iteratePlayerExperienceToFull();
    void callMultipleLevelUps(int levels);
    void levelPopIsClosed();
    void activateAnimObjects();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void getPlayerExperience();
    void showLevel(int level);
    void showFraction(int level, int experience);
    void announceLevel(int level);
    void fillToFullThenCount(bool scheduleCount);
    int stepsToCount() const;

    int oldPlayerExperience = 0;
    int oldPlayerLevel = 1;
    float oldPlayerExpCircleFill = 0;
    int iteratedPlayerExperience = 0;
    int differenceTOiteratePlayerExperience = 0;
    int iteratedPlayerExperienceTimes = 0;
    float stepToFillCircle = 0;
    float stepToFillCircleToFull = 0;
    bool PlayerExperienceHasChanged = false;
    bool PlayerLevelHasChanged = false;
    bool readyForUpdate = false;
    bool prizesGrantedAhead = false;
};

} // namespace menus
