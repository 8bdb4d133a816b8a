/*
 * Checks the soldiers from their assets up to their behaviour in a running world. The first tests
 * read models, clips and the state machine as plain data and need no world; the later ones spawn
 * soldiers, set animator parameters, let time pass and then look at where the bones are. Skeleton
 * is the common ground: the skin, the clips, the hit zones and the ragdoll all refer to its bones,
 * so a renamed or missing bone shows up in several tests.
 */
#include "platform/character/Soldier.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/character/CharacterModel.h"
#include "platform/character/Spawn.h"
#include "platform/core/Assets.h"
#include "platform/core/Data.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace character {
namespace {

using core::Vec3;
using testing::UnorderedElementsAreArray;

const std::vector<std::string> kSides{"Team1", "Team2"};
constexpr std::string_view kClipFolder = "animations/soldier";

// A world that runs soldiers: drawing is recorded but never done, and physics holds the ground.
class Soldiers : public physics::PhysicsTest {
protected:
    Soldiers() {
        world.addSystem<animation::AnimationSystem>();
        world.addSystem<render::Graphics>();
        ground();
    }

    SpawnedSoldier spawned(std::string_view side, SpawnOptions options = {}) {
        std::optional<SpawnedSoldier> soldier = spawn(world, side, nullptr, options);
        EXPECT_TRUE(soldier.has_value()) << side;
        return std::move(*soldier);
    }
};

TEST(SoldierModels, HaveEveryNamedBoneOneSkinWithinTheBudgetAndWeightsThatAddUpToOne) {
    for (const std::string& side : kSides) {
        SCOPED_TRACE(side);
        const auto model = CharacterModel::load(side);
        ASSERT_TRUE(model);
        const Skeleton& skeleton = *model->skeleton;
        // The names that must be in the skeleton, among them the grips that the gun test measures
        // from; find() gives a negative number for a bone that is not there.
        for (const std::string_view name :
             {"Hips",      "Spine",        "Spine1",        "Neck",          "Head",       "LeftShoulder",
              "LeftArm",   "LeftForeArm",  "LeftHand",      "RightShoulder", "RightArm",   "RightForeArm",
              "RightHand", "LeftUpLeg",    "LeftLeg",       "LeftFoot",      "RightUpLeg", "RightLeg",
              "RightFoot", "LeftHandGrip", "RightHandGrip", "WeaponAim",     "WeaponHold"})
            EXPECT_GE(skeleton.find(name), 0) << name;
        EXPECT_LE(skeleton.skinned().size(), render::kMostBones);
        EXPECT_GE(model->triangleCount(), 1500);
        EXPECT_LE(model->triangleCount(), 3000);
        // Skin and vertices are parallel lists: entry i of one belongs to entry i of the other.
        ASSERT_EQ(model->skin.size(), model->mesh.vertices.size());
        for (const render::SkinWeights& weights : model->skin) {
            float total = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                total += weights.weights[i];
                // A weight's bone number is a place in the list of skinned bones, not in the whole
                // skeleton, so it is held against that list's size.
                EXPECT_LT(weights.bones[i], skeleton.skinned().size());
            }
            // ASSERT ends the test at the first bad vertex instead of repeating the same complaint
            // for many others.
            ASSERT_NEAR(total, 1, 1e-4f);
        }
        // The soles stand on the ground and the helmet or cap tops a soldier of about 1.85 m.
        float lowest = 10;
        // Both start values lie beyond a soldier's ends, so the first vertex replaces them.
        float highest = -10;
        for (const render::Vertex& vertex : model->mesh.vertices) {
            lowest = std::min(lowest, vertex.position.y);
            highest = std::max(highest, vertex.position.y);
        }
        EXPECT_NEAR(lowest, 0, 0.01f);
        EXPECT_NEAR(highest, 1.87f, 0.04f);
    }
}

