#include "scenes/main_menu/CaseCounters.h"

#include "localization/LocalizeTextField.h"
#include "menus/ContentWithTabsController.h"
#include "menus/SideBarMenuController.h"
#include "platform/core/EnumNames.h"
#include "rewards/cases/CaseCounter.h"
#include "rewards/cases/CasesMenuController.h"
#include "scenes/kit/Panels.h"
#include "scenes/main_menu/RewardLooks.h"

#include <array>

namespace scenes::main_menu {
namespace {

namespace cases = rewards::cases;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;
using state::CaseTier;

constexpr std::array kTiers{CaseTier::Common, CaseTier::Rare, CaseTier::Epic, CaseTier::Special};
constexpr core::Vec2 kChip{72, Theme::touchTarget};
constexpr float kStripe = 4;
constexpr float kTitle = Theme::space(5);
constexpr float kRowLabel = Theme::space(9); // Room for the row's icon at the left.

} // namespace

kit::ButtonParts tierCounterButton(scene::Object& parent, Counted counted, CaseTier tier, core::Vec2 size,
                                   bool withIcon, menus::SideBarMenuController& sideBar,
                                   cases::CasesMenuController* menu, menus::ContentWithTabsController* tabs) {
    const bool keys = counted == Counted::Keys;
    kit::ButtonParts button =
        kit::makeButton(parent, fmt::format("{}{}", core::nameOf(tier), keys ? "Keys" : "Cases"), "x0",
                        withIcon ? std::optional{keys ? Icon::Key : Icon::Case} : std::nullopt, size,
                        kit::secondaryStyle(), TypeSize::Title);
    scene::Object& stripe = kit::uiObject(button.object, "Tier");
    kit::alongBottom(stripe, kStripe, Theme::space(1), 0);
    kit::shape(stripe, caseTierColor(tier), 0);
    cases::CaseCounter* counter = nullptr;
    if (keys) {
        auto& shown = button.object.add<cases::ShowKeysNumber>();
        shown.keysToShowNum = {tier};
        counter = &shown;
    } else {
        auto& shown = button.object.add<cases::ShowCasesNumber>();
        shown.casesToShowNum = {tier};
        counter = &shown;
    }
    counter->textField = *button.label;
    counter->SideBarMenuControllerInst = sideBar;
    if (tabs) counter->CasesHolderTabs = *tabs;
    if (menu) counter->CasesMenuControllerInst = *menu;
    using Open = void (cases::CaseCounter::*)();
    constexpr std::array<Open, 4> opens{
        &cases::CaseCounter::openCommonCasesMenuOrStore, &cases::CaseCounter::openRareCasesMenuOrStore,
        &cases::CaseCounter::openEpicCasesMenuOrStore, &cases::CaseCounter::openSpecialCasesMenuOrStore};
    button.button.onClick.subscribe(counter, opens[static_cast<std::size_t>(tier)]);
    return button;
}

scene::Object& caseCountersPanel(scene::Object& content, menus::SideBarMenuController& sideBar) {
    const float width = kRowLabel + kTiers.size() * (kChip.x + Theme::space(1)) + Theme::space(1);
    const float height = kTitle + 2 * (kChip.y + Theme::space(1)) + Theme::space(2);
    scene::Object& panel = kit::uiObject(content, "CasesAndKeys");
    kit::placeAt(panel, {0, 1}, {Theme::space(4), -Theme::space(4)}, {width, height});
    kit::panel(panel);
    kit::labelChild(panel, "Title", "Cases", {.face = Face::Title},
                    {.left = Theme::space(2), .right = Theme::space(2), .bottom = height - kTitle})
        .object()
        .add<localization::LocalizeTextField>();
    for (const Counted counted : {Counted::Cases, Counted::Keys}) {
        const float y = counted == Counted::Cases ? Theme::space(1) + kChip.y + Theme::space(1) : Theme::space(1);
        scene::Object& mark = kit::uiObject(panel, counted == Counted::Cases ? "CasesRow" : "KeysRow");
        kit::placeAt(mark, {0, 0}, {Theme::space(2), y + Theme::space(1)},
                     {kRowLabel - Theme::space(3), kChip.y - Theme::space(2)});
        kit::iconChild(mark, counted == Counted::Cases ? Icon::Case : Icon::Key, Theme::quietText,
                       kChip.y - Theme::space(3));
        for (std::size_t index = 0; index < kTiers.size(); ++index) {
            kit::ButtonParts chip = tierCounterButton(panel, counted, kTiers[index], kChip, false, sideBar);
            kit::placeAt(chip.object, {0, 0}, {kRowLabel + index * (kChip.x + Theme::space(1)), y}, kChip);
        }
    }
    return panel;
}

} // namespace scenes::main_menu
