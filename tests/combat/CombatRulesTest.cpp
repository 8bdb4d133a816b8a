/*
 * Checks three separate combat rules: how pooled bullets are handed out and prepared again, which
 * props a mass respawn brings back, and what an invalid stored knife index yields. The pool tests
 * share a fixture that registers a bullet template and prepares three copies before the test body
 * runs. The knife test needs no world, only the global variables, which it must put back.
 */
#include "combat/fire/BulletPooling.h"
#include "combat/pickups/zr_Respawner.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "platform/first_person/FirstPersonTest.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

namespace combat {
namespace {

// Counts its starts, so that a copy switched off and on again shows it.
class Starts : public scene::Behaviour {
public:
    int enabled = 0;

protected:
    void onEnable() override { ++enabled; }
};

class Pool : public support::WorldTest {
protected:
    Pool() {
        // Every copy carries the counter, so a reuse shows as one more enable, which a plain
        // pointer comparison could not tell.
        world.registry().addTemplate("Bullet", [](scene::Object& bullet) { bullet.add<Starts>(); });
        pool = &world.create("BulletPooling").add<BulletPooling>();
        pool->BulletObjectsArr.push_back({"Bullet", world.templateAt("Bullet"), 3});
        pool->maxActiveBulletsNum = 10;
        pool->prepareBulletsForPooling();
    }
    BulletPooling* pool = nullptr;
};

TEST_F(Pool, ACopyThatIsGoneIsDroppedAndAReusedCopyStartsAfresh) {
    std::vector<scene::Object*> handed;
    handed.reserve(3);
    for (int shot = 0; shot < 3; ++shot)
        handed.push_back(pool->CreateBullet("Bullet", {}, {}));
    ASSERT_THAT(handed, testing::Each(testing::NotNull()));
    // The fourth shot takes the first copy again while it still stands: it is switched off first, so it runs its
    // start, and with it its hit test, once more.
    const int before = handed[0]->get<Starts>()->enabled;
    EXPECT_EQ(pool->CreateBullet("Bullet", {}, {}), handed[0]);
    EXPECT_EQ(handed[0]->get<Starts>()->enabled, before + 1);

    // From here handed[1] dangles; the checks below compare only against the two copies that still
    // stand.
    handed[1]->destroyNow();
    // Six shots are two rounds of the original three copies, enough for the destroyed one's turn
    // to come up.
    for (int shot = 0; shot < 6; ++shot) {
        scene::Object* bullet = pool->CreateBullet("Bullet", {}, {});
        ASSERT_NE(bullet, nullptr) << "shot " << shot;
        EXPECT_TRUE(bullet == handed[0] || bullet == handed[2]);
    }
    EXPECT_EQ(pool->CreateBullet("Nothing", {}, {}), nullptr);
}

TEST_F(Pool, EachMatchPreparesTheSameNumberOfCopies) {
    for (int match = 0; match < 3; ++match) {
        pool->prepareBulletsForPooling();
        runFrames(1);
    }
    // With the fixture's own call the pool has been prepared four times. Three children rather
    // than twelve show that each preparation removes the copies of the one before.
    EXPECT_EQ(pool->object().childCount(), 3) << "a match's copies outlive it";
    EXPECT_NE(pool->CreateBullet("Bullet", {}, {}), nullptr);
}

class Respawners : public first_person::FirstPersonTest {};

TEST_F(Respawners, ResetAllBringsBackOnlyWhatIsDownAndWithItsDelayWhenAsked) {
    state::GlobalVars.gameModeChoosed = "DeathMatch";
    const auto prop = [&](std::string_view name) -> scene::Object& {
        return world.build(name, [](scene::Object& object) {
            object.setPosition({3, 1, 3});
            object.add<zr_Respawner>();
        });
    };
    scene::Object& down = prop("Down");
    scene::Object& standing = prop("Standing");
    runFrames(1);
    down.setActive(false);
    zr_Respawner::ResetAll(true);
    runFrames(1);
    EXPECT_FALSE(down.isActiveSelf()) << "the respawn waits for its delay";
    EXPECT_TRUE(down.get<zr_Respawner>()->isRespawnPending());
    EXPECT_FALSE(standing.get<zr_Respawner>()->isRespawnPending()) << "what stands is left alone";
    // The same prop is still waiting from the delayed call, so this also shows that an immediate
    // reset does not wait for a pending respawn.
    zr_Respawner::ResetAll(false);
    EXPECT_TRUE(down.isActiveSelf()) << "at once";
}

TEST(StoredIndices, AChosenKnifeOutsideTheOwnedListFallsBackToTheDefault) {
    auto& chosen = state::GlobalVars.weaponsChoosedToPlayWith[state::WeaponModel::Melee];
    // The reference writes straight into the global settings, so the old choice is kept and
    // restored at the end. The checks between are EXPECT, which do not leave the test on failure,
    // so the restoring line is reached.
    const int kept = chosen;
    for (const int index : {-7, 5000, -1}) {
        chosen = index;
        EXPECT_EQ(InstantiatePlayerWeapon::knifeNameInUse(),
                  state::GlobalVars.weaponsChoosedToPlayWithDefault[state::WeaponModel::Melee])
            << index;
    }
    chosen = kept;
}

} // namespace
} // namespace combat
