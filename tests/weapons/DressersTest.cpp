#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/BotGunSkin.h"
#include "weapons/CreateVisualWeaponFromData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/SetSkinOnBotGun.h"
#include "weapons/ShowHighPolyWeaponController.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponDressing.h"
#include "weapons/WeaponShapes.h"
#include "weapons/WeaponsOwnedData.h"

namespace weapons {
namespace {

using state::GlobalVars;

class DressersTest : public support::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(play("frames 2"));
        std::ignore = log.takeWarnings();
    }

    // A record of the model's first entry of the tier.
    static WeaponGenerated recordOf(WeaponModel model, WeaponTier tier, std::vector<core::Vec2> stickers = {},
                                    std::string combination = {}) {
        WeaponGenerated record;
        for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(tier)) {
            if (entry->modelOfTheWeapon != model) continue;
            record.uniqueName = entry->uniqueName;
            record.subModelOfWeapon = entry->subModelOfTheWeapon;
            break;
        }
        record.tierOfWeapon = tier;
        record.modelOfWeapon = model;
        record.stickersOnWeapon = std::move(stickers);
        record.attachablesOfWeaponUniqueName = std::move(combination);
        return record;
    }

    // The model's combination that has both a silencer and a kill tracker.
    static std::string fullCombination(WeaponModel model) {
        for (const WeaponAttachablesForModel& entry : AllWeaponsVisualData::Instance()->weaponsAttachablesDataList)
            if (entry.modelOfWeapon == model)
                for (const WeaponAttachablesCombination& combination : entry.weaponsAttachablesCombinationList)
                    if (combination.weaponsAttachablesDataList.size() == 2)
                        return combination.uniqueNameOfAttachableCombination;
        return {};
    }

    // The sticker layers that hold a texture on any part of the model, as a set of places.
    static std::set<std::size_t> stickerLayersShown(scene::Object& root) {
        std::set<std::size_t> places;
        root.walk(scene::Inactive::Include, [&](scene::Object& part) {
            if (auto* renderer = part.get<render::MeshRenderer>())
                for (std::size_t place = 0; place < render::kStickerLayers; ++place)
                    if (renderer->material().stickers[place].texture) places.insert(place);
            return true;
        });
        return places;
    }

    static scene::Object* attachable(const BuiltWeaponModel& built, WeaponAttachableType type) {
        for (const ConnectAttachableWeaponWithSceneObject& slot : built.subModels.front().attachablesForWeapon)
            if (slot.attachableType == type) return slot.attachable3D;
        return nullptr;
    }

    static std::string trackerText(const BuiltWeaponModel& built) {
        scene::Object* tracker = attachable(built, WeaponAttachableType::KillsTracker);
        scene::Object* text = tracker ? tracker->findDescendant("KillCount") : nullptr;
        auto* mesh = text ? text->get<render::TextMesh>() : nullptr;
        return mesh ? mesh->text : "<none>";
    }
};

// A sticker is drawn and counted only when its place is one of the entry's places (and of the four layers) and its
// number one of the sticker catalogue, whatever its position in the list.
TEST_F(DressersTest, StickersAreBoundByTheirPlace) {
    const float stickers = static_cast<float>(AllWeaponsVisualData::Instance()->allWeaponStickersDataList.size());
    const std::vector<std::tuple<core::Vec2, std::size_t, bool>> cases{
        {{0, 0}, 3, true},         {{2, 5}, 3, true},   {{3, 5}, 3, false},
        {{-1, 5}, 3, false},       {{4, 1}, 6, false},  {{0, stickers - 1}, 1, true},
        {{0, stickers}, 1, false}, {{0, -1}, 1, false},
    };
    for (const auto& [sticker, places, valid] : cases)
        EXPECT_EQ(dressing::isStickerValid(sticker, places), valid)
            << sticker.x << ", " << sticker.y << " of " << places;
    const float one = AllWeaponsVisualData::Instance()->allWeaponStickersDataList[1].bpBonusPercent;
    EXPECT_FLOAT_EQ(dressing::stickerBonus({{9, 1}, {0, stickers + 3}, {0, 1}}, 2), one);

    // In the menus: as many faulty stickers as the model has places, ahead of a sound one, leave it drawn in its place.
    scene::Object& holder = world().create("Shown");
    const BuiltWeaponModel built = buildWeaponModel(holder, WeaponModel::AK47);
    HighPolyWeaponVisual& visual = addMenuDresser(built, WeaponModel::AK47);
    visual.setVisualsOnWeapon(
        recordOf(WeaponModel::AK47, WeaponTier::Epic, {{7, 1}, {0, stickers + 2}, {5, 0}, {6, 0}, {1, 2}}));
    EXPECT_EQ(stickerLayersShown(*built.root), std::set<std::size_t>{1});
}

