#include "match/boards/FragsMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/NavAgent.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Application.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"

namespace scenes::match {
namespace {

// The participant icons of one side that the screen shows now: those in the shown menu's header.
int shownIcons(scene::World& world, std::string_view side) {
    scene::Object* hud = world.findByName("RootUI");
    if (!hud) return -1;
    int shown = 0;
    const std::string row = std::string{side} + "Members";
    hud->walk(scene::Inactive::Skip, [&](scene::Object& object) {
        if (object.parent() && object.parent()->name() == row) ++shown;
        return true;
    });
    return shown;
}

// The side chosen in a game of rounds, and the first round's fight under way after its freeze time. At hard the bots
// fight a round out among themselves; at easy they hardly hurt each other.
std::string intoARoundsFight(bool hard = false) {
    return fmt::format("scene MatchYardRounds\nwait 1\n{}tap \"Team1\"\nwait 6\n",
                       hard ? "down 1 740 296\nup 1\ndown 1 740 296\nup 1\nexpect text \"hard\"\n" : "");
}

constexpr std::string_view kGoDown = "hurt player 1.5\nwait 2.5\n";

class MatchHeader : public support::GameTest {};

// Once the round's fight starts, both sides' members stand beside the score.
TEST_F(MatchHeader, ShowsEachSidesParticipantsInTheRoundsFight) {
    ASSERT_TRUE(play(intoARoundsFight() + "expect no text \"ROUND STARTS IN\""));
    EXPECT_GT(shownIcons(world(), "Team1"), 0);
    EXPECT_GT(shownIcons(world(), "Team2"), 0);
}

// The round score beside the members counts the rounds won, over the view of a player who is down too.
TEST_F(MatchHeader, CountsTheRoundsWon) {
    ASSERT_TRUE(play(intoARoundsFight(true) + std::string{kGoDown} + "until text \"win!\" 300\nwait 0.5"));
    int won = 0;
    world().findByName("RootUI")->walk(scene::Inactive::Skip, [&](scene::Object& object) {
        if (object.name() == "CT_RoundsWon" || object.name() == "T_RoundsWon")
            if (auto* text = object.get<ui::Text>()) won += std::stoi(text->text());
        return true;
    });
    EXPECT_EQ(won, 1);
}

TEST_F(MatchHeader, ShowsEachSidesParticipantsInADeathmatch) {
    ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 1\ntap \"Team2\"\nwait 2"));
    EXPECT_GT(shownIcons(world(), "Team1"), 0);
    EXPECT_GT(shownIcons(world(), "Team2"), 0);
}

class KillFeed : public support::GameTest {};

// A player who is down in a round still sees the feed: their own death stands in it, and so does every kill while
// they watch the round go on.
TEST_F(KillFeed, StandsOverTheViewOfAPlayerWhoIsDown) {
    ASSERT_TRUE(play(intoARoundsFight() + "expect no text \"☠\"\n" + std::string{kGoDown} +
                     "expect text \"YOU ARE DOWN\"\nexpect text \"☠\""));
}

// The share of light a colour gives off, from its stored (sRGB) channels.
float luminance(core::Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The colour a name is written in, from its markup: "red" or "#rrggbb".
core::Color markupColour(const std::string& text) {
    const std::size_t at = text.find("<color=");
    if (at == std::string::npos) return core::kWhite;
    const std::string value = text.substr(at + 7, text.find('>', at) - at - 7);
    if (value == "red") return core::Color::fromHex(0xFF0000);
    return core::Color::fromHex(static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16)));
}

