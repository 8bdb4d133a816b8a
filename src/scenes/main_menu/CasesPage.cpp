/*
 * Builds the cases page of the main menu, with its full-screen opening, reveal and preview and the
 * no-keys alert, and wires their parts to the controllers that run them. casesPage() makes the
 * page first, then the covering screens, which start inactive, and stores the opening, reveal and
 * preview in the page's CasesMenuController. Repeated cards are templates that
 * registerCaseTemplates() files under the keys the list controllers are given. Controllers change
 * looks through callbacks that capture handles and test them before use. The 3D models stand on
 * stages below the maps, and ui::CameraView brings a stage camera's picture into a screen.
 */
#include "scenes/main_menu/CasesPage.h"
#include "scenes/main_menu/RewardLooks.h"

#include "localization/LocalizeTextField.h"
#include "menus/ContentWithTabsController.h"
#include "menus/OnlineLinks.h"
#include "menus/PopUpMenuController.h"
#include "menus/SideBarMenuController.h"
#include "menus/openURL_Script.h"
#include "platform/render/EffectColorTinter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/StackLayout.h"
#include "rewards/cases/CaseAnimatorScript.h"
#include "rewards/cases/CaseCounter.h"
#include "rewards/cases/CaseObjectRepresenterInList.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/OpenWeaponsCaseMenuController.h"
#include "rewards/cases/RepresentAllStickersController.h"
#include "rewards/cases/RepresentRentedCaseWeaponsController.h"
#include "rewards/cases/SeeWeaponInCasePopUpController.h"
#include "rewards/cases/ShowWeaponCasesMenu.h"
#include "rewards/cases/WeaponAttachableCardController.h"
#include "rewards/cases/WeaponCardButtonInCase.h"
#include "rewards/cases/WonWeaponFromCaseController.h"
#include "rewards/popups/NoKeysPopUpController.h"
#include "rewards/popups/SocialMenuController.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Card.h"
#include "scenes/kit/DragToTurn.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/TabBar.h"
#include "scenes/kit/WeaponPictureSlot.h"
#include "scenes/main_menu/CaseCounters.h"
#include "scenes/main_menu/CaseModels.h"
#include "scenes/popups/RewardPopups.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/RotateObjectController.h"
#include "weapons/ShowHighPolyWeaponController.h"
#include "weapons/WeaponDressing.h"
#include "weapons/WeaponPictures.h"

#include <array>

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
namespace cases = rewards::cases;
using core::Vec3;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;
using state::CaseTier;

// The case screens cover the menu's canvas and its side bar, and the top bar too: an opening is the whole screen.
constexpr int kCaseScreensSortOrder = 2;
// The reveal sorts above the opening and the preview, which share kCaseScreensSortOrder, and the
// no-keys alert sorts above the reveal. Keep the three values in this order, or one can open
// behind another.
constexpr int kRevealSortOrder = 3;
constexpr int kNoKeysSortOrder = 4;
constexpr float kKeysColumn = 264;
// Two of these stand side by side in the 264-unit column: 2 * 108 = 216, which leaves 48 for the
// side margins and the gap between them.
constexpr core::Vec2 kKeyButton{108, Theme::touchTarget};
constexpr float kKeysHeight = 200;
// The showcase ends above either this panel or the stickers, so it is 216 - 152 = 64 units shorter
// where the social prize is shown.
constexpr float kSocialHeight = 216;
constexpr float kStickersHeight = 152;     // A title and a sticker large enough to read its design.
constexpr float kShowcaseDistance = 1.15f; // Metres from the rented weapon to its camera.
constexpr float kShowcaseFieldOfView = 36; // Vertical, in degrees.
// The share of the low view's height that a compact gun with a tall magazine, or a knife, may take, so that its
// top and bottom are never cut off.
constexpr float kShowcaseHeightShare = 0.75f;
constexpr float kSwayDegrees = 28; // Either way of side-on: the whole side and both ends show, never the muzzle.
constexpr float kLinkDot = 10;
constexpr core::Vec2 kWeaponCard{148, 176};
// The case's list of weapons takes this much of the opening screen, or on a screen wider than 16:9 this share of it,
// so that a 21:9 screen shows more cards at once instead of an empty middle.
constexpr float kCaseListWidth = 520;
// The share beats the fixed width once the screen is wider than 520 / 0.41, about 1268 units: at
// 1680 units the list takes 688.8, while at 960 it keeps 520.
constexpr float kCaseListShare = 0.41f;
// The reveal's camera sees about 0.7 m from top to bottom: a pistol stands at most half of it, as a rifle does, so
// that it sits on its plinth instead of filling the screen.
constexpr float kRevealTallest = 0.35f;
constexpr float kOpenButtonWidth = 280;
constexpr float kAttachablesHeight = 120;
constexpr core::Vec2 kAttachableCardSize{160, 104};

// Places for the models that only menu cameras see, far below every map and apart from the home stage.
constexpr Vec3 kCardCasesPlace{0, -320, 0};
// The card, opening, reveal and preview stages lie 20 m apart in height, from -320 to -380. A new
// stage needs a height of its own.
constexpr Vec3 kOpeningPlace{0, -340, 0};
constexpr Vec3 kRevealPlace{0, -360, 0};
constexpr Vec3 kPreviewPlace{0, -380, 0};
// Apart from every other menu stage, so that no stage camera sees another stage's weapon.
constexpr Vec3 kShowcasePlace{0, -440, 0};

// The order matters: keysPanel() puts the first two tiers in its upper row, and cardCases() places
// its slots by index.
constexpr std::array kOwnedTiers{CaseTier::Common, CaseTier::Rare, CaseTier::Epic, CaseTier::Special};

// A card's colours for a tier: the darkened picture ground and the stripe under it.
void tintCard(scene::Object& card, core::Color color) {
    // The parts are found by name, and the stripe is looked for under the ground rather than under
    // the card. A card that lacks either part keeps the colours it has there.
    scene::Object* back = card.findChild("Tier");
    if (!back) return;
    if (auto* image = back->get<ui::Image>()) image->setColor(Theme::shade(color, -0.45f));
    if (scene::Object* stripe = back->findChild("Stripe"))
        if (auto* image = stripe->get<ui::Image>()) image->setColor(color);
}

