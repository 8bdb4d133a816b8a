/*
 * Does the work due on entering the main menu, with the global blackboard as the shared state.
 * Enabling adds the last match's points and saves, and a level gained on the way comes back
 * through an event that opens a popup. Starting applies the stored settings, fills in a player
 * name and then checks the daily reward against the wall clock.
 */
#include "menus/MainMenuController.h"

#include "menus/LevelUpPopUpController.h"
#include "menus/StartLoadingSceneController.h"
#include "platform/core/WallClock.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {

constexpr std::array kAntiAliasingSamples{0, 2, 4, 8};
constexpr int kHighestQuality = 3;

state::Blackboard& vars() { return state::GlobalVars; }

} // namespace

void MainMenuController::onEnable() {
    vars().PlayerLeveledUpEvent.subscribe(this, &MainMenuController::PlayerLeveledUp);
    // The subscription has to stand before this call, which may raise the level-up event. The
    // points are reset before the save, so that the saved game does not hold them to be added a
    // second time.
    vars().updateAllBattlePointsAndCheckLvlUp(vars().battlePointsEarnedCurrentGame());
    vars().resetCurrentBattlePoints();
    vars().SaveGameData();
}

void MainMenuController::onDisable() {
    vars().PlayerLeveledUpEvent.unsubscribe(this, &MainMenuController::PlayerLeveledUp);
}

void MainMenuController::PlayerLeveledUp() {
    auto* popup = world().instantiate<LevelUpPopUpController>(world().templateAt(levelUpPopUpPrefab));
    if (popup) popup->StartMe(vars().PlayerCurrentLevel_BattlePointsSystem());
}

void MainMenuController::onStart() {
    applyGraphicsSettings();
    StartLoadingSceneController::applySoundSetting();
    // The literal "PlayerName" counts as unset, just like an empty name.
    if (vars().playerName.get().empty() || vars().playerName.get() == "PlayerName")
        vars().playerName = state::Blackboard::autoGeneratePlayerName();
    checkDailyReward();
}

void MainMenuController::applyGraphicsSettings() {
    auto* graphics = world().findSystem<render::Graphics>();
    if (!graphics) return;
    // The default resolution is the screen's own, which the renderer keeps by following the screen, resized windows
    // included.
    graphics->setResolution({0, 0});
    graphics->setTargetFrameRate(vars().isFPScappedTo30 ? 30 : 60);
    const int quality = static_cast<int>(vars().qualitySettings);
    // Quality counts up while dropped mip levels count down: quality 3 drops 0 levels, quality 1
    // drops 2. A value outside 0..3 drops none.
    graphics->setDroppedMipLevels(quality >= 0 && quality <= kHighestQuality ? kHighestQuality - quality : 0);
    // The setting is an index into the table, not a sample count: 2 selects 4 samples, and an
    // index outside the table selects 0.
    const int antiAliasing = static_cast<int>(vars().antialiasingSettings);
    graphics->setAntiAliasing(antiAliasing >= 0 && antiAliasing < static_cast<int>(kAntiAliasingSamples.size())
                                  ? kAntiAliasingSamples[static_cast<std::size_t>(antiAliasing)]
                                  : 0);
}

bool MainMenuController::isDailyRewardDue(std::string_view lastTime, core::UtcTime now) {
    if (lastTime.empty()) return true;
    // A stamp that cannot be read would otherwise end the daily reward for good, so it counts as none.
    const std::optional<core::UtcTime> last = core::parseTimeStampText(lastTime);
    if (!last) return true;
    // The comparison is strict: 24 * 3600 gives 86400 seconds, and exactly that many is not yet
    // due.
    return core::secondsBetween(*last, now) > kDailyRewardHours * 3600;
}

void MainMenuController::checkDailyReward() {
    const core::UtcTime now = core::Provided<core::WallClock>::get().now();
    if (!isDailyRewardDue(vars().lastTimeGameLaunched24h, now)) return;
    const scene::Template* popup = world().registry().findTemplate(dailyRewardPopUpPrefab);
    if (!popup) return;
    vars().lastTimeGameLaunched24h = core::toTimeStampText(now);
    // Raised before the message is built, so the popup gets the new number: a count of 0 becomes 1
    // and 1 is sent.
    vars().gameLaunched24hRefreshedTimes += 1;
    if (scene::Object* created = world().instantiate(*popup))
        created->broadcast({"setDailyReward", vars().gameLaunched24hRefreshedTimes});
}

} // namespace menus