TEST(SoldierModels, JoinAtTheKneeSmoothly) {
    // A vertex at the knee follows the thigh and the shin alike; one well above it follows the thigh alone.
    const auto model = CharacterModel::load("Team1");
    ASSERT_TRUE(model);
    const Skeleton& skeleton = *model->skeleton;
    // Adds up what one bone contributes over the vertex's four slots. The slot's number must go
    // through skinned() first to become a skeleton index that find() can be compared with.
    const auto shareOf = [&](const render::SkinWeights& weights, std::string_view bone) {
        float share = 0;
        for (std::size_t i = 0; i < 4; ++i)
            if (skeleton.skinned()[weights.bones[i]] == skeleton.find(bone)) share += weights.weights[i];
        return share;
    };
    int atKnee = 0;
    for (std::size_t index = 0; index < model->mesh.vertices.size(); ++index) {
        const Vec3 at = model->mesh.vertices[index].position;
        // Keeps to the right leg's side, between 2 and 20 cm from the middle line.
        if (at.x < 0.02f || at.x > 0.2f) continue;
        const float thigh = shareOf(model->skin[index], "RightUpLeg");
        const float shin = shareOf(model->skin[index], "RightLeg");
        // The knee is taken to be at 0.51 m. Vertices that hang on other bones by a tenth or more
        // are left out, as they say nothing about the joint.
        if (std::abs(at.y - 0.51f) < 0.01f && thigh + shin > 0.9f) {
            ++atKnee;
            // Shares of 0.6 and 0.4 pass; 0.85 and 0.15 would fail, as such a vertex follows
            // almost one bone alone and the knee would crease.
            EXPECT_GT(std::min(thigh, shin), 0.2f) << at.y;
        }
        if (std::abs(at.y - 0.72f) < 0.02f && std::abs(at.z) < 0.12f) {
            EXPECT_GT(thigh, 0.95f) << at.y;
        }
    }
    // Without this the test would pass on a model that has no vertices at the knee at all.
    EXPECT_GT(atKnee, 4);
}

TEST(SoldierModels, RefuseAPieceOnABoneThatIsNotThere) {
    support::LogCapture log;
    const core::Data data = core::Data::parse(R"({"name": "Broken", "colors": {},
        "pieces": [{"name": "tail", "color": "#FFFFFF", "bone": "Tail", "loft": [[0, 1, 0, 0.1, 0.1], [0, 0.5, 0, 0.1, 0.1]]}]})",
                                              "broken.json");
    EXPECT_FALSE(readCharacter(data));
    // ElementsAre with one matcher asks for exactly one error, so the missing bone must be the
    // only complaint.
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("Tail is no bone")));
}

TEST(SoldierClips, LoadAndMoveOnlyBonesOfTheSkeletonOrTheSoldiersHands) {
    support::LogCapture log;
    const Skeleton& skeleton = *Skeleton::load();
    const std::vector<std::string> paths = core::listAssets(kClipFolder);
    // An empty or misspelt folder would otherwise pass, as the loop would have nothing to check.
    ASSERT_GE(paths.size(), 20u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const core::Data data = core::Data::loadAsset(path);
        if (data.has("layers")) continue; // A state machine.
        const animation::Clip clip = animation::Clip::parse(data, path);
        // Asked after parse(), because it is the reading that finds mistakes in the data.
        EXPECT_TRUE(data.isSound());
        EXPECT_GT(clip.length(), 0);
        EXPECT_FALSE(clip.tracks().empty());
        for (const animation::Track& track : clip.tracks()) {
            // A track without a path moves the soldier himself rather than a bone below him, and
            // only these three properties of his hands may be moved so.
            if (track.path.empty()) {
                EXPECT_THAT(track.property, testing::AnyOf("rightGrip", "leftGrip", "leftReach"));
                continue;
            }
            EXPECT_GE(skeleton.find(track.path), 0) << track.path;
        }
    }
}

TEST(BodyStateMachine, HasExactlyTheParametersThatTheBodyAnimatorSets) {
    const auto controller = animation::AnimatorController::load(kBodyController);
    using Kind = animation::ParameterKind;
    const std::vector<std::pair<std::string, Kind>> expected{
        {"IsCrouching", Kind::Bool},     {"WeaponType", Kind::Int},   {"WeaponGrip", Kind::Int},
        {"IsSettingWeapon", Kind::Bool}, {"IsReloading", Kind::Bool}, {"IsGrounded", Kind::Bool},
        {"IsMoving", Kind::Bool},        {"IsTurning", Kind::Bool},   {"AimX", Kind::Float},
        {"AimY", Kind::Float},           {"Turn", Kind::Float},       {"Forward", Kind::Float},
        {"Strafe", Kind::Float},         {"Pitch", Kind::Float},      {"IsAttacking", Kind::Bool},
        {"StartReload", Kind::Trigger}};
    std::vector<std::pair<std::string, Kind>> found;
    for (const auto& parameter : controller->parameters())
        found.emplace_back(parameter.name, parameter.kind);
    // Fails on a parameter too many as well as on one missing or of another kind, in whatever
    // order they come.
    EXPECT_THAT(found, UnorderedElementsAreArray(expected));
    // A soldier must start on the ground: with IsGrounded false the machine goes to Jump, so he
    // would leap before anybody had set the parameter.
    EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(controller->findParameter("IsGrounded"))].initial, 1);
}