std::array<core::Color, 4> caseTierColors() {
    return {caseTierColor(CaseTier::Common), caseTierColor(CaseTier::Rare), caseTierColor(CaseTier::Epic),
            caseTierColor(CaseTier::Special)};
}

// Weapons have a Base tier in front of the four that cases have, so the two colour arrays are not
// indexed alike: Epic is 3 here and 2 in caseTierColors().
std::array<core::Color, 5> weaponTierColors() {
    return {Theme::tier(kit::Tier::Base), Theme::tier(kit::Tier::Common), Theme::tier(kit::Tier::Rare),
            Theme::tier(kit::Tier::Epic), Theme::tier(kit::Tier::Special)};
}

// A full-screen canvas of its own, hidden until it is needed, with a group that fades.
scene::Object& coveringScreen(scene::World& world, std::string_view name, int sortOrder) {
    // The screen is returned active. openingScreen() and weaponScreen() deactivate it after
    // filling it, so another caller has to do the same.
    scene::Object& root = kit::screenCanvas(world, name, sortOrder);
    root.add<ui::CanvasGroup>();
    scene::Object& ground = kit::uiObject(root, "Ground");
    kit::fill(ground);
    kit::shape(ground, Theme::ground, 0);
    return root;
}

// The header of a case screen: the close button at the left and a title, over a stripe of the tier's colour.
struct Header {
    ui::Text& title;
    ui::Image& stripe;
    kit::ButtonParts close;
};

// The stripe starts in the Common colour and is returned with the title, so that a controller can
// change both for the case or weapon on show. The names "Header" and "Back" also form a path by
// which revealScreen() finds the close button.
Header header(scene::Object& screen, std::string_view title) {
    scene::Object& bar = kit::uiObject(screen, "Header");
    kit::alongTop(bar, kit::kTopBarHeight);
    kit::panel(bar);
    scene::Object& stripeObject = kit::uiObject(bar, "Stripe");
    kit::alongBottom(stripeObject, 4);
    ui::Image& stripe = kit::shape(stripeObject, Theme::tier(kit::Tier::Common), 0);
    kit::ButtonParts close = kit::iconButton(bar, "Back", Icon::Back);
    kit::placeAt(close.object, {0, 0.5f}, {Theme::space(2), 0}, close.size);
    ui::Text& text =
        kit::labelChild(bar, "Title", title,
                        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Center},
                        {.left = Theme::space(12), .right = Theme::space(12)});
    return {text, stripe, close};
}

// A rectangle of the screen that shows what the camera sees.
void cameraView(scene::Object& parent, std::string_view name, ui::Padding insets, render::Camera& camera) {
    scene::Object& view = kit::uiObject(parent, name);
    kit::fill(view, insets);
    view.add<ui::CameraView>().setCamera(camera);
}

// A drag area over a 3D view that turns what the controller is given.
weapons::RotateObjectController& dragToTurn(scene::Object& parent) {
    // The area fills its parent, so callers add it after the camera view to lay it over the
    // picture. What it turns is not set here.
    scene::Object& area = kit::uiObject(parent, "DragToTurn");
    kit::fill(area);
    return kit::dragToTurn(area);
}

// A low round plinth under a weapon on show, so that it stands somewhere rather than floats.
void plinth(scene::World& world, scene::Object& place) {
    // The disc sits 0.16 m below the place's origin, where the turntable stands. It is a child of
    // the place and not of the turntable, so it takes no part in the weapon's turning.
    scene::Object& disc = world.create("Plinth", &place);
    auto& renderer = disc.add<render::MeshRenderer>();
    renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::cylinder(0.3f, 0.025f, 48)));
    auto material = std::make_shared<render::Material>(nullptr, Theme::raisedPanel);
    material->specular = 0.3f;
    renderer.setSharedMaterial(std::move(material));
    disc.setLocalPosition({0, -0.16f, -0.05f});
}

// The sparks and motes that burst out of an opening case, tinted by the case's tier.
scene::Object& unlockEffect(scene::World& world, scene::Object& place) {
    // Both particle systems hang under this one object, so activating it switches them together,
    // and openingScreen() adds a single tinter to it.
    scene::Object& effect = world.create("UnlockEffect", &place);
    effect.setLocalPosition({0, 0.28f, 0});
    effect.setLocalEulerAngles({-90, 0, 0});
    world.build(
        "Sparks",
        [](scene::Object& object) {
            object.addConfigured<render::ParticleSystem>([](render::ParticleSystem& sparks) {
                // At 70 a second and 1.1 seconds each, about 77 sparks are alive at once, well
                // under the cap of 160. A much higher rate or lifetime needs a higher cap too.
                sparks.rate = 70;
                sparks.speed = 1.8f;
                sparks.spread = 32;
                sparks.lifetime = 1.1f;
                sparks.startSize = 0.045f;
                sparks.endSize = 0.01f;
                sparks.gravity = {0, -1.4f, 0};
                sparks.blend = render::Blend::Additive;
                sparks.maxParticles = 160;
            });
        },
        &effect);
    world.build(
        "Motes",
        [](scene::Object& object) {
            object.addConfigured<render::ParticleSystem>([](render::ParticleSystem& motes) {
                motes.rate = 14;
                motes.speed = 0.35f;
                motes.spread = 60;
                motes.lifetime = 1.8f;
                motes.startSize = 0.16f;
                motes.endSize = 0.36f;
                motes.startColor = core::kWhite.withAlpha(0.55f);
                motes.blend = render::Blend::Additive;
            });
        },
        &effect);
    effect.setActive(false);
    return effect;
}

