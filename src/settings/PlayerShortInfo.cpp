/*
 * Each enabling reads the battle-point progress once, fills the texts and bar from it, then
 * rebuilds the prize icons.
 */
#include "settings/PlayerShortInfo.h"

#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "settings/PlayerStats.h"
#include "state/GlobalVars.h"

namespace settings {

void PlayerShortInfo::onEnable() {
    const LevelProgress progress = PlayerStats::battlePoints(state::GlobalVars);
    if (playerLevelNum) playerLevelNum->setText(std::to_string(progress.level));
    if (experienceToNextLvlText)
        experienceToNextLvlText->setText(core::fixed(progress.gained, 2) + " / " + std::to_string(progress.needed));
    if (playerExperienceFillBar) playerExperienceFillBar->setFillAmount(progress.fill);
    // An empty points table gives index -1, for which `nextLevelRewards` returns no prizes.
    showNextLevelRewards(PlayerStats::levelIndex(progress.level, state::GlobalVars.NextLevelNeededBattlePoints.size()));
}

void PlayerShortInfo::showNextLevelRewards(int lvl) {
    if (!nextLevelRewardsHolder) return;
    // The old icons go first, or each enabling would add another set beside them. Without
    // `makePrizeIcon` the holder is left empty.
    nextLevelRewardsHolder->destroyChildren();
    for (const std::string& prize : PlayerStats::nextLevelRewards(state::GlobalVars, lvl))
        showPrize(prize);
}

void PlayerShortInfo::showPrize(std::string_view prizeName) {
    if (nextLevelRewardsHolder && makePrizeIcon) makePrizeIcon(*nextLevelRewardsHolder, prizeName);
}

} // namespace settings
