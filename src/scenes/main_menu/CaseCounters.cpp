/*
 * Builds the counters of cases and keys from kit buttons and wires them to the menus.
 * tierCounterButton makes the one-tier button that the home panel and the drop-downs share: a
 * counter component on the button is handed the label and the menus and takes the tap.
 * caseDropDowns builds both drop-downs before their tier buttons, because each of those is handed
 * both menus. Panel sizes and row places are worked out from the chip constants, so they follow
 * when a chip's size changes.
 */
#include "scenes/main_menu/CaseCounters.h"

#include "localization/LocalizeTextField.h"
#include "menus/ContentWithTabsController.h"
#include "menus/DropDownMenu.h"
#include "menus/SideBarMenuController.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/Button.h"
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

// The order here is the order of the chips, left to right in the home panel and top to bottom in a
// drop-down; the panels' sizes follow from the count.
constexpr std::array kTiers{CaseTier::Common, CaseTier::Rare, CaseTier::Epic, CaseTier::Special};
constexpr core::Vec2 kChip{72, Theme::touchTarget};
constexpr float kStripe = 4;
constexpr float kTitle = Theme::space(5);
constexpr float kRowLabel = Theme::space(9); // Room for the row's icon at the left.
constexpr core::Vec2 kBarChip{112, Theme::touchTarget};
constexpr core::Vec2 kDropDownChip{136, Theme::touchTarget};
// The wallet's own width from the bar's right edge to its first counter: its margin, the settings button, the two
// balances and the gaps between them.
constexpr float kWalletReach =
    Theme::space(2) + Theme::touchTarget + 2 * kit::kWalletCounterWidth + 3 * Theme::space(1);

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
    // The two components differ only in which list of tiers they take; the rest is wired through
    // their shared base class.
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
    // Indexed by the tier's own enum value and not by its place in kTiers, so this order must
    // match the values of CaseTier, with Common at 0.
    constexpr std::array<Open, 4> opens{
        &cases::CaseCounter::openCommonCasesMenuOrStore, &cases::CaseCounter::openRareCasesMenuOrStore,
        &cases::CaseCounter::openEpicCasesMenuOrStore, &cases::CaseCounter::openSpecialCasesMenuOrStore};
    button.button.onClick.subscribe(counter, opens[static_cast<std::size_t>(tier)]);
    return button;
}

scene::Object& caseCountersPanel(scene::Object& content, menus::SideBarMenuController& sideBar) {
    // With chips of 72 x 56 this gives 72 + 4 * 80 + 8 = 400 wide and 40 + 2 * 64 + 16 = 184 high.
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
        // Rows are measured up from the panel's bottom: keys at 8, cases at 8 + 56 + 8 = 72. The
        // cases row ends at 128, below the title's strip, which begins at 184 - 40 = 144.
        const float y = counted == Counted::Cases ? Theme::space(1) + kChip.y + Theme::space(1) : Theme::space(1);
        scene::Object& mark = kit::uiObject(panel, counted == Counted::Cases ? "CasesRow" : "KeysRow");
        kit::placeAt(mark, {0, 0}, {Theme::space(2), y + Theme::space(1)},
                     {kRowLabel - Theme::space(3), kChip.y - Theme::space(2)});
        kit::iconChild(mark, counted == Counted::Cases ? Icon::Case : Icon::Key, Theme::quietText,
                       kChip.y - Theme::space(3));
        for (std::size_t index = 0; index < kTiers.size(); ++index) {
            kit::ButtonParts chip = tierCounterButton(panel, counted, kTiers[index], kChip, false, sideBar);
            // Chips start at 72, 152, 232 and 312; the last ends at 384, 16 units short of the
            // panel's right edge.
            kit::placeAt(chip.object, {0, 0}, {kRowLabel + index * (kChip.x + Theme::space(1)), y}, kChip);
        }
    }
    return panel;
}