// The page's tab bar of filters, and the counters' routes into it.
kit::TabBarParts caseTabs(scene::Object& left, cases::CasesMenuController& menu) {
    // A tab's place in this list is its number for the controllers: 0 is all cases, then the tiers
    // follow in the order of kOwnedTiers, so Epic is 3. Moving an entry changes what its number
    // means.
    constexpr std::array<kit::TabSpec, 5> tabs{{{"All Cases", std::nullopt},
                                                {"Common Cases", std::nullopt},
                                                {"Rare Cases", std::nullopt},
                                                {"Epic Cases", std::nullopt},
                                                {"Special Cases", std::nullopt}}};
    kit::TabBarParts bar = kit::tabBar(left, "Tabs", tabs);
    kit::alongTop(bar.object, Theme::touchTarget);
    // The five tabs share the row whatever its width, so that no label is cut off from 4:3 to 21:9.
    if (auto* row = bar.object.get<ui::RowLayout>()) row->destroyBehaviourNow();
    // The row layout is destroyed at once, before the anchors are set, because it would place the
    // tabs itself. Each tab then takes a fifth of the width: tab 2 runs from 0.4 to 0.6, and zero
    // offsets make it fill that share exactly.
    for (std::size_t index = 0; index < bar.tabs.size(); ++index) {
        kit::ButtonParts& tab = bar.tabs[index];
        if (tab.label) localizedText(*tab.label);
        auto& rect = *tab.object.get<ui::RectTransform>();
        const float count = static_cast<float>(bar.tabs.size());
        rect.setAnchors({static_cast<float>(index) / count, 0}, {static_cast<float>(index + 1) / count, 1});
        rect.setOffsets({0, 0}, {0, 0});
    }
    auto& controller = bar.object.add<menus::ContentWithTabsController>();
    for (const kit::ButtonParts& tab : bar.tabs)
        controller.tabButtons.emplace_back(tab.object);
    // Selection travels two ways. A route through the controller, such as a key counter's, reaches
    // the bar's look by this callback, and a press on the bar reaches the page by onSelected
    // below.
    controller.showSelectedTab = [look = core::Handle<kit::TabBar>{bar.bar}](int tab) {
        if (look) look->showSelected(tab);
    };
    menu.tabsFromMenu = controller;
    bar.bar.onSelected.subscribe(&menu, &cases::CasesMenuController::showTab);
    return bar;
}

// One case on the page: a card over its tier's colour showing the live model of a case of that tier.
void caseButton(scene::Object& root) {
    kit::fill(root);
    kit::CardParts card = kit::card(root, "CaseCard", kit::Tier::Common, "Common Case", "");
    kit::fill(card.object);
    auto& representer = root.add<cases::CaseObjectRepresenterInList>();
    representer.caseText = dynamicText(card.name);
    card.button.onClick.subscribe(&representer, &cases::CaseObjectRepresenterInList::onCaseClicked);
    // This may run again for another tier: the colours are set anew, and getOrAdd() reuses the
    // view that the picture already has instead of adding a second one.
    representer.showTierLook = [object = core::Handle<scene::Object>{card.object},
                                picture = core::Handle<scene::Object>{card.picture}](CaseTier tier) {
        if (!object || !picture) return;
        tintCard(*object, caseTierColor(tier));
        // cardCases() names its cameras with this same format and the tier's enum value. If the
        // two drift apart, no camera is found, and the card gets its colours but no model.
        const std::string cameraName = fmt::format("CaseCardCamera{}", static_cast<int>(tier));
        if (scene::Object* camera = picture->world().findByName(cameraName))
            picture->getOrAdd<ui::CameraView>().setCamera(*camera->get<render::Camera>());
    };
}

// One weapon of a case: its tier's card, model and skin, and its chance.
void weaponCardInCase(scene::Object& root) {
    kit::fill(root);
    kit::CardParts card = kit::card(root, "WeaponCard", kit::Tier::Common, "", "", kWeaponCard);
    kit::fill(card.object);
    weapons::WeaponPictureImage& picture = kit::weaponPictureSlot(card.picture);
    auto& button = root.add<cases::WeaponCardButtonInCase>();
    button.weaponModelNameText = localization::verbatim(card.name);
    // The card's quality label carries the skin's name here, and showWeaponLook below gives it the
    // tier's colour.
    button.weaponSkinNameText = card.quality;
    scene::Object& chance = kit::uiObject(card.picture, "Chance");
    kit::placeAt(chance, {1, 1}, {-4, -4}, {Theme::space(9), Theme::space(3)});
    kit::shape(chance, Theme::ground.withAlpha(0.7f));
    button.winPercentageTxt =
        kit::labelChild(chance, "Percent", "",
                        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center});
    card.button.onClick.subscribe(&button, &cases::WeaponCardButtonInCase::onWeaponCardClicked);
    button.showWeaponLook =
        [object = core::Handle<scene::Object>{card.object}, quality = core::Handle<ui::Text>{card.quality},
         picture = core::Handle<weapons::WeaponPictureImage>{picture}](const weapons::WeaponGenerated& weapon) {
            // The cast needs the weapon's tier numbers to run in the order of kit::Tier.
            // showcasePanel() relies on the same match.
            const core::Color color = Theme::tier(static_cast<kit::Tier>(weapon.tierOfWeapon));
            if (quality) quality->setColor(color);
            if (object) tintCard(*object, color);
            // The inner callback holds its own copy of the weapon, so it does not depend on the
            // reference that was passed in once this call is over.
            if (picture) picture->show([weapon](weapons::WeaponPictures& pictures) { return pictures.card(weapon); });
        };
}

// The icon that draws an attachable's card picture, by the picture's name in the catalogue.
Icon attachableIcon(std::string_view sprite) {
    // The search is case-sensitive and matches anywhere in the name, in this order: a name with
    // both words gets the silencer, and one with neither gets the gear.
    if (sprite.find("Silencer") != std::string_view::npos) return Icon::Silencer;
    if (sprite.find("KillsTracker") != std::string_view::npos) return Icon::KillTracker;
    return Icon::Gear;
}

