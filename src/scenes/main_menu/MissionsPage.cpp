/*
 * Builds the daily-missions page as a tree of UI objects and hands their texts, buttons and fills
 * to the components that drive them. missionsPage puts the controller on the content's parent,
 * then has missionRow build the rows and register a representer for each with that controller. The
 * two clickable buttons of a row call back into that row's own representer. The badge is the one
 * part that hangs outside the page, on the side bar's own button.
 */
#include "scenes/main_menu/MissionsPage.h"
#include "scenes/main_menu/RewardLooks.h"

#include "menus/SideBarMenuController.h"
#include "platform/scene/World.h"
#include "rewards/missions/DailyMissionRepresenter.h"
#include "rewards/missions/DailyMissionsController.h"
#include "rewards/missions/DailyMissionsNotifyInMenu.h"
#include "rewards/missions/DailyMissionsRefreshTimer.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Panels.h"
#include "scenes/popups/RewardPopups.h"

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
namespace missions = rewards::missions;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

constexpr int kRows = 3;
constexpr float kRowGap = Theme::space(2);
// These two widths are kept free at the right end of a row. The aim text and the progress bar stop
// short of their sum, 532 units, so widening either one narrows both of those.
constexpr float kActionWidth = 232;
constexpr float kRewardsWidth = 300;
// An index into the side bar's tabButtons, counted from zero, so it means the fourth tab.
constexpr int kMissionsPage = 3;

// One reward: its icon and amount.
ui::Text& reward(scene::Object& parent, std::string_view name, int slot, Icon icon, core::Color color) {
    scene::Object& holder = kit::uiObject(parent, name);
    // Each slot takes a third of the parent's width: slot 1 runs from 1/3 to 2/3. A fourth slot
    // would fall outside the parent.
    holder.get<ui::RectTransform>()->setAnchors({static_cast<float>(slot) / 3, 0},
                                                {static_cast<float>(slot + 1) / 3, 1});
    holder.get<ui::RectTransform>()->setOffsets({0, 0}, {0, 0});
    scene::Object& iconHolder = kit::uiObject(holder, "Icon");
    kit::placeAt(iconHolder, {0, 0.5f}, {Theme::space(2), 0}, {28, 28});
    kit::iconChild(iconHolder, icon, color, 28);
    return kit::labelChild(holder, "Amount", "0", {.face = Face::Title, .size = TypeSize::Title},
                           {.left = Theme::space(6)});
}

