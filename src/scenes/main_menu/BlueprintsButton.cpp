/*
 * Builds one wide button with an icon at its left, a title in its upper half and a crafting
 * progress bar in its lower half. Two components keep it current: the timer is handed the bar's
 * label and fill, and the new-skins check is handed the badge. A tap asks the upper bar's
 * controller to change to the weapons menu.
 */
#include "scenes/main_menu/BlueprintsButton.h"

#include "blueprints/crafting/WeaponsPlateCraftingTimer.h"
#include "blueprints/skins/CheckForNewSkins.h"
#include "menus/UpperBarController.h"
#include "platform/scene/World.h"
#include "scenes/blueprints/BlueprintsShell.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Indicators.h"

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

constexpr core::Vec2 kPlateSize{280, 104};

} // namespace

void blueprintsButton(scene::Object& content) {
    kit::ButtonParts button = kit::makeButton(content, "BlueprintsButton", "", std::nullopt, kPlateSize,
                                              kit::secondaryStyle(), TypeSize::Body);
    kit::placeAt(button.object, {0, 0}, {Theme::space(4), Theme::space(4)}, kPlateSize);
    scene::Object& iconHolder = kit::uiObject(button.object, "Icon");
    kit::placeAt(iconHolder, {0, 0.5f}, {Theme::space(2), 0}, {Theme::space(7), Theme::space(7)});
    kit::iconChild(iconHolder, Icon::Blueprint, Theme::mainAction, Theme::space(7));
    // The bottom inset of 52, half the plate's 104, keeps the title in the upper half; the left
    // inset of 88 clears the icon, which ends at 16 + 56 = 72.
    button.look.addContent(
        kit::labelChild(button.object, "Title", "Blueprints", {.face = Face::Title, .size = TypeSize::Title},
                        {.left = Theme::space(11), .right = Theme::space(2), .bottom = kPlateSize.y / 2}));
    scene::Object& plate = kit::uiObject(button.object, "CraftingPlate");
    // Insets of 56 above and 16 below leave the bar 104 - 72 = 32 units of height. The width
    // passed to the bar, 280 - 104 = 176, is what the side insets of 88 and 16 leave, so change
    // them together.
    kit::fill(
        plate,
        {.left = Theme::space(11), .right = Theme::space(2), .top = kPlateSize.y / 2 + 4, .bottom = Theme::space(2)});
    kit::ProgressParts progress = kit::progressBar(plate, "CraftingPlateBar", 0, "", kPlateSize.x - Theme::space(13));
    kit::fill(progress.object);
    progress.label.setFontSize(Theme::size(TypeSize::Caption));
    auto& timer = plate.add<::blueprints::crafting::WeaponsPlateCraftingTimer>();
    timer.TimerTextField = progress.label;
    timer.timerFillBar = progress.fill;

    kit::BadgeParts badge = kit::badge(button.object, "!");
    kit::placeAt(badge.object, {1, 1}, {Theme::space(1), Theme::space(1)}, {Theme::space(4), Theme::space(4)});
    button.object.add<::blueprints::skins::CheckForNewSkins>().exclamationMarkInst = badge.object;
    badge.object.setActive(false);

    // The controller is looked up at each tap, so it need not exist when the button is built;
    // without one the tap does nothing.
    button.button.onClick.subscribe(&button.button, [world = &content.world()] {
        if (auto* upper = world->find<menus::UpperBarController>()) upper->changeScene(blueprints::kWeaponsMenu);
    });
}

} // namespace scenes::main_menu