// A dressing after one with stickers, a silencer and a tracker shows none of them, and the model takes its own scale
// back; a record that no entry knows shows the base skin, never the previous one.
TEST_F(DressersTest, EachDressingStartsClean) {
    scene::Object& holder = world().create("Shown");
    const BuiltWeaponModel built = buildWeaponModel(holder, WeaponModel::AK47);
    HighPolyWeaponVisual& visual = addMenuDresser(built, WeaponModel::AK47);
    visual.attachablesOfWeapon.front().rescaleForThisAttachable = true;
    visual.attachablesOfWeapon.front().rescaleSize = core::Vec3{0.7f};
    visual.setVisualsOnWeapon(
        recordOf(WeaponModel::AK47, WeaponTier::Epic, {{0, 1}, {1, 2}}, fullCombination(WeaponModel::AK47)));
    ASSERT_EQ(stickerLayersShown(*built.root).size(), 2u);
    ASSERT_TRUE(attachable(built, WeaponAttachableType::Silencer)->isActiveSelf());
    const render::TexturePtr epicSkin = visual.meshRendOfWeapon.front()->material().main.texture;

    visual.setVisualsOnWeapon(recordOf(WeaponModel::AK47, WeaponTier::Common));
    EXPECT_TRUE(stickerLayersShown(*built.root).empty());
    EXPECT_FALSE(attachable(built, WeaponAttachableType::Silencer)->isActiveSelf());
    EXPECT_FALSE(attachable(built, WeaponAttachableType::KillsTracker)->isActiveSelf());
    EXPECT_EQ(built.root->localScale(), core::Vec3{1});

    WeaponGenerated unknown = recordOf(WeaponModel::AK47, WeaponTier::Epic);
    unknown.uniqueName = "AK47_E_NoSuchSkin";
    visual.setVisualsOnWeapon(unknown);
    const render::TexturePtr shown = visual.meshRendOfWeapon.front()->material().main.texture;
    EXPECT_NE(shown, epicSkin);
    const WeaponVisualData* base =
        dressing::entryOf(WeaponTier::Base, recordOf(WeaponModel::AK47, WeaponTier::Base).uniqueName);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(shown, dressing::loadTexture(*built.root, base->skinOfTheWeapon.PathToTextureImg));
}

// The menu model's pose and scale are those it had when it was made: a preview's turn and a silencer's rescale never
// become the default, and a disable before its first frame keeps its scale rather than zeroing it.
TEST_F(DressersTest, PoseAndScaleAreCapturedAtCreation) {
    scene::Object& holder = world().create("Shown");
    const BuiltWeaponModel built = buildWeaponModel(holder, WeaponModel::USP);
    const core::Quat pose = core::angleAxis(30, {0, 1, 0});
    built.root->setRotation(pose);
    built.root->setLocalScale(core::Vec3{2});
    addMenuDresser(built, WeaponModel::USP);
    built.root->setActive(false);
    EXPECT_EQ(built.root->localScale(), core::Vec3{2});

    built.root->setActive(true);
    ASSERT_TRUE(play("frames 1"));
    built.root->setRotation(core::angleAxis(120, {0, 1, 0}));
    built.root->setLocalScale(core::Vec3{0.5f});
    built.root->setActive(false);
    EXPECT_EQ(built.root->localScale(), core::Vec3{2});
    EXPECT_LT(glm::angle(built.root->rotation() * glm::inverse(pose)), 1e-3f);
}