namespace {

// The menu component sits on the bar's chip and the panel under the bar's canvas, so the two are
// handed back together for the tier buttons to be added and wired.
struct DropDownParts {
    menus::DropDownMenu& menu;
    scene::Object& panel;
};

// A counter of all four tiers on the bar, and the panel that it drops down, hidden until then; `right` is the
// counter's right edge from the bar's.
DropDownParts barDropDown(scene::Object& barCanvas, scene::Object& wallet, Counted counted, float right) {
    const bool keys = counted == Counted::Keys;
    kit::ButtonParts chip =
        kit::makeButton(wallet, keys ? "KeysDropDown" : "CasesDropDown", "x0", keys ? Icon::Key : Icon::Case, kBarChip,
                        kit::secondaryStyle(), TypeSize::Body);
    // Each chip goes to the front of the wallet, so the one built last comes first. Cases are
    // built after keys and so stand before them.
    chip.object.setSiblingIndex(0);
    if (keys) {
        chip.object.add<cases::ShowKeysNumber>().keysToShowNum = {kTiers.begin(), kTiers.end()};
    } else {
        chip.object.add<cases::ShowCasesNumber>().casesToShowNum = {kTiers.begin(), kTiers.end()};
    }
    // Looked up by the base class, which finds whichever of the two components was added above.
    chip.object.get<cases::CaseCounter>()->textField = *chip.label;

    scene::Object& holder = kit::uiObject(barCanvas, keys ? "BuyKeysDropDown" : "BuyCasesDropDown");
    kit::fill(holder);
    // Beside the panel, a tap closes it.
    scene::Object& beside = kit::uiObject(holder, "Beside");
    kit::fill(beside);
    // Quite transparent, but still an image, so that the button over the whole holder has
    // something for a tap to land on.
    beside.add<ui::Image>().setColor(core::Color{0, 0, 0, 0});
    auto& closer = beside.add<ui::Button>();

    // The title, four chips with their gaps and a margin: 40 + 4 * 64 + 16 = 312.
    const float height = kTitle + kTiers.size() * (kDropDownChip.y + Theme::space(1)) + Theme::space(2);
    // Made after "Beside", the panel lies over it, so its chips get their taps before the closing
    // button does.
    scene::Object& panel = kit::uiObject(holder, "Panel");
    kit::placeAt(panel, {1, 1}, {-right, -kit::kTopBarHeight - Theme::space(1)},
                 {kDropDownChip.x + 2 * Theme::space(2), height});
    kit::panel(panel, true);
    // The panel's own background takes taps too; otherwise one in a gap between chips would fall
    // through to the closing button behind it.
    panel.get<ui::Image>()->setPointerTarget(true);
    kit::labelChild(panel, "Title", keys ? "Keys" : "Cases", {.face = Face::Title},
                    {.left = Theme::space(2), .right = Theme::space(2), .bottom = height - kTitle})
        .object()
        .add<localization::LocalizeTextField>();

    // The menu lives on the chip and not in the holder that it shows and hides, so it stays on an
    // active object while the holder is switched off.
    auto& menu = chip.object.addConfigured<menus::DropDownMenu>([&](menus::DropDownMenu& dropDown) {
        dropDown.dropDownMenusCanvas = holder;
        dropDown.animatorInst = panel.add<animation::Animator>("animations/menus/upperBarDropDown.json");
    });
    chip.button.onClick.subscribe(&menu, &menus::DropDownMenu::toggle);
    closer.onClick.subscribe(&menu, &menus::DropDownMenu::dropDownClosed);
    holder.setActive(false);
    return {menu, panel};
}

} // namespace

void caseDropDowns(scene::Object& barCanvas, const kit::TopBarParts& top, menus::SideBarMenuController& sideBar) {
    // The top bar must already have its "Wallet" child, which is used here without a check.
    scene::Object& wallet = *top.object.findChild("Wallet");
    const float keysRight = kWalletReach;
    // One chip and its gap further from the edge: 112 + 8 = 120 units left of the keys, so each
    // panel drops below its own chip.
    const float casesRight = keysRight + kBarChip.x + Theme::space(1);
    DropDownParts keys = barDropDown(barCanvas, wallet, Counted::Keys, keysRight);
    DropDownParts cases = barDropDown(barCanvas, wallet, Counted::Cases, casesRight);
    auto& title = *top.title.object().get<ui::RectTransform>();
    // The title's right edge moves in by the two chips and their gaps, 2 * 120 = 240 units. The
    // shift is relative, so a second call would take the room again.
    title.setOffsets(title.offsetMin(),
                     {title.offsetMax().x - 2 * (kBarChip.x + Theme::space(1)), title.offsetMax().y});

    for (const auto& [parts, counted] : {std::pair{&keys, Counted::Keys}, std::pair{&cases, Counted::Cases}}) {
        for (std::size_t index = 0; index < kTiers.size(); ++index) {
            kit::ButtonParts chip =
                tierCounterButton(parts->panel, counted, kTiers[index], kDropDownChip, true, sideBar);
            // The prefix tells these from the home panel's chips: "DropDownCommonKeys" here,
            // "CommonKeys" there.
            chip.object.setName(fmt::format("DropDown{}", chip.object.name()));
            // Measured down from the panel's top: the chips start at 40, 104, 168 and 232, and the
            // last ends at 288 of 312.
            kit::placeAt(chip.object, {0, 1}, {Theme::space(2), -kTitle - index * (kDropDownChip.y + Theme::space(1))},
                         kDropDownChip);
            // The local variable `cases` does not get in the way here: before `::` the language
            // looks only for namespaces and types, so this still finds the namespace alias.
            auto* counter = chip.object.get<cases::CaseCounter>();
            // Both menus go to each counter, whichever panel it is in, so that following one can
            // close both drop-downs.
            counter->BuyCasesDropDown = cases.menu;
            counter->BuyKeysDropDown = keys.menu;
        }
    }
}

} // namespace scenes::main_menu