// A player of either side who goes down reads their own name in the feed where the view behind it is as bright as
// snow: the row's plate keeps the name at least three times as bright as the plate.
TEST_F(KillFeed, TheNamesReadOnTheirPlatesOverSnow) {
    for (const std::string_view side : {"Team1", "Team2"}) {
        restart();
        ASSERT_TRUE(
            play(fmt::format("scene MatchYardRounds\nwait 1\ntap \"{}\"\nwait 6\n{}expect text \"☠\"", side, kGoDown)));
        scene::Object* row = world().findByName("Frag1");
        ASSERT_NE(row, nullptr);
        const ui::Image* plate = nullptr;
        for (const std::string_view name : {"Team1Background", "Team2Background"})
            if (scene::Object* found = row->findChild(name); found && found->isActive())
                plate = found->get<ui::Image>();
        ASSERT_NE(plate, nullptr) << side;
        const core::Color over = plate->color();
        const core::Color shown = over * over.a + core::kWhite * (1 - over.a);
        const auto* victim = row->findChild("Victim")->get<ui::Text>();
        const float name = luminance(markupColour(victim->text()));
        EXPECT_GE((name + 0.05f) / (luminance(shown) + 0.05f), 3.0f) << side << ": " << victim->text();
    }
}

class EndBoard : public support::GameTest {};

// The board at a deathmatch's end names every participant from the moment it stands.
TEST_F(EndBoard, NamesTheParticipantsFromItsFirstFrame) {
    ASSERT_TRUE(play(R"(scene MatchYardDeathMatch
wait 1
tap "Team1"
until text "Close the board to see your results" 400
expect text "PlayerName"
)"));
}

// A whole deathmatch on the yard, played out by the bots with the player standing by, up to the board that opens
// when the clock runs out.
constexpr std::string_view kToTheEndBoard = R"(scene MatchYardDeathMatch
wait 1
tap "Team2"
until text "COUNTER-TERRORISTS" 400
)";

// Where the board's shown rows stand, side by side.
std::vector<core::Vec2> rowPlaces(const ::match::FragsMenu& board) {
    std::vector<core::Vec2> places;
    for (const auto* rows : {&board.CT_FragsHolders, &board.T_FragsHolders})
        for (const ::match::ScoreRow& row : *rows)
            if (row.rect && row.rect->object().isActive()) places.push_back(row.rect->anchoredPosition());
    return places;
}

// The board that opens at the match's end shows its rows in order of rank from its first frame: a row whose record
// ranks above or below its place in the roster already stands in its rank's slot, and no row moves afterwards.
TEST_F(EndBoard, ShowsItsRowsAtTheirRanksFromTheFirstFrame) {
    ASSERT_TRUE(play(kToTheEndBoard));
    const auto* board = world().find<::match::FragsMenu>();
    ASSERT_NE(board, nullptr);
    const std::vector<core::Vec2> opened = rowPlaces(*board);
    ASSERT_GE(opened.size(), 4u) << "both sides' rows show";
    int offRosterPlace = 0;
    for (const auto& [rows, homes] : {std::pair{&board->CT_FragsHolders, &board->CT_FragsHoldersPositions},
                                      std::pair{&board->T_FragsHolders, &board->T_FragsHoldersPositions}})
        for (std::size_t i = 0; i < rows->size() && i < homes->size(); ++i)
            if ((*rows)[i].rect && (*rows)[i].rect->object().isActive() &&
                glm::distance((*rows)[i].rect->anchoredPosition(), (*homes)[i]) > 1)
                ++offRosterPlace;
    EXPECT_GT(offRosterPlace, 0) << "the match's kills rank some row away from its place in the roster";
    ASSERT_TRUE(play("frames 10"));
    const std::vector<core::Vec2> later = rowPlaces(*board);
    ASSERT_EQ(later.size(), opened.size());
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_LT(glm::distance(later[i], opened[i]), 0.5f) << "row " << i << " moved after the board opened";
}

class RoundSounds : public support::GameTest {};

// A player who is down hears the round's result announced, through the spectator's ears.
TEST_F(RoundSounds, AnnounceTheRoundsResultToAPlayerWhoIsDown) {
    ASSERT_TRUE(play(intoARoundsFight(true) + std::string{kGoDown}));
    scene::Object* spectator = world().findByName("SpectatorPlayer");
    ASSERT_TRUE(spectator && spectator->isActive()) << "the player watches the round";
    auto* ears = spectator->get<audio::AudioSource>();
    ASSERT_NE(ears, nullptr);
    EXPECT_FALSE(ears->isPlaying());
    ASSERT_TRUE(play("until text \"win!\" 300"));
    EXPECT_TRUE(ears->isPlaying());
}

