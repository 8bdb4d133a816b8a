#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "menus/UpperBarController.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Panels.h"
#include "weapons/WeaponPictureImage.h"

#include <functional>
#include <memory>

// What every blueprint scene holds: the loader, the catalogue, the server's time, the top bar with the wallet and a
// way back, the row of the three blueprint screens, and the shared not-enough-gold and not-enough-diamonds popups.
// A screen builds its content in `page`, between the top bar and the screens' row.
namespace scenes::blueprints {

inline constexpr std::string_view kWeaponsMenu = "WeaponsMenu", kSlotMenu = "SlotMenu",
                                  kBlackMarketMenu = "BlackMarketMenu";

struct BlueprintsShell {
    scene::Object& canvas;
    scene::Object& page;
    menus::UpperBarController& upper;
    ::blueprints::BlueprintDataClass& catalogue;
    scene::Object& notEnoughGold;
    scene::Object& notEnoughDiamonds;
    // Asked first when the way back is pressed: true when the screen took a step back within itself, such as from a
    // weapon's skins to the weapons, so that the scene stays.
    std::shared_ptr<std::function<bool()>> stepBack;
};

// `screen` is the scene being built, whose tab shows as chosen.
BlueprintsShell blueprintsShell(scene::World& world, std::string_view screen, std::string_view title);

// A text that the localization table has a key for.
ui::Text& localized(ui::Text& text);

// The tier colours of the blueprint tiers on the kit's tier scale.
core::Color tierColor(::blueprints::Blueprint_Class tier);
kit::Icon iconOf(const ::blueprints::Blueprint& blueprint);

// A blueprint card's face: a tier-coloured plate with the blueprint's picture, name, group, tier and multiplier. The
// picture of a skin is the model that wears it, rendered in that skin; a money card shows a coin.
struct BlueprintFace {
    scene::Object& object;
    ui::Image& plate;
    ui::VectorShape& picture; // The icon of what has no model.
    weapons::WeaponPictureImage& weaponPicture;
    ui::Text& name;
    ui::Text& group;
    ui::Text& tier;
    ui::Text& multiplier;
};
BlueprintFace blueprintFace(scene::Object& parent, std::string_view name, core::Vec2 size);
void dressFace(const BlueprintFace& face, const ::blueprints::Blueprint& blueprint);

} // namespace scenes::blueprints
