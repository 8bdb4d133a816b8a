#pragma once

#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

// The social prize: once every link button has been opened (its tick shown), a collect button gives one Common key,
// once per player, with the reward reveal; from then on the panel shows the collected look.
namespace rewards::popups {

class SocialMenuController : public scene::Behaviour {
public:
    // Whether each link counts as opened: its tick is shown.
    std::vector<std::function<bool()>> buttonsToLikeForPrizeArr;
    core::Handle<scene::Object> collectRewardHolder, rewardCollectedHolder, collectButton;
    std::string winEffectPrefab;

    static constexpr float kSaveDelay = 1;

    void checkIfAllAreLickedForPrize();
    void getPrizeForSocialLike();
    void saveGame();

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace rewards::popups