// Builds one row and wires its parts to a new representer. Representers are appended, so calling
// this in row order keeps the controller's list in the order seen on the screen.
void missionRow(scene::Object& list, int row, missions::DailyMissionsController& controller) {
    scene::Object& object = kit::uiObject(list, fmt::format("Mission{}", row + 1));
    auto& rect = *object.get<ui::RectTransform>();
    // Anchors count up from the bottom, so row 0 lies at the top: of three rows it spans 2/3 to 1,
    // and row 2 spans 0 to 1/3.
    const float top = 1 - static_cast<float>(row) / kRows, bottom = 1 - static_cast<float>(row + 1) / kRows;
    rect.setAnchors({0, bottom}, {1, top});
    // Two neighbours each give up half of the gap, 8 units of 16, while the outer edges of the
    // first and last row stay flush with the list.
    rect.setOffsets({0, row == kRows - 1 ? 0 : kRowGap / 2}, {0, row == 0 ? 0 : -kRowGap / 2});
    kit::panel(object);
    auto& representer = object.add<missions::DailyMissionRepresenter>();
    controller.dailyMissionReprenterRows.emplace_back(representer);
    representer.BoostMissionPopUpPrefab = popups::kBoostMissionPopUp;

    // The mission, its tick and its progress, at the left.
    scene::Object& tick = kit::uiObject(object, "Tick");
    kit::placeAt(tick, {0, 1}, {Theme::space(3), -Theme::space(3) + 2}, {28, 28});
    kit::iconChild(tick, Icon::Check, Theme::good, 28);
    representer.missionCompletedCheckBox = tick;
    ui::Text& aim = kit::labelChild(
        object, "Aim", "", {.face = Face::Title, .size = TypeSize::Title},
        {.left = Theme::space(8), .right = kActionWidth + kRewardsWidth + Theme::space(6), .top = Theme::space(2)});
    aim.object().get<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
    // With both anchors on the top edge, the offsets alone give the height: from 48 to 16 units
    // below the top, a strip 32 high. Its right end stays 232 + 300 + 48 = 580 units in from the
    // row's edge.
    aim.object().get<ui::RectTransform>()->setOffsets(
        {Theme::space(8), -Theme::space(6)}, {-kActionWidth - kRewardsWidth - Theme::space(6), -Theme::space(2)});
    aim.setRichText(true);
    representer.missionDescriptionText = aim;
    kit::ProgressParts progress = kit::progressBar(object, "Progress", 0, "0 / 1");
    // The bar takes what the rewards and the actions leave of the row.
    auto& bar = *progress.object.get<ui::RectTransform>();
    bar.setAnchors({0, 0}, {1, 0});
    bar.setPivot({0, 0});
    // The bar is 40 units high, from 24 to 64 above the row's bottom, and begins at the same left
    // edge as the aim text.
    bar.setOffsets({Theme::space(8), Theme::space(3)},
                   {-kActionWidth - kRewardsWidth - Theme::space(8), Theme::space(3) + Theme::space(5)});
    representer.ProgressBarFill = progress.fill;
    representer.missionProgressTxt = progress.label;

    // The rewards, in the middle.
    scene::Object& rewards = kit::uiObject(object, "Rewards");
    // Moving the anchors to the right edge turns the offsets into distances from that edge, so the
    // box stays 300 wide however wide the row is.
    kit::fill(rewards, {.top = Theme::space(2), .bottom = Theme::space(2)}).setAnchors({1, 0}, {1, 1});
    rewards.get<ui::RectTransform>()->setOffsets({-kActionWidth - kRewardsWidth - Theme::space(4), Theme::space(2)},
                                                 {-kActionWidth - Theme::space(4), -Theme::space(2)});
    kit::shape(rewards, Theme::raisedPanel);
    representer.GoldRewardText = reward(rewards, "Gold", 0, Icon::Coin, Theme::gold);
    representer.ExperienceRewardText = reward(rewards, "Experience", 1, Icon::Star, Theme::text);
    representer.DiamondsRewardText = reward(rewards, "Diamonds", 2, Icon::Diamond, Theme::diamond);

    // What can be done: nothing yet, collect, or draw another mission.
    scene::Object& actions = kit::uiObject(object, "Actions");
    kit::fill(actions).setAnchors({1, 0}, {1, 1});
    actions.get<ui::RectTransform>()->setOffsets({-kActionWidth - Theme::space(2), 0}, {-Theme::space(2), 0});
    // Three alternatives share the middle of the actions area: this button, the collect button and
    // the collected holder with its reroll button. The representer is given each of them.
    kit::ButtonParts waiting = kit::secondaryButton(actions, "NotCollected", "Collect", Icon::Lock, kActionWidth);
    localizedText(*waiting.label);
    // This button only shows a state: it has no click handler and takes no input.
    waiting.button.setInteractable(false);
    kit::placeAt(waiting.object, {0.5f, 0.5f}, {}, waiting.size);
    representer.NotCollectedButton = waiting.object;
    kit::ButtonParts collect = kit::mainActionButton(actions, "CollectReward", "COLLECT", Icon::Check, kActionWidth);
    localizedText(*collect.label);
    kit::placeAt(collect.object, {0.5f, 0.5f}, {}, collect.size);
    collect.button.onClick.subscribe(&representer, &missions::DailyMissionRepresenter::collectRewardButtonClicked);
    representer.CollectRewardButton = collect.button;
    scene::Object& collected = kit::uiObject(actions, "Collected");
    kit::fill(collected);
    kit::ButtonParts reroll = kit::secondaryButton(collected, "NewMission", "Free", Icon::Diamond, kActionWidth);
    if (reroll.icon) reroll.icon->setColor(Theme::diamond);
    kit::placeAt(reroll.object, {0.5f, 0.5f}, {}, reroll.size);
    reroll.button.onClick.subscribe(&representer, &missions::DailyMissionRepresenter::generateNewMissionButtonClicked);
    // This label is handed over as the price text, so it is not passed through localizedText as
    // its two siblings are.
    representer.diamondsToGenerateNewMissionTxt = *reroll.label;
    representer.missionCollectedObj = collected;
    // Created last, so that it lies over the other parts of the row.
    scene::Object& mask = kit::uiObject(object, "WhiteMask");
    kit::fill(mask);
    representer.WhiteMaskObject = mask;
}

} // namespace

// The content must already hang under a page object, since the controller is added to its parent.
missions::DailyMissionsController& missionsPage(scene::Object& content, menus::SideBarMenuController& sideBar) {
    scene::Object& page = *content.parent();
    auto& controller = page.add<missions::DailyMissionsController>();
    scene::Object& list = kit::uiObject(content, "Missions");
    kit::fill(list);
    for (int row = 0; row < kRows; ++row)
        missionRow(list, row, controller);
    scene::Object& timerHolder = kit::uiObject(content, "RefreshTimer");
    // The timer component sits on a child while the controller is given the holder, so switching
    // the holder off takes the timer with it.
    timerHolder.world().create("Timer", &timerHolder).add<missions::DailyMissionsRefreshTimer>();
    controller.dailyMissionsRefreshTimerObj = timerHolder;

    // The badge on the side bar's button.
    if (static_cast<std::size_t>(kMissionsPage) < sideBar.tabButtons.size() && sideBar.tabButtons[kMissionsPage]) {
        // A side bar with fewer than four tabs, or with an empty fourth one, simply gets no badge;
        // the page is built all the same.
        scene::Object& button = *sideBar.tabButtons[kMissionsPage];
        kit::BadgeParts badge = kit::badge(button, "!");
        // The notifier goes on the button and not on the badge, so hiding the badge does not
        // switch the notifier off with it.
        button.add<missions::DailyMissionsNotifyInMenu>().exclamationMarkInst = badge.object;
        badge.object.setActive(false);
    }
    return controller;
}

} // namespace scenes::main_menu