// The first-person tracker shows "******" in single player and, for the rented weapon, the rented record's kills,
// whatever the owned list holds at the index last used. The rented weapon's stickers count but are not drawn.
TEST_F(DressersTest, TheTrackerAndStickersOfTheRentedWeapon) {
    WeaponsOwnedData* owned = WeaponsOwnedData::Instance();
    ASSERT_NE(owned, nullptr);
    WeaponGenerated rented =
        recordOf(WeaponModel::AK47, WeaponTier::Epic, {{0, 1}, {1, 2}}, fullCombination(WeaponModel::AK47));
    rented.killsMade = 42;
    owned->weaponRented = rented;
    for (WeaponGenerated& weapon : owned->weaponsOwnedList)
        weapon.killsMade = 7;
    GlobalVars.rentedWeaponSelected = WeaponModel::AK47;
    GlobalVars.weaponsPickedUp[WeaponModel::AK47].clear();

    for (const bool singlePlayer : {false, true}) {
        SCOPED_TRACE(singlePlayer ? "single player" : "multiplayer");
        GlobalVars.isSinglePlayer = singlePlayer;
        scene::Object& holder = world().create("Hands");
        holder.setActive(false);
        const BuiltWeaponModel built = buildWeaponModel(holder, WeaponModel::AK47);
        CreateVisualWeaponFromData& dresser = addFirstPersonDresser(built, WeaponModel::AK47);
        dresser.indexInWeaponsOwnedArr = 0;
        holder.setActive(true);
        ASSERT_TRUE(play("frames 2"));
        EXPECT_EQ(trackerText(built), singlePlayer ? "******" : "000042");
        EXPECT_TRUE(stickerLayersShown(*built.root).empty()) << "a rented weapon's stickers are not drawn";
        const auto& list = AllWeaponsVisualData::Instance()->allWeaponStickersDataList;
        EXPECT_FLOAT_EQ(dresser.bpPercentBonus_stickers, list[1].bpBonusPercent + list[2].bpBonusPercent);
        holder.destroy();
    }
    GlobalVars.isSinglePlayer = false;
    GlobalVars.rentedWeaponSelected = WeaponModel::None;
}

// A bot's gun shows its model's last Common skin 1.5 s after the bot gets it, not before.
TEST_F(DressersTest, ABotsGunShowsTheLastCommonSkinLate) {
    // The wait outlasts the first scene, which moves on to the splash after a second.
    scene::Object& bot = world().create("BotGun");
    bot.keepAcrossScenes();
    scene::Object& holder = world().create("Model", &bot);
    const BuiltWeaponModel built = buildWeaponModel(holder, WeaponModel::M4A1);
    addBotGunDresser(built, WeaponModel::M4A1);
    BotGunSkin& skin = bot.addConfigured<BotGunSkin>([&](BotGunSkin& gun) {
        gun.weaponModelsArr = {built.root};
        gun.modelOfWeapon = WeaponModel::M4A1;
        gun.weaponToSpawnName = "M4A1";
    });
    ASSERT_TRUE(play("frames 1"));
    const WeaponVisualData* lastCommon = nullptr;
    for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(WeaponTier::Common))
        if (entry->modelOfTheWeapon == WeaponModel::M4A1) lastCommon = entry;
    ASSERT_NE(lastCommon, nullptr);
    const render::TexturePtr expected = dressing::loadTexture(bot, lastCommon->skinOfTheWeapon.PathToTextureImg);
    ASSERT_NE(expected, nullptr);
    const auto shown = [&] {
        render::TexturePtr texture;
        built.root->walk(scene::Inactive::Include, [&](scene::Object& part) {
            if (auto* renderer = part.get<render::MeshRenderer>(); renderer && renderer->material().main.texture)
                texture = renderer->material().main.texture;
            return !texture;
        });
        return texture;
    };

    skin.setSkinOnBotGun();
    ASSERT_TRUE(play("wait 1.4"));
    EXPECT_NE(shown(), expected);
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(skin.skinChoosedName, "M4A1_Basic_1");
}

