// Trouble with the saved progress is told to the player in their language, once, where the player may be
// interrupted, and the progress that was kept is there.
#include "menus/AlertMessagePopUpController.h"
#include "platform/scene/World.h"
#include "platform/storage/StoredSettings.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/ShownTexts.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using state::GlobalVars;

// The first launch in German, to the main menu and past its daily reward.
std::string firstLaunchInGerman() {
    std::string script{rewards_tests::kFirstLaunchToTheMainMenu};
    script.replace(script.find("tap EN"), 6, "tap DE");
    return script;
}

constexpr std::string_view kMendedInGerman = "Dein gespeicherter Fortschritt war beschädigt.";

class SaveTroubleNotice : public support::GameTest {};

TEST_F(SaveTroubleNotice, ADamagedSaveIsMendedAndThePlayerIsToldOnceInTheirLanguage) {
    ASSERT_TRUE(play(firstLaunchInGerman()));
    GlobalVars.goldCurrencyCurrent = 5'000'000;
    GlobalVars.SaveGameData();
    ASSERT_TRUE(play("wait 0.2"));
    quit();

    // One changed byte in the header of the table's first page: the count of its fragmented bytes.
    const fs::path file = folder.path() / "settings.db";
    {
        std::fstream bytes{file, std::ios::in | std::ios::out | std::ios::binary};
        bytes.seekg(4096 + 7);
        const char fragmented = static_cast<char>(bytes.get());
        bytes.seekp(4096 + 7);
        bytes.put(static_cast<char>(fragmented + 9));
    }

    ASSERT_TRUE(play(fmt::format("until scene MainMenu 12\nuntil text \"{}\" 3", kMendedInGerman)));
    log.takeErrors();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent.get(), 5'000'000) << "the gold was not kept";
    EXPECT_TRUE(fs::exists(file.string() + ".unreadable-1"));
    ASSERT_TRUE(play("wait 3.5\ntap Schließen\nwait 1"));
    EXPECT_TRUE(play(fmt::format("expect no text \"{}\"", kMendedInGerman)));

    // Back from another menu, the trouble is not told again.
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 1\nscene MainMenu\nuntil scene MainMenu 5\nwait 1"));
    EXPECT_TRUE(play(fmt::format("expect no text \"{}\"", kMendedInGerman)));
}

// The alert says what happened in its message alone, with no empty title strip above it, and before anything else.
TEST_F(SaveTroubleNotice, AnUnreadableSaveIsToldInAnAlertWithoutAnEmptyTitleStrip) {
    { std::ofstream{folder.path() / "settings.db", std::ios::binary} << std::string(5000, 'x'); }
    ASSERT_TRUE(play(R"(until scene SplashScreenMenu 3
until text "Deutsch" 7
tap EN
until scene MainMenu 2
until text "Your saved progress could not be read" 3
)"));
    log.takeErrors();
    auto* alert = world().find<menus::AlertMessagePopUpController>();
    ASSERT_NE(alert, nullptr);
    scene::Object* frame = alert->object().findChild("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_THAT(support::emptyTextsShownIn(*frame), testing::IsEmpty());

    // It stands over the daily reward that opens with the menu, and closes first.
    ASSERT_TRUE(play("wait 3.5\ntap Close\nwait 1\nexpect no text \"Your saved progress could not be read\""));
    EXPECT_TRUE(play("tap Collect"));
}

// In a process of its own, whose files can no longer grow once the fight has begun, as on a full disk: the fight
// goes on untold, and the pause tells it.
TEST_F(SaveTroubleNotice, ProgressThatCannotBeSavedInAFightIsToldAtThePauseAndNotOverTheFight) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    quit();
    const pid_t player = fork();
    if (player == 0) {
        std::ostringstream quiet;
        drive::Driver game{environment, quiet};
        if (!game.run("until scene MainMenu 12\nscene MatchYardRounds\nwait 1\ntap \"Team1\"\nwait 1")) _exit(2);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &limit);
        storage::settings().setText("big", std::string(200000, 'b'));
        const std::string told = "expect text \"Your progress cannot be saved right now.\"";
        if (!game.run("wait 3\nexpect no text \"Your progress cannot be saved right now.\"")) _exit(3);
        if (!game.run("tap PauseButton\nwait 1\n" + told + "\nshot /tmp/saves-pause-trouble.png")) _exit(4);
        _exit(0);
    }
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no fight, 3: told over the fight, 4: not told at the pause";
}

} // namespace
