/*
 * Builds the popups that hand out rewards: the burst of rays with its message, the won item shown
 * as a live model, the daily reward, the mission notice and the boost offer. The daily reward
 * names the burst as its effect, and the burst in turn names the item menu, so the three are
 * linked by template paths and not by calls. Models for the item menu stand on a stage in the
 * world, filmed by a camera whose picture the popup shows, and a helper behaviour removes that
 * stage with the popup. Tier colours are handed over in the order of `kDays`, so an index means
 * the same tier in each table.
 */
#include "scenes/popups/RewardPopups.h"

#include "menus/SceneNames.h"
#include "platform/scene/World.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/VectorShape.h"
#include "rewards/missions/MissionCollectBoostPopUpController.h"
#include "rewards/missions/MissionCompletedPopUpController.h"
#include "rewards/popups/DailyRewardPopUpController.h"
#include "rewards/popups/WinEffectMenuController.h"
#include "rewards/popups/WinItemMenuController.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/DragToTurn.h"
#include "scenes/kit/Panels.h"
#include "scenes/main_menu/CaseModels.h"
#include "scenes/main_menu/RewardLooks.h"
#include "weapons/RotateObjectController.h"

#include <array>
#include <cmath>

namespace scenes::popups {

namespace {

namespace kit = scenes::kit;
namespace main_menu = scenes::main_menu;
using core::Vec3;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;
using main_menu::caseTierColor;
using main_menu::dynamicText;
using main_menu::localizedText;
using state::CaseTier;

// The three orders are a stack: the item lies lowest, the rays and their message are drawn over
// it, and a mission notice goes over both.
constexpr int kItemSortOrder = 12;
constexpr int kEffectSortOrder = 13;
constexpr int kNoticeSortOrder = 14;
constexpr float kRaysSize = 1180;
constexpr int kRays = 14;
constexpr core::Vec2 kDailySize{720, 600};
// Shared by two insets in `dailyDay`: the case's view ends this far above the bottom and the text
// ends just below that line, so the two do not overlap.
constexpr float kDayTextArea = 150;
constexpr core::Vec2 kItemView{560, 340};
// The stage is far below the world's origin, so that its models stand clear of a scene built
// around the origin.
constexpr Vec3 kItemPlace{0, -420, 0};
constexpr float kItemDrop = 48; // The popup sits below the effect's message.
constexpr core::Vec2 kNoticeSize{520, 72};
// The position is the day of the cycle and also the tier's slot in the controllers' colour tables.
// A further day needs a further text in `dailyDay` and another divisor for its pips.
constexpr std::array kDays{CaseTier::Common, CaseTier::Rare, CaseTier::Epic, CaseTier::Special};

// Rays from a ring about the centre out to the edge, so that what the middle shows stays clear.
ui::VectorShape& rays(scene::Object& parent, std::string_view name, float offsetDegrees, float width) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::placeAt(object, {0.5f, 0.5f}, {}, {kRaysSize, kRaysSize});
    auto& shape = object.add<ui::VectorShape>();
    // The rays lie on a canvas above the item's popup, so they must not catch the presses meant
    // for its buttons.
    shape.setPointerTarget(false);
    for (int ray = 0; ray < kRays; ++ray) {
        // Fourteen rays stand 360 / 14, about 25.7 degrees, apart, beginning at the offset.
        const float angle = glm::radians(offsetDegrees + 360.0f * static_cast<float>(ray) / kRays);
        const core::Vec2 along{std::cos(angle), std::sin(angle)};
        const core::Vec2 across{-along.y, along.x};
        const core::Vec2 centre{0.5f, 0.5f};
        // A ray is a narrow trapezoid in fractions of the square: with a side of 1180 it starts
        // 236 from the centre, about 9 wide, and ends at 590. The width given is half of the outer
        // end, so 0.022 makes it about 52 wide there.
        shape.addPolygon({centre + along * 0.2f + across * 0.004f, centre + along * 0.5f + across * width,
                          centre + along * 0.5f - across * width, centre + along * 0.2f - across * 0.004f});
    }
    return shape;
}

void winEffect(scene::Object& root) {
    kit::screenCanvas(root, kEffectSortOrder);
    // Turned by half a step, about 12.9 degrees, so that the dark rays fall between the light
    // ones.
    ui::VectorShape& dark = rays(root, "RaysDark", 360.0f / kRays / 2, 0.035f);
    dark.setColor(Theme::raisedPanel.withAlpha(0.2f));
    ui::VectorShape& light = rays(root, "RaysLight", 0, 0.022f);
    light.setColor(Theme::text.withAlpha(0.12f));
    scene::Object& message = kit::uiObject(root, "Message");
    kit::placeAt(message, {0.5f, 1}, {0, -kit::kTopBarHeight - Theme::space(3)}, {900, Theme::space(8)});
    ui::Text& text = kit::label(
        message, "", {.face = Face::Title, .size = TypeSize::Display, .horizontal = text::HorizontalAlign::Center});
    dynamicText(text);
    root.addConfigured<rewards::popups::WinEffectMenuController>([&](rewards::popups::WinEffectMenuController& effect) {
        effect.effectLine_Light = light;
        effect.effectLine_Dark = dark;
        effect.wonText = text;
        // A tier has a pair of colours: its own at low alpha, then a darkened one slightly less
        // transparent. They replace the neutral colours set above once a tier is known.
        for (std::size_t tier = 0; tier < kDays.size(); ++tier) {
            const core::Color color = caseTierColor(kDays[tier]);
            effect.tierRays[tier] = {color.withAlpha(0.16f), Theme::shade(color, -0.4f).withAlpha(0.2f)};
        }
        effect.WinItemMenuPrefab = kWinItemMenu;
        effect.sting = "ui/reward";
    });
    // The effect is left inactive, so it stays unseen until it is activated; this comes last,
    // after the controller has its parts.
    root.setActive(false);
}

// Ends the popup's stage with it: the models stand in the world, not on the popup's canvas.
class StageOfPopup : public scene::Behaviour {
public:
    core::Handle<scene::Object> stage;

protected:
    void onDestroy() override {
        // The stage may have gone before the popup, for example when the whole scene ends, so the
        // handle is tested first.
        if (stage) stage->destroy();
    }
};

void winItemMenu(scene::Object& root) {
    scene::World& world = root.world();
    kit::screenCanvas(root, kItemSortOrder);
    scene::Object& dimmer = kit::uiObject(root, "Dimmer");
    kit::fill(dimmer);
    dimmer.add<ui::Image>().setColor(Theme::dimmer);
    scene::Object& title = kit::uiObject(root, "Title");
    // The title, the line and the buttons are placed from half the view's height, 340 / 2 = 170,
    // and lowered by `kItemDrop` like the view itself. A change of `kItemView` therefore moves
    // them along.
    kit::placeAt(title, {0.5f, 0.5f}, {0, kItemView.y / 2 + Theme::space(4) - kItemDrop},
                 {kItemView.x, Theme::space(6)});
    ui::Text& wonText = dynamicText(kit::label(
        title, "", {.face = Face::Title, .size = TypeSize::Display, .horizontal = text::HorizontalAlign::Center}));
    scene::Object& line = kit::uiObject(root, "Line");
    kit::placeAt(line, {0.5f, 0.5f}, {0, kItemView.y / 2 + Theme::space(1) - kItemDrop}, {kItemView.x * 0.6f, 4});
    // The common colour is a starting value; the controller gets this image together with a line
    // colour for each tier.
    ui::Image& upper = kit::shape(line, Theme::tier(kit::Tier::Common), 2);

    // The models: one case, one key, a case with its key, and the sets of six.
    scene::Object& place = main_menu::menuStagePlace(world, "WinItemStage", kItemPlace);
    // The stage is tied to the popup as soon as it exists, before the models are built on it.
    root.add<StageOfPopup>().stage = place;
    // The coloured trim of the models is gathered in two lists, so that the controller can repaint
    // cases and keys for the tier that was won. A model added here has to go through `collect` as
    // well, or it keeps the common colour.
    std::vector<core::Handle<scene::Object>> caseTrim, keyTrim;
    const auto collect = [&](const std::vector<core::Handle<render::Renderer>>& trim,
                             std::vector<core::Handle<scene::Object>>& into) {
        // Turns renderers into their objects and passes over empty handles, so the lists hold no
        // gaps.
        for (const auto& renderer : trim)
            if (renderer) into.emplace_back(renderer->object());
    };
    const auto group = [&](std::string_view name) -> scene::Object& { return world.create(name, &place); };
    scene::Object& case1 = group("Case_1");
    collect(main_menu::buildCaseModel(world, &case1, caseTierColor(CaseTier::Common), false).trim, caseTrim);
    scene::Object& key1 = group("Key_1");
    main_menu::KeyModelParts key = main_menu::buildKeyModel(world, &key1, caseTierColor(CaseTier::Common), false);
    // The key is enlarged and turned so that it fills the view when it is shown alone; beside the
    // case it gets a smaller scale.
    key.root.setLocalScale(Vec3{2.6f});
    key.root.setLocalPosition({0, 0.16f, 0});
    key.root.setLocalEulerAngles({0, 70, 0});
    collect(key.trim, keyTrim);
    scene::Object& both = group("CaseAndKey_1");
    collect(main_menu::buildCaseModel(world, &both, caseTierColor(CaseTier::Common), false).trim, caseTrim);
    main_menu::KeyModelParts keyBeside = main_menu::buildKeyModel(world, &both, caseTierColor(CaseTier::Common), false);
    keyBeside.root.setLocalPosition({0.46f, 0.08f, 0.16f});
    keyBeside.root.setLocalEulerAngles({0, 60, -20});
    keyBeside.root.setLocalScale(Vec3{1.4f});
    collect(keyBeside.trim, keyTrim);
    scene::Object& keys6 = group("Keys_6");
    scene::Object& cases6 = group("CasesAndKeys_6");
    for (int index = 0; index < 6; ++index) {
        // Three columns and two rows: the remainder less 1 gives -1, 0 or 1, so key 0 stands at
        // {-0.2, 0.2} and key 4 at {0, 0}.
        const float x = (static_cast<float>(index % 3) - 1) * 0.2f;
        const float y = index < 3 ? 0.2f : 0.0f;
        main_menu::KeyModelParts one = main_menu::buildKeyModel(world, &keys6, caseTierColor(CaseTier::Common), false);
        one.root.setLocalPosition({x, y, 0});
        one.root.setLocalEulerAngles({0, 80, 0});
        collect(one.trim, keyTrim);
        // The case is built under a parent of its own, so that scale and place can be set on the
        // parent without touching what the builder made.
        scene::Object& stack = world.create("Stack", &cases6);
        stack.setLocalScale(Vec3{0.5f});
        // The first three cases stand in front on the floor, the other three behind and 0.18
        // higher, so that they show over the front row; case 4, for instance, is at {0, 0.18,
        // -0.1}.
        stack.setLocalPosition(
            {(static_cast<float>(index % 3) - 1) * 0.36f, index < 3 ? 0.0f : 0.18f, index < 3 ? 0.1f : -0.1f});
        collect(main_menu::buildCaseModel(world, &stack, caseTierColor(CaseTier::Common), false).trim, caseTrim);
    }
    // The five groups share one spot, so they start hidden and the controller is left to show the
    // one that fits the prize.
    for (scene::Object* model : {&case1, &key1, &both, &keys6, &cases6}) {
        model->setLocalEulerAngles({0, -20, 0});
        model->setActive(false);
    }
    render::Camera& camera = main_menu::menuStageCamera(world, place, {0.1f, 0.75f, 1.6f}, {0.08f, 0.17f, 0}, 32);
    scene::Object& view = kit::uiObject(root, "View");
    kit::placeAt(view, {0.5f, 0.5f}, {0, -kItemDrop}, kItemView);
    view.add<ui::CameraView>().setCamera(camera);
    // Dragging over the view turns the model through this controller, which is handed on below so
    // that the popup can tell it what to turn.
    weapons::RotateObjectController& rotate = kit::dragToTurn(view);

    scene::Object& actions = kit::uiObject(root, "Actions");
    kit::placeAt(actions, {0.5f, 0.5f}, {0, -kItemView.y / 2 - Theme::space(5) - kItemDrop},
                 {kItemView.x, Theme::touchTarget});
    kit::ButtonParts close = kit::secondaryButton(actions, "Close", "Close", Icon::Close);
    localizedText(*close.label);
    // The centre is moved left by half the button's own width and one space more, and the other
    // button is moved right likewise. The gap between them thus stays two spaces about the middle,
    // whatever their widths.
    kit::placeAt(close.object, {0.5f, 0.5f}, {-close.size.x / 2 - Theme::space(1), 0}, close.size);
    kit::ButtonParts toCases = kit::mainActionButton(actions, "GoToCases", "GO TO CASES", Icon::Case);
    localizedText(*toCases.label);
    kit::placeAt(toCases.object, {0.5f, 0.5f}, {toCases.size.x / 2 + Theme::space(1), 0}, toCases.size);

    root.addConfigured<rewards::popups::WinItemMenuController>([&](rewards::popups::WinItemMenuController& item) {
        item.RotateObjectControllerInst = rotate;
        item.upperImage = upper;
        item.wonText = wonText;
        item.Case_1 = case1;
        item.Key_1 = key1;
        item.CaseAndKey_1 = both;
        item.Keys_6 = keys6;
        item.CasesAndKeys_6 = cases6;
        item.casesObjectsToChangeTexture = caseTrim;
        item.keyObjectsToChangeTexture = keyTrim;
        // The slots follow `kDays`, so slot 1 is Rare in the line, case and key colours alike.
        for (std::size_t tier = 0; tier < kDays.size(); ++tier) {
            item.lineColors[tier] = caseTierColor(kDays[tier]);
            item.caseColors[tier] = caseTierColor(kDays[tier]);
            item.keyColors[tier] = caseTierColor(kDays[tier]);
        }
        close.button.onClick.subscribe(&item, &rewards::popups::WinItemMenuController::closeButtonClicked);
        toCases.button.onClick.subscribe(&item, &rewards::popups::WinItemMenuController::openCasesMenu);
    });
}

// The day of the four-day cycle: its case shown live, what it gives, and where it stands in the cycle.
scene::Object& dailyDay(scene::Object& body, std::size_t day) {
    scene::Object& object = kit::uiObject(body, fmt::format("Day{}", day + 1));
    kit::fill(object);
    const CaseTier tier = kDays[day];
    scene::Object& stage = kit::uiObject(object, "Case");
    kit::fill(stage,
              {.left = Theme::space(2), .right = Theme::space(2), .top = Theme::space(1), .bottom = kDayTextArea});
    kit::shape(stage, Theme::shade(caseTierColor(tier), -0.6f));
    // The view borrows the camera of the case card already in the world, found by the tier's
    // numeric value and not by the day. Without such an object the day keeps just its tinted
    // plate. An object of that name must carry a camera, since it is used without a further test.
    if (scene::Object* camera = body.world().findByName(fmt::format("CaseCardCamera{}", static_cast<int>(tier))))
        kit::fill(kit::uiObject(stage, "View"))
            .object()
            .add<ui::CameraView>()
            .setCamera(*camera->get<render::Camera>());
    // Indexed by the day like `kDays`, so the order and the number of texts must agree with it.
    constexpr std::array<std::string_view, 4> kTexts{
        "Everyday you will get a new reward!\n\nToday you get a Common Case with Key!",
        "Everyday you will get a new reward!\n\nToday you get a Rare Case with Key!",
        "Everyday you will get a new reward!\n\nToday you get a Epic Case with Key!",
        "Everyday you will get a new reward!\n\nToday you get a Special Case with Key!"};
    localizedText(
        kit::labelChild(object, "Text", kTexts[day],
                        {.face = Face::Sentence, .horizontal = text::HorizontalAlign::Center, .wraps = true},
                        {.left = Theme::space(3), .right = Theme::space(3), .top = 0, .bottom = Theme::space(7)}));
    // Anchoring both ends to the bottom edge makes the offsets that follow plain heights above
    // that edge.
    kit::fill(*object.findChild("Text"), {.left = Theme::space(3), .right = Theme::space(3), .bottom = Theme::space(7)})
        .setAnchors({0, 0}, {1, 0});
    // These offsets replace the insets given before: the text runs from `space(7)`, above the
    // pips, up to `space(1)` below the case's view, and so keeps its height if the popup grows.
    object.findChild("Text")->get<ui::RectTransform>()->setOffsets({Theme::space(3), Theme::space(7)},
                                                                   {-Theme::space(3), kDayTextArea - Theme::space(1)});
    scene::Object& pips = kit::uiObject(object, "Cycle");
    kit::alongBottom(pips, Theme::space(4), Theme::space(8), Theme::space(2));
    for (std::size_t other = 0; other < kDays.size(); ++other) {
        scene::Object& pip = kit::uiObject(pips, fmt::format("Pip{}", other + 1));
        // A pip takes a quarter of the width: the second, with `other` = 1, runs from 0.25 to 0.5,
        // and the offsets then trim one space from both of its sides.
        pip.get<ui::RectTransform>()->setAnchors({static_cast<float>(other) / 4, 0},
                                                 {static_cast<float>(other + 1) / 4, 1});
        pip.get<ui::RectTransform>()->setOffsets({Theme::space(1), 0}, {-Theme::space(1), 0});
        // Today's pip wears its tier's colour and the others stay plain, so the row shows how far
        // the cycle has come.
        const bool today = other == day;
        kit::shape(pip, today ? caseTierColor(kDays[other]) : Theme::raisedPanel);
        kit::labelChild(pip, "Day", fmt::format("{}", other + 1),
                        {.face = Face::Title,
                         .color = today ? Theme::onMainAction : Theme::quietText,
                         .horizontal = text::HorizontalAlign::Center});
    }
    return object;
}

void dailyRewardPopup(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "New Daily Reward!", kDailySize);
    localizedText(popup.title);
    // The frame's close button is hidden, which leaves "COLLECT" as the popup's own way on.
    popup.close.object.setActive(false);
    auto& daily = root.add<rewards::popups::DailyRewardPopUpController>();
    // The four days are built in advance in the same body, one over another, and go into the list
    // in day order, so that the controller can pick a day by its index.
    for (std::size_t day = 0; day < kDays.size(); ++day)
        daily.dailyRewards.emplace_back(dailyDay(popup.body, day));
    daily.purchaseSuccsessEffectPrefab = kWinEffect;
    kit::ButtonParts collect = kit::mainActionButton(popup.actions, "Collect", "COLLECT", Icon::Check);
    localizedText(*collect.label);
    kit::placeAt(collect.object, {1, 0.5f}, {}, collect.size);
    collect.button.onClick.subscribe(&daily, &rewards::popups::DailyRewardPopUpController::getRewardClicked);
}

