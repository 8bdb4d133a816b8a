#include "scenes/main_menu/PromotionRibbon.h"

#include "menus/PromotionActivatorObjectsController.h"
#include "menus/PromotionSalesEffectController.h"
#include "platform/ui/VectorShape.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Parts.h"
#include "scenes/kit/PlayOnEnable.h"

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
using kit::Theme;

constexpr core::Vec2 kRibbonSize{320, 64};
constexpr float kStarSize = 56;
constexpr std::string_view kIntro = "promotionIntro";

} // namespace

void promotionRibbon(scene::Object& content) {
    scene::Object& place = kit::uiObject(content, "Promotion");
    kit::placeAt(place, {1, 1}, {-Theme::space(4), -Theme::space(4)}, kRibbonSize);

    scene::Object& ribbon = kit::uiObject(place, "PromotionRibbon");
    kit::fill(ribbon);
    // A panel with the star in its colour: the page's one main action stays the PLAY button.
    kit::shape(ribbon, Theme::raisedPanel);
    ui::VectorShape& star = kit::iconChild(ribbon, kit::Icon::Star, Theme::mainAction, Theme::space(4));
    kit::placeAt(star.object(), {0, 0.5f}, {Theme::space(2), 0}, {Theme::space(4), Theme::space(4)});
    ui::Text& name = kit::labelChild(ribbon, "Name", "", {.face = kit::Face::Title, .size = kit::TypeSize::Title},
                                     {.left = Theme::space(8), .right = Theme::space(2)});

    scene::Object& intro = kit::uiObject(place, "PromotionIntro");
    kit::placeAt(intro, {0, 0.5f}, {Theme::space(1), 0}, {kStarSize, kStarSize});
    intro.get<ui::RectTransform>()->setPivot({0.5f, 0.5f});
    kit::iconChild(intro, kit::Icon::Star, Theme::mainAction, kStarSize);
    // The star pops each time it is shown: on coming back to the home page, or as a promotion begins in view.
    kit::playOnEnable(intro, "animations/menus/promotionIntro.json", kIntro);

    // The ribbon shows once the intro has ended; both follow the promotion.
    ribbon.setActive(false);
    intro.setActive(false);
    auto& shown = place.addConfigured<menus::PromotionActivatorObjectsController>(
        [&](auto& activator) { activator.objectsActivatedByPromotion = {ribbon}; });
    shown.setEnabled(false);
    intro.addConfigured<menus::PromotionSalesEffectController>([&](menus::PromotionSalesEffectController& effect) {
        effect.promotionNameTextLabel = name;
        effect.promotionControllersToActivate = {shown};
    });
    place.addConfigured<menus::PromotionActivatorObjectsController>(
        [&](auto& activator) { activator.objectsActivatedByPromotion = {intro}; });
}

} // namespace scenes::main_menu
