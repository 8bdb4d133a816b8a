/*
 * Brings a real game to the point where a match is under way, or records why it could not. The
 * constructor writes the setup into the global state, loads the map, and runs frames until the
 * choice of side appears; the side is then set directly or tapped with a simulated finger. The
 * manager is published only after these steps have succeeded, so callers test it before they use
 * the match.
 */
#include "bench/FreshMatch.h"

#include "drive/MatchYard.h"
#include "match/spawn/ChooseTeamMenuController.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// At most two game seconds of waiting for the choice of side to appear.
constexpr int kSettleFrames = 120;
// After a tap on a side, the frames in which the player is placed and the bots leave their spawns.
constexpr int kPlacingFrames = 60;
constexpr input::FingerId kChoosingFinger = 1;

// Works on a copy, so the caller's environment keeps its own data folder.
app::Environment environmentIn(app::Environment environment, const core::TemporaryFolder& folder) {
    environment.dataFolder = folder.path();
    return environment;
}

app::Environment seeded(const Run& run, std::uint64_t seed) {
    app::Environment environment = run.environment;
    environment.seed = seed;
    return environment;
}

} // namespace

FreshMatch::FreshMatch(const Run& run, std::uint64_t seed, const MatchSetup& setup)
    : FreshMatch(seeded(run, seed), setup) {}

// The folder is declared before the game in the class, and must stay so: its path is needed while
// the game is constructed, and it is destroyed after the game.
FreshMatch::FreshMatch(app::Environment environment, const MatchSetup& setup)
    : game_{environmentIn(std::move(environment), folder_)} {
    start(setup);
}

void FreshMatch::start(const MatchSetup& setup) {
    // The choices are stored before the scene loads, so that they are in place when its first
    // frames run.
    state::GlobalVars.gameModeChoosed = setup.mode;
    state::GlobalVars.mapChoosed = setup.map;
    state::GlobalVars.counterTerroristsTeamPlayersNum = setup.team1Size;
    state::GlobalVars.terroristsTeamPlayersNum = setup.team2Size;
    state::GlobalVars.difficultyChoosed = setup.difficulty;
    // Zero leaves the game's own limit untouched.
    if (setup.secondsToWin > 0) state::GlobalVars.secondsToWin = setup.secondsToWin;
    scene::World& world = game_.world();
    drive::registerMatchYard(world.registry());
    if (!world.loadScene(setup.map)) {
        failure_ = fmt::format("there is no map called \"{}\"", setup.map);
        return;
    }
    // The loop ends with the first frame in which the menu is found, so a quick map does not pay
    // for the full wait.
    match::ChooseTeamMenuController* choice = nullptr;
    for (int frame = 0; frame < kSettleFrames && !choice; ++frame) {
        game_.runFrame(kFrameSeconds);
        choice = world.find<match::ChooseTeamMenuController>();
    }
    auto* manager = choice ? world.find<match::GenericSpawnManager_modified>() : nullptr;
    if (!manager) {
        failure_ = "the match did not open the choice of side";
        return;
    }
    if (!setup.sideTapped) {
        choice->changeTeam(setup.playerSide);
    } else if (failure_ = tapSide(setup.playerSide); !failure_.empty()) {
        return;
    }
    // Set last, so that a failed tap leaves the manager null beside its message.
    manager_ = manager;
}

// Returns an empty string on success, otherwise the reason for the failure.
std::string FreshMatch::tapSide(std::string_view side) {
    scene::World& world = game_.world();
    game_.runFrame(kFrameSeconds);
    // A handle rather than a pointer, as the menu may be destroyed in the frames that follow the
    // tap. The check at the end takes a menu that is gone and one that is inactive alike as
    // success.
    const core::Handle<match::ChooseTeamMenuController> choice = world.find<match::ChooseTeamMenuController>();
    scene::Object* button = choice ? choice->object().findDescendant(side) : nullptr;
    const ui::RectTransform* rect = button ? button->get<ui::RectTransform>() : nullptr;
    if (!rect) return fmt::format("the choice of side has no button \"{}\"", side);
    auto& input = world.system<input::Input>();
    // A frame runs between finger down and finger up, so that the game sees the press before its
    // release.
    input.fingerDown(kChoosingFinger, rect->screenBounds().centre());
    game_.runFrame(kFrameSeconds);
    input.fingerUp(kChoosingFinger);
    for (int frame = 0; frame < kPlacingFrames; ++frame)
        game_.runFrame(kFrameSeconds);
    if (choice && choice->object().isActive()) return "the tap on the side did not start the match";
    return {};
}

} // namespace bench
