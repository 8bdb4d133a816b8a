/*
 * Checks when weapon pictures are drawn, shared and let go. A request hands back a sprite at once,
 * while the picture behind it is drawn by later frames, so the tests step frames until isReady
 * holds. The fixture finds the WeaponPictures through the world, so each request in a test and
 * each frame act on the same pictures and the same waiting work. Holding a sprite keeps its
 * picture; dropping it lets the picture go later, or leaves it undrawn. Silhouettes need no
 * frames: their images are read straight after the request.
 */
#include "weapons/WeaponPictures.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"
#include "weapons/CatalogueFile.h"

namespace weapons {
namespace {

// Pixels that a picture's model covers: the background is clear.
int coveredPixels(const render::Image& image) {
    // The comparison is strict: alpha 129 counts and 128 does not, so faint edge pixels add
    // nothing to the area.
    return static_cast<int>(std::ranges::count_if(image.pixels(), [](render::Pixel pixel) { return pixel.a > 128; }));
}

class WeaponPicturesTest : public support::DrawingTest {
protected:
    // Each call is exactly one game step and one draw; the tests that compare ready counts with
    // kDrawnPerFrame depend on that.
    void frame() {
        runFrames(1);
        draw();
    }

    int readyCount(const std::vector<render::Sprite>& sprites) const {
        return static_cast<int>(
            std::ranges::count_if(sprites, [&](const render::Sprite& s) { return pictures().isReady(s); }));
    }