void attachableCard(scene::Object& root) {
    // These cards stand in a row layout, not in a grid of equal cells, so the root states a size
    // of its own where the other two card templates only fill their cell.
    kit::setPreferredSize(root, kAttachableCardSize);
    kit::CardParts card = kit::card(root, "AttachableCard", kit::Tier::Base, "", "", kAttachableCardSize);
    kit::fill(card.object);
    // The gear stands in until showPicture chooses an icon from the picture's name.
    kit::setCardIcon(card, Icon::Gear);
    auto& controller = root.add<cases::WeaponAttachableCardController>();
    controller.attachableNameText = card.name;
    controller.showPicture = [picture = core::Handle<scene::Object>{card.picture}](const std::string& sprite) {
        if (picture) kit::setPictureIcon(*picture, attachableIcon(sprite));
    };
}

// Four per-tier key counters, each a route to the cases of its tier or to the store.
void keysPanel(scene::Object& column, menus::SideBarMenuController& sideBar, cases::CasesMenuController& menu,
               menus::ContentWithTabsController& tabs) {
    scene::Object& panel = kit::uiObject(column, "Keys");
    kit::alongTop(panel, kKeysHeight);
    kit::panel(panel);
    // The bottom inset is the panel's height less Theme::space(6), which leaves the title a strip
    // of that size at the top, clear of the counters.
    localizedText(
        kit::labelChild(panel, "Title", "Keys", {.face = Face::Title, .size = TypeSize::Title},
                        {.left = Theme::space(2), .right = Theme::space(2), .bottom = kKeysHeight - Theme::space(6)}));
    for (std::size_t index = 0; index < kOwnedTiers.size(); ++index) {
        kit::ButtonParts button =
            tierCounterButton(panel, Counted::Keys, kOwnedTiers[index], kKeyButton, true, sideBar, &menu, &tabs);
        // Even indexes go to the left, odd ones to the right, where x is 264 less the margin less
        // 108. Positions count up from the bottom left corner, so the first two get the extra
        // height: Common and Rare above, Epic and Special below.
        const float x = index % 2 == 0 ? Theme::space(2) : kKeysColumn - Theme::space(2) - kKeyButton.x;
        kit::placeAt(button.object, {0, 0}, {x, Theme::space(2) + (index < 2 ? kKeyButton.y + Theme::space(1) : 0.0f)},
                     button.size);
    }
}

// A showcase's panel: its title along the top, and under it the holder whose transparency the showcase fades.
scene::Object& showcaseHolder(scene::Object& panel, std::string_view key, ui::Padding insets) {
    // The title and the holder are siblings under the panel, so fading the holder's group leaves
    // the title at full strength.
    kit::panel(panel);
    scene::Object& title =
        localizedText(kit::labelChild(panel, "Title", key, {.face = Face::Title, .size = TypeSize::Body}, {})).object();
    // Both anchors lie on the panel's top edge, so the offsets describe a fixed strip, from
    // Theme::space(1) to Theme::space(5) below it, whatever the panel's height.
    title.get<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
    title.get<ui::RectTransform>()->setOffsets({Theme::space(2), -Theme::space(5)},
                                               {-Theme::space(2), -Theme::space(1)});
    scene::Object& holder = kit::uiObject(panel, "Pictures");
    kit::fill(holder, insets);
    holder.add<ui::CanvasGroup>();
    return holder;
}

// The rented-weapons showcase: each weapon of the rented case turning on its own small stage, then the next.
void showcasePanel(scene::Object& column, float bottom) {
    scene::World& world = column.world();
    scene::Object& panel = kit::uiObject(column, "Showcase");
    // The panels above and below have fixed heights, and the showcase takes what is left between
    // them. The caller works out the bottom inset, since it knows which panel lies there.
    kit::fill(panel, {.top = kKeysHeight + Theme::space(2), .bottom = bottom});
    scene::Object& holder = showcaseHolder(
        panel, "Rent FREE Weapon",
        {.left = Theme::space(1), .right = Theme::space(1), .top = Theme::space(5), .bottom = Theme::space(5)});
    scene::Object& place = menuStagePlace(world, "ShowcaseStage", kShowcasePlace);
    scene::Object& turntable = world.create("Turntable", &place);
    auto& stage = place.add<weapons::ShowHighPolyWeaponController>();
    stage.weaponsHolder = turntable;
    stage.frameLength = 0.8f;
    stage.swayDegrees = kSwayDegrees;
    // The camera sees 2 * 1.15 * tan(18 degrees), about 0.75 m, from top to bottom at the weapon,
    // and three quarters of that is a limit of about 0.56 m. The camera below takes the same two
    // constants, so the limit follows when either of them changes.
    stage.frameHeight = 2 * kShowcaseDistance * std::tan(glm::radians(kShowcaseFieldOfView / 2)) * kShowcaseHeightShare;
    // Near enough that the weapon spans the wide, low view beside the sticker showcase.
    render::Camera& camera =
        menuStageCamera(world, place, {0, 0.12f, kShowcaseDistance}, {0, 0, 0}, kShowcaseFieldOfView);
    cameraView(holder, "View", {}, camera);
    // The name belongs to the panel and not to the holder, so it does not fade along with the
    // weapon's view.
    ui::Text& name =
        kit::labelChild(panel, "WeaponName", "",
                        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center},
                        {.left = Theme::space(1), .right = Theme::space(1), .bottom = Theme::space(1)});
    name.object().get<ui::RectTransform>()->setAnchors({0, 0}, {1, 0});
    name.object().get<ui::RectTransform>()->setOffsets({Theme::space(1), Theme::space(1)},
                                                       {-Theme::space(1), Theme::space(4)});

    auto& showcase = panel.add<cases::RepresentRentedCaseWeaponsController>();
    showcase.weaponImagesHolder = holder;
    // One call changes the model, the name and its colour, so the three stay in step. The handles
    // are tested apart, so that losing one does not stop the other.
    showcase.showWeaponPicture = [stage = core::Handle<weapons::ShowHighPolyWeaponController>{stage},
                                  label = core::Handle<ui::Text>{name}](const weapons::WeaponGenerated& weapon) {
        if (stage) stage->setAndReturnWeapon_3D_Object(weapon);
        if (label) {
            label->setText(cases::CaseWeaponPanel::weaponInfoOf(weapon));
            label->setColor(Theme::tier(static_cast<kit::Tier>(weapon.tierOfWeapon)));
        }
    };
}

