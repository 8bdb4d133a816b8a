#include "combat/damage/PlayerDamageReceiver.h"
#include "match/AI_DataClass_Component.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotWeapon.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/ui/RectTransform.h"
#include "scenes/match/hud/HudCrosshair.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "support/Sparring.h"

namespace scenes::match {
namespace {

using core::Vec3;

// A deathmatch on the counter-terrorists' side, a few seconds in: the bots stand on their markers.
constexpr std::string_view kIntoTheFight = R"(scene MatchYardDeathMatch
wait 1
tap "Team1"
wait 2
)";

// One press of the fire button where the stored layout puts it on a 1280 x 720 screen.
constexpr std::string_view kOneShot = R"(down 3 885 433
wait 0.05
up 3
wait 0.25
)";

// The match's own player against its own bots: the player's bullets reach a bot through its hit zones and credit the
// player with the kill, and a bot's shot reaches the player's health.
class MatchFight : public support::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(play(kIntoTheFight));
        ASSERT_TRUE(enemy.take(world(), "Team2")) << "the match has its player and the enemy side its bots";
        enemy.standBeforeThePlayer();
        ASSERT_TRUE(play("wait 0.2"));
    }

    support::Sparring enemy;
};

TEST_F(MatchFight, ThePlayersShotsKillABotAndCreditThePlayer) {
    ASSERT_NE(enemy.health(), nullptr);
    bots::BotHealth& health = *enemy.health();
    const auto* record = ::match::AI_DataClass_Component::recordOf(enemy.player);
    ASSERT_NE(record, nullptr);
    const int killsBefore = state::PlayerSaveData.TerroristsKilled;
    const float full = health.healthPoints;
    ASSERT_TRUE(play(kOneShot));
    EXPECT_LT(health.healthPoints, full) << "a pistol shot from a few metres hurts";
    for (int shot = 0; shot < 12 && !enemy.isDead(); ++shot) {
        enemy.standBeforeThePlayer();
        ASSERT_TRUE(play(kOneShot));
    }
    EXPECT_TRUE(enemy.isDead());
    EXPECT_EQ(record->fragsMade, 1) << "the kill is the player's";
    EXPECT_EQ(state::PlayerSaveData.TerroristsKilled, killsBefore + 1);
}

// The fire button pressed and held for two frames: the shot has met the bot and the marker has landed.
constexpr std::string_view kShotLanded = R"(down 3 885 433
frames 2
)";
constexpr std::string_view kMarkerGone = R"(up 3
wait 0.4
)";

// What the player sees of the hit marker: the strokes that show, their size on the screen and their colour.
struct SeenMarker {
    int shown = 0;
    float shortest = 1e9f; // The smallest stroke's long side, in screen pixels.
    core::Color colour;
};

SeenMarker seenMarker(scene::World& world) {
    SeenMarker seen;
    auto* crosshair = world.find<hud::HudCrosshair>();
    if (!crosshair) return seen;
    for (const auto& marker : crosshair->markers) {
        if (!marker.edge || !marker.stroke || !marker.edge->object().isActive()) continue;
        ++seen.shown;
        seen.shortest = std::min(seen.shortest, marker.edge->object().get<ui::RectTransform>()->size().x);
        seen.colour = marker.stroke->color();
    }
    return seen;
}

void savePictureOf(scene::World& world, const std::string& name) {
    support::savePicture(name, [&] {
        std::string why;
        auto context = render::OffscreenContext::create({1280, 720}, why);
        if (!context) return render::Image{};
        render::FrameRenderer renderer;
        renderer.draw(world, context->target());
        return renderer.capture(context->target());
    });
}

// A hit shows four white strokes round the crosshair and a kill four red ones, each large enough to read on a phone
// held at arm's length; they go again when the moment has passed.
TEST_F(MatchFight, AHitAndAKillShowMarkersThatReadAtAGlance) {
    // A stroke at least this long, in pixels of a 1280 x 720 screen.
    constexpr float kReadable = 14;
    ASSERT_TRUE(play(kShotLanded));
    SeenMarker hit = seenMarker(world());
    savePictureOf(world(), "hit-marker.png");
    EXPECT_EQ(hit.shown, 4) << "the shot hit";
    EXPECT_GE(hit.shortest, kReadable);
    EXPECT_GT(std::min({hit.colour.r, hit.colour.g, hit.colour.b}), 0.9f) << "a hit is white";
    ASSERT_TRUE(play(kMarkerGone));
    EXPECT_EQ(seenMarker(world()).shown, 0);

    SeenMarker kill;
    for (int shot = 0; shot < 12 && !enemy.isDead(); ++shot) {
        enemy.standBeforeThePlayer();
        ASSERT_TRUE(play(kShotLanded));
        kill = seenMarker(world());
        if (!enemy.isDead()) {
            ASSERT_TRUE(play(kMarkerGone));
        }
    }
    ASSERT_TRUE(enemy.isDead());
    savePictureOf(world(), "kill-marker.png");
    EXPECT_EQ(kill.shown, 4);
    EXPECT_GT(kill.shortest, hit.shortest) << "a kill's strokes stand out more than a hit's";
    EXPECT_GT(kill.colour.r, 0.9f);
    EXPECT_LT(kill.colour.g, 0.3f) << "a kill is red";
}