// The menus' 3D weapon shows one model at a time, each made once for its model and knife kind, and none for a
// record that has no model.
TEST_F(DressersTest, TheMenuStageShowsOneModelForEachKindAndMakesItOnce) {
    auto& stage = world().create("Stage").add<ShowHighPolyWeaponController>();
    const WeaponGenerated rifle = recordOf(WeaponModel::AK47, WeaponTier::Common);
    HighPolyWeaponVisual* shown = stage.setAndReturnWeapon_3D_Object(rifle);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->object().isActiveSelf());
    HighPolyWeaponVisual* pistol = stage.setAndReturnWeapon_3D_Object(recordOf(WeaponModel::Glock, WeaponTier::Common));
    ASSERT_NE(pistol, nullptr);
    EXPECT_FALSE(shown->object().isActiveSelf());
    EXPECT_EQ(stage.setAndReturnWeapon_3D_Object(rifle), shown);
    EXPECT_FALSE(pistol->object().isActiveSelf());

    WeaponGenerated bayonet = recordOf(WeaponModel::Melee, WeaponTier::Common);
    bayonet.subModelOfWeapon = SubWeaponModel::Bajonett;
    WeaponGenerated karambit = bayonet;
    karambit.subModelOfWeapon = SubWeaponModel::Karambit;
    HighPolyWeaponVisual* first = stage.setAndReturnWeapon_3D_Object(bayonet);
    HighPolyWeaponVisual* second = stage.setAndReturnWeapon_3D_Object(karambit);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->object().isActiveSelf());
    EXPECT_EQ(stage.listOfWeaponsHighPoly.size(), 4u);

    WeaponGenerated none;
    none.modelOfWeapon = WeaponModel::C4_Bomb;
    EXPECT_EQ(stage.setAndReturnWeapon_3D_Object(none), nullptr);
    for (const auto& model : stage.listOfWeaponsHighPoly)
        EXPECT_FALSE(model->object().isActiveSelf());
}

// A low view limits the height: a compact gun with a tall magazine is made smaller to fit it, while a rifle, low
// beside its length, keeps the length it is given.
TEST_F(DressersTest, ALowStageFitsACompactGunInsideItsHeight) {
    auto& stage = world().create("Stage").add<ShowHighPolyWeaponController>();
    stage.frameLength = 0.8f;
    stage.frameHeight = 0.4f;
    const auto spans = [&](WeaponModel model) {
        HighPolyWeaponVisual* shown = stage.setAndReturnWeapon_3D_Object(recordOf(model, WeaponTier::Common));
        const WeaponShape* shape = WeaponShapes::get(WeaponShapes::fileOf(model));
        if (!shown || !shape) return core::Vec2{};
        const core::Vec3 size = shape->model.boundsMax - shape->model.boundsMin;
        const float scale = shown->object().localScale().x;
        return core::Vec2{size.z * scale, size.y * scale};
    };
    const core::Vec2 compact = spans(WeaponModel::Mac10);
    EXPECT_NEAR(compact.y, 0.4f, 1e-4f);
    EXPECT_LT(compact.x, 0.8f);
    const core::Vec2 rifle = spans(WeaponModel::AK47);
    EXPECT_NEAR(rifle.x, 0.8f, 1e-4f);
    EXPECT_LT(rifle.y, 0.4f);
}

} // namespace
} // namespace weapons
