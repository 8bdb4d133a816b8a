// Whole matches one after another in one process, over every map, mode and side, each from the play page to its end
// board and back to the main menu: every match ends on its own, the main menu holds as many objects after the last as
// after the first few, and the memory the process holds after the last is within a small share of what it held then,
// when caches and pools have filled. It plays for many minutes, so it runs only when TALMORIX_SOAK_MATCHES asks for it:
// tools/soak/run.sh does.
#include "platform/scene/World.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

// Matches before this one fill the caches (map meshes, light maps, sounds, pictures) that then stay.
constexpr int kSettledAfterMatch = 5;

// Growth beyond this share from the settled figure to the last is a leak, not noise.
constexpr double kMostGrowth = 0.05;

// The address check's allocator holds freed memory back in quarantine and keeps its own books, so under it the run
// looks for faults and leaks, and the figures of memory mean nothing.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryIsMeasured = false;
#else
constexpr bool kMemoryIsMeasured = true;
#endif

// A deathmatch lasts five minutes on its clock; a round game at hard ends well before this.
constexpr int kDeathmatchSeconds = 330;
constexpr int kRoundGameSeconds = 1800;

// The memory is read on the main menu once it has settled.
constexpr float kSettleSeconds = 2;

struct MapButton {
    std::string_view name;
    int x;
};

constexpr MapButton kMaps[] = {{"District", support::kDistrictButtonX},
                               {"Morocco", support::kMoroccoButtonX},
                               {"SnowYard", support::kSnowYardButtonX}};

struct Mode {
    std::string_view tab;
    int secondsToTheEnd;
    float secondsToTheControls; // a round game shows the touch controls once its first round starts
};

constexpr Mode kModes[] = {{"Deathmatch", kDeathmatchSeconds, 1}, {"Team Game", kRoundGameSeconds, 6}};
constexpr std::string_view kSides[] = {"Team1", "Team2"};

double residentMebibytes() {
    std::ifstream statm{"/proc/self/statm"};
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the allocator has handed out and not had back: it tells a leak from memory the allocator keeps for reuse.
double heapInUseMebibytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

int objectsUnder(const scene::Object& object) {
    int count = 1;
    for (const scene::Object* child : object.children())
        count += objectsUnder(*child);
    return count;
}

int objectsIn(const scene::World& world) {
    int count = 0;
    for (const scene::Object* root : world.roots())
        count += objectsUnder(*root);
    return count;
}

int matchesFromOutside() {
    const char* matches = std::getenv("TALMORIX_SOAK_MATCHES");
    return matches ? std::atoi(matches) : 0;
}

class Soak : public support::GameTest {};

TEST_F(Soak, EveryMatchEndsAndTheMemoryStaysLevel) {
    const int matches = matchesFromOutside();
    if (matches <= 0) GTEST_SKIP() << "set TALMORIX_SOAK_MATCHES, as tools/soak/run.sh does";
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));

    double settled = 0, last = 0;
    int settledObjects = 0, lastObjects = 0;
    for (int match = 1; match <= matches; ++match) {
        // The map changes every match, the mode every third and the side every sixth, so twelve cover them all.
        const MapButton& map = kMaps[(match - 1) % 3];
        const Mode& mode = kModes[(match - 1) / 3 % 2];
        const std::string_view side = kSides[(match - 1) / 6 % 2];
        const double startSeconds = world().time().realNow();
        // The player fights too, by the touch controls.
        ASSERT_TRUE(play(fmt::format(
            "tap PLAY\nwait 1\n{}",
            support::matchFromThePlayPage(mode.tab, map.x, side, mode.secondsToTheEnd,
                                          fmt::format("wait {}\nautopilot fight", mode.secondsToTheControls)))))
            << "match " << match << ": " << map.name << ", " << mode.tab << ", " << side;
        EXPECT_EQ(state::GlobalVars.mapChoosed, map.name);
        const double gameSeconds = world().time().realNow() - startSeconds;
        ASSERT_TRUE(play(fmt::format("{}wait {}\n", support::kEndBoardToTheMainMenu, kSettleSeconds)))
            << "match " << match;
        last = residentMebibytes();
        lastObjects = objectsIn(world());
        if (match == kSettledAfterMatch) {
            settled = last;
            settledObjects = lastObjects;
        }
        std::cout << fmt::format("match {:2} {:8} {:10} {:5}: {:4.0f} s of play, {:6.1f} MiB resident, {:6.1f} MiB "
                                 "of heap in use, {} objects\n",
                                 match, map.name, mode.tab, side, gameSeconds, last, heapInUseMebibytes(), lastObjects)
                  << std::flush;
        log.takeWarnings();
    }
    RecordProperty("resident_mib_settled", fmt::format("{:.1f}", settled));
    RecordProperty("resident_mib_last", fmt::format("{:.1f}", last));
    if (matches <= kSettledAfterMatch) return;
    // The main menu holds the same objects after every match: a match leaves nothing of its own behind.
    EXPECT_EQ(lastObjects, settledObjects)
        << "objects in the main menu after match " << kSettledAfterMatch << " and " << matches;
    if (kMemoryIsMeasured) {
        EXPECT_LE(last, settled * (1 + kMostGrowth))
            << "the memory grew from " << settled << " MiB after match " << kSettledAfterMatch << " to " << last
            << " MiB after match " << matches;
    }
}

} // namespace