    // Inside a const method the fixture's world is const too, while of() takes a mutable
    // reference, hence the cast; readyCount can then stay const.
    WeaponPictures& pictures() const { return WeaponPictures::of(const_cast<scene::World&>(world)); }
};

TEST_F(WeaponPicturesTest, APictureIsDrawnWithinAFewFramesAndShowsTheModel) {
    const render::Sprite sprite = pictures().icon(WeaponModel::AK47);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(pictures().isReady(sprite));
    // The bound turns a picture that never gets ready into a failed assertion below instead of an
    // endless loop.
    for (int frames = 0; frames < 3 && !pictures().isReady(sprite); ++frames)
        frame();
    ASSERT_TRUE(pictures().isReady(sprite));
    // pictureOf is dereferenced, so this has to come after the assertion that the picture is
    // ready.
    const render::Image image = renderer->capture(*pictures().pictureOf(sprite));
    support::savePicture("picture-AK47", [&] { return image; }); // NOLINT(performance-no-automatic-move)
    const int covered = coveredPixels(image);
    // The limits scale with the picture: one of 200 by 100 pixels would have to cover more than
    // 1000 and fewer than 10000 of its 20000 pixels.
    const int all = image.size().x * image.size().y;
    // A rifle seen from the side: a long, low shape, neither a speck nor the whole picture.
    EXPECT_GT(covered, all / 20);
    EXPECT_LT(covered, all / 2);
    EXPECT_EQ(pictures().waiting(), 0u);
}

TEST_F(WeaponPicturesTest, TheSameLookGivesTheSameSprite) {
    WeaponGenerated record;
    record.modelOfWeapon = WeaponModel::Glock;
    record.uniqueName = "Glock_Common_1";
    // Textures are compared by pointer below. Holding this sprite keeps its texture alive, so a
    // new texture cannot turn up at the same address.
    const render::Sprite first = pictures().card(record);
    EXPECT_EQ(pictures().card(record).texture, first.texture);
    WeaponGenerated stickered = record;
    stickered.stickersOnWeapon = {{0, 3}};
    EXPECT_NE(pictures().card(stickered).texture, first.texture);
    EXPECT_NE(pictures().icon(WeaponModel::Glock).texture, first.texture);
    // Four cards and icons were asked for after the first, but no frame has run: the plain card,
    // the stickered card and the icon are three looks, and the repeated card adds none.
    EXPECT_EQ(pictures().waiting(), 3u);
}

TEST_F(WeaponPicturesTest, OnlyAFewPicturesAreDrawnEachFrame) {
    // The sprites are held here because a request whose sprite is dropped before its turn is not
    // drawn, which would spoil the counts.
    std::vector<render::Sprite> sprites;
    for (WeaponModel model : {WeaponModel::Glock, WeaponModel::USP, WeaponModel::Deagle, WeaponModel::AK47,
                              WeaponModel::M4A1, WeaponModel::Scout, WeaponModel::P90, WeaponModel::AUG})
        sprites.push_back(pictures().icon(model));
    frame();
    // The exact counts need eight sprites to be enough for two full frames, so kDrawnPerFrame may
    // be at most 4.
    EXPECT_EQ(readyCount(sprites), WeaponPictures::kDrawnPerFrame);
    frame();
    EXPECT_EQ(readyCount(sprites), 2 * WeaponPictures::kDrawnPerFrame);
    // Six frames have run after this loop. With 2 pictures a frame that is room for 12, enough for
    // all eight; with 1 a frame only six would be ready.
    for (int frames = 0; frames < 4; ++frames)
        frame();
    EXPECT_EQ(readyCount(sprites), static_cast<int>(sprites.size()));
}

TEST_F(WeaponPicturesTest, BrowsingManyLooksKeepsABoundedNumberOfPicturesAndTheHeldOnes) {
    WeaponGenerated held;
    held.modelOfWeapon = WeaponModel::AK47;
    held.uniqueName = "AK47_Common_1";
    const render::Sprite kept = pictures().card(held);
    // Only the sticker's second value changes with the number, and that alone makes each look a
    // picture of its own.
    const auto look = [](int number) {
        WeaponGenerated record;
        record.modelOfWeapon = WeaponModel::Glock;
        record.uniqueName = "Glock_Common_1";
        record.stickersOnWeapon = {{0, static_cast<float>(number)}};
        return record;
    };
    // Cards looked at long enough to be drawn, then scrolled past.
    std::weak_ptr<render::Texture> firstSeen;
    // More than twice the number kept, so the earliest pictures must be let go whatever the
    // constant is: a limit of 50 would give 110 looks.
    const int looks = static_cast<int>(WeaponPictures::kKeptUnheld) * 2 + 10;
    for (int number = 0; number < looks; ++number) {
        // The sprite lives for one turn of the loop, so its picture is unheld before the next look
        // is asked for.
        const render::Sprite shown = pictures().card(look(number));
        for (int frames = 0; frames < 4 && !pictures().isReady(shown); ++frames)
            frame();
        ASSERT_TRUE(pictures().isReady(shown)) << number;
        // A weak pointer watches the texture without holding it; a copy of the sprite would keep
        // the picture alive and defeat the check below.
        if (number == 0) firstSeen = shown.texture;
    }
    frame();
    // The one extra is the picture that `kept` holds, which does not count towards the unheld
    // ones.
    EXPECT_LE(pictures().pictureCount(), WeaponPictures::kKeptUnheld + 1);
    EXPECT_TRUE(firstSeen.expired()) << "the picture asked for longest ago is let go, texture and all";
    EXPECT_TRUE(pictures().isReady(kept));
    EXPECT_EQ(pictures().card(held).texture, kept.texture) << "a held picture is never let go";
    // One asked for again while still kept comes back drawn, without a new picture.
    EXPECT_TRUE(pictures().isReady(pictures().card(look(looks - 1))));

    // Cards scrolled past before their turn are not drawn at all.
    for (int number = looks; number < looks + 20; ++number)
        std::ignore = pictures().card(look(number));
    // One frame draws only a few pictures, so an empty queue after 20 new requests means the
    // dropped ones were discarded, not drawn.
    frame();
    EXPECT_EQ(pictures().waiting(), 0u);
}

TEST_F(WeaponPicturesTest, TheFirstSilhouetteIsNeutralAndEveryModelHasItsOwn) {
    const CatalogueContent content = CatalogueContent::load();
    ASSERT_FALSE(content.silhouettes.empty());
    const WeaponModelAndSiluetteSprite& first = content.silhouettes.front();
    EXPECT_EQ(first.spriteOfModel, kNeutralSilhouette);
    // No weapon's name is found in the neutral entry's names, so it is found only by the empty name.
    for (const WeaponModelAndSiluetteSprite& entry : content.silhouettes) {
        // The entry is recognised by its address, which works only because the loop takes
        // references into the same list.
        if (&entry == &first) continue;
        EXPECT_EQ(core::nameOf(first.modelOfWeapon).find(core::nameOf(entry.modelOfWeapon)), std::string_view::npos)
            << entry.displayName;
        EXPECT_EQ(core::nameOf(first.subModelOfWeapon).find(core::nameOf(entry.modelOfWeapon)), std::string_view::npos)
            << entry.displayName;
    }

    const render::Sprite neutral = WeaponPictures::neutralSilhouette();
    const render::Sprite rifle = WeaponPictures::silhouette(WeaponModel::AK47);
    const render::Sprite knife = WeaponPictures::silhouette(WeaponModel::Melee, SubWeaponModel::Karambit);
    ASSERT_TRUE(neutral && rifle && knife);
    EXPECT_EQ(WeaponPictures::silhouette(WeaponModel::AK47).texture, rifle.texture);
    EXPECT_FALSE(WeaponPictures::silhouette(WeaponModel::C4_Bomb));
    // The rifle's size serves for all three pictures, so the limits below suppose that silhouettes
    // share one size.
    const int all = rifle.texture->size().x * rifle.texture->size().y;
    support::savePicture("silhouette-neutral", [&] { return neutral.texture->image(); });
    support::savePicture("silhouette-AK47", [&] { return rifle.texture->image(); });
    support::savePicture("silhouette-Karambit", [&] { return knife.texture->image(); });
    for (const render::Sprite& sprite : {neutral, rifle, knife}) {
        const int covered = coveredPixels(sprite.texture->image());
        EXPECT_GT(covered, all / 20);
        EXPECT_LT(covered, all * 3 / 4);
    }
    // Different counts prove that the two shapes differ, without comparing the images pixel by
    // pixel.
    EXPECT_NE(coveredPixels(rifle.texture->image()), coveredPixels(knife.texture->image()));
}

} // namespace
} // namespace weapons