class Watching : public support::GameTest {};

// A player who is down in a round watches from where their eyes were, and turns and flies the view by touch with the
// fight's look pad and move stick.
TEST_F(Watching, ThePlayerWhoIsDownLooksRoundAndFliesByTouch) {
    ASSERT_TRUE(play(intoARoundsFight()));
    scene::Object* player = world().findByName("AdvancedPlayerMobile");
    ASSERT_NE(player, nullptr);
    const float feet = player->position().y;
    ASSERT_TRUE(play(kGoDown));
    scene::Object* spectator = world().findByName("SpectatorPlayer");
    ASSERT_TRUE(spectator && spectator->isActive());
    EXPECT_GT(spectator->position().y, feet + 1) << "at eye height, not at the feet";
    const core::Vec3 from = spectator->position();
    const core::Vec3 facing = spectator->forward();
    ASSERT_TRUE(play(R"(down 2 900 360
wait 0.05
move 2 950 360
wait 0.05
move 2 1000 360
wait 0.05
move 2 1050 360
wait 0.05
up 2
down 1 250 450
move 1 250 350
wait 1
up 1
)"));
    EXPECT_LT(glm::dot(spectator->forward(), facing), 0.99f) << "the drag on the pad turned the view";
    EXPECT_GT(glm::distance(spectator->position(), from), 1.0f) << "the stick flew it";
}

// A soldier who fell before the watching player is a body that the view flies round: turned down at the body by the
// look pad and pushed straight at it by the stick, the view never ends up inside it.
TEST_F(Watching, TheViewOfAPlayerWhoIsDownNeverFliesIntoABody) {
    ASSERT_TRUE(play(intoARoundsFight() + std::string{kGoDown}));
    scene::Object* spectator = world().findByName("SpectatorPlayer");
    ASSERT_TRUE(spectator && spectator->isActive());
    bots::BotHealth* health = nullptr;
    for (const char* side : {"Team1", "Team2"})
        for (scene::Object* root : world().findAllWithTag(side))
            if (!health) health = root->getInChildren<bots::BotHealth>();
    ASSERT_NE(health, nullptr) << "a bot stands on the map";
    scene::Object& bot = health->object().root();
    if (auto* brain = bot.getInChildren<bots::BotBrain>()) brain->setEnabled(false);
    core::Vec3 ahead = spectator->forward();
    ahead.y = 0;
    const core::Vec3 at =
        core::Vec3{spectator->position().x, bot.position().y, spectator->position().z} + glm::normalize(ahead) * 1.5f;
    if (auto* agent = bot.getInChildren<bots::NavAgent>()) agent->warp(at);
    bot.setPosition(at);
    ASSERT_TRUE(play("frames 1"));
    health->ApplyDamageToAI(1000);
    ASSERT_TRUE(health->isDead());
    ASSERT_TRUE(play("wait 5"));
    // The body lies on the ground now; the view turns down at its middle by drags on the pad.
    const scene::Object* hips = nullptr;
    for (auto* part : bot.getAllInChildren<physics::Collider>())
        if (part->object().name() == "Hips") hips = &part->object();
    ASSERT_NE(hips, nullptr);
    const core::Vec3 toBody = glm::normalize(hips->position() - spectator->position());
    // The pad's first step of a drag only takes the finger's place; the steps after it turn the view.
    const auto drag = [](int step) {
        return fmt::format("down 2 900 300\nwait 0.05\nmove 2 900 {}\nwait 0.05\nmove 2 900 {}\nwait 0.05\nup 2",
                           300 + step, 300 + 2 * step);
    };
    for (int turn = 0; turn < 40 && glm::dot(spectator->forward(), toBody) < 0.99f; ++turn)
        ASSERT_TRUE(play(drag(spectator->forward().y > toBody.y ? 24 : -24)));
    ASSERT_GT(glm::dot(spectator->forward(), toBody), 0.97f) << "the view looks at the body";

    auto& physics = world().system<physics::PhysicsWorld>();
    const physics::CastFilter bodies{.layers = scene::layerMask(first_person::CollisionLayers::Ragdoll)};
    const core::Vec3 from = spectator->position();
    ASSERT_TRUE(play("down 1 250 450\nmove 1 250 350"));
    int inside = 0;
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(play("frames 1"));
        if (!physics.overlapSphere(spectator->position(), 0.05f, bodies).empty()) ++inside;
    }
    ASSERT_TRUE(play("up 1"));
    EXPECT_GT(glm::distance(spectator->position(), from), 0.5f) << "the stick flew it toward the body";
    EXPECT_EQ(inside, 0) << "frames with the view inside the body";
}