// The sticker showcase: sticker 0, then stickers at random, each faded in and out.
void stickersPanel(scene::Object& column) {
    scene::Object& panel = kit::uiObject(column, "Stickers");
    kit::alongBottom(panel, kStickersHeight, 0, 0);
    scene::Object& holder = showcaseHolder(
        panel, "Stickers",
        {.left = Theme::space(2), .right = Theme::space(2), .top = Theme::space(5), .bottom = Theme::space(1)});
    scene::Object& picture = kit::uiObject(holder, "Sticker");
    kit::fill(picture);
    auto& image = picture.add<ui::Image>();
    image.setPreservesAspect(true);
    image.setPointerTarget(false);
    // Clear until the first texture has loaded, so that no blank rectangle shows. The callback
    // then sets white, which leaves the texture's own colours unchanged.
    image.setColor(core::kClear);
    auto& showcase = panel.add<cases::RepresentAllStickersController>();
    showcase.weaponImagesHolder = holder;
    showcase.showStickerPicture = [image = core::Handle<ui::Image>{image}](int sticker) {
        const weapons::AllWeaponsVisualData* catalogue = weapons::AllWeaponsVisualData::Instance();
        // Valid stickers run from 0 to stickerCount() - 1. For a number outside that range, or
        // without a catalogue, the picture stays as it was, and the same happens when the texture
        // does not load.
        if (!image || !catalogue || sticker < 0 || sticker >= catalogue->stickerCount()) return;
        const auto& data = catalogue->allWeaponStickersDataList[static_cast<std::size_t>(sticker)];
        if (render::TexturePtr texture = weapons::dressing::loadTexture(image->object(), data.PathToTextureImg)) {
            image->setSprite(render::Sprite{texture});
            image->setColor(core::kWhite);
        }
    };
}

// The social prize, shown only where the game has social links: a button a link, each with a dot once the player
// has been there, and one Common key for having been to all of them.
bool socialPanel(scene::Object& column) {
    const std::vector<menus::OnlineLinks::Link>& links = menus::OnlineLinks::current().social;
    // One link with an address is enough to show the panel. The false return comes before anything
    // is created, and casesPage() then gives the room to the stickers.
    if (std::ranges::none_of(links, [](const auto& link) { return !link.url.empty(); })) return false;
    scene::Object& panel = kit::uiObject(column, "Social");
    kit::alongBottom(panel, kSocialHeight, 0, 0);
    kit::panel(panel);
    auto& social = panel.add<rewards::popups::SocialMenuController>();
    social.winEffectPrefab = popups::kWinEffect;
    scene::Object& toCollect = kit::uiObject(panel, "ToCollect");
    kit::fill(toCollect,
              {.left = Theme::space(2), .right = Theme::space(2), .top = Theme::space(1), .bottom = Theme::space(1)});
    localizedText(kit::labelChild(
        toCollect, "Why", "Like us, Subscribe and Follow us on all Social Media to get a Free Common Key:",
        {.size = TypeSize::Caption, .color = Theme::quietText, .vertical = text::VerticalAlign::Top, .wraps = true},
        {.bottom = 2 * Theme::touchTarget + Theme::space(2)}));

    // The links share one row above the collect button.
    const auto count =
        static_cast<float>(std::ranges::count_if(links, [](const auto& link) { return !link.url.empty(); }));
    // This counts the buttons made, in step with the total above, which leaves out links without
    // an address too. Using the position in the list instead would leave holes in the row.
    int shown = 0;
    for (const menus::OnlineLinks::Link& link : links) {
        if (link.url.empty()) continue;
        kit::ButtonParts button = kit::secondaryButton(toCollect, link.name, link.name);
        auto& rect = *button.object.get<ui::RectTransform>();
        // With three links, the second button spans one third to two thirds of the row.
        rect.setAnchors({static_cast<float>(shown) / count, 0}, {static_cast<float>(shown + 1) / count, 0});
        rect.setPivot({0.5f, 0});
        // Inner edges give up half of Theme::space(1) each, so neighbours stand a full space apart
        // while the row's outer edges stay flush. The vertical offsets make the button one touch
        // target high and leave the room below it to the collect button.
        rect.setOffsets({shown == 0 ? 0 : Theme::space(1) / 2, Theme::touchTarget + Theme::space(1)},
                        {shown + 1 == static_cast<int>(count) ? 0 : -Theme::space(1) / 2,
                         2 * Theme::touchTarget + Theme::space(1)});
        scene::Object& dot = kit::uiObject(button.object, "Opened");
        kit::placeAt(dot, {1, 1}, {-6, -6}, {kLinkDot, kLinkDot});
        ui::Image& opened = kit::shape(dot, Theme::good, kLinkDot / 2);
        // The dot is also the record that its link was opened: the script gets it as its check
        // box, and the prize's condition below reads whether it is enabled. Enabling it for looks
        // alone would count as a visit.
        opened.setEnabled(false);
        auto& script = button.object.add<menus::openURL_Script>();
        script.nameOfWebsite = link.name;
        script.urlOfWebsite = link.url;
        script.isWithCheckBox = true;
        script.checkBoxImage = opened;
        button.button.onClick.subscribe(&script, &menus::openURL_Script::openURLwithDetectingFocus);
        // There is one condition for each button, and a dot that no longer exists counts as not
        // opened.
        social.buttonsToLikeForPrizeArr.emplace_back(
            [image = core::Handle<ui::Image>{opened}] { return image && image->isEnabled(); });
        ++shown;
    }
    kit::ButtonParts collect = kit::mainActionButton(toCollect, "CollectKey", "COLLECT", Icon::Key, 232);
    localizedText(*collect.label);
    kit::placeAt(collect.object, {0.5f, 0}, {}, collect.size);
    collect.button.onClick.subscribe(&social, &rewards::popups::SocialMenuController::getPrizeForSocialLike);
    scene::Object& collected = kit::uiObject(panel, "Collected");
    kit::fill(collected);
    localizedText(kit::labelChild(collected, "Done", "1 Key Collected!",
                                  {.face = Face::Title, .horizontal = text::HorizontalAlign::Center}, {}));
    social.collectRewardHolder = toCollect;
    social.collectButton = collect.object;
    social.rewardCollectedHolder = collected;
    return true;
}