void missionCompleteNotice(scene::Object& root) {
    kit::screenCanvas(root, kNoticeSortOrder);
    scene::Object& plate = kit::uiObject(root, "Plate");
    // Under the menus' top bar; over a match, where the results fill the middle, at the screen's top edge.
    const bool underTopBar = root.world().findByName(kit::kTopBarName) != nullptr;
    // The place is settled once, as the notice is built: below the bar by two spaces if there is
    // one, otherwise one space from the top edge.
    const float fromTop = (underTopBar ? kit::kTopBarHeight : 0) + Theme::space(underTopBar ? 2 : 1);
    kit::placeAt(plate, {0.5f, 1}, {0, -fromTop}, kNoticeSize);
    kit::panel(plate, true);
    // The image comes from `kit::panel`, so this must follow it. A notice may appear over live
    // buttons, and its plate lets presses through to them.
    plate.get<ui::Image>()->setPointerTarget(false);
    scene::Object& tick = kit::uiObject(plate, "Tick");
    kit::placeAt(tick, {0, 0.5f}, {Theme::space(2), 0}, {40, 40});
    kit::iconChild(tick, Icon::Check, Theme::good, 40);
    ui::Text& text = kit::labelChild(plate, "Mission", "", {.face = Face::Title, .size = TypeSize::Body},
                                     {.left = Theme::space(8), .right = Theme::space(2)});
    root.add<rewards::missions::MissionCompletedPopUpController>().missionDescriptionText = text;
}

