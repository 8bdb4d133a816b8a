#include "platform/render/MuzzleFlash.h"
#include "platform/render/Renderer.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

// The rifle in hand on the training map, and the fire button held down where the stored layout puts it.
constexpr std::string_view kFireTheRifle = R"(scene TrainingRange
wait 1.5
give weapon 17
wait 1.5
down 3 885 433
frames 1
)";
constexpr std::string_view kFireAgain = R"(up 3
wait 0.4
down 3 885 433
frames 1
)";

class MuzzleFlash : public support::GameTest {
protected:
    // The flash that shows now, if one does.
    scene::Object* shownFlash() {
        scene::Object* shown = nullptr;
        scene::Object* player = world().findByName("AdvancedPlayerMobile");
        if (!player) return nullptr;
        player->walk(scene::Inactive::Skip, [&](scene::Object& object) {
            if (object.name() == "MuzzleFlash") shown = &object;
            return true;
        });
        return shown;
    }
};

// A shot shows a flame at the muzzle: a star end on and tongues along the barrel, hot in the middle and clear at its
// edges, turned anew at each shot.
TEST_F(MuzzleFlash, AShotShowsAShapedFlameThatChangesFromShotToShot) {
    ASSERT_TRUE(play(kFireTheRifle));
    scene::Object* flash = shownFlash();
    ASSERT_NE(flash, nullptr) << "the press fired and the flash shows";
    const auto* renderer = flash->get<render::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    const render::TexturePtr picture = renderer->sharedMaterial()->main.texture;
    ASSERT_NE(picture, nullptr) << "a picture of flame, not a flat colour";
    const render::Image& image = picture->image();
    const int side = image.size().y;
    EXPECT_GT(image.at(side / 2, side / 2).a, 200) << "a hot core";
    EXPECT_EQ(image.at(0, 0).a, 0) << "clear at the star's corner";
    // Round the star at half its radius, petals and the gaps between them.
    int lit = 0, clear = 0;
    for (int step = 0; step < 72; ++step) {
        const float angle = static_cast<float>(step) * 5 * core::kPi / 180;
        const float radius = side * 0.5f * 0.5f;
        const render::Pixel pixel = image.at(side / 2 + static_cast<int>(radius * std::cos(angle)),
                                             side / 2 + static_cast<int>(radius * std::sin(angle)));
        if (pixel.a > 100) ++lit;
        if (pixel.a < 30) ++clear;
    }
    EXPECT_GT(lit, 4);
    EXPECT_GT(clear, 4);

    const core::Quat first = flash->localRotation();
    ASSERT_TRUE(play(kFireAgain));
    flash = shownFlash();
    ASSERT_NE(flash, nullptr);
    EXPECT_GT(1 - std::abs(glm::dot(first, flash->localRotation())), 1e-4f) << "the next flash stands at another turn";
}

} // namespace
} // namespace scenes::match
