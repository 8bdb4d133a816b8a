#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string_view>

// The battle-point level in short: the level, the points into it over what it takes, its bar, and the prizes of the
// next level as icons. It reads the state each time it is enabled, so a page built before the menu counted the last
// match's points in still shows the level that match reached.
namespace settings {

class PlayerShortInfo : public scene::Behaviour {
public:
    core::Handle<ui::Image> playerExperienceFillBar;
    core::Handle<ui::Text> experienceToNextLvlText, playerLevelNum;
    core::Handle<scene::Object> nextLevelRewardsHolder;
    // Makes one prize's icon under the holder, by the prize's name ("CommonCase" ... "SpecialKey").
    std::function<void(scene::Object& holder, std::string_view prizeName)> makePrizeIcon;

    void showNextLevelRewards(int lvl);
    void showPrize(std::string_view prizeName);

protected:
    void onEnable() override;
};

} // namespace settings