TEST(BodyStateMachine, PlaysEachGaitAtTheSoldiersSpeedOverItsNaturalSpeed) {
    // "Forward" and "Strafe" come as shares of the walking maximum, or of the crouching one while crouched.
    constexpr float kWalkingMaximum = 4;
    constexpr float kCrouchingMaximum = 1.44f;
    const auto controller = animation::AnimatorController::load(kBodyController);
    const core::Data body = core::Data::loadAsset(kBodyController);
    for (const core::Data& state : body["layers"].items()[0]["states"].items()) {
        // States without a speed parameter play at a fixed pace and have no gait to match.
        if (!state.has("speedParameter")) continue;
        const std::string name = state["name"].as<std::string>();
        SCOPED_TRACE(name);
        const core::Data clip = core::Data::loadAsset(state["clip"].as<std::string>());
        ASSERT_TRUE(clip.has("naturalSpeed"));
        const float maximum = name.starts_with("Crouch") ? kCrouchingMaximum : kWalkingMaximum;
        // For a walking clip with a natural speed of 2 m/s the state's speed must be 4 / 2 = 2. At
        // a "Forward" of 0.5 the soldier then moves at 2 m/s and the clip plays at 2 * 0.5 = 1,
        // its natural pace. The sign is ignored, so a state may play its clip backwards.
        EXPECT_NEAR(std::abs(state["speed"].as<float>()), maximum / clip["naturalSpeed"].as<float>(), 0.001f);
    }
}

struct Gait {
    std::string clip;
    // The direction of the walk as a unit vector, which the test multiplies by the clip's natural
    // speed.
    Vec3 travel;
};

TEST_F(Soldiers, PlantTheirFeetWhileTheyWalkAtTheClipsNaturalSpeed) {
    const std::vector<Gait> gaits{
        {"walk_forward", {0, 0, 1}},        {"walk_back", {0, 0, -1}},         {"run", {0, 0, 1}},
        {"strafe_left", {-1, 0, 0}},        {"strafe_right", {1, 0, 0}},       {"crouch_walk", {0, 0, 1}},
        {"crouch_strafe_left", {-1, 0, 0}}, {"crouch_strafe_right", {1, 0, 0}}};
    for (const Gait& gait : gaits) {
        SCOPED_TRACE(gait.clip);
        const std::string path = fmt::format("{}/{}.json", kClipFolder, gait.clip);
        const float speed = core::Data::loadAsset(path)["naturalSpeed"].as<float>();
        SpawnedSoldier soldier = spawned("Team1", {.controller = kStageController, .hitZones = false});
        // The animator would pose the same bones, so it is switched off and the clip player alone
        // moves them.
        soldier.animator.setEnabled(false);
        auto& player = soldier.body.add<animation::ClipPlayer>();
        player.addClip(path);
        player.play(gait.clip);
        const float frame = 1.0f / 60;
        for (const std::string_view foot : {"LeftFoot", "RightFoot"}) {
            // Each foot gets its own run from the clip's start and from the origin, so the two
            // tracks do not depend on each other.
            player.rewind(gait.clip);
            soldier.root.setPosition({});
            std::vector<Vec3> track;
            for (int step = 0; step < 240; ++step) {
                // Worked out from the step rather than added up, so rounding does not build up
                // over the 240 steps, which make 4 seconds. The clip is a frame ahead of the root
                // throughout, but that offset is constant and cancels out when positions are
                // compared.
                soldier.root.setPosition(gait.travel * (speed * frame * static_cast<float>(step)));
                player.advance(frame);
                track.push_back(soldier.bones.at(std::string{foot})->position());
            }
            std::vector<float> heights;
            heights.reserve(track.size());
            for (const Vec3& at : track)
                heights.push_back(at.y);
            // Sorts a copy of the heights; the track itself must stay in the order of time for the
            // loop below.
            std::ranges::sort(heights);
            // The height a tenth of the way up, here the 25th lowest of 240, stands for the
            // ankle's level on the ground, so a few lower frames do not decide it.
            const float ground = heights[heights.size() / 10];
            // While the ankle is down the foot bears the body, and must not move over the ground.
            int planted = 0;
            // Where the foot came down in the present step; empty while it is in the air. Lifting
            // it clears the spot, so each step is measured from its own landing and not from the
            // one before.
            std::optional<Vec3> since;
            for (const Vec3& at : track) {
                if (at.y > ground + 0.003f) {
                    since.reset();
                    continue;
                }
                ++planted;
                if (!since) since = at;
                EXPECT_LT(glm::distance(at, *since), 0.02f) << foot;
            }
            // More than half a second on the ground in all. A foot that hardly ever touched down
            // would otherwise pass without having been tested.
            EXPECT_GT(planted, 30) << foot;
        }
        soldier.root.destroyNow();
    }
}

