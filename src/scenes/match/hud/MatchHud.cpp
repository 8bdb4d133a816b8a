#include "scenes/match/hud/MatchHud.h"

#include "combat/touch/TouchPadScrollRectController.h"
#include "combat/touch/zr_UITouchButton_modified.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "combat/weapons/WeaponSwitcherControl_SinglePlayer.h"

#include "localization/LocalizeTextField.h"
#include "match/FragHolder.h"
#include "match/FragsGUI.h"
#include "match/RepresentPlayerInventory.h"
#include "match/RootUI_Controller.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/PainOverlay.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/first_person/TouchWeaponPicker.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/match/hud/HudCrosshair.h"
#include "scenes/match/hud/ScopeOverlay.h"
#include "scenes/match/hud/TouchControls.h"
#include "scenes/match/hud/TouchControlsByLastInput.h"
#include "scenes/match/hud/zr_SimpleHUDMobile_modified.h"
#include "settings/GetSetGlobalVars.h"
#include "settings/ReorderShooterControls.h"
#include "settings/TouchLayout.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"

namespace scenes::match::hud {
namespace {

using core::Color;
using core::Vec2;
using first_person::Action;
using first_person::CollisionLayers;

constexpr Vec2 kReferenceSize{1280, 720};
// The readouts sit on dark plates, so that they read over snow as well as over shadow.
constexpr Color kPlate{0.04f, 0.05f, 0.06f, 0.38f};
constexpr Color kTeam1Plate{0.05f, 0.08f, 0.13f, 0.55f};
constexpr Color kTeam2Plate{0.14f, 0.08f, 0.04f, 0.55f};
constexpr Color kHealthCross{0.92f, 0.22f, 0.2f, 0.95f};
// Battle points are the collection's currency of progress; they read in its gold.
constexpr Color kBattlePoints{1, 0.82f, 0.35f, 1};
// The ring's neighbours of the weapon in hand stand either side of its plate, smaller.
constexpr Vec2 kSideWeapon{124, 36};
constexpr float kSideWeaponX = 180;
constexpr float kSideWeaponText = 16;
constexpr int kFeedRows = 4;
constexpr float kFeedRowHeight = 30;

// A readout on its plate, its text returned.
ui::Text& readout(scene::Object& canvas, std::string_view name, Vec2 anchor, Vec2 at) {
    scene::Object& plate = uiBox(canvas, name, anchor, at, {170, 44});
    auto& backing = plate.add<ui::Image>();
    backing.setCornerRadius(10);
    backing.setColor(kPlate);
    backing.setPointerTarget(false);
    return controlLabel(plate, "", 28);
}

// The health readout: a red cross before the number, so that it reads as health at a glance.
ui::Text& healthReadout(scene::Object& canvas, Vec2 anchor, Vec2 at) {
    ui::Text& number = readout(canvas, "Health", anchor, at);
    auto* rect = number.object().get<ui::RectTransform>();
    if (rect) rect->setOffsets({44, 0}, {0, 0});
    scene::Object& cross = uiBox(*number.object().parent(), "Cross", {0, 0.5f}, {30, 0}, {0, 0});
    for (const Vec2& size : {Vec2{22, 7}, Vec2{7, 22}}) {
        auto& bar = uiBox(cross, "Bar", {0.5f, 0.5f}, {}, size).add<ui::Image>();
        bar.setColor(kHealthCross);
        bar.setPointerTarget(false);
    }
    return number;
}

// The kill feed's rows down the top right, under the ammunition: killer, weapon, victim on a plate of the killer's
// side.
void killFeed(scene::Object& canvas, ::match::FragsGUI& feed) {
    for (int index = 0; index < kFeedRows; ++index) {
        scene::Object& row = uiBox(canvas, fmt::format("KillFeed {}", index + 1), {1, 1},
                                   {-230, -96 - kFeedRowHeight * static_cast<float>(index)}, {420, kFeedRowHeight - 4});
        auto& holder = row.add<::match::FragHolder>();
        const auto plate = [&](std::string_view name, Color color) -> ui::Image& {
            scene::Object& object = row.addChild(name);
            object.add<ui::RectTransform>().fillParent();
            auto& image = object.add<ui::Image>();
            image.setCornerRadius(6);
            image.setColor(color);
            image.setPointerTarget(false);
            return image;
        };
        holder.Team_1_BackgroundImage = &plate("Team1Plate", kTeam1Plate);
        holder.Team_2_BackgroundImage = &plate("Team2Plate", kTeam2Plate);
        const auto part = [&](std::string_view name, float left, float width, text::HorizontalAlign align) {
            scene::Object& object = row.addChild(name);
            auto& rect = object.add<ui::RectTransform>();
            rect.setAnchors({left, 0}, {left + width, 1});
            rect.setSizeDelta({0, 0});
            auto& text = object.add<ui::Text>();
            text.setFontSize(17);
            text.setBold(true);
            text.setColor(kControlText);
            text.setAlignment(align, text::VerticalAlign::Middle);
            return &text;
        };
        holder.FragLeftSide_txt = part("Killer", 0.02f, 0.4f, text::HorizontalAlign::Right);
        scene::Object& gun = row.addChild("Weapon");
        auto& gunRect = gun.add<ui::RectTransform>();
        gunRect.setAnchors({0.43f, 0.1f}, {0.57f, 0.9f});
        gunRect.setSizeDelta({0, 0});
        auto& silhouette = gun.add<ui::Image>();
        silhouette.setPreservesAspect(true);
        silhouette.setColor(kControlText);
        silhouette.setPointerTarget(false);
        holder.GunImage = &silhouette;
        holder.FragRightSide_txt = part("Victim", 0.58f, 0.4f, text::HorizontalAlign::Left);
        row.setActive(false);
        feed.fragHolderArr.emplace_back(holder);
    }
}

combat::CrosshairController& crosshair(scene::Object& canvas, scene::Object& player) {
    scene::Object& middle = uiBox(canvas, "Crosshair", {0.5f, 0.5f}, {}, {0, 0});
    // The crosshair breathes with every step and shot; on a canvas of its own it is drawn again alone, not the whole
    // HUD around it.
    middle.add<ui::Canvas>().setSortOrder(canvas.getInParents<ui::Canvas>()->sortOrder());
    auto& shown = middle.add<HudCrosshair>();
    shown.weapons = player.getInChildren<first_person::WeaponSelector>(scene::Inactive::Include);
    // The control sits on the canvas, so that it runs while it hides the crosshair.
    shown.aim = canvas.get<combat::CrosshairController>();
    shown.aim->baseCrosshair = &middle;
    // Each stroke of the hit marker is a dark edge with the stroke inside it; the crosshair places and colours them.
    const auto mark = [&](std::string_view name) -> HudCrosshair::Marker {
        scene::Object& marker = uiBox(middle, name, {0.5f, 0.5f}, {}, {1, 1});
        auto& edge = marker.add<ui::Image>();
        edge.setCornerRadius(2);
        edge.setPointerTarget(false);
        scene::Object& inside = marker.addChild("Stroke");
        inside.add<ui::RectTransform>().fillParent();
        auto& stroke = inside.add<ui::Image>();
        stroke.setCornerRadius(1);
        stroke.setPointerTarget(false);
        return {&edge, &stroke};
    };
    scene::Object& pieces = uiBox(middle, "Shape", {0.5f, 0.5f}, {}, {0, 0});
    shown.shape = &pieces;
    for (std::size_t index = 0; index < shown.markers.size(); ++index)
        shown.markers[index] = mark(fmt::format("HitMarker {}", index + 1));
    return *shown.aim;
}

// The picker follows no change between two rounds, and a new round hands out its weapons before it begins; so on the
// first frame of play after a pause, or after the HUD comes back, the picker takes up the weapon in hand again.
class PickerAfterRounds : public scene::Behaviour {
public:
    core::Handle<first_person::TouchWeaponPicker> picker;

protected:
    void onEnable() override { pending_ = true; }
    void onUpdate() override {
        if (!picker) return;
        if (picker->paused && picker->paused()) {
            pending_ = true;
        } else if (pending_ && picker->isEnabled()) {
            pending_ = false;
            picker->setEnabled(false);
            picker->setEnabled(true);
        }
    }

private:
    bool pending_ = true;
};

// The weapon in hand by name, on a plate under the readouts at the top middle, where no thumb rests.
void weaponPicker(scene::Object& canvas, scene::Object& player) {
    auto* selector = player.getInChildren<first_person::WeaponSelector>(scene::Inactive::Include);
    if (!selector) return;
    scene::Object& strip = uiBox(canvas, "WeaponPicker", {0.5f, 1}, {0, -132}, {220, 40});
    std::vector<first_person::TouchWeaponPicker::Item> items;
    for (int index = 1; index <= selector->weaponCount(); ++index) {
        const first_person::WeaponViewModel* weapon = selector->weaponAt(index);
        if (!weapon || !weapon->weaponModel) continue;
        const std::string& name = weapon->object().name();
        scene::Object& item = uiBox(strip, name, {0.5f, 0.5f}, {}, {220, 40});
        auto& plate = item.add<ui::Image>();
        plate.setCornerRadius(10);
        plate.setColor(kPlate);
        plate.setPointerTarget(false);
        // The knife's object is named for its slot; the player reads the kind they carry, as in the collection.
        const std::string shown = name == "Knife" ? ::match::RepresentPlayerInventory::knifeKindInUse() : name;
        controlLabel(item, ::weapons::AllWeaponsVisualData::shownNameOf(shown), 20);
        item.setActive(false);
        items.push_back({name, &item});
    }
    auto& picker = strip.addConfigured<first_person::TouchWeaponPicker>([&](first_person::TouchWeaponPicker& made) {
        made.player = first_person::PlayerEventHub::of(player);
        made.items = std::move(items);
        made.paused = [&world = canvas.world()] {
            const scene::Object* rounds = world.findByName("SpawnManager");
            const auto* manager = rounds ? rounds->get<::match::GenericSpawnManager_modified>() : nullptr;
            return manager && manager->roundHasEnded();
        };
    });
    strip.add<PickerAfterRounds>().picker = &picker;
}

// The player's weapon carousel, whose buttons and text the HUD holds.
combat::WeaponSwitcherControl_SinglePlayer* carouselOf(scene::Object& player) {
    const auto* hands = player.get<combat::InstantiatePlayerWeapon>();
    const auto* slots = hands ? hands->InventoryRepresentationInst.get() : nullptr;
    return slots ? slots->object().get<combat::WeaponSwitcherControl_SinglePlayer>() : nullptr;
}

// The buttons of the stored layout that the fight has, by their names in the layout, with their actions.
// The grenade button takes the grenade into the hands, as its number on the keys does.
struct LaidOutButton {
    std::string_view name;
    Action action;
};
constexpr std::array<LaidOutButton, 9> kLaidOutButtons{{
    {"attackButton", Action::Attack},
    {"attackButton_secondary", Action::Attack},
    {"jumpButton", Action::Jump},
    {"crouchButton", Action::Crouch},
    {"reloadButton", Action::Reload},
    {"runButton", Action::Run},
    {"zoomButton", Action::Zoom},
    {"grenadeButton", Action::Weapon4},
    {"changeWeaponButton", Action::NextWeapon},
}};

// The grenade button stands only while the player carries a grenade, as the drop button stands only for a gun that
// can be dropped: a press that could do nothing is not offered.
class GrenadeButtonShown : public scene::Behaviour {
public:
    core::Handle<scene::Object> button;
    core::Handle<::match::RepresentPlayerInventory> inventory;

protected:
    void onLateUpdate() override {
        if (!button || !inventory) return;
        const bool carried = inventory->isGrenadeWielded();
        if (button->isActiveSelf() != carried) button->setActive(carried);
    }
};

} // namespace

scene::Object& addFightControls(scene::Object& screen, scene::Object& player) {
    auto* hub = player.get<first_person::PlayerEventHub>();
    scene::Object& controls = screen.addChild("FightControls");
    controls.add<ui::RectTransform>().fillParent();
    controls.add<first_person::TouchUiManager>().Player = hub;

    auto& root = controls.add<::match::RootUI_Controller>();
    controls.addConfigured<combat::CrosshairController>([&](combat::CrosshairController& aim) {
        aim.CrosshairSniper = &buildScopeOverlay(controls);
        // Targets on the enemies' layer and the bots' hit zones, but never a body of the player's own side.
        aim.EnemyMask = scene::layerMask(CollisionLayers::Enemy, CollisionLayers::HitZone);
        aim.counts = [own = core::Handle<scene::Object>(&player.root())](const scene::Object& root) {
            return !own || root.tag() != own->tag();
        };
    });

    scene::Object& pain = controls.addChild("PainOverlay");
    pain.add<ui::RectTransform>().fillParent();
    auto& overlay = pain.add<first_person::PainOverlay>();
    overlay.player = hub;
    // A player who chose to watch the match sees it without the death picture.
    overlay.hidesDeathPicture = [] { return state::GlobalVars.isSpectatorChoosed; };

    // What only a finger uses stands on a layer of its own, which keys and the mouse put away.
    scene::Object& touch = controls.addChild("TouchControls");
    touch.add<ui::RectTransform>().fillParent();
    controls.add<TouchControlsByLastInput>().touchControls = &touch;

    lookPadAndMoveStick(touch);

    auto& layout = controls.add<::settings::ReorderShooterControls>();
    const auto& specs = ::settings::TouchLayout::buttons();
    for (const LaidOutButton& button : kLaidOutButtons) {
        const auto* spec = ::settings::TouchLayout::find(button.name);
        if (!spec) continue;
        scene::Object& made = touchButton(touch, spec->name, spec->words, button.action, spec->anchor,
                                          ::settings::TouchLayout::defaultPosition(*spec), spec->extent);
        layout.buttons[static_cast<std::size_t>(spec - specs.data())] = made.get<ui::RectTransform>();
        if (button.action == Action::Zoom) root.zoomButtonInst = &made;
        if (button.action == Action::Weapon4)
            if (const auto* hands = player.get<combat::InstantiatePlayerWeapon>())
                controls.addConfigured<GrenadeButtonShown>([&](GrenadeButtonShown& shown) {
                    shown.button = &made;
                    shown.inventory = hands->InventoryRepresentationInst;
                });
    }
    // Dropping and swapping are not in the stored layout; they stand in one row with the grenade above the fire
    // button, dropping where the bomb button would be in a mode that has a bomb.
    scene::Object& drop = touchButton(touch, "DropButton", "DROP", Action::Drop, {1, 0.5f}, {-83, 98}, {88, 88});
    scene::Object& swap = touchButton(touch, "SwapButton", "SWAP", Action::Swap, {1, 0.5f}, {-335, 98}, {88, 88});

    combat::CrosshairController& aim = crosshair(controls, player);
    // Every look pad, the big one and those over buttons, follows the sensitivities the settings store (the scope's
    // pair while zoomed) and slows while the aim assist holds an enemy.
    for (auto* look : controls.getAllInChildren<first_person::TouchLookArea>(scene::Inactive::Include)) {
        look->object().addConfigured<::settings::GetSetGlobalVars>(
            [&](::settings::GetSetGlobalVars& sense) { sense.lookPad = look; });
        if (auto* drags = look->object().get<combat::TouchPadScrollRectController>()) drags->crosshairInst = &aim;
    }

    weaponPicker(controls, player);
    if (auto* carousel = carouselOf(player)) {
        // Dropping shows only for a gun that can be dropped; swapping only while the player stands on a weapon whose
        // slot is taken. Under the weapon's name, the battle points a kill with it earns.
        carousel->dropButtonInst = &drop;
        carousel->ChangeWeaponButtonInst = &swap;
        scene::Object& lying = uiBox(swap, "WeaponToPick", {0.5f, 0}, {0, 16}, {88, 18});
        carousel->WeaponToPickImage = &controlLabel(lying, "", 12);
        swap.setActive(false);
        scene::Object& points = uiBox(controls, "WeaponBattlePoints", {0.5f, 1}, {0, -168}, {220, 28});
        carousel->currentWeaponBP_txt = &controlLabel(points, "", 17, kBattlePoints);
        // Beside the weapon in hand, the weapons before and after it in the ring; a tap takes one up.
        const auto side = [&](std::string_view name, Action action, float x) {
            scene::Object& button = touchButton(touch, name, "", action, {0.5f, 1}, {x, -132}, kSideWeapon);
            button.get<ui::RectTransform>()->setPivot({0.5f, 0.5f});
            // On the plate of the weapon in hand, so that the names read over the sky as well.
            if (auto* tap = button.get<combat::zr_UITouchButton_modified>()) {
                tap->idleColor = kPlate;
                tap->pressedColor = kPlate.withAlpha(kPlate.a * 2);
            }
            ui::Text* label = button.findChild("Label") ? button.findChild("Label")->get<ui::Text>() : nullptr;
            if (label) label->setFontSize(kSideWeaponText);
            return label;
        };
        carousel->prevWeaponImageInst = side("PreviousWeaponButton", Action::PreviousWeapon, -kSideWeaponX);
        carousel->nextWeaponImageInst = side("NextWeaponButton", Action::NextWeapon, kSideWeaponX);
        carousel->showImages();
    }

    // The readouts under the score at the top middle, either side: where the eyes pass on the way to the crosshair,
    // clear of the gun in hand and of both thumbs; the top corners belong to the match's money and kill feed.
    scene::Object& hintBox = uiBox(controls, "Hints", {0.5f, 0.5f}, {0, -120}, {700, 40});
    controls.addConfigured<zr_SimpleHUDMobile_modified>([&](zr_SimpleHUDMobile_modified& texts) {
        texts.m_PlayerEventHandler = hub;
        texts.AmmoLabel_text = &readout(controls, "Ammo", {0.5f, 1}, {100, -84});
        texts.HealthLabel_text = &healthReadout(controls, {0.5f, 1}, {-100, -84});
        texts.HintsLabel = &controlLabel(hintBox, "", 22);
        // A pick-up says a fixed text, which is shown in the player's language; names pass through.
        texts.HintsLabel->object().add<localization::LocalizeDynamicTextField>();
    });
    return controls;
}

scene::Object& buildHud(scene::World& world, scene::Object& player) {
    scene::Object& canvas = world.create("RootUI");
    canvas.add<ui::RectTransform>();
    // The touch layout's places count from the screen's corners in units of this reference: kept whole in view, the
    // buttons of the left and the right thumb stand as far apart on a 4:3 screen as on the 16:9 one they suit.
    auto& surface = canvas.add<ui::Canvas>();
    surface.setReferenceSize(kReferenceSize);
    surface.setKeepsReferenceInView(true);
    killFeed(canvas, canvas.add<::match::FragsGUI>());
    auto& menus = canvas.add<::match::zr_VexaMobileDemo>();
    addFightControls(canvas, player);
    menus.TouchController = canvas.getInChildren<first_person::TouchMoveStick>(scene::Inactive::Include);
    return canvas;
}

} // namespace scenes::match::hud
