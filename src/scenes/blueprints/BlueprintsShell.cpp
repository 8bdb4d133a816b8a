/*
 * Builds the frame that the blueprint scenes share and the card face that shows a blueprint.
 * blueprintsShell makes the loader, the catalogue, the page, the bars, the transition mask and the
 * wallet popups, and returns references to the parts a screen has to reach. Its back button and
 * its screen buttons change scenes through one UpperBarController. A face takes two steps:
 * blueprintFace lays out the parts once, then dressFace sets the colours and picture for a
 * blueprint, while the texts are left to the caller.
 */
#include "scenes/blueprints/BlueprintsShell.h"

#include "localization/LocalizeTextField.h"
#include "menus/GetServerTime.h"
#include "menus/LoadingComponent.h"
#include "menus/SceneNames.h"
#include "menus/UpdateTextValueFromGlobalVars.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/TabBar.h"
#include "scenes/kit/WeaponPictureSlot.h"
#include "weapons/SkinTableModel.h"
#include "weapons/WeaponPictures.h"

#include <array>

namespace scenes::blueprints {

namespace {

using ::blueprints::Blueprint;
using ::blueprints::Blueprint_Class;
using ::blueprints::Blueprint_Type;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

// Layers from low to high: the bar at 1, the wallet popups at 20 and the mask at 90, so that a
// transition covers the others. A new canvas that must vanish behind the mask has to stay below
// 90.
constexpr int kMaskSortOrder = 90, kUpperBarSortOrder = 1, kPopupSortOrder = 20;
constexpr float kScreensRowHeight = 64;

struct Screen {
    std::string_view scene;
    std::string_view label;
    Icon icon;
};
// The array's order is the order of the buttons. `scene` is compared with the screen being built,
// names the button's object and is the target of changeScene, so it has to be the registered scene
// name.
constexpr std::array<Screen, 3> kScreens{{{kWeaponsMenu, "SKINS", Icon::Blueprint},
                                          {kSlotMenu, "SLOT MACHINE", Icon::Star},
                                          {kBlackMarketMenu, "BLACK MARKET", Icon::Store}}};

// A popup that the screen shows by activating it and that its button hides again.
scene::Object& shortPopup(scene::World& world, std::string_view name, std::string_view message, Icon icon,
                          core::Color color) {
    scene::Object& root = kit::screenCanvas(world, name, kPopupSortOrder);
    kit::MessagePopupParts parts = kit::alertPopup(root, "", message, "Close");
    localized(*parts.confirm->label);
    // The icon stands where a title would, above the message.
    parts.popup.body.get<ui::RectTransform>()->setOffsets({Theme::space(3), kit::kPopupBodyBottom},
                                                          {-Theme::space(3), -kit::kPopupBodyTop});
    scene::Object& iconHolder = kit::uiObject(parts.popup.frame, "Icon");
    kit::placeAt(iconHolder, {0.5f, 1}, {0, -Theme::space(2)}, {Theme::space(7), Theme::space(7)});
    kit::iconChild(iconHolder, icon, color, Theme::space(6));
    // A handle tested at the click, so that a press after the popup is gone does nothing.
    const core::Handle<scene::Object> self{root};
    parts.confirm->button.onClick.subscribe(&parts.confirm->button, [self] {
        if (self) self->setActive(false);
    });
    root.setActive(false);
    return root;
}

} // namespace

// Returns the text it was given, so the call can wrap the making of a label. Each call adds
// another component, so call it once for a text.
ui::Text& localized(ui::Text& text) {
    text.object().add<localization::LocalizeTextField>();
    return text;
}

// The names of the two scales differ: Basic becomes Common and Unique becomes Special. A value
// without a case gets the Base colour.
core::Color tierColor(Blueprint_Class tier) {
    switch (tier) {
    case Blueprint_Class::Basic: return Theme::tier(kit::Tier::Common);
    case Blueprint_Class::Rare: return Theme::tier(kit::Tier::Rare);
    case Blueprint_Class::Epic: return Theme::tier(kit::Tier::Epic);
    case Blueprint_Class::Unique: return Theme::tier(kit::Tier::Special);
    default: return Theme::tier(kit::Tier::Base);
    }
}

// A WeaponSkin has no case and gets the crosshair by default, as would a type added later.
Icon iconOf(const Blueprint& blueprint) {
    switch (blueprint.TypeOfTheBlueprint) {
    case Blueprint_Type::MoneyCard: return Icon::Coin;
    case Blueprint_Type::DiamondCard: return Icon::Diamond;
    case Blueprint_Type::Map: return Icon::MapPin;
    case Blueprint_Type::HandSkin: return Icon::Person;
    default: return Icon::Crosshair;
    }
}

// Most insets are fractions of `size`, so one layout serves offers of 192 by 160 and popup cards
// of 120 by 156. At a height of 160 the picture ends at 92.8, the name runs from 96 to 128 and the
// group starts at 128.
BlueprintFace blueprintFace(scene::Object& parent, std::string_view name, core::Vec2 size) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::setPreferredSize(object, size);
    ui::Image& plate = kit::shape(object, Theme::raisedPanel);
    scene::Object& stripe = kit::uiObject(object, "Stripe");
    kit::alongTop(stripe, Theme::space(1), 0, 0);
    scene::Object& pictureHolder = kit::uiObject(object, "Picture");
    kit::fill(pictureHolder, {Theme::space(2), Theme::space(2), Theme::space(5), size.y * 0.42f});
    ui::VectorShape& picture = kit::iconChild(pictureHolder, Icon::Blueprint, Theme::text, size.x * 0.36f);
    // The icon and the weapon picture share one holder, and dressFace leaves just one of them
    // active.
    weapons::WeaponPictureImage& weaponPicture = kit::weaponPictureSlot(pictureHolder);
    const kit::LabelStyle title{.face = Face::Title, .horizontal = text::HorizontalAlign::Center, .wraps = true};
    ui::Text& tier = kit::labelChild(
        object, "Tier", "", {.face = Face::Title, .size = TypeSize::Caption},
        {.left = Theme::space(1), .right = size.x / 2, .top = Theme::space(1), .bottom = size.y - Theme::space(4)});
    ui::Text& multiplier = kit::labelChild(
        object, "Multiplier", "",
        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Right},
        {.left = size.x / 2, .right = Theme::space(1), .top = Theme::space(1), .bottom = size.y - Theme::space(5)});
    ui::Text& nameText = kit::labelChild(
        object, "Name", "", title,
        {.left = Theme::space(1), .right = Theme::space(1), .top = size.y * 0.6f, .bottom = size.y * 0.2f});
    ui::Text& group = kit::labelChild(
        object, "Group", "",
        {.size = TypeSize::Caption, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center},
        {.left = Theme::space(1), .right = Theme::space(1), .top = size.y * 0.8f, .bottom = Theme::space(1)});
    // A neutral colour until dressFace finds this child by its name and repaints it.
    stripe.add<ui::Image>().setColor(Theme::line);
    // The order must follow BlueprintFace. The last four are all ui::Text&, so two swapped ones
    // would still compile and show each other's text.
    return {object, plate, picture, weaponPicture, nameText, group, tier, multiplier};
}