TEST_F(Soldiers, FollowTheBodyAnimatorsParametersIntoTheirStates) {
    struct Case {
        std::vector<std::pair<std::string, float>> floats;
        std::vector<std::pair<std::string, bool>> bools;
        std::string base;
        std::string action;
    };
    // The sign of "Forward" or "Strafe" picks the direction and its size the gait: 0.3 walks, 0.9
    // runs. The base state and the action are checked apart because they live on different layers,
    // so a soldier can run and fire at once.
    const std::vector<Case> cases{
        {{}, {}, "Idle", "Ready"},
        {{{"Forward", 0.3f}}, {{"IsMoving", true}}, "WalkForward", "Ready"},
        {{{"Forward", 0.9f}}, {{"IsMoving", true}, {"IsAttacking", true}}, "Run", "Fire"},
        {{{"Forward", -0.6f}}, {{"IsMoving", true}}, "WalkBack", "Ready"},
        {{{"Strafe", -1}}, {{"IsMoving", true}}, "StrafeLeft", "Ready"},
        {{{"Strafe", 0.5f}}, {{"IsMoving", true}, {"IsCrouching", true}}, "CrouchStrafeRight", "Ready"},
        {{}, {{"IsCrouching", true}, {"IsSettingWeapon", true}}, "CrouchIdle", "Switch"},
        {{{"Turn", 1}}, {{"IsTurning", true}}, "TurnRight", "Ready"},
        {{}, {{"IsGrounded", false}}, "Jump", "Ready"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.base);
        // A new soldier for each case, so that parameters set for one do not carry over into the
        // next.
        SpawnedSoldier soldier = spawned("Team2", {.hitZones = false});
        for (const auto& [name, value] : test.floats)
            soldier.animator.setFloat(name, value);
        for (const auto& [name, value] : test.bools)
            soldier.animator.setBool(name, value);
        // Time for the change of state to happen before the current states are read.
        wait(0.6f);
        EXPECT_EQ(soldier.animator.currentState(0).name, test.base);
        EXPECT_EQ(soldier.animator.currentState(2).name, test.action);
        soldier.root.destroyNow();
    }
}

