#include "bench/LoadBench.h"

#include "app/Game.h"
#include "inventory/ShowWeaponsMenu.h"
#include "menus/MenusSoundTrackController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Soundscape.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponsOwnedData.h"

#include <chrono>

namespace bench {
namespace {

constexpr int kOwnedWeapons = 300;
constexpr int kCases = 50;
constexpr int kSaves = 60;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kMostFramesToBuild = 60;
constexpr int kInventoryWeapons = 500;
constexpr int kScrollFrames = 180; // Three seconds of a finger sweeping down the weapons and back.
constexpr int kMapLoads = 5;
constexpr std::string_view kDefaultMap = "District";
constexpr std::string_view kOtherMap = "TrainingMap";

// Owned weapons of every tier, each with stickers, kills and a combination name, as a long-time player has them.
void fillCollection() {
    using namespace weapons;
    const std::array tiers{WeaponTier::Common, WeaponTier::Rare, WeaponTier::Epic, WeaponTier::Special};
    for (int index = 0; index < kOwnedWeapons; ++index) {
        const auto& list = AllWeaponsVisualData::generatedList(tiers[static_cast<std::size_t>(index) % tiers.size()]);
        const WeaponVisualData& entry = *list[static_cast<std::size_t>(index) % list.size()];
        WeaponGenerated weapon;
        weapon.uniqueName = entry.uniqueName;
        weapon.attachablesOfWeaponUniqueName = fmt::format("{}_KillsTracker", core::nameOf(entry.modelOfTheWeapon));
        weapon.stickersOnWeapon = {{0, 3}, {1, 17}, {2, 8}};
        weapon.addBP_Multiplier = 1.7f;
        weapon.playerLvlWhenWeaponWon = 12;
        weapon.killsMade = 345;
        state::GlobalVars.allWeaponsOwnedURL.push_back(
            ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon));
    }
    state::GlobalVars.commonWeaponsNum = state::GlobalVars.rareWeaponsNum = state::GlobalVars.epicWeaponsNum =
        state::GlobalVars.specialWeaponsNum = state::scrambledCount<state::Kriptirane>(kOwnedWeapons);
    WeaponsOwnedData::Instance()->loadAllWeaponsOwned();
    // The worst case: a selected weapon's record is written anew, with fresh scrambles, by every save.
    for (WeaponGenerated& weapon : WeaponsOwnedData::Instance()->weaponsOwnedList)
        weapon.selected = weapon.tierOfWeapon != WeaponTier::Base;
    for (int index = 0; index < kCases; ++index)
        rewards::CasesWithWeaponsController::Instance()->generateNewCaseWithWeapons(
            static_cast<state::CaseTier>(index % state::kOwnedTierCount), 1);
}

// The weapons page with a collection of 500: the frame that opens it, then the worst frame of a scroll through the
// grid while the rest of its cards are made.
std::pair<double, double> measureInventory(app::Game& game) {
    using namespace weapons;
    const auto millisecondsSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::string>& records = state::GlobalVars.allWeaponsOwnedURL;
    const std::vector<std::string> stored = records;
    for (std::size_t index = 0; records.size() < kInventoryWeapons; ++index)
        records.push_back(stored[index % stored.size()]);
    WeaponsOwnedData::Instance()->loadAllWeaponsOwned();
    scene::Object* canvas = game.world().findByName("MainMenuCanvas");
    scene::Object* page = canvas ? canvas->findChild("WeaponsMenu") : nullptr;
    if (!page) return {-1, -1};
    state::GlobalVars.mainMenuOpenMenuNum = 4;
    const auto open = std::chrono::steady_clock::now();
    page->setActive(true);
    game.runFrame(kFrameSeconds);
    const double opened = millisecondsSince(open);

    double worst = 0;
    scene::Object* grid = page->findChild("Content/AllContents/WeaponsGrid");
    auto* scroll = grid ? grid->get<ui::ScrollRect>() : nullptr;
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        const float share = static_cast<float>(frame) / (kScrollFrames / 2.0f);
        if (scroll) scroll->setVerticalNormalizedPosition(share <= 1 ? 1 - share : share - 1);
        const auto start = std::chrono::steady_clock::now();
        game.runFrame(kFrameSeconds);
        worst = std::max(worst, millisecondsSince(start));
    }
    const auto* list = inventory::ShowWeaponsMenu::Instance();
    if (!list || list->pendingCards() > 0 || list->weaponsShowedList.size() < kInventoryWeapons) return {opened, -1};
    return {opened, worst};
}

} // namespace

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Report measureLoad(const Run& run) {
    const auto launch = std::chrono::steady_clock::now();
    app::Game game{run.environment};
    game.runFrame(kFrameSeconds);
    const double firstFrame = millisecondsSince(launch);

    // The main menu with everything it holds, built in the frame that loads it; the start chain's fixed waits are left
    // out.
    state::GlobalVars.isPrivacyAccepted = state::GlobalVars.isLanguageChoosed = true;
    // The splash makes the menu's music during its five seconds, as the game does.
    for (const std::string& loop : audio::Soundscape::soundsOf(menus::kMenuMusic))
        audio::SoundLibrary::clip(loop);
    const auto menuStart = std::chrono::steady_clock::now();
    game.world().loadScene("MainMenu");
    game.runFrame(kFrameSeconds);
    const double mainMenu = millisecondsSince(menuStart);

    for (int frame = 0; frame < kMostFramesToBuild && !state::GlobalVars.isCollectionBuilt; ++frame)
        game.runFrame(kFrameSeconds);
    fillCollection();
    game.runFrame(kFrameSeconds);

    std::vector<double> milliseconds;
    for (int save = 0; save < kSaves; ++save) {
        state::GlobalVars.goldCurrencyCurrent = state::GlobalVars.goldCurrencyCurrent + 1;
        const auto start = std::chrono::steady_clock::now();
        state::GlobalVars.SaveGameData();
        game.settings().commit();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    const double saveMs = milliseconds[milliseconds.size() / 2];
    const auto [inventoryOpen, inventoryScroll] = measureInventory(game);

    // A map scene from the request to its first frame. Another map comes in between, so that each load meshes its
    // map afresh, as coming from the menu does.
    const std::string map = run.map.empty() ? std::string{kDefaultMap} : run.map;
    std::vector<double> mapMs;
    for (int load = 0; load < kMapLoads; ++load) {
        game.world().loadScene(map == kOtherMap ? kDefaultMap : kOtherMap);
        game.runFrame(kFrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        if (!game.world().loadScene(map))
            return Report{}.add("error", fmt::format("there is no map called \"{}\"", map));
        game.runFrame(kFrameSeconds);
        mapMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(mapMs);
    return Report{}
        .add("first_frame_ms", firstFrame)
        .add("main_menu_ms", mainMenu)
        .add("save_ms", saveMs)
        .add("map_ms", mapMs[mapMs.size() / 2])
        .add("inventory_open_ms", inventoryOpen)
        .add("inventory_scroll_worst_ms", inventoryScroll);
}

} // namespace bench