// Can be called again on the same face: each call sets the plate, the stripe, the tier's colour
// and which picture is active.
void dressFace(const BlueprintFace& face, const Blueprint& blueprint) {
    const core::Color color = tierColor(blueprint.ClassOfTheBlueprint);
    face.plate.setColor(Theme::shade(color, -0.62f));
    // Found by the name that blueprintFace gives it. After a rename there, the stripe would keep
    // its neutral colour without an error.
    if (scene::Object* stripe = face.object.findChild("Stripe"))
        if (auto* image = stripe->get<ui::Image>()) image->setColor(color);
    const bool isSkin = blueprint.TypeOfTheBlueprint == Blueprint_Type::WeaponSkin ||
                        blueprint.TypeOfTheBlueprint == Blueprint_Type::HandSkin;
    const std::string_view table = weapons::tableOfSkinName(blueprint.UniqueNameOfTheBlueprint);
    // Being a skin is not enough: one whose table has no model falls back to the icon. A
    // WeaponSkin without a model shows the crosshair in its tier's colour, a MoneyCard the coin in
    // gold.
    const bool hasModel = isSkin && weapons::skinTableModel(table).has_value();
    face.picture.object().setActive(!hasModel);
    face.picture.setColor(blueprint.TypeOfTheBlueprint == Blueprint_Type::MoneyCard ? Theme::gold : color);
    kit::drawIcon(face.picture, iconOf(blueprint));
    // The callback below takes its own string of the table name, because `table` is just a view
    // and must not be relied on after this function ends.
    face.weaponPicture.object().setActive(hasModel);
    if (hasModel)
        face.weaponPicture.show([table = std::string{table}, skin = blueprint.UniqueNameOfTheBlueprint](
                                    weapons::WeaponPictures& pictures) { return pictures.skin(table, skin); });
    face.tier.setColor(color);
}