// The live models of the four tiers' cases that the case cards show, one camera each.
void cardCases(scene::World& world) {
    scene::Object& place = menuStagePlace(world, "CardCases", kCardCasesPlace);
    for (std::size_t index = 0; index < kOwnedTiers.size(); ++index) {
        scene::Object& slot = world.create(fmt::format("Slot{}", index), &place);
        // The slots stand at x = 0, 4, 8 and 12. Seen from a slot's camera, the nearest neighbour
        // lies about 47 degrees off the line of sight, which keeps it out of the narrow view of a
        // single case.
        slot.setLocalPosition({static_cast<float>(index) * 4, 0, 0});
        CaseModelParts model = buildCaseModel(world, &slot, caseTierColor(kOwnedTiers[index]), false);
        // The turn goes on the model and not on the slot, because the camera is placed relative to
        // the slot and would turn with it, leaving the picture the same.
        model.root.setLocalEulerAngles({0, -24, 0});
        render::Camera& camera = menuStageCamera(world, slot, {0.75f, 0.95f, 1.95f}, {0, 0.16f, 0}, 30);
        // The name takes the tier's enum value and not the loop index that names the slot, because
        // a card looks its camera up by tier.
        camera.object().setName(fmt::format("CaseCardCamera{}", static_cast<int>(kOwnedTiers[index])));
    }
}

// Widens the case's list of weapons on a wide screen; the case's stage and its button keep the rest.
class CaseScreenSplit : public scene::Behaviour {
public:
    core::Handle<ui::RectTransform> screen, list, stage, button;

protected:
    void onLateUpdate() override {
        // openingScreen() fills these in after the behaviour has been added. Nothing moves until
        // all four are set, or once one of them is gone.
        if (!screen || !list || !stage || !button) return;
        const float width = std::max(kCaseListWidth, screen->size().x * kCaseListShare);
        // The list's left offset records the width last applied: openingScreen() sets it to -520
        // plus Theme::space(1), which gives 520 back here. The rectangles are left alone while the
        // width stays the same.
        if (width == -list->offsetMin().x + Theme::space(1)) return;
        // Just the list's left edge and the right edges of the other two move. On a 1680-unit
        // screen, stage and button end 688.8 units from the right, and the list begins one
        // Theme::space(1) further in.
        list->setOffsets({-width + Theme::space(1), list->offsetMin().y}, list->offsetMax());
        for (ui::RectTransform* left : {stage.get(), button.get()})
            left->setOffsets(left->offsetMin(), {-width, left->offsetMax().y});
    }
};

struct CaseScreens {
    cases::OpenWeaponsCaseMenuController& opening;
    cases::WonWeaponFromCaseController& reveal;
    cases::SeeWeaponInCasePopUpController& preview;
};

cases::OpenWeaponsCaseMenuController& openingScreen(scene::World& world, scene::Object& noKeys) {
    scene::Object& screen = coveringScreen(world, "OpenCaseMenu", kCaseScreensSortOrder);
    auto& opening = screen.add<cases::OpenWeaponsCaseMenuController>();
    Header top = header(screen, "Common Case");
    opening.caseTypeNameTxt = dynamicText(top.title);
    // The controller's caseImage is the stripe under the title, the part of the header that wears
    // the tier's colour.
    opening.caseImage = top.stripe;
    opening.tierColors = caseTierColors();
    top.close.button.onClick.subscribe(&opening, &cases::OpenWeaponsCaseMenuController::closeMenu);

    // The stage: the case on a dark plinth, the key before its lock, the sparks above it.
    scene::Object& place = menuStagePlace(world, "OpeningStage", kOpeningPlace);
    // The Common colour is a starting point. The controller is given the trim renderers and the
    // tinters below, so one case and one key can serve for every tier.
    CaseModelParts box = buildCaseModel(world, &place, caseTierColor(CaseTier::Common), true);
    box.root.addConfigured<cases::CaseAnimatorScript>(
        [&](cases::CaseAnimatorScript& script) { script.OpenWeaponsCaseMenuControllerInst = opening; });
    KeyModelParts key = buildKeyModel(world, &place, caseTierColor(CaseTier::Common), true);
    // The place and the half turn go on the key's root, because its clips move the child "Turn"
    // and so leave this pose alone. The key stands 0.52 m out on the side of the case's front.
    key.root.setLocalPosition({0, 0.19f, 0.52f});
    key.root.setLocalEulerAngles({0, 180, 0});
    scene::Object& effect = unlockEffect(world, place);
    auto& caseTint = box.root.add<render::EffectColorTinter>();
    auto& sparkTint = effect.add<render::EffectColorTinter>();
    render::Camera& camera = menuStageCamera(world, place, {0.35f, 1.05f, 2.05f}, {0, 0.3f, 0}, 34);

    opening.caseObject = box.root;
    opening.keyObject = key.root;
    opening.caseMeshesToChangeTexture = box.trim;
    opening.keyMeshesToChangeTexture = key.trim;
    opening.particleSystems = {caseTint, sparkTint};
    opening.unlockCaseParticlesEffect = effect;
    opening.noKeysPopUp = noKeys;
    opening.openingSound = "ui/caseOpen";

    scene::Object& stage = kit::uiObject(screen, "Stage");
    // The right inset is the list's narrowest width. CaseScreenSplit later replaces that inset
    // alone and keeps the other three.
    kit::fill(stage, {.right = kCaseListWidth,
                      .top = kit::kTopBarHeight + Theme::space(1),
                      .bottom = Theme::touchTarget + Theme::space(5)});
    cameraView(stage, "View", {}, camera);
    opening.touchRotationControllerInst = dragToTurn(stage);
    // A drag turns the case by itself: the key and the sparks are its siblings on the stage and
    // keep their places.
    opening.touchRotationControllerInst->objToRotate = box.root;

    kit::ButtonParts open = kit::mainActionButton(screen, "UseKey", "USE 1 KEY", Icon::Key, kOpenButtonWidth);
    localizedText(*open.label);
    scene::Object& openHolder = kit::uiObject(screen, "OpenHolder");
    // On a canvas 720 units high, the top and bottom insets leave a strip exactly one touch target
    // tall. The right inset equals the stage's, so the centred button stays below the middle of
    // the case's view.
    kit::fill(openHolder,
              {.right = kCaseListWidth, .top = 720 - Theme::touchTarget - Theme::space(3), .bottom = Theme::space(3)});
    // The button is placed after it has moved into the holder, because its anchors are relative to
    // its parent.
    open.object.setParent(&openHolder);
    kit::placeAt(open.object, {0.5f, 0.5f}, {}, open.size);
    open.button.onClick.subscribe(&opening, &cases::OpenWeaponsCaseMenuController::openTheCase);
    opening.openButton = open.button;

    scene::Object& side = kit::uiObject(screen, "Weapons");
    kit::fill(side, {.top = kit::kTopBarHeight + Theme::space(2), .bottom = Theme::space(2)})
        .setAnchors({1, 0}, {1, 1});
    // With both anchors on the right edge, the insets that fill() wrote no longer describe the
    // same rectangle, so all four offsets are set again for the new anchors.
    side.get<ui::RectTransform>()->setOffsets({-kCaseListWidth + Theme::space(1), Theme::space(2)},
                                              {-Theme::space(2), -kit::kTopBarHeight - Theme::space(2)});
    auto& split = screen.add<CaseScreenSplit>();
    split.screen = screen.get<ui::RectTransform>();
    split.list = side.get<ui::RectTransform>();
    split.stage = stage.get<ui::RectTransform>();
    split.button = openHolder.get<ui::RectTransform>();
    kit::panel(side);
    localizedText(kit::labelChild(side, "Title",
                                  "Weapons that might be in the case:", {.face = Face::Title, .size = TypeSize::Body},
                                  {.left = Theme::space(2), .right = Theme::space(2), .top = Theme::space(1)}));
    side.findChild("Title")->get<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
    side.findChild("Title")->get<ui::RectTransform>()->setOffsets({Theme::space(2), -Theme::space(5)},
                                                                  {-Theme::space(2), -Theme::space(1)});
    kit::ListParts grid = kit::scrollGrid(side, "Cards", kWeaponCard, "");
    kit::fill(grid.object,
              {.left = Theme::space(1), .right = Theme::space(1), .top = Theme::space(6), .bottom = Theme::space(1)});
    opening.weaponsHolderInst = grid.content;
    opening.weaponBtnIconPrefab = kWeaponCardInCase;

    // The cover is the screen's last child and fills it, and its image has zero alpha, so
    // activating it changes nothing to the eye. It has to stay after the other children to lie
    // over them.
    scene::Object& cover = kit::uiObject(screen, "CoverAllButtons");
    kit::fill(cover);
    cover.add<ui::Image>().setColor(core::kBlack.withAlpha(0));
    cover.setActive(false);
    opening.coverAllButtonsInst = cover;
    screen.setActive(false);
    return opening;
}