TEST_F(Soldiers, HoldTheGunWithBothHandsWhileTheyAimAndReload) {
    SpawnedSoldier soldier = spawned("Team1", {.hitZones = false});
    scene::Object& gun = world.create("Gun");
    // Both points are in the gun's own space; pointToWorld() turns them into the places where the
    // hands should be.
    const Vec3 grip{0, -0.07f, -0.05f};
    const Vec3 support{-0.008f, -0.01f, 0.25f};
    soldier.soldier.hold(gun, grip, support, {0, -0.12f, 0.1f});
    // Looks up the bone's position at each call, so it follows the pose of the moment.
    const auto gripOf = [&](std::string_view hand) { return soldier.bones.at(std::string{hand})->position(); };
    for (const float pitch : {0.0f, 0.6f, -0.6f}) {
        soldier.animator.setFloat("Pitch", pitch);
        soldier.animator.setFloat("Forward", 0.4f);
        soldier.animator.setBool("IsMoving", true);
        // The soldier walks while he aims, so the hands must keep to the gun within 1 cm although
        // the body moves under them.
        wait(0.5f);
        EXPECT_LT(glm::distance(gripOf("RightHandGrip"), gun.pointToWorld(grip)), 0.01f) << pitch;
        EXPECT_LT(glm::distance(gripOf("LeftHandGrip"), gun.pointToWorld(support)), 0.01f) << pitch;
    }
    // Looking up raises the muzzle.
    EXPECT_LT(gun.forward().y, -0.3f);
    // The trigger starts the reload and the flag says that it is going on; both are set here.
    soldier.animator.setBool("IsReloading", true);
    soldier.animator.setTrigger("StartReload");
    wait(0.8f);
    EXPECT_EQ(soldier.animator.currentState(2).name, "Reload");
    // The left hand must have left the gun by more than 15 cm, while the right one still holds it
    // within 1 cm.
    EXPECT_GT(glm::distance(gripOf("LeftHandGrip"), gun.pointToWorld(support)), 0.15f);
    EXPECT_LT(glm::distance(gripOf("RightHandGrip"), gun.pointToWorld(grip)), 0.01f);
}

TEST_F(Soldiers, DropTheirGunAndFallAsARagdollThatHoldsTogether) {
    SpawnedSoldier soldier = spawned("Team2", {.ragdollLayer = 9});
    scene::Object& gun = world.create("Gun");
    soldier.soldier.hold(gun, {}, {0, 0, 0.3f}, {0, -0.1f, 0.1f});
    wait(0.2f);
    soldier.soldier.die("DeathBackward", {0, 0, -2});
    // Checked before a frame has run: the gun is let go within die() itself.
    EXPECT_EQ(gun.parent(), nullptr);
    wait(0.3f);
    // A moment after death he is still falling by the clip, on a layer of its own; the ragdoll is
    // asked for only after the longer wait.
    EXPECT_EQ(soldier.animator.currentState(3).name, "DeathBackward");
    wait(4);
    ASSERT_TRUE(soldier.soldier.isRagdoll());
    const Skeleton& skeleton = *Skeleton::load();
    // One body for each ragdoll bone, so neither a missing limb nor a leftover body goes
    // unnoticed.
    EXPECT_EQ(physics.bodyCount(), skeleton.ragdoll().size() + 1); // And the gun.
    for (const physics::RagdollBone& row : skeleton.ragdoll()) {
        SCOPED_TRACE(row.name);
        const scene::Object& limb = *soldier.bones.at(row.name);
        // Below 0.6 m he is lying down, and above 0 he has not sunk through the ground.
        EXPECT_LT(limb.position().y, 0.6f);
        EXPECT_GT(limb.position().y, 0.0f);
        // The ragdoll's topmost bone has no parent, and so no joint to hold it to one.
        if (!row.parent.empty()) {
            EXPECT_TRUE(limb.get<physics::Joint>()->isHolding());
        }
    }
    // He has gone the way he was pushed, along -z.
    EXPECT_LT(soldier.bones.at("Hips")->position().z, -0.2f);
    EXPECT_LT(gun.position().y, 0.3f);
}

TEST_F(Soldiers, KeepTheirHitZonesOnTheirBones) {
    SpawnedSoldier soldier = spawned("Team1");
    // Moved and made to crouch after spawning, so the zones must follow both the root and the
    // pose, not stay where they were set up.
    soldier.root.setPosition({3, 0, -2});
    soldier.animator.setBool("IsCrouching", true);
    wait(0.6f);
    scene::Object* health = soldier.root.findChild("HealthManager");
    ASSERT_NE(health, nullptr);
    // The count catches zones too many; the loop below catches missing or misplaced ones.
    EXPECT_EQ(health->childCount(), static_cast<int>(Skeleton::load()->zones().size()));
    for (const HitZone& zone : Skeleton::load()->zones()) {
        const scene::Object* object = health->findChild(zone.name);
        ASSERT_NE(object, nullptr) << zone.name;
        EXPECT_LT(glm::distance(object->position(), soldier.bones.at(zone.bone)->position()), 1e-4f) << zone.name;
    }
    // Shows that he really crouched, so the zones were compared in a pose other than the standing
    // one.
    EXPECT_LT(soldier.bones.at("Head")->position().y, 1.4f);
}

} // namespace
} // namespace character