// A dead bot's gun falls where it was held and becomes a pick-up; the player who walks onto it takes it, and the HUD
// names the enemy's weapon in hand. The bot's starting money buys it a UMP-45, which the player does not carry.
TEST_F(MatchFight, ThePlayerTakesTheGunOfABotTheyKilled) {
    auto* gun = enemy.bot->getInChildren<bots::BotWeapon>(scene::Inactive::Include);
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->weaponToSpawnName, "UMP45");
    for (int shot = 0; shot < 14 && !enemy.isDead(); ++shot) {
        enemy.standBeforeThePlayer();
        ASSERT_TRUE(play(kOneShot));
    }
    ASSERT_TRUE(enemy.isDead());
    ASSERT_TRUE(play(R"(wait 2
expect no text "UMP-45"
down 1 200 500
move 1 200 380
wait 3
up 1
wait 1
expect text "UMP-45"
)"));
}

// A bot that shoots at the player shows a flash at its gun's muzzle, so that the player sees where the shot came from.
TEST_F(MatchFight, ABotsShotFlashesAtItsMuzzle) {
    auto* brain = enemy.bot->getInChildren<bots::BotBrain>(scene::Inactive::Include);
    ASSERT_NE(brain, nullptr);
    brain->setEnabled(true);
    const auto flashing = [&] {
        bool shown = false;
        enemy.bot->walk(scene::Inactive::Skip, [&](scene::Object& part) {
            shown = part.name() == "MuzzleFlash";
            return !shown;
        });
        return shown;
    };
    bool seen = false;
    for (int step = 0; step < 300 && !seen; ++step) {
        ASSERT_TRUE(play("frames 1"));
        seen = flashing();
    }
    EXPECT_TRUE(seen);
    brain->setEnabled(false);
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_FALSE(flashing()) << "a flash is gone a moment after its shot";
}

TEST_F(MatchFight, ABotsShotHurtsThePlayer) {
    auto* health = enemy.player->get<combat::PlayerDamageReceiver>();
    ASSERT_NE(health, nullptr);
    auto* gun = enemy.bot->getInChildren<bots::BotWeapon>(scene::Inactive::Include);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->bulletCreationPosition.get(), nullptr);
    const float before = health->CurrentHealth;
    scene::Object& muzzle = *gun->bulletCreationPosition;
    const Vec3 chest = enemy.player->position() + Vec3{0, 1.2f, 0};
    muzzle.setRotation(core::lookRotation(glm::normalize(chest - muzzle.position())));
    gun->allowedToShoot = true;
    gun->ammoInMagazine = std::max(gun->ammoInMagazine, 1);
    EXPECT_TRUE(gun->Fire());
    EXPECT_LT(health->CurrentHealth, before);
}

} // namespace
} // namespace scenes::match

namespace scenes::match {
namespace {

class MatchSides : public support::GameTest {};

// The player is built before the side is chosen; the hands in view are the chosen side's.
TEST_F(MatchSides, ThePlayerWearsTheChosenSidesHands) {
    ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 1\ntap \"Team2\"\nwait 2"));
    std::vector<std::string> shown;
    scene::Object* player = world().findByName("AdvancedPlayerMobile");
    ASSERT_NE(player, nullptr);
    player->walk(scene::Inactive::Skip, [&](scene::Object& object) {
        if (object.name() == "T_Hands" || object.name() == "CT_Hands") shown.push_back(object.name());
        return true;
    });
    ASSERT_FALSE(shown.empty());
    for (const std::string& name : shown)
        EXPECT_EQ(name, "T_Hands");
}

} // namespace
} // namespace scenes::match

namespace scenes::match {
namespace {

// The field of view the player sees through, after a few frames for the scope to settle.
class Scope : public support::GameTest {
protected:
    float fieldOfView() {
        EXPECT_TRUE(play("wait 0.2"));
        const auto* camera = ::match::GlobalFindObjects::zr_FPCameraInst.get();
        return camera ? camera->RenderingFieldOfView() : 0;
    }
};

// One tap on the zoom button steps one level: the sniper rifle's two levels and back out, the rifle's one and out.
TEST_F(Scope, EachTapOnTheZoomButtonStepsOneLevel) {
    ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 1\ntap \"Team1\"\nwait 2"));
    const auto* camera = ::match::GlobalFindObjects::zr_FPCameraInst.get();
    ASSERT_NE(camera, nullptr);
    const float base = camera->BaseFieldOfView;
    struct Case {
        int weapon;
        std::vector<float> afterEachTap;
    };
    for (const Case& scoped : {Case{21, {28, 12, base}}, Case{15, {40, base}}}) {
        ASSERT_TRUE(play(fmt::format("give weapon {}\nwait 1", scoped.weapon)));
        for (const float expected : scoped.afterEachTap) {
            ASSERT_TRUE(play("tap \"zoomButton\""));
            EXPECT_FLOAT_EQ(fieldOfView(), expected) << "weapon " << scoped.weapon;
        }
    }
}

} // namespace
} // namespace scenes::match
