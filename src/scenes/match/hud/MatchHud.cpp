#include "scenes/match/hud/MatchHud.h"

#include "match/FragHolder.h"
#include "match/FragsGUI.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/first_person/PainOverlay.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TouchLookPad.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/match/hud/HudCrosshair.h"
#include "scenes/match/hud/HudNotice.h"
#include "scenes/match/hud/HudReadouts.h"
#include "scenes/match/hud/TouchControls.h"
#include "settings/GetSetGlobalVars.h"
#include "settings/ReorderShooterControls.h"
#include "settings/TouchLayout.h"
#include "state/GlobalVars.h"

namespace scenes::match::hud {
namespace {

using core::Color;
using core::Vec2;
using first_person::Action;

constexpr Vec2 kReferenceSize{1280, 720};
// The readouts sit on dark plates, so that they read over snow as well as over shadow.
constexpr Color kPlate{0.04f, 0.05f, 0.06f, 0.38f};
constexpr Color kTeam1Plate{0.16f, 0.34f, 0.58f, 0.45f};
constexpr Color kTeam2Plate{0.62f, 0.3f, 0.1f, 0.45f};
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
        holder.GunImage = part("Weapon", 0.43f, 0.14f, text::HorizontalAlign::Center);
        holder.FragRightSide_txt = part("Victim", 0.58f, 0.4f, text::HorizontalAlign::Left);
        row.setActive(false);
        feed.fragHolderArr.emplace_back(holder);
    }
}

void crosshair(scene::Object& canvas) {
    scene::Object& middle = uiBox(canvas, "Crosshair", {0.5f, 0.5f}, {}, {0, 0});
    auto& shown = middle.add<HudCrosshair>();
    const auto mark = [&](std::string_view name) -> ui::Image* {
        auto& image = uiBox(middle, name, {0.5f, 0.5f}, {}, {1, 1}).add<ui::Image>();
        image.setPointerTarget(false);
        return &image;
    };
    for (std::size_t index = 0; index < shown.bars.size(); ++index)
        shown.bars[index] = mark(fmt::format("Bar {}", index + 1));
    shown.dot = mark("Dot");
    for (std::size_t index = 0; index < shown.ticks.size(); ++index)
        shown.ticks[index] = mark(fmt::format("HitMarker {}", index + 1));
}

// The buttons of the stored layout that the fight has, by their names in the layout, with their words and actions.
// The grenade button takes the grenade into the hands, as its number on the keys does.
struct LaidOutButton {
    std::string_view name;
    std::string_view words;
    Action action;
};
constexpr std::array<LaidOutButton, 9> kLaidOutButtons{{
    {"attackButton", "FIRE", Action::Attack},
    {"attackButton_secondary", "FIRE", Action::Attack},
    {"jumpButton", "JUMP", Action::Jump},
    {"crouchButton", "CROUCH", Action::Crouch},
    {"reloadButton", "R", Action::Reload},
    {"runButton", "RUN", Action::Run},
    {"zoomButton", "SCOPE", Action::Zoom},
    {"grenadeButton", "NADE", Action::Weapon4},
    {"changeWeaponButton", "NEXT", Action::NextWeapon},
}};

// The stick floats under the thumb, or stays where it is drawn when the player chose a fixed one.
class StickMode : public scene::Behaviour {
public:
    core::Handle<first_person::TouchMoveStick> stick;

protected:
    void onEnable() override {
        if (stick) stick->floating = !state::GlobalVars.movementJoystickIsStatic;
    }
};

} // namespace

scene::Object& addFightControls(scene::Object& screen, scene::Object& player) {
    auto* hub = player.get<first_person::PlayerEventHub>();
    scene::Object& controls = screen.addChild("FightControls");
    controls.add<ui::RectTransform>().fillParent();
    controls.add<first_person::TouchUiManager>().Player = hub;

    scene::Object& pain = controls.addChild("PainOverlay");
    pain.add<ui::RectTransform>().fillParent();
    pain.add<first_person::PainOverlay>().player = hub;

    lookPadAndMoveStick(controls);
    if (auto* pad = controls.getInChildren<first_person::TouchLookPad>(scene::Inactive::Include))
        pad->object().addConfigured<::settings::GetSetGlobalVars>(
            [&](::settings::GetSetGlobalVars& sensitivity) { sensitivity.lookPad = pad; });
    auto& stickMode = controls.add<StickMode>();
    stickMode.stick = controls.getInChildren<first_person::TouchMoveStick>(scene::Inactive::Include);

    auto& layout = controls.add<::settings::ReorderShooterControls>();
    const auto& specs = ::settings::TouchLayout::buttons();
    for (const LaidOutButton& button : kLaidOutButtons) {
        const auto* spec = ::settings::TouchLayout::find(button.name);
        if (!spec) continue;
        scene::Object& made = touchButton(controls, spec->name, button.words, button.action, spec->anchor,
                                          spec->defaultPosition, spec->extent);
        layout.buttons[static_cast<std::size_t>(spec - specs.data())] = made.get<ui::RectTransform>();
    }
    // Dropping and swapping are not in the stored layout; they stand in one row with the grenade above the fire
    // button, dropping where the bomb button would be in a mode that has a bomb.
    touchButton(controls, "DropButton", "DROP", Action::Drop, {1, 0.5f}, {-83, 98}, {88, 88});
    touchButton(controls, "SwapButton", "SWAP", Action::Swap, {1, 0.5f}, {-335, 98}, {88, 88});

    crosshair(controls);

    auto& readouts = controls.add<HudReadouts>();
    readouts.player = hub;
    // Under the score at the top middle, either side: where the eyes pass on the way to the crosshair, clear of the
    // gun in hand and of both thumbs.
    readouts.health = &readout(controls, "Health", {0.5f, 1}, {-100, -84});
    readouts.ammo = &readout(controls, "Ammo", {0.5f, 1}, {100, -84});

    scene::Object& noticeBox = uiBox(controls, "Notice", {0.5f, 0.5f}, {0, -120}, {700, 40});
    auto& notice = controls.add<HudNotice>();
    notice.player = &player;
    notice.line = &controlLabel(noticeBox, "", 22);
    return controls;
}

scene::Object& buildHud(scene::World& world, scene::Object& player) {
    scene::Object& canvas = world.create("RootUI");
    canvas.add<ui::RectTransform>();
    canvas.add<ui::Canvas>().setReferenceSize(kReferenceSize);
    killFeed(canvas, canvas.add<::match::FragsGUI>());
    canvas.add<::match::zr_VexaMobileDemo>();
    addFightControls(canvas, player);
    return canvas;
}

} // namespace scenes::match::hud
