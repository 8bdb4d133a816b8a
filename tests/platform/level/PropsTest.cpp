#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/level/FloatingObjectOnWater.h"
#include "platform/level/GroundDestructionController.h"
#include "platform/level/PlaySoundAfterRandomTime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace level {
namespace {

class Props : public support::WorldTest {
protected:
    Props() { world.addSystem<audio::AudioSystem>(audio::Output::Silent); }
};

// It waits for its audio source, plays at once, and plays again when the wait is over, even over a clip that is
// still sounding: the wait counts from when a sound starts.
TEST_F(Props, SoundsComeAtRandomWaitsCountedFromTheirStart) {
    scene::Object& object = world.create("Sounds");
    auto& player = object.addConfigured<PlaySoundAfterRandomTime>([](PlaySoundAfterRandomTime& sounds) {
        sounds.soundsArr = {"ambience/bell", "ambience/clank"};
        sounds.RandomTimeInterval = {1, 1};
    });
    wait(0.5f);
    EXPECT_EQ(player.playSoundAfterTimeChoosed, 0) << "nothing to play through yet";
    auto& source = object.addConfigured<audio::AudioSource>([](audio::AudioSource& audio) {
        audio.playOnAwake = false;
        audio.setClip("ambience/bell");
    });
    runFrames(1);
    EXPECT_EQ(player.playSoundAfterTimeChoosed, 1);
    std::set<int> chosen{player.soundChoosed};
    wait(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 0.05f);
    for (int again = 0; again < 12; ++again) {
        wait(1);
        chosen.insert(player.soundChoosed);
    }
    EXPECT_LT(source.time(), 0.6f) << "the five-second bell was started again within the second";
    EXPECT_EQ(chosen, (std::set<int>{0, 1}));
}

} // namespace
} // namespace level

namespace level {
namespace {

class Ground : public support::WorldTest {
protected:
    Ground() { world.addSystem<physics::PhysicsWorld>(world); }

    static int countOf(const scene::Object& piece) {
        return static_cast<int>(std::ranges::count_if(piece.behaviours(), [](const auto& behaviour) {
            return dynamic_cast<const FloatingObjectOnWater*>(behaviour.get()) != nullptr;
        }));
    }
};

// Outlines break from the last to the first, 15 s apart; a piece that is gone is skipped, and ground that is broken
// is not broken again.
TEST_F(Ground, BreaksOutlineByOutlineFromTheLastAndNeverTwice) {
    std::vector<std::vector<scene::Object*>> pieces(3);
    auto& controller = world.create("Ground").add<GroundDestructionController>();
    for (int ring = 0; ring < 3; ++ring) {
        scene::Object& outline = world.create(fmt::format("Outline {}", ring));
        controller.groundOutlinesList.emplace_back(&outline);
        for (int piece = 0; piece < 2; ++piece) {
            scene::Object& tile = outline.addChild(fmt::format("Piece {}", piece));
            tile.setPosition({static_cast<float>(ring * 3 + piece), -0.2f, 0});
            tile.add<physics::BoxCollider>(core::Vec3{1, 0.2f, 1});
            pieces[static_cast<std::size_t>(ring)].push_back(&tile);
        }
    }
    const auto loose = [&](int ring) {
        return std::ranges::count_if(pieces[static_cast<std::size_t>(ring)],
                                     [](const scene::Object* piece) { return countOf(*piece) > 0; });
    };
    wait(14.9f);
    EXPECT_EQ(loose(2), 0);
    wait(0.5f);
    EXPECT_EQ(loose(2), 2);
    EXPECT_EQ(loose(1), 0);
    pieces[0][1]->destroyNow();
    pieces[0].pop_back();
    wait(15);
    EXPECT_EQ(loose(1), 2);
    EXPECT_EQ(loose(0), 0);
    wait(15);
    EXPECT_EQ(loose(0), 1);
    wait(45);
    for (const auto& ring : pieces) {
        for (const scene::Object* piece : ring)
            EXPECT_EQ(countOf(*piece), 1) << piece->name();
    }
}

// Below the water line plus the float height a piece is pushed up; above it, not at all.
TEST_F(Ground, APieceFloatsOnlyBelowItsFloatHeightAboveTheWater) {
    for (const float height : {-0.5f, 0.5f}) {
        scene::Object& piece = world.create("Piece");
        piece.setPosition({0, height, 0});
        piece.add<physics::BoxCollider>(core::Vec3{1, 0.2f, 1});
        piece.add<physics::RigidBody>();
        auto& floating = piece.addConfigured<FloatingObjectOnWater>([](FloatingObjectOnWater& water) {
            water.waterLevel = -1;
            water.floatHeight = 1;
        });
        runFrames(4);
        if (height < 0)
            EXPECT_GT(floating.upLift.y, 0);
        else
            EXPECT_EQ(floating.upLift.y, 0);
        piece.destroyNow();
    }
}

} // namespace
} // namespace level