void boostMissionPopup(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "Collect", {640, 400});
    localizedText(popup.title);
    auto& boost = root.add<rewards::missions::MissionCollectBoostPopUpController>();
    // Makes one row of an icon and a number, and returns the label for the controller to fill. The
    // place is a fraction of the body, and the inset of 40 keeps the number 12 clear of the
    // 28-wide icon.
    const auto amount = [&](std::string_view name, float x, float y, Icon icon, core::Color color) -> ui::Text& {
        scene::Object& row = kit::uiObject(popup.body, name);
        kit::placeAt(row, {x, y}, {}, {200, Theme::space(5)});
        scene::Object& iconHolder = kit::uiObject(row, "Icon");
        kit::placeAt(iconHolder, {0, 0.5f}, {0, 0}, {28, 28});
        kit::iconChild(iconHolder, icon, color, 28);
        return kit::labelChild(row, "Amount", "", {.face = Face::Title, .size = TypeSize::Title}, {.left = 40});
    };
    // Plain amounts stand in the left column at a quarter of the width and boosted ones at three
    // quarters; a currency keeps the same height in both, so that the two can be compared across.
    boost.goldNormalTxt = amount("GoldNormal", 0.25f, 0.8f, Icon::Coin, Theme::gold);
    boost.xpNormalTxt = amount("XpNormal", 0.25f, 0.55f, Icon::Star, Theme::text);
    boost.diamondsNormalTxt = amount("DiamondsNormal", 0.25f, 0.3f, Icon::Diamond, Theme::diamond);
    boost.goldBoostedTxt = amount("GoldBoosted", 0.75f, 0.8f, Icon::Coin, Theme::gold);
    boost.xpBoostedTxt = amount("XpBoosted", 0.75f, 0.55f, Icon::Star, Theme::text);
    boost.diamondsBoostedTxt = amount("DiamondsBoosted", 0.75f, 0.3f, Icon::Diamond, Theme::diamond);
    boost.percentToBoostTxt = kit::labelChild(
        popup.body, "Percent", "",
        {.color = Theme::quietText, .horizontal = text::HorizontalAlign::Center, .wraps = true}, {.top = 150});
    kit::ButtonParts collect = kit::secondaryButton(popup.actions, "Collect", "Collect");
    localizedText(*collect.label);
    // "Collect" is moved left by the main action's standard width and a gap to make room for
    // "WATCH" at the right edge; a wider main button would run into it.
    kit::placeAt(collect.object, {1, 0.5f}, {-kit::kMainActionWidth - Theme::space(2), 0}, collect.size);
    kit::ButtonParts watch = kit::mainActionButton(popup.actions, "Boost", "WATCH", Icon::Play);
    localizedText(*watch.label);
    kit::placeAt(watch.object, {1, 0.5f}, {}, watch.size);
    // The controller gets the buttons as whole objects, apart from the clicks subscribed below.
    boost.collectBtn = collect.object;
    boost.boostBtn = watch.object;
    collect.button.onClick.subscribe(&boost,
                                     &rewards::missions::MissionCollectBoostPopUpController::collectButtonClicked);
    watch.button.onClick.subscribe(&boost, &rewards::missions::MissionCollectBoostPopUpController::boostButtonClicked);
    // The close button runs the same handler as "Collect", so leaving this way counts as taking
    // the plain reward.
    popup.close.button.onClick.subscribe(&boost,
                                         &rewards::missions::MissionCollectBoostPopUpController::collectButtonClicked);
}

} // namespace

// Ties the paths to the builders. `kWinEffect` and `kWinItemMenu` are also handed to controllers
// above, so these two must be registered for the chain from the daily reward to the item menu to
// work.
void registerRewardPopups(scene::Registry& registry) {
    registry.addTemplate(kWinEffect, winEffect);
    registry.addTemplate(kWinItemMenu, winItemMenu);
    registry.addTemplate(menus::kDailyRewardPopUp, dailyRewardPopup);
    registry.addTemplate(rewards::missions::kMissionsCompleteSmallPopUp, missionCompleteNotice);
    registry.addTemplate(kBoostMissionPopUp, boostMissionPopup);
}

} // namespace scenes::popups
