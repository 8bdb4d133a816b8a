/*
 * Assembles the slot machine screen and wires its parts to their controllers. buildSlotMenu()
 * makes the shell first and the reel next, because the later steps need both: the controls start
 * the reel's spin and give it the refresh timer, and the won card and the alert hand their roots
 * to it. The popups stand on canvases of their own, ordered above one another by their sort order.
 * The gold bonus comes last and is built only when the state holds one.
 */
#include "blueprints/reel/BlueprintWonController.h"
#include "blueprints/reel/BlueprintsMenu_LeaveMessageController.h"
#include "blueprints/reel/GoldBonusController.h"
#include "blueprints/reel/RefreshTimer.h"
#include "blueprints/reel/SlotMachineReel.h"
#include "menus/UpdateTextValueFromGlobalVars.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StackLayout.h"
#include "scenes/blueprints/BlueprintScenes.h"
#include "scenes/blueprints/BlueprintsShell.h"
#include "state/GlobalVars.h"

#include "localization/LocalizationDataDictionary.h"
#include "platform/core/NumberText.h"

#include <fmt/format.h>

namespace scenes::blueprints {

namespace {

using ::blueprints::reel::BlueprintRepresenter;
using ::blueprints::reel::BlueprintWonController;
using ::blueprints::reel::BuySpins;
using ::blueprints::reel::GoldBonusController;
using ::blueprints::reel::RefreshTimer;
using ::blueprints::reel::SlotMachineReel;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

constexpr int kReelCards = 14;
constexpr float kStripHeight = 280;
constexpr core::Vec2 kCardFace{SlotMachineReel::kCardWidth, 240};
constexpr float kPointerSize = 48;
constexpr float kTopRow = 64;
// The first card starts this far left of the pointer, beyond the widest screen's edge, and wraps there.
constexpr float kRowStart = -1000;
constexpr core::Vec2 kWonCardSize{240, 264};
constexpr std::string_view kWonCardAnimator = "animations/blueprints/wonCard.json";
// The won card's glow reaches this far beyond the card, faint enough that the card's own colour leads.
constexpr float kGlowSpread = 12;
constexpr float kGlowAlpha = 0.22f;

// The spin button looks pressable only when a spin would start: with a spin owned and the reel at rest.
class SpinButtonState : public scene::Behaviour {
public:
    core::Handle<ui::Button> button;
    core::Handle<SlotMachineReel> reel;

protected:
    void onUpdate() override {
        // Does nothing until both handles are set, or once either object is gone.
        if (!button || !reel) return;
        const bool startsASpin = state::GlobalVars.reelSpinNum.get() > 0 && !reel->theReelIsSpinning();
        // Compared first, so that the button is touched only in a frame where the answer changes,
        // not in each update.
        if (button->interactable() != startsASpin) button->setInteractable(startsASpin);
    }
};

// Hands the face's texts to a representer on the same object. The dress callback keeps its own
// copy of the face, so the caller's local one may go out of scope, as it does after each turn of
// the loop in reelStrip.
BlueprintRepresenter& representerOn(BlueprintFace face) {
    auto& representer = face.object.add<BlueprintRepresenter>();
    representer.blueprintObjectName = face.name;
    representer.blueprintObjectDescription = face.group;
    representer.blueprintCardTypeText = face.tier;
    representer.blueprintMultiplierValueText = face.multiplier;
    representer.dress = [face](const ::blueprints::Blueprint& blueprint) { dressFace(face, blueprint); };
    return representer;
}

// Lays the cards in one row inside a masked strip, hangs the pointer over it and returns the reel,
// which now holds the cards, the pointer and the click sound.
SlotMachineReel& reelStrip(scene::Object& page) {
    scene::Object& strip = kit::uiObject(page, "ReelStrip");
    kit::alongTop(strip, kStripHeight, 0, kTopRow + Theme::space(1));
    kit::panel(strip);
    strip.add<ui::Mask>();
    auto& reel = strip.add<SlotMachineReel>();
    // The cards are anchored to the strip's centre, so x = 0 is its middle, where the pointer
    // hangs.
    reel.pointerX = 0;
    reel.endPointX = kRowStart;
    for (int i = 0; i < kReelCards; ++i) {
        BlueprintFace face = blueprintFace(strip, fmt::format("blueprint_{}", i), kCardFace);
        auto& rect = *face.object.get<ui::RectTransform>();
        rect.setAnchor({0.5f, 0.5f});
        // With the pivot on the left edge a card's x is its left side, which the row's start and
        // the wrap both count in.
        rect.setPivot({0, 0.5f});
        rect.setSizeDelta(kCardFace);
        // Card i stands i steps of a card and a gap to the right of the start: card 0 at -1000,
        // card 2 at -1000 plus two steps.
        rect.setAnchoredPosition(
            {kRowStart + static_cast<float>(i) * (SlotMachineReel::kCardWidth + reel.gapPlates), 0});
        // Added from left to right, so an element's index is also its place in the row at the
        // start.
        reel.reelElements.emplace_back(representerOn(face));
    }
    // The pointer hangs over the strip's middle and turns about its top.
    scene::Object& pointer = kit::uiObject(page, "ReelPointer");
    kit::placeAt(pointer, {0.5f, 1}, {0, -(kTopRow - kPointerSize)}, {kPointerSize, kPointerSize * 1.5f});
    // Set after placing, so the pointer's top lies 64 - 48 = 16 below the page's top and its tip
    // 72 further down, at 88, past the top row. A rotation then swings the tip and leaves the top
    // in place.
    pointer.get<ui::RectTransform>()->setPivot({0.5f, 1});
    // A pin: a round head on top and a blade pointing down at the cards, turning about the head.
    auto& shape = pointer.add<ui::VectorShape>();
    shape.setColor(Theme::mainAction);
    // The shape's coordinates are shares of its box with y pointing up: the head is centred at
    // 0.78 and the blade ends at 0, the lower edge.
    shape.addCircle({0.5f, 0.78f}, 0.22f);
    shape.addPolygon({{0.22f, 0.7f}, {0.78f, 0.7f}, {0.5f, 0.0f}});
    reel.ArrowReelInst = pointer;
    auto& click = strip.add<audio::AudioSource>();
    click.setClip("ui/reel_pin");
    reel.pinClickAudioSource = click;
    return reel;
}

// Builds the popup hidden. The reel gets its root and its representer, while the closer gets the
// animator, the reel and the click on Continue.
void wonCardPopup(scene::World& world, SlotMachineReel& reel) {
    scene::Object& root = kit::screenCanvas(world, "BlueprintWonPopUp", kit::kPopupSortOrder);
    kit::PopupParts popup = kit::popupFrame(root, "You won", {560, 520});
    // With the frame's own close button off, Continue is the button left, so a click to close goes
    // through closeClicked.
    popup.close.object.setActive(false);
    // Behind the card, a glow in the colour of the tier won; the card shows the one of its tier.
    std::array<core::Handle<scene::Object>, 3> glows;
    // Glow i belongs to kTiers[i], an order that the representer's glowEffects relies on. The
    // glows are made before the card so that they lie beneath it.
    for (std::size_t tier = 0; tier < glows.size(); ++tier) {
        const auto blueprintTier = ::blueprints::kTiers[tier];
        scene::Object& glow =
            kit::uiObject(popup.body, fmt::format("{}GlowEffect", ::blueprints::tierWord(blueprintTier)));
        // The card's 240 by 264 grows to 264 by 288 and is raised by 12, so the glow reaches out
        // equally on all four sides.
        kit::placeAt(glow, {0.5f, 1}, {0, kGlowSpread}, kWonCardSize + 2 * kGlowSpread);
        // Two rings of falling strength soften the glow's edge.
        for (const float spread : {kGlowSpread, kGlowSpread / 2}) {
            // The first ring has margins of 0 and reaches 12 beyond the card; the second has
            // margins of 6 and reaches 6. Where both lie, two layers of 0.22 cover about 1 - 0.78
            // * 0.78 = 0.39.
            scene::Object& ring = kit::uiObject(glow, "Ring");
            kit::fill(ring, {.left = kGlowSpread - spread,
                             .right = kGlowSpread - spread,
                             .top = kGlowSpread - spread,
                             .bottom = kGlowSpread - spread});
            // The corner grows with the spread, so that the ring's curve keeps an even distance
            // from a card with the theme's corner.
            kit::shape(ring, tierColor(blueprintTier).withAlpha(kGlowAlpha), Theme::corner + spread)
                .setPointerTarget(false);
        }
        glow.setActive(false);
        glows[tier] = glow;
    }
    BlueprintFace face = blueprintFace(popup.body, "WonCard", kWonCardSize);
    kit::placeAt(face.object, {0.5f, 1}, {0, 0}, kWonCardSize);
    auto& won = representerOn(face);
    won.glowEffects = glows;
    kit::ProgressParts progress = kit::progressBar(popup.body, "WonProgress", 0, "", kWonCardSize.x);
    // Measured from the body's top: the card's height of 264 and a gap, which puts the bar right
    // under the card and as wide as it.
    kit::placeAt(progress.object, {0.5f, 1}, {0, -kWonCardSize.y - Theme::space(2)}, {kWonCardSize.x, Theme::space(4)});
    auto& bar = progress.object.add<::blueprints::CountUpBar>();
    bar.fill = progress.fill;
    bar.counter = progress.label;
    won.bar = bar;
    kit::ButtonParts close =
        kit::mainActionButton(popup.actions, "CloseWonCard", "Continue", Icon::Check, kit::kSecondaryWidth);
    localized(*close.label);
    // The popup springs open with each win; the first tap on its button skips that and the count to their ends.
    auto& appearing = popup.frame.add<animation::Animator>(kWonCardAnimator);
    // The root is switched off between wins, so it is the restart on enabling that plays the
    // opening again.
    appearing.restartsWhenEnabled = true;
    auto& closer = root.add<BlueprintWonController>();
    closer.BlueprintWonAnimator = appearing;
    closer.SlotMachineReelInst = &reel;
    closer.BlueprintWonRepresenter = won;
    close.button.onClick.subscribe(&closer, &BlueprintWonController::closeClicked);
    reel.BlueprintPointedObjHolder = root;
    reel.BlueprintPointedObj = won;
    // Hidden last, once the parts are wired; the reel holds the root.
    root.setActive(false);
}

// Builds the question asked when the player leaves during a spin. Unlike the won card and the
// alert, its root must not be switched off here, and it has to keep the name that the top bar
// searches for.
void leaveWarning(scene::World& world, menus::UpperBarController& upper) {
    // Authored active: the top bar finds it by name as it starts, and hides it.
    scene::Object& root =
        kit::screenCanvas(world, menus::UpperBarController::kLeaveMessageName, kit::kPopupSortOrder + 2);
    kit::MessagePopupParts parts = kit::questionPopup(
        root, "The reel is spinning", "If you leave now, the spin is given back when you return.", "Stay", "Leave");
    // Without the frame's close button the player has to pick one of the two answers.
    parts.popup.close.object.setActive(false);
    auto& leave = root.add<::blueprints::reel::BlueprintsMenu_LeaveMessageController>();
    // Confirm is the Stay button and cancel the Leave button, as in the labels given above. Labels
    // and handlers must be swapped together, or a button would do the opposite of what it says.
    parts.confirm->button.onClick.subscribe(
        &leave, &::blueprints::reel::BlueprintsMenu_LeaveMessageController::stayButtonClicked);
    parts.cancel->button.onClick.subscribe(
        &leave, &::blueprints::reel::BlueprintsMenu_LeaveMessageController::leaveButtonClicked);
    (void)upper;
}

// Fills the rows above and below the strip. It needs the finished reel, for the spin button and
// the refresh timer, and the shell's popup for too little gold, which both purchases share.
void controls(scene::Object& page, SlotMachineReel& reel, BlueprintsShell& shell) {
    // Over the strip: the spins owned on the left, the deck's countdown and the early deal on the right.
    scene::Object& top = kit::uiObject(page, "ReelTopRow");
    // The row ends one space above kTopRow and the strip starts one space below it, which leaves
    // two spaces between them.
    kit::alongTop(top, kTopRow - Theme::space(1), 0, 0);
    kit::CounterLabelParts spins = kit::counterLabel(top, "SpinsOwned", Icon::Star, Theme::mainAction, "0");
    kit::placeAt(spins.object, {0, 0.5f}, {0, 0}, {120, Theme::space(5)});
    spins.amount.object().add<menus::UpdateTextValueFromGlobalVars>().nameOfTheGlobalVar =
        menus::GlobalVarsName::reelSpinNum;
    kit::labelChild(top, "SpinsCaption", "spins", {.face = Face::Title, .color = Theme::quietText},
                    {.left = 128, .right = 0})
        .object()
        .get<ui::RectTransform>()
        ->setAnchors({0, 0}, {0, 1});
    // Both anchors lie on the left edge, so the offsets are distances from it: the caption runs
    // from 96 to 200, a width of 104, in place of the margins given above.
    top.findChild("SpinsCaption")->get<ui::RectTransform>()->setOffsets({96, 0}, {200, 0});

    scene::Object& timerHolder = kit::uiObject(top, "ReelRefresh");
    // The refresh button takes the last 168 on the right, so the timer's right edge at 184 leaves
    // a gap of 16 before it.
    kit::placeAt(timerHolder, {1, 0.5f}, {-184, 0}, {176, Theme::touchTarget});
    kit::labelChild(timerHolder, "Caption", "New cards in",
                    {.face = Face::Title,
                     .size = TypeSize::Caption,
                     .color = Theme::quietText,
                     .horizontal = text::HorizontalAlign::Right},
                    {.bottom = Theme::space(4)});
    ui::Text& countdown =
        kit::labelChild(timerHolder, "Countdown", "--:--",
                        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Right},
                        {.top = Theme::space(3)});
    // Added before the button is made, because the button's label reads its price from the timer.
    // That way the cost is written in one place.
    auto& timer = timerHolder.add<RefreshTimer>();
    kit::ButtonParts refresh =
        kit::secondaryButton(top, "RefreshReel", core::grouped(timer.refreshTimerGoldCost), Icon::Coin, 168);
    kit::placeAt(refresh.object, {1, 0.5f}, {}, refresh.size);
    timer.TextComponent = countdown;
    timer.NotEnoughGoldPopUpInst = shell.notEnoughGold;
    // The reel gets the timer as well, so the countdown and the deck can be kept in step.
    reel.RefreshTimerInst = timer;
    refresh.button.onClick.subscribe(&timer, &RefreshTimer::refreshTimeClicked);