// What the reveal and the preview share: a title bar in the weapon's tier colour, the weapon turning on its stage,
// the attachables' strip, and the way out.
template <class Panel>
Panel& weaponScreen(scene::World& world, std::string_view name, int sortOrder, Vec3 placeAt) {
    scene::Object& screen = coveringScreen(world, name, sortOrder);
    // Panel's members are looked up by name at compile time, so a class used here has to offer all
    // those set below, and CloseThePopUp.
    auto& panel = screen.add<Panel>();
    Header top = header(screen, "");
    panel.upperBarBgImg = top.stripe;
    panel.tierColors = weaponTierColors();
    panel.weaponInfoTxt = top.title;
    top.close.button.onClick.subscribe(&panel, &Panel::CloseThePopUp);

    // The stage is named after the screen. Its place must be one that no other stage uses, or the
    // camera would see two weapons at once.
    scene::Object& place = menuStagePlace(world, fmt::format("{}Stage", name), placeAt);
    scene::Object& turntable = world.create("Turntable", &place);
    auto& stage = place.add<weapons::ShowHighPolyWeaponController>();
    stage.weaponsHolder = turntable;
    stage.swayDegrees = kSwayDegrees;
    // The camera stands about 1.02 m away with a 38-degree view, so it sees 2 * 1.02 * tan(19
    // degrees), about 0.70 m, and this limit of 0.35 m is half the picture's height. Moving the
    // camera calls for a new limit.
    stage.frameHeight = kRevealTallest;
    panel.ShowHighPolyWeaponControllerInst = stage;
    render::Camera& camera = menuStageCamera(world, place, {0, 0.2f, 1.0f}, {0, -0.02f, 0}, 38);
    plinth(world, place);
    scene::Object& view = kit::uiObject(screen, "Stage");
    kit::fill(view, {.top = kit::kTopBarHeight, .bottom = kAttachablesHeight + Theme::touchTarget});
    cameraView(view, "View", {}, camera);
    panel.RotateObjectControllerInst = dragToTurn(view);

    scene::Object& strip = kit::uiObject(screen, "Attachables");
    // On a canvas 720 units high, these insets leave the strip kAttachablesHeight plus
    // Theme::space(2) less Theme::space(3), and keep it above the button that each caller adds at
    // the bottom.
    kit::fill(strip, {.left = Theme::space(3),
                      .right = Theme::space(3),
                      .top = 720 - kAttachablesHeight - Theme::touchTarget - Theme::space(2),
                      .bottom = Theme::touchTarget + Theme::space(3)});
    scene::Object& row = kit::uiObject(strip, "Row");
    kit::fill(row);
    row.add<ui::RowLayout>().setSpacing(Theme::space(1));
    panel.attachablesScrollHolderInst = strip;
    panel.attachablesScrollerInst = row;
    panel.attachableCardPrefab = kAttachableCard;
    screen.setActive(false);
    return panel;
}

