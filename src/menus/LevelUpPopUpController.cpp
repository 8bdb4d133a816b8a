/*
 * Announces a new level, shows an icon for each of its prizes and grants them. `StartMe` drives
 * the popup: it shows the previous number, schedules the new one, then decodes the level's prize
 * code into icons and grants. The static functions look up, split and grant without a popup, so
 * other code can grant first and set `prizesAlreadyGranted` before `StartMe`.
 */
#include "menus/LevelUpPopUpController.h"

#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {

void grantCase(state::CaseTier tier) {
    if (auto* cases = state::GlobalVars.ownedCasesStore.get()) {
        cases->generateNewCaseWithWeapons(tier, 1);
    } else {
        core::logWarning("CasesWithWeaponsController is null");
    }
}

} // namespace

std::string LevelUpPopUpController::prizeCodeOf(int level) {
    const auto& rewards = state::GlobalVars.NextLevelReward;
    // Levels count from 1 and the table from 0: level 1 reads entry 0, and with 10 entries level
    // 11 gives an empty code.
    if (level < 1 || level > static_cast<int>(rewards.size())) return {};
    return rewards[static_cast<std::size_t>(level - 1)];
}

// "CommonCase?RareKey" gives two names, and empty parts between separators are dropped. A code
// without "?" comes back whole, so an empty code gives a list of one empty string, which
// `givePrize` turns down.
std::vector<std::string> LevelUpPopUpController::decodePrizeCode(std::string_view prizeCode) {
    if (!core::contains(prizeCode, "?")) return {std::string{prizeCode}};
    std::vector<std::string> prizes;
    for (const std::string_view part : core::split(prizeCode, "?"))
        if (!part.empty()) prizes.emplace_back(part);
    return prizes;
}

bool LevelUpPopUpController::givePrize(std::string_view prizeName) {
    using state::CaseTier;
    auto& vars = state::GlobalVars;
    if (prizeName == "CommonCase")
        grantCase(CaseTier::Common);
    else if (prizeName == "RareCase")
        grantCase(CaseTier::Rare);
    else if (prizeName == "EpicCase")
        grantCase(CaseTier::Epic);
    else if (prizeName == "SpecialCase")
        grantCase(CaseTier::Special);
    else if (prizeName == "CommonKey")
        vars.addCommonKeys(1);
    else if (prizeName == "RareKey")
        vars.addRareKeys(1);
    else if (prizeName == "EpicKey")
        vars.addEpicKeys(1);
    else if (prizeName == "SpecialKey")
        vars.addSpecialKeys(1);
    else
        return false;
    return true;
}

void LevelUpPopUpController::grantLevelPrizes(int level) {
    bool granted = false;
    // `givePrize` stands on the left of `||` so that it runs for every prize; the other way round,
    // the first success would skip the rest.
    for (const std::string& prize : decodePrizeCode(prizeCodeOf(level)))
        granted = givePrize(prize) || granted;
    // Keys are only counted in memory, so a grant is saved at once; a player who leaves now keeps it.
    if (granted) state::GlobalVars.SaveGameData();
}

void LevelUpPopUpController::StartMe(int newLevelNum) {
    // Set before `decodePrizes`, which grants by this number.
    newLevelNumber = newLevelNum;
    // For new level 5 the popup first shows 4, and `changeLevel` turns it to 5.
    if (LevelNumText) LevelNumText->setText(std::to_string(newLevelNum - 1));
    callAfter("changeLevel", kSecondsBeforeNewNumber, &LevelUpPopUpController::changeLevel);
    decodePrizes(prizeCodeOf(newLevelNum));
}

void LevelUpPopUpController::changeLevel() {
    if (LevelNumText) LevelNumText->setText(std::to_string(newLevelNumber));
}

void LevelUpPopUpController::decodePrizes(std::string_view prizeCode) {
    for (const std::string& prize : decodePrizeCode(prizeCode)) {
        if (levelUpRewardsHolder && !prizeIconPrefab.empty())
            if (scene::Object* icon = world().instantiate(prizeIconPrefab, levelUpRewardsHolder.get())) {
                icon->setLocalScale(core::Vec3{1});
                if (dressPrizeIcon) dressPrizeIcon(*icon, prize);
            }
    }
    // Icons are made in either case; the flag guards only the grant, so a second `StartMe` on this
    // popup grants nothing more.
    if (!prizesAlreadyGranted) grantLevelPrizes(newLevelNumber);
    prizesAlreadyGranted = true;
}

void LevelUpPopUpController::closeButtonClicked() {
    // Raised before the destruction, so that subscribers run while the popup still exists.
    LevelUpPopUpHasBeenClosed.raise();
    object().root().destroy();
}

} // namespace menus