#include "platform/level/TextureOffset.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace level {
namespace {

class Flow : public support::WorldTest {
protected:
    Flow() { world.addSystem<render::Graphics>(); }
};

// The ripples slide by game time on the object's own material; a surface that shared it stays still.
TEST_F(Flow, TheMainTextureSlidesWithGameTimeOnTheObjectsOwnMaterial) {
    const auto shared = std::make_shared<render::Material>();
    render::MeshRenderer* renderers[2];
    for (auto*& renderer : renderers) {
        renderer = &world.create("Water").add<render::MeshRenderer>();
        renderer->setSharedMaterial(shared);
    }
    auto& flow =
        renderers[0]->object().addConfigured<TextureOffset>([](TextureOffset& offset) { offset.scrollSpeed = 0.25f; });
    wait(2);
    EXPECT_EQ(flow.rend.get(), renderers[0]);
    EXPECT_NEAR(renderers[0]->sharedMaterial()->main.offset.x, world.time().now() * 0.25f, 1e-4f);
    EXPECT_EQ(renderers[0]->sharedMaterial()->main.offset.y, 0);
    EXPECT_EQ(renderers[1]->sharedMaterial(), shared);
    EXPECT_EQ(shared->main.offset, (core::Vec2{0, 0}));
}

} // namespace
} // namespace level

#include "platform/level/BloodParticleCollision.h"

namespace level {
namespace {

class Blood : public support::WorldTest {
protected:
    Blood() { world.addSystem<render::Graphics>(); }
};

// A drop that lands on the map leaves a splash facing out of the surface, larger the further it flew; one that lands
// on an object of a tag it was told to pass leaves none. Only the tags it was given count.
TEST_F(Blood, ADropOnTheMapLeavesASplashScaledByItsFlightAndNoneOnTheTagsItPasses) {
    scene::Object& emitter = world.create("Blood");
    emitter.setPosition({0, 1, 0});
    emitter.add<render::ParticleSystem>();
    auto& blood = emitter.addConfigured<BloodParticleCollision>([](BloodParticleCollision& splash) {
        splash.objectToInstantiate = {"Splash", [](scene::Object&) {}};
        splash.noSplashOn = {"Crew", "Dart"};
    });
    for (const auto& [tag, distance, scale] :
         {std::tuple{"Untagged", 6.0f, 3.0f}, std::tuple{"Untagged", 1.0f, 1.0f}, std::tuple{"Crew", 6.0f, 0.0f},
          std::tuple{"Dart", 6.0f, 0.0f}, std::tuple{"Team1", 6.0f, 3.0f}}) {
        scene::Object& wall = world.create("Wall");
        wall.setTag(tag);
        const core::Vec3 point{distance, 1, 0};
        blood.part->collided.raise({point, {-1, 0, 0}, {5, 0, 0}, &wall});
        scene::Object* splash = world.findByName("Splash(Clone)");
        if (scale == 0) {
            EXPECT_EQ(splash, nullptr) << tag;
            continue;
        }
        ASSERT_NE(splash, nullptr) << tag << " " << distance;
        EXPECT_EQ(splash->parent(), nullptr);
        EXPECT_NEAR(splash->localScale().x, scale, 1e-4f);
        EXPECT_NEAR(glm::distance(splash->position(), point + core::Vec3{-0.05f, 0, 0}), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(splash->forward(), core::Vec3{-1, 0, 0}), 1, 1e-4f);
        splash->destroyNow();
    }
}

} // namespace
} // namespace level
