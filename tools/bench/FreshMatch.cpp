#include "bench/FreshMatch.h"

#include "drive/MatchYard.h"
#include "match/spawn/ChooseTeamMenuController.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSettleFrames = 120;

app::Environment environmentIn(const Run& run, const core::TemporaryFolder& folder, std::uint64_t seed) {
    app::Environment environment = run.environment;
    environment.dataFolder = folder.path();
    environment.seed = seed;
    return environment;
}

} // namespace

FreshMatch::FreshMatch(const Run& run, std::uint64_t seed, const MatchSetup& setup)
    : game_{environmentIn(run, folder_, seed)} {
    state::GlobalVars.gameModeChoosed = setup.mode;
    state::GlobalVars.mapChoosed = setup.map;
    state::GlobalVars.counterTerroristsTeamPlayersNum = setup.team1Size;
    state::GlobalVars.terroristsTeamPlayersNum = setup.team2Size;
    state::GlobalVars.difficultyChoosed = setup.difficulty;
    if (setup.secondsToWin > 0) state::GlobalVars.secondsToWin = setup.secondsToWin;
    scene::World& world = game_.world();
    drive::registerMatchYard(world.registry());
    world.loadScene(setup.map);
    match::ChooseTeamMenuController* choice = nullptr;
    for (int frame = 0; frame < kSettleFrames && !choice; ++frame) {
        game_.runFrame(kFrameSeconds);
        choice = world.find<match::ChooseTeamMenuController>();
    }
    manager_ = choice ? world.find<match::GenericSpawnManager_modified>() : nullptr;
    if (manager_) choice->changeTeam(setup.playerSide);
}

} // namespace bench