cases::WonWeaponFromCaseController& revealScreen(scene::World& world) {
    auto& reveal =
        weaponScreen<cases::WonWeaponFromCaseController>(world, "WonWeaponMenu", kRevealSortOrder, kRevealPlace);
    scene::Object& screen = reveal.object();
    // The Continue button below takes the place of the header's close button. The path is made of
    // the names that header() gives, so renaming either part there means changing it here.
    screen.findChild("Header/Back")->setActive(false);
    kit::ButtonParts done = kit::mainActionButton(screen, "Continue", "Continue", Icon::Check);
    localizedText(*done.label);
    kit::placeAt(done.object, {0.5f, 0}, {0, Theme::space(2)}, done.size);
    done.button.onClick.subscribe(&reveal, &cases::WonWeaponFromCaseController::CloseThePopUp);
    reveal.closeButtonInst = done.button;
    reveal.winEffectPrefab = popups::kWinEffect;
    return reveal;
}

cases::SeeWeaponInCasePopUpController& previewScreen(scene::World& world) {
    auto& preview = weaponScreen<cases::SeeWeaponInCasePopUpController>(world, "SeeWeaponInCase", kCaseScreensSortOrder,
                                                                        kPreviewPlace);
    // The header's close button stays in the preview, so both it and this button lead to the same
    // CloseThePopUp.
    kit::ButtonParts back = kit::mainActionButton(preview.object(), "BackToCase", "Close", Icon::Back);
    localizedText(*back.label);
    kit::placeAt(back.object, {0.5f, 0}, {0, Theme::space(2)}, back.size);
    back.button.onClick.subscribe(&preview, &cases::SeeWeaponInCasePopUpController::CloseThePopUp);
    return preview;
}

scene::Object& noKeysPopup(scene::World& world) {
    scene::Object& root = world.create("NoKeysPopUp");
    kit::MessagePopupParts parts = kit::alertPopup(root, "", "You need a key to open the case!", "Close");
    // The alert gets a canvas and a sort order of its own, since it has to appear over the opening
    // screen.
    kit::screenCanvas(root, kNoKeysSortOrder);
    localizedText(*parts.confirm->label);
    // The message is treated as changeable text, unlike the button's label, because the controller
    // holds it as info_txt and can replace it.
    dynamicText(parts.message);
    auto& controller = root.add<rewards::popups::NoKeysPopUpController>();
    controller.info_txt = parts.message;
    auto& fade = root.add<menus::PopUpMenuController>();
    parts.confirm->button.onClick.subscribe(&fade, &menus::PopUpMenuController::CloseThePopUp);
    root.setActive(false);
    return root;
}

} // namespace

void casesPage(scene::Object& content, menus::SideBarMenuController& sideBar) {
    scene::World& world = content.world();
    // The controller goes on the page that holds the content, so content must have a parent. It is
    // made first because the tabs, the key counters and the screens are all wired to it.
    scene::Object& page = *content.parent();
    auto& menu = page.add<cases::CasesMenuController>();

    scene::Object& left = kit::uiObject(content, "CaseList");
    // The list stops one gap short of the fixed side column, which hangs on the right edge, so
    // extra screen width goes to the cases.
    kit::fill(left, {.right = kKeysColumn + Theme::space(2)});
    kit::TabBarParts tabs = caseTabs(left, menu);

    scene::Object& listArea = kit::uiObject(left, "AllContents");
    kit::fill(listArea, {.top = Theme::touchTarget + Theme::space(2)});
    listArea.add<ui::CanvasGroup>();
    kit::ListParts grid = kit::scrollGrid(listArea, "Cases", kit::kCardSize, "NO CASES AVAILABLE");
    kit::fill(grid.object);
    localizedText(grid.emptyMessage);
    kit::ButtonParts store = kit::secondaryButton(listArea, "GoToStore", "GO TO STORE", Icon::Store, 240);
    localizedText(*store.label);
    kit::placeAt(store.object, {0.5f, 0.5f}, {0, -Theme::space(6)}, store.size);
    store.button.onClick.subscribe(&sideBar,
                                   [bar = &sideBar] { bar->tabButtonClicked(cases::CaseCounter::kStorePage); });
    auto& list = listArea.add<cases::ShowWeaponCasesMenu>();
    list.casesHolderInst = grid.content;
    list.weaponCaseBtnIconPrefab = kCaseButton;
    list.noCasesButton = store.object;
    menu.ShowWeaponCasesMenuInst = list;
    menu.allContentsTab = listArea;

    scene::Object& column = kit::uiObject(content, "Side");
    kit::fill(column).setAnchors({1, 0}, {1, 1});
    column.get<ui::RectTransform>()->setOffsets({-kKeysColumn, 0}, {0, 0});
    // caseTabs() put this controller on the bar, so the tabs have to be built before the keys
    // panel.
    keysPanel(column, sideBar, menu, *tabs.object.get<menus::ContentWithTabsController>());
    const bool hasSocial = socialPanel(column);
    // The sticker showcase takes the room that the social prize leaves, where the game has no social links.
    if (!hasSocial) stickersPanel(column);
    showcasePanel(column, hasSocial ? kSocialHeight + Theme::space(2) : kStickersHeight + Theme::space(2));
    cardCases(world);

    // The opening screen is handed the alert when it is built, so the alert has to exist first.
    scene::Object& noKeys = noKeysPopup(world);
    menu.OpenWeaponsCaseMenuControllerInst = openingScreen(world, noKeys);
    menu.WonWeaponFromCaseControllerInst = revealScreen(world);
    menu.SeeWeaponInCasePopUpControllerInst = previewScreen(world);
}

// Each key must be the one its controller holds as a prefab: kCaseButton for the page's list,
// kWeaponCardInCase for the opening's grid, and kAttachableCard for the strips of the reveal and
// the preview. The templates have to be registered before those lists are filled.
void registerCaseTemplates(scene::Registry& registry) {
    registry.addTemplate(kCaseButton, caseButton);
    registry.addTemplate(kWeaponCardInCase, weaponCardInCase);
    registry.addTemplate(kAttachableCard, attachableCard);
}

} // namespace scenes::main_menu