// `screen` has to equal a name in kScreens; with another name no button is marked and all three
// stay clickable.
BlueprintsShell blueprintsShell(scene::World& world, std::string_view screen, std::string_view title) {
    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    // The process's server time lives across scenes; a scene reached directly brings its own.
    if (!menus::GetServerTime::Instance) world.create("GetServerTime").add<menus::GetServerTime>();
    auto& catalogue = world.create("BlueprintData").add<::blueprints::BlueprintDataClass>();

    scene::Object& canvas = kit::screenCanvas(world, "BlueprintsCanvas");
    scene::Object& ground = kit::uiObject(canvas, "Ground");
    kit::fill(ground);
    kit::shape(ground, Theme::ground, 0);
    scene::Object& page = kit::uiObject(canvas, "Page");
    kit::fill(page, {.left = Theme::space(3),
                     .right = Theme::space(3),
                     .top = kit::kTopBarHeight + Theme::space(2),
                     .bottom = kScreensRowHeight + Theme::space(3)});

    scene::Object& barCanvas = kit::screenCanvas(world, "UpperBarCanvas", kUpperBarSortOrder);
    kit::TopBarParts top = kit::topBar(barCanvas, title);
    // The bar's canvas and the loader are set as the controller is added; the mask does not exist
    // yet and is assigned further down.
    auto& upper = barCanvas.addConfigured<menus::UpperBarController>([&](menus::UpperBarController& bar) {
        bar.barCanvas = barCanvas.get<ui::Canvas>();
        bar.LoadingComponentInst = loader;
    });
    top.gold.amount.object().add<menus::UpdateTextValueFromGlobalVars>().nameOfTheGlobalVar =
        menus::GlobalVarsName::goldCurrencyCurrent;
    top.diamonds.amount.object().add<menus::UpdateTextValueFromGlobalVars>().nameOfTheGlobalVar =
        menus::GlobalVarsName::diamondCurrencyCurrent;
    // The level badge and settings belong to the main menu; here the corner leads back to it.
    top.level.object.setActive(false);
    top.settings.object.setActive(false);
    kit::ButtonParts back = kit::iconButton(barCanvas, "BackToMainMenu", Icon::Back);
    kit::placeAt(back.object, {0, 1}, {Theme::space(1), -Theme::space(1)}, back.size);
    // Starts as an empty function that the screen may fill after this call returns. The click and
    // the returned shell share it through the pointer, so a later assignment is seen. While it is
    // empty, as in the black market, or when it returns false, the click goes on to the main menu.
    auto stepBack = std::make_shared<std::function<bool()>>();
    back.button.onClick.subscribe(&upper, [&upper, stepBack] {
        if (*stepBack && (*stepBack)()) return;
        upper.changeScene(menus::kMainMenu);
    });

    // The three blueprint screens, the current one chosen.
    scene::Object& row = kit::uiObject(canvas, "BlueprintScreens");
    kit::alongBottom(row, kScreensRowHeight - Theme::space(1), Theme::space(3), Theme::space(2));
    auto& layout = row.add<ui::RowLayout>();
    layout.setSpacing(Theme::space(2));
    layout.setChildAlignment({0.5f, 0.5f});
    for (const Screen& entry : kScreens) {
        const bool current = entry.scene == screen;
        kit::ButtonParts button = kit::secondaryButton(row, entry.scene, entry.label, entry.icon, 260);
        if (current) {
            // The screen shown: marked like a chosen tab, so that the screen's own main action stays the only one.
            scene::Object& marker = kit::uiObject(button.object, "Chosen");
            kit::alongBottom(marker, 4, Theme::space(2), 4);
            kit::shape(marker, Theme::mainAction, 2);
            if (button.label) button.label->setColor(Theme::mainAction);
        }
        // The current screen's button gets no handler, so pressing it does not load the same scene
        // again.
        if (!current)
            button.button.onClick.subscribe(&upper,
                                            [&upper, name = std::string{entry.scene}] { upper.changeScene(name); });
    }

    scene::Object& mask = kit::screenCanvas(world, "TransitionBlackMask", kMaskSortOrder);
    scene::Object& black = kit::uiObject(mask, "Black");
    kit::fill(black);
    black.add<ui::Image>().setColor(core::kBlack);
    // Left active, the black sheet would cover the scene from the start.
    mask.setActive(false);
    upper.TransitionBlackMaskInst = mask;

    scene::Object& gold = shortPopup(world, "NotEnoughGoldPopUp", "Not enough gold!", Icon::Coin, Theme::gold);
    scene::Object& diamonds =
        shortPopup(world, "NotEnoughDiamondsPopUp", "Not enough diamonds!", Icon::Diamond, Theme::diamond);
    // The order must follow BlueprintsShell. Both popups are scene::Object&, so swapping them
    // would compile and show the wrong message.
    return {canvas, page, upper, catalogue, gold, diamonds, stepBack};
}

} // namespace scenes::blueprints