    // Under the strip: spins for gold on the left, and the spin itself, the screen's main action.
    scene::Object& row = kit::uiObject(page, "ReelControls");
    // The strip ends at kTopRow + kStripHeight plus one space, so four spaces here leave three
    // between the strip and this row.
    kit::alongTop(row, Theme::touchTarget + Theme::space(2), 0, kTopRow + kStripHeight + Theme::space(4));
    kit::ButtonParts spin = kit::mainActionButton(row, "SpinTheReel", "SPIN", Icon::Play, 280);
    kit::placeAt(spin.object, {0.5f, 0.5f}, {0, 0}, spin.size);
    spin.button.onClick.subscribe(&reel, [&reel] { reel.SpinTheReel(); });
    // Watches the spins owned and the reel from the button itself, so no other part has to
    // remember to switch the button.
    auto& spinState = spin.object.add<SpinButtonState>();
    spinState.button = spin.button;
    spinState.reel = reel;
    kit::ButtonParts buy = kit::secondaryButton(row, "BuySpin", "", std::nullopt, 300);
    kit::placeAt(buy.object, {0, 0.5f}, {0, 0}, buy.size);
    buy.look.addContent(kit::labelChild(buy.object, "Label", "Buy 1 spin", {.face = Face::Title},
                                        {.left = Theme::space(2), .right = 150}));
    scene::Object& price = kit::uiObject(buy.object, "Price");
    // The label keeps 150 clear on its right and the price starts 150 from the left: they meet in
    // the middle of the button's 300.
    kit::fill(price, {.left = 150, .right = Theme::space(2)});
    kit::CounterLabelParts priceLabel = kit::counterLabel(price, "SpinPrice", Icon::Coin, Theme::gold, "");
    kit::fill(priceLabel.object);
    auto& buySpins = buy.object.add<BuySpins>();
    buySpins.BuySpinsPriceText = priceLabel.amount;
    buySpins.NotEnoughGoldPopUpInst = shell.notEnoughGold;
    buy.button.onClick.subscribe(&buySpins, [&buySpins] { buySpins.buySpins(); });
}

// Builds the alert hidden and hands its root to the reel. Its single button just hides it again,
// so the same popup can be shown more than once.
void noDeckAlert(scene::World& world, SlotMachineReel& reel) {
    scene::Object& root = kit::screenCanvas(world, "BlueprintsMenu_AlertMessages", kit::kPopupSortOrder);
    kit::MessagePopupParts parts = kit::alertPopup(
        root, "", "You have collected almost every blueprint: the reel has nothing left to deal.", "Close");
    localized(*parts.confirm->label);
    // The callback keeps a handle instead of a reference, so a click after the root is gone does
    // nothing.
    const core::Handle<scene::Object> self{root};
    parts.confirm->button.onClick.subscribe(&parts.confirm->button, [self] {
        if (self) self->setActive(false);
    });
    root.setActive(false);
    reel.BlueprintsMenu_AlertMessages = root;
}

void goldBonus(scene::World& world) {
    auto& vars = state::GlobalVars;
    // With no bonus waiting, neither a canvas nor a controller is made.
    if (vars.goldBonus <= 0) return;
    // Copied before the state is cleared below; the message and the popup both still need the
    // amount.
    const int bonus = vars.goldBonus;
    // One above the won card and the alert, one below the leave warning, so the warning covers
    // this popup should both be open.
    scene::Object& root = kit::screenCanvas(world, "GoldBonusPopUp", kit::kPopupSortOrder + 1);
    kit::MessagePopupParts parts = kit::alertPopup(root, "", "", "Close");
    localized(*parts.confirm->label);
    auto& popup = root.add<GoldBonusController>();
    popup.bonusMessage = parts.message;
    parts.confirm->button.onClick.subscribe(&popup, &GoldBonusController::closeButtonClicked);
    // The bonus is taken from the state in the same save that adds it to the gold.
    vars.goldBonus = 0;
    popup.showGoldBonusPopUp(
        localization::formatLocalized("We give you a gold bonus of {} Gold Coins", core::grouped(bonus)), bonus);
}

} // namespace

void buildSlotMenu(scene::World& world) {
    BlueprintsShell shell = blueprintsShell(world, kSlotMenu, "SLOT MACHINE");
    SlotMachineReel& reel = reelStrip(shell.page);
    // The reel exists only from here on, so the top bar gets it after the shell is built.
    shell.upper.SlotMachineReelInst = &reel;
    controls(shell.page, reel, shell);
    wonCardPopup(world, reel);
    noDeckAlert(world, reel);
    leaveWarning(world, shell.upper);
    goldBonus(world);
}

} // namespace scenes::blueprints