class MoveStick : public support::GameTest {};

// A thumb that lands beside the middle of the move stick and rests there walks the player when the player chose a
// static stick in the pause's layout editor, whose base stays where it is drawn; the stick that floats puts its base
// under the thumb, so the same touch stands still.
TEST_F(MoveStick, AStaticStickChosenInThePauseWalksFromWhereItIsDrawn) {
    for (const bool chooseStatic : {false, true}) {
        SCOPED_TRACE(chooseStatic ? "static" : "floating");
        // Each case in a game of its own: a match kept from the one before would stay.
        restart();
        ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 1\ntap \"Team2\"\nwait 1\n"));
        if (chooseStatic) {
            ASSERT_TRUE(play(R"(tap PauseButton
wait 0.5
tap SettingsButton
wait 0.5
tap "Buttons - Position/Size/Alpha"
wait 0.5
tap "Static joystick"
wait 0.2
tap SAVE
wait 0.3
tap CloseLayout
wait 0.5
tap Close
wait 0.5
tap RESUME
wait 0.5
)"));
        }
        scene::Object* player = world().findByName("AdvancedPlayerMobile");
        ASSERT_NE(player, nullptr);
        const core::Vec3 before = player->position();
        ASSERT_TRUE(play("down 1 281 372\nwait 1\nup 1\nwait 0.2"));
        const float walked = glm::distance(player->position(), before);
        if (chooseStatic) {
            EXPECT_GT(walked, 1.0f);
        } else {
            EXPECT_LT(walked, 0.2f);
        }
    }
}

class ScreenScale : public support::GameTest {
protected:
    core::IVec2 drawn() { return world().system<render::Graphics>().resolution(); }
    core::IVec2 screen() { return world().system<window::Application>().screenSize(); }
};

// The screen scale, turned down to 70 % on the match's settings page, draws the next match's fight at 70 % of the
// screen's resolution under a HUD of full size, and the main menu is drawn at the full resolution again.
TEST_F(ScreenScale, DrawsTheFightSmallerAndLeavesTheScreenAndTheMenuWhole) {
    const std::string_view minus = "down 1 216 644\nup 1\nwait 0.2\n";
    ASSERT_TRUE(play(fmt::format(R"(until scene SplashScreenMenu 3
{1}tap "Controls"
wait 0.5
{0}{0}{0}expect text "70"
tap Close
wait 0.5
tap "LEAVE MATCH"
until scene MainMenu 10
scene MatchYardDeathMatch
wait 1
tap "Team2"
wait 1
)",
                                 minus, support::kToTheMatchSettings)));
    const core::IVec2 full = screen();
    EXPECT_EQ(full, (core::IVec2{1280, 720}));
    EXPECT_EQ(drawn(), (core::IVec2{896, 504}));
    ASSERT_TRUE(play("tap PauseButton\nwait 0.5\ntap \"LEAVE MATCH\"\nuntil scene MainMenu 10\nwait 1"));
    EXPECT_EQ(screen(), full);
    EXPECT_EQ(drawn(), (core::IVec2{0, 0})) << "the menu follows the screen";
}

} // namespace
} // namespace scenes::match
