// The blueprint economy: the catalogue and its stored counts, the reel, the black market and crafting, each where a
// plain reading would lose the player something.
#include "blueprints/BlueprintDataClass.h"
#include "blueprints/CountUpBar.h"
#include "blueprints/RefreshPeriod.h"
#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "blueprints/market/BlackMarketBuyItemsPopUpController.h"
#include "blueprints/market/BlackMarketBuyObjRepresenter.h"
#include "blueprints/market/BlackMarketController.h"
#include "blueprints/market/BlackMarketRefreshTimer.h"
#include "blueprints/reel/SlotMachineReel.h"
#include "blueprints/skins/SkinsScrollerController.h"
#include "blueprints/skins/WeaponButton_CheckForNewSkin.h"
#include "combat/weapons/InMatchWeaponIndex.h"
#include "menus/AdMediationController.h"
#include "menus/AdNetworkClass.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/blueprints/SkinPreviewStage.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/ShownTexts.h"
#include "support/WorldTest.h"
#include "weapons/GlobalDataForSkins.h"
#include "weapons/SetSkinOnGun.h"
#include "weapons/WeaponDressing.h"

#include <limits>
#include <set>

namespace {

using namespace blueprints;
using state::GlobalVars;

// A catalogue read from the game's file, outside any scene.
class Catalogue : public support::WorldTest {
protected:
    Catalogue() {
        core::resetProcessState();
        GlobalVars.reset();
    }
    ~Catalogue() override { core::resetProcessState(); }

    BlueprintDataClass& make() {
        auto& catalogue = world.create("BlueprintData").add<BlueprintDataClass>();
        runFrames(1);
        return catalogue;
    }
};

TEST_F(Catalogue, HoldsEverySkinOnceWithTheFirstBasicCompleteAndTwoMoneyCardsATier) {
    BlueprintDataClass& catalogue = make();
    int skins = 0;
    std::set<std::string> names;
    for (const Blueprint_Class tier : kTiers) {
        int money = 0;
        for (const Blueprint& blueprint : catalogue.fullList(tier)) {
            EXPECT_TRUE(names.insert(blueprint.UniqueNameOfTheBlueprint).second) << blueprint.UniqueNameOfTheBlueprint;
            if (blueprint.TypeOfTheBlueprint == Blueprint_Type::MoneyCard) {
                ++money;
                continue;
            }
            ++skins;
            EXPECT_EQ(tierOfName(blueprint.UniqueNameOfTheBlueprint), tier);
            EXPECT_EQ(blueprint.isBlueprintCollected, blueprint.UniqueNameOfTheBlueprint.ends_with("_Basic_1"))
                << blueprint.UniqueNameOfTheBlueprint;
        }
        EXPECT_EQ(money, tier == Blueprint_Class::Unique ? 0 : 2) << tierWord(tier);
    }
    EXPECT_EQ(skins, 188);
}

// Mend: the counts outlive the scene. They come from the stored lists before the to-win lists are built, and go back
// with entries of unknown names kept.
TEST_F(Catalogue, TakesStoredCountsAndWritesThemBackKeepingUnknownNames) {
    GlobalVars.rareBlueprintsCollected = {"AK47_Rare_1***3", "Retired_Rare_9***2", "Glock_Rare_1***x"};
    GlobalVars.basicBlueprintsCollected = {"USP_Basic_2***3"};
    BlueprintDataClass& catalogue = make();
    EXPECT_EQ(catalogue.find(Blueprint_Class::Rare, "AK47_Rare_1")->blueprintsCollected, 3);
    EXPECT_TRUE(catalogue.find(Blueprint_Class::Basic, "USP_Basic_2")->isBlueprintCollected);
    const auto& toWin = catalogue.toWinList(Blueprint_Class::Basic);
    EXPECT_TRUE(
        std::ranges::none_of(toWin, [](const Blueprint* b) { return b->UniqueNameOfTheBlueprint == "USP_Basic_2"; }));

    catalogue.find(Blueprint_Class::Rare, "AK47_Rare_1")->blueprintsCollected = 4;
    catalogue.storeCounts();
    const auto& stored = GlobalVars.rareBlueprintsCollected;
    EXPECT_NE(std::ranges::find(stored, "Retired_Rare_9***2"), stored.end());
    EXPECT_NE(std::ranges::find(stored, "AK47_Rare_1***4"), stored.end());
    EXPECT_TRUE(catalogue.find(Blueprint_Class::Rare, "AK47_Rare_1")->isBlueprintCollected);
}

// Mend: a bar of 0 of 0 fills nothing, and a count past the total stops at full, so that the animation ends.
TEST_F(Catalogue, BarsStayWithinEmptyAndFull) {
    Blueprint none{.numOfBlueprintsToCollect = 0};
    EXPECT_EQ(none.share(), 0);
    Blueprint over{.numOfBlueprintsToCollect = 3, .blueprintsCollected = 5};
    EXPECT_EQ(over.share(), 1);
    auto& bar = world.create("Bar").add<CountUpBar>();
    auto& fill = world.create("Fill").add<ui::Image>();
    bar.fill = fill;
    bar.run(0, 0, 0);
    runFrames(70);
    EXPECT_TRUE(bar.isFinished());
    EXPECT_EQ(fill.fillAmount(), 0);
    bar.run(2, 4, 5);
    runFrames(70);
    EXPECT_TRUE(bar.isFinished());
    EXPECT_EQ(fill.fillAmount(), 1);
}

// An object's button sums the copies of every blueprint whose name holds the object's name, goes green when all are
// collected, and marks new and crafted skins by the same rule; an object without blueprints fills nothing.
TEST_F(Catalogue, AnObjectsButtonShowsItsSkinsCollectedNewAndCrafted) {
    GlobalVars.skinsNewlyUnlockedArr = {"USP_Rare_2"};
    GlobalVars.craftingBlueprintName = "Glock_Epic_1";
    BlueprintDataClass& catalogue = make();
    struct Case {
        std::string_view object;
        bool fresh, crafting;
    };
    for (const Case& c : {Case{"USP", true, false}, Case{"Glock", false, true}, Case{"Nothing", false, false}}) {
        scene::Object& button = world.create(std::string{c.object});
        auto& fill = world.create("Fill", &button).add<ui::Image>();
        scene::Object& badge = world.create("Badge", &button);
        scene::Object& crafting = world.create("Crafting", &button);
        auto& marks = button.addConfigured<skins::WeaponButton_CheckForNewSkin>([&](auto& m) {
            m.nameOfWeapon = c.object;
            m.fillBarImage = fill;
            m.exclamationMarkInst = badge;
            m.craftingThisWeaponIcon = crafting;
            m.blueprintDataClassInst = catalogue;
        });
        runFrames(2);
        int won = 0, total = 0;
        for (const Blueprint_Class tier : kTiers)
            for (const Blueprint& blueprint : catalogue.fullList(tier))
                if (blueprint.UniqueNameOfTheBlueprint.find(c.object) != std::string::npos) {
                    won += blueprint.blueprintsCollected;
                    total += blueprint.numOfBlueprintsToCollect;
                }
        EXPECT_EQ(marks.skinsWon, won) << c.object;
        EXPECT_EQ(marks.totalSkinsToWin, total) << c.object;
        EXPECT_FLOAT_EQ(fill.fillAmount(), total ? static_cast<float>(won) / total : 0.0f) << c.object;
        EXPECT_EQ(badge.isActiveSelf(), c.fresh) << c.object;
        EXPECT_EQ(crafting.isActiveSelf(), c.crafting) << c.object;
    }

    // Every copy of the object's skins collected: the bar is full and green.
    for (const Blueprint_Class tier : kTiers)
        for (Blueprint& blueprint : catalogue.fullList(tier))
            if (blueprint.UniqueNameOfTheBlueprint.starts_with("Scout_"))
                blueprint.blueprintsCollected = blueprint.numOfBlueprintsToCollect;
    scene::Object& button = world.create("Scout");
    auto& fill = world.create("Fill", &button).add<ui::Image>();
    button.addConfigured<skins::WeaponButton_CheckForNewSkin>([&](auto& m) {
        m.nameOfWeapon = "Scout";
        m.fillBarImage = fill;
        m.blueprintDataClassInst = catalogue;
    });
    runFrames(2);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
    EXPECT_EQ(fill.color(), (core::Color{0, 1, 0, 1}));
}

TEST(RefreshPeriods, DecideFromTheKeptStart) {
    const core::UtcTime now = *core::parseTimeStampText("2026-03-01T12:00:00Z");
    const RefreshPeriod reel{
        .periodSeconds = 600, .longestGapSeconds = 3600, .expiredPeriodsLimit = 6, .catchUpStepSeconds = 60};
    const RefreshPeriod market{
        .periodSeconds = 86400, .longestGapSeconds = 604800, .expiredPeriodsLimit = 7, .catchUpStepSeconds = 86400};
    using Outcome = RefreshPeriod::Outcome;
    struct Case {
        const RefreshPeriod& period;
        std::string_view start;
        Outcome outcome;
        std::string_view movedTo;
    };
    const Case cases[] = {
        {reel, "", Outcome::NewPeriod, "2026-03-01T12:00:00Z"},
        {reel, "not a time", Outcome::NewPeriod, "2026-03-01T12:00:00Z"}, // Unreadable counts as none.
        {reel, "2026-03-01T10:00:00Z", Outcome::NewPeriod, "2026-03-01T12:00:00Z"},
        {reel, "2026-03-01T11:34:30Z", Outcome::CaughtUp, "2026-03-01T11:59:30Z"},
        {reel, "2026-03-01T11:56:00Z", Outcome::Running, "2026-03-01T11:56:00Z"},
        {reel, "2026-03-01T11:00:00Z", Outcome::NewAfterManyPeriods, "2026-03-01T12:00:00Z"},
        {market, "2026-02-26T10:00:00Z", Outcome::CaughtUp, "2026-03-01T10:00:00Z"},
        {market, "2026-02-20T12:00:00Z", Outcome::NewPeriod, "2026-03-01T12:00:00Z"},
    };
    for (const Case& c : cases) {
        const RefreshPeriod::Decision decision = c.period.decide(c.start, now);
        EXPECT_EQ(decision.outcome, c.outcome) << c.start;
        EXPECT_EQ(core::toTimeStampText(decision.start), c.movedTo) << c.start;
    }
    EXPECT_EQ(reel.secondsLeft(*core::parseTimeStampText("2026-03-01T11:59:30Z"), now), 570);
}

TEST(MarketPrices, ADiscountTakesWholeUnitsOff) {
    EXPECT_EQ(market::BlackMarketBuyObjRepresenter::discounted(84000, 15), 71400);
    EXPECT_EQ(market::BlackMarketBuyObjRepresenter::discounted(10, 10), 9);
    EXPECT_EQ(market::BlackMarketBuyObjRepresenter::discounted(30, 2), 29);
    EXPECT_EQ(market::BlackMarketBuyObjRepresenter::discounted(76000, 2), 74480);
}

// Mend: no blueprint is offered twice in one draw, only blueprints still to win, never money cards, and a tier short
// of blueprints never draws beyond its supply.
TEST_F(Catalogue, MarketDrawsOfferEachMissingBlueprintAtMostOnce) {
    BlueprintDataClass& catalogue = make();
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        core::Random random{seed};
        const auto offers = market::BlackMarketController::draw(catalogue, random, {1, 1, 2, 2}, 5, 3);
        ASSERT_FALSE(offers.empty());
        EXPECT_LE(offers.size(), 7u);
        std::set<std::string> seen;
        for (const auto& offer : offers) {
            ASSERT_GE(offer.size(), 3u);
            const Blueprint_Class tier = *parseTier(offer[0]);
            for (std::size_t i = 2; i < offer.size(); ++i) {
                EXPECT_TRUE(seen.insert(offer[i]).second) << "seed " << seed << ": " << offer[i];
                const Blueprint* blueprint = catalogue.find(tier, offer[i]);
                ASSERT_NE(blueprint, nullptr) << offer[i];
                EXPECT_FALSE(blueprint->isBlueprintCollected);
                EXPECT_NE(blueprint->TypeOfTheBlueprint, Blueprint_Type::MoneyCard);
            }
        }
        EXPECT_TRUE(market::BlackMarketController::fitsCatalogue(catalogue, offers));
    }
    // Two blueprints left in all: the draw offers exactly those.
    for (const Blueprint_Class tier : kTiers)
        for (Blueprint& blueprint : catalogue.fullList(tier))
            blueprint.blueprintsCollected = blueprint.numOfBlueprintsToCollect;
    catalogue.find(Blueprint_Class::Epic, "AK47_Epic_1")->blueprintsCollected = 0;
    catalogue.find(Blueprint_Class::Rare, "USP_Rare_2")->blueprintsCollected = 1;
    catalogue.generateWinArrays();
    core::Random random{7};
    const auto offers = market::BlackMarketController::draw(catalogue, random, {1, 1, 2, 2}, 5, 3);
    std::set<std::string> offered;
    for (const auto& offer : offers)
        offered.insert(offer.begin() + 2, offer.end());
    EXPECT_EQ(offered, (std::set<std::string>{"AK47_Epic_1", "USP_Rare_2"}));
    EXPECT_FALSE(market::BlackMarketController::fitsCatalogue(catalogue, {{"Rare", "X", "Nothing_Rare_1"}}));
    EXPECT_FALSE(market::BlackMarketController::fitsCatalogue(
        catalogue, {{"Rare", "X", "USP_Rare_2"}, {"Rare", "X", "USP_Rare_2"}}));
}

// The real game on a data folder of its own, its screens played by script.
class BlueprintsGame : public support::GameTest {
protected:
    void launchWith(int gold, int diamonds) {
        ASSERT_TRUE(play("wait 0.2"));
        GlobalVars.goldCurrencyCurrent = gold;
        GlobalVars.diamondCurrencyCurrent = diamonds;
        GlobalVars.SaveGameData();
    }

    template <class T>
    T& found() {
        T* found = world().find<T>();
        if (!found) throw std::runtime_error("the scene has no such component");
        return *found;
    }

    // Frames of a fixed length until the reel rests, at most `seconds`.
    void runUntilStopped(reel::SlotMachineReel& reel, float frameSeconds, float seconds = 20) {
        for (float t = 0; t < seconds && reel.theReelIsSpinning(); t += frameSeconds)
            world().runFrame(frameSeconds);
    }

    void closeWonCard(reel::SlotMachineReel& reel) {
        for (int tap = 0; tap < 3 && reel.BlueprintPointedObjHolder->isActiveSelf(); ++tap)
            reel.closeWonCard();
    }

    // The market opened with plenty to pay, and its last offer on sale that holds at least `blueprints` blueprints.
    market::BlackMarketBuyObjRepresenter* marketOnSale(std::size_t blueprints) {
        launchWith(2'000'000, 500);
        EXPECT_TRUE(play("scene BlackMarketMenu\nwait 0.5"));
        market::BlackMarketBuyObjRepresenter* card = nullptr;
        for (const auto& offer : found<market::BlackMarketController>().BlackMarketObjectsArr)
            if (offer && !offer->isCardSoldOut() && !offer->isCardOutOfStock() &&
                offer->blueprintNumbers().size() >= blueprints)
                card = offer.get();
        return card;
    }

    std::vector<std::string> collected() const {
        std::vector<std::string> all;
        for (const auto* list : {&GlobalVars.basicBlueprintsCollected, &GlobalVars.rareBlueprintsCollected,
                                 &GlobalVars.epicBlueprintsCollected, &GlobalVars.uniqueBlueprintsCollected})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }
};

// Over many seeded spins, at 30 and at 60 frames a second, each spin awards exactly once and costs exactly one spin.
TEST_F(BlueprintsGame, EverySpinAwardsExactlyOnceAtThirtyAndSixtyFramesASecond) {
    launchWith(30000, 0);
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5"));
    auto& reel = found<reel::SlotMachineReel>();
    constexpr int kSpins = 12;
    GlobalVars.reelSpinNum = 2 * kSpins;
    for (const float frame : {1.0f / 30, 1.0f / 60}) {
        for (int spin = 0; spin < kSpins; ++spin) {
            reel.setRandom(core::Random{static_cast<std::uint64_t>(100 + spin + (frame > 0.02f ? 1000 : 0))});
            const int awards = reel.awardsMade(), spins = GlobalVars.reelSpinNum;
            ASSERT_TRUE(reel.SpinTheReel()) << "spin " << spin;
            EXPECT_FALSE(reel.SpinTheReel()) << "a second spin while one runs";
            runUntilStopped(reel, frame);
            ASSERT_FALSE(reel.theReelIsSpinning());
            for (int extra = 0; extra < 60; ++extra)
                world().runFrame(frame);
            EXPECT_EQ(reel.awardsMade(), awards + 1) << "spin " << spin << " at " << 1 / frame << " fps";
            EXPECT_EQ(GlobalVars.reelSpinNum, spins - 1);
            closeWonCard(reel);
            world().runFrame(frame);
            EXPECT_FALSE(GlobalVars.blueprintsReelChoosed.empty()) << "a new deck after the popup";
        }
    }
}

// Mend: a spin on cards dealt before the catalogue changed is refused and costs nothing; a stored deck that doesn't
// fit the catalogue is dealt anew when the reel opens.
TEST_F(BlueprintsGame, StaleCardsAreDealtAnewAndNotSpent) {
    launchWith(30000, 0);
    GlobalVars.blueprintsReelChoosed = std::vector<std::string>(14, "Rare***9999***2");
    GlobalVars.blueprintsTimerLastTime = core::toTimeStampText(core::utcNow());
    GlobalVars.reelSpinNum = 1;
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5"));
    auto& reel = found<reel::SlotMachineReel>();
    ASSERT_EQ(GlobalVars.blueprintsReelChoosed.size(), 14u);
    EXPECT_EQ(std::ranges::count(GlobalVars.blueprintsReelChoosed, "Rare***9999***2"), 0);

    reel.catalogue()->callSaveBlueprints();
    EXPECT_FALSE(reel.SpinTheReel());
    EXPECT_EQ(GlobalVars.reelSpinNum, 1);
    EXPECT_TRUE(reel.SpinTheReel()) << "the new deal can be spun";
}

// The reel's gold bonus is paid once, with its popup, and survives a restart; a bonus too big for the wallet fills it
// rather than wrapping it round to a debt.
TEST_F(BlueprintsGame, TheGoldBonusIsPaidOnceAndFillsTheWalletAtMost) {
    launchWith(30000, 0);
    GlobalVars.goldBonus = std::numeric_limits<int>::max();
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5\nexpect text \"We give you a gold bonus of\""));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, std::numeric_limits<int>::max());
    ASSERT_TRUE(play("tap Close\nwait 0.3\nexpect no text \"gold bonus\""));

    restart();
    ASSERT_TRUE(play("wait 0.2\nscene SlotMenu\nwait 0.5\nexpect no text \"gold bonus\""));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, std::numeric_limits<int>::max());
    EXPECT_EQ(GlobalVars.goldBonus, 0);
}

// The blueprint screens' short messages have no title: none shows an empty title strip above its message.
TEST_F(BlueprintsGame, TheShortMessagesShowNoEmptyTitleStrip) {
    launchWith(0, 0);
    GlobalVars.goldBonus = 500;
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5\nexpect text \"We give you a gold bonus of\""));
    EXPECT_THAT(support::emptyTextsShownIn(*world().findByName("GoldBonusPopUp")), testing::IsEmpty());
    ASSERT_TRUE(play("tap Close\nwait 0.3"));
    GlobalVars.goldCurrencyCurrent = 0;
    ASSERT_TRUE(play("scene BlackMarketMenu\nwait 1\ntap Offer_1\nwait 0.5\ntap BuyBlueprints\nwait 0.5\n"
                     "expect text \"Not enough gold!\""));
    EXPECT_THAT(support::emptyTextsShownIn(*world().findByName("NotEnoughGoldPopUp")), testing::IsEmpty());
}

// Mend: one purchase for each opening of the buy popup; the payment and the blueprints are stored together.
TEST_F(BlueprintsGame, ABuyChargesOnceAndKeepsWhatItBoughtAcrossARestart) {
    market::BlackMarketBuyObjRepresenter* card = marketOnSale(1);
    ASSERT_NE(card, nullptr);
    auto& market = found<market::BlackMarketController>();
    card->onPressed();
    auto& popup = *market.BlackMarketBuyItemsPopUpControllerInst;
    const bool diamonds = popup.blueprintClass() == Blueprint_Class::Unique;
    const int before = diamonds ? GlobalVars.diamondCurrencyCurrent : GlobalVars.goldCurrencyCurrent;
    ASSERT_TRUE(popup.BuyButton_Pressed());
    EXPECT_FALSE(popup.BuyButton_Pressed());
    const int after = diamonds ? GlobalVars.diamondCurrencyCurrent : GlobalVars.goldCurrencyCurrent;
    EXPECT_EQ(after, before - popup.totalPrice());
    ASSERT_TRUE(play("wait 8"));
    popup.continueButtonPressed();
    EXPECT_TRUE(card->isCardSoldOut());
    const std::vector<std::string> bought = collected();
    const int gold = GlobalVars.goldCurrencyCurrent, gems = GlobalVars.diamondCurrencyCurrent;

    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(collected(), bought);
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, gold);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, gems);
    ASSERT_TRUE(play("scene BlackMarketMenu\nwait 0.5"));
    EXPECT_TRUE(found<market::BlackMarketController>().BlackMarketObjectsArr[0]);
}

// A package can hold a blueprint that was completed after the offer was made: tapping the offer opens the buy popup,
// whose card for that blueprint reads sold out, while the blueprint still missing does not.
TEST_F(BlueprintsGame, ABlueprintCompletedSinceItsOfferReadsSoldOutInTheBuyPopup) {
    market::BlackMarketBuyObjRepresenter* card = marketOnSale(2);
    ASSERT_NE(card, nullptr);
    Blueprint& done = found<BlueprintDataClass>().fullList(
        card->blueprintClass())[static_cast<std::size_t>(card->blueprintNumbers().front())];
    done.blueprintsCollected = done.numOfBlueprintsToCollect;

    ASSERT_TRUE(play("tap " + card->object().name() + "\nwait 0.5"));
    std::set<std::string> soldOut;
    for (const ui::Text* text : world().system<ui::UiSystem>().visibleTexts()) {
        if (text->plainText() != "SOLD OUT") continue;
        const scene::Object* at = &text->object();
        while (at && !at->name().starts_with("BuyCard_"))
            at = at->parent();
        if (at) soldOut.insert(at->name());
    }
    EXPECT_EQ(soldOut, std::set<std::string>{"BuyCard_0"});
}

// Mend: a closed market leaves no card to press and takes nothing for a refresh.
TEST_F(BlueprintsGame, AClosedMarketSellsNothingAndChargesNoRefresh) {
    launchWith(30000, 100);
    for (auto* list : {&GlobalVars.basicBlueprintsCollected, &GlobalVars.rareBlueprintsCollected,
                       &GlobalVars.epicBlueprintsCollected, &GlobalVars.uniqueBlueprintsCollected})
        list->clear();
    ASSERT_TRUE(play("scene BlackMarketMenu\nwait 0.2"));
    auto& catalogue = found<BlueprintDataClass>();
    for (const Blueprint_Class tier : kTiers)
        for (Blueprint& blueprint : catalogue.fullList(tier))
            if (blueprint.TypeOfTheBlueprint != Blueprint_Type::MoneyCard)
                blueprint.blueprintsCollected = blueprint.numOfBlueprintsToCollect;
    catalogue.callSaveBlueprints();
    auto& market = found<market::BlackMarketController>();
    market.refreshTheBlackMarket();
    EXPECT_TRUE(market.isClosed());
    for (const auto& card : market.BlackMarketObjectsArr)
        EXPECT_TRUE(card->isCardOutOfStock());
    EXPECT_FALSE(market.BlackMarketRefreshTimerInst->refreshTimeClicked());
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, 100);
}

// Mend: a paid craft is stored with its payment before the server answers, survives a restart, cannot be paid for
// again, and runs for its own tier's time.
TEST_F(BlueprintsGame, APaidCraftSurvivesARestartAndRunsForItsOwnTier) {
    launchWith(30000, 0);
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1"));
    auto& panel = found<crafting::CraftingBlueprintsController>();
    auto& browser = found<skins::SkinsScrollerController>();
    browser.changeSkinOf3DItem("Rare", 0);
    panel.StartFinishButtonClicked();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 20000);
    EXPECT_EQ(GlobalVars.craftingBlueprintName, "Glock_Rare_1");
    // Paid and waiting for the server's time: the stored craft says so, and a second start is refused.
    EXPECT_EQ(GlobalVars.craftingBlueprintsTimerStartTime, "");
    panel.StartFinishButtonClicked();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 20000);

    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(GlobalVars.craftingBlueprintName, "Glock_Rare_1");
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 20000);
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1"));
    auto& timer = found<crafting::CraftingBlueprintsTimer>();
    EXPECT_NE(GlobalVars.craftingBlueprintsTimerStartTime, "") << "recorded at the first reply";
    // Viewing a Basic skin changes nothing: the Rare craft keeps its two hours.
    found<skins::SkinsScrollerController>().changeSkinOf3DItem("Basic", 1);
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_TRUE(timer.runTheTimer());
    EXPECT_GT(timer.secondsLeft(), 7000);
    EXPECT_LE(timer.secondsLeft(), 7200);
    found<crafting::CraftingBlueprintsController>().StartFinishButtonClicked();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 20000) << "no diamonds, so nothing changes";
}

// Mend: a stored craft of a skin the catalogue lacks is offered back as gold, and adds no copy to another skin.
TEST_F(BlueprintsGame, ACraftOfAnUnknownSkinIsRefunded) {
    launchWith(5000, 0);
    GlobalVars.craftingBlueprintName = "Retired_Rare_3";
    GlobalVars.craftingBlueprintsTimerStartTime = core::toTimeStampText(core::utcNow());
    GlobalVars.SaveGameData();
    const std::vector<std::string> before = collected();
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1"));
    auto& panel = found<crafting::CraftingBlueprintsController>();
    EXPECT_TRUE(panel.isCraftingReadyToClaim());
    panel.StartFinishButtonClicked();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 15000);
    EXPECT_EQ(GlobalVars.craftingBlueprintName, "");
    EXPECT_EQ(collected(), before);
}

// Mend: a stored craft start that cannot be read counts as a craft that waits for the server's time.
TEST_F(BlueprintsGame, AnUnreadableCraftStartIsRecordedAtTheNextReply) {
    launchWith(5000, 0);
    GlobalVars.craftingBlueprintName = "Glock_Rare_2";
    GlobalVars.craftingBlueprintsTimerStartTime = "yesterday-ish";
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1"));
    EXPECT_TRUE(core::parseTimeStampText(GlobalVars.craftingBlueprintsTimerStartTime).has_value());
    EXPECT_TRUE(found<crafting::CraftingBlueprintsController>().isCurrentlyCrafting());
    EXPECT_GT(found<crafting::CraftingBlueprintsTimer>().secondsLeft(), 7000);
}

// An ad network that always has a rewarded ad ready and counts the ads it was asked to show.
class ReadyAdNetwork : public menus::AdNetworkClass {
public:
    int shown = 0;
    bool isRewardedAdLoaded() override { return true; }
    void callRewardedAd() override { ++shown; }
};

// The ad's time cut of a running craft: an approval the panel did not ask for changes nothing, the one it asked for
// cuts the tier's minutes once and costs nothing, and no further approval cuts again, before or after a restart.
TEST_F(BlueprintsGame, AnApprovedAdCutsTheCraftOnceAndNothingElseDoes) {
    launchWith(30000, 0);
    ASSERT_TRUE(menus::AdMediationController::instance);
    auto& ads = *menus::AdMediationController::instance;
    auto& network = ads.object().add<ReadyAdNetwork>();
    ads.AdNetworkClassesArr = {network};
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1"));
    auto& panel = found<crafting::CraftingBlueprintsController>();
    auto& timer = found<crafting::CraftingBlueprintsTimer>();
    found<skins::SkinsScrollerController>().changeSkinOf3DItem("Basic", 1);
    EXPECT_FALSE(panel.reduceTimeWithAdButton->isActiveSelf()) << "no craft runs, so there is nothing to cut";
    panel.StartFinishButtonClicked();
    ASSERT_TRUE(play("wait 1.5"));
    ASSERT_TRUE(panel.isCurrentlyCrafting());
    EXPECT_TRUE(panel.reduceTimeWithAdButton->isActiveSelf());
    EXPECT_EQ(panel.reduceTimeAmmountText->text(), "-15 min");

    const auto unchanged = [&](std::string_view when) {
        EXPECT_FALSE(GlobalVars.craftingBlueprintIsAdWatched) << when;
        EXPECT_GT(timer.secondsLeft(), 3500) << when;
        EXPECT_TRUE(timer.runTheTimer()) << when;
    };
    // Approvals nobody asked this panel for: another menu's reward, and a stray message.
    menus::AdMediationController::rewardedApproved();
    panel.object().send("rewardedAdApproved");
    ASSERT_TRUE(play("wait 3"));
    unchanged("approved without asking");
    // Asked, but the ad is closed before its end: no approval, no cut.
    panel.ButtonReduceTimeWithRewardedAdClicked();
    EXPECT_EQ(network.shown, 1);
    EXPECT_FALSE(panel.reduceTimeWithAdButton->isActiveSelf());
    ASSERT_TRUE(play("wait 3"));
    unchanged("asked and not approved");
    EXPECT_TRUE(panel.reduceTimeWithAdButton->isActiveSelf()) << "a ready ad is offered again";

    // The approval of the ad the panel asked for, reported twice by the network.
    panel.ButtonReduceTimeWithRewardedAdClicked();
    ads.offerWallApproved(0);
    menus::AdMediationController::rewardedApproved();
    panel.object().send("rewardedAdApproved");
    EXPECT_TRUE(GlobalVars.craftingBlueprintIsAdWatched) << "stored at the approval";
    EXPECT_FALSE(timer.netVerified()) << "the clock is measured again before the cut shows";
    ASSERT_TRUE(play("wait 2.7"));
    EXPECT_TRUE(timer.isReducing());
    EXPECT_TRUE(panel.reduceTimeSounds[0]->isPlaying()) << "the Basic tier's cut sounds";
    EXPECT_FALSE(panel.reduceTimeSounds[3]->isPlaying());
    ASSERT_TRUE(play("wait 1.5"));
    EXPECT_FALSE(timer.isReducing());
    EXPECT_TRUE(timer.runTheTimer());
    EXPECT_LE(timer.secondsLeft(), 2700);
    EXPECT_GT(timer.secondsLeft(), 2680);
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 20000);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, 0);
    EXPECT_FALSE(panel.reduceTimeWithAdButton->isActiveSelf()) << "one cut per craft";

    // Once used, nothing cuts again: not a new request, not another approval, not a restart.
    panel.ButtonReduceTimeWithRewardedAdClicked();
    ads.offerWallApproved(0);
    menus::AdMediationController::rewardedApproved();
    ASSERT_TRUE(play("wait 4"));
    EXPECT_EQ(network.shown, 2);
    EXPECT_GT(timer.secondsLeft(), 2670);
    restart();
    ASSERT_TRUE(play("wait 0.2\nscene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1.5"));
    auto& resumed = found<crafting::CraftingBlueprintsTimer>();
    EXPECT_TRUE(GlobalVars.craftingBlueprintIsAdWatched);
    EXPECT_LE(resumed.secondsLeft(), 2700);
    EXPECT_GT(resumed.secondsLeft(), 2660);
}

// Mend: the browser's start reads the stored settings only in a process that has not read them yet.
TEST_F(BlueprintsGame, OpeningTheBrowserKeepsWhatIsNotSavedYet) {
    launchWith(30000, 0);
    GlobalVars.goldCurrencyCurrent = 12345;
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5"));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 12345);
}

// A player with no web service spins and wins, buys an offer, crafts across a restart and a moved clock, and selects
// a completed skin, which the preview weapon wears; after each restart the wallet and the counts are as left.
TEST_F(BlueprintsGame, APlayerSpinsBuysCraftsAndSelectsASkin) {
    launchWith(300000, 50);
    ASSERT_TRUE(play("scene MainMenu\nwait 1\ntap Collect\nwait 3\ntap Close\nwait 0.5\ntap BlueprintsButton\nuntil "
                     "scene WeaponsMenu 3\nwait 0.5\n"
                     "tap SlotMenu\nuntil scene SlotMenu 3\nwait 0.5"));
    EXPECT_FALSE(play("tap SpinTheReel")) << "the spin button is pressable with no spin owned";
    ASSERT_TRUE(play("tap BuySpin"));
    EXPECT_EQ(GlobalVars.reelSpinNum, 1);
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 290000);
    ASSERT_TRUE(play("tap SpinTheReel\nwait 1\nexpect no text \"You won\""));
    EXPECT_FALSE(play("tap SpinTheReel")) << "the spin button is pressable while the reel spins";
    ASSERT_TRUE(play("until text \"You won\" 14\nwait 2.5"));
    EXPECT_EQ(found<reel::SlotMachineReel>().awardsMade(), 1);
    ASSERT_TRUE(play("tap CloseWonCard\nwait 0.5\nexpect no text \"You won\""));
    EXPECT_EQ(GlobalVars.reelSpinNum, 0);
    auto wallet = [] {
        return std::pair{GlobalVars.goldCurrencyCurrent.get(), GlobalVars.diamondCurrencyCurrent.get()};
    };
    auto left = wallet();
    auto counts = collected();
    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(wallet(), left);
    EXPECT_EQ(collected(), counts);

    // The market: the first gold offer that the wallet covers.
    ASSERT_TRUE(play("scene BlackMarketMenu\nwait 0.5"));
    auto& market = found<market::BlackMarketController>();
    std::string offerName, bought;
    for (std::size_t i = 0; i < 5 && offerName.empty(); ++i) {
        const auto& card = market.BlackMarketObjectsArr[i];
        if (card->isCardSoldOut() || card->blueprintClass() == Blueprint_Class::Unique ||
            card->currentPriceForTheBlueprints() > GlobalVars.goldCurrencyCurrent)
            continue;
        offerName = card->object().name();
        bought = market.catalogue()
                     ->fullList(card->blueprintClass())[static_cast<std::size_t>(card->blueprintNumbers().front())]
                     .UniqueNameOfTheBlueprint;
    }
    ASSERT_FALSE(offerName.empty());
    const int gold = GlobalVars.goldCurrencyCurrent;
    ASSERT_TRUE(
        play(fmt::format("tap {}\nwait 0.3\ntap BuyBlueprints\nwait 7\ntap ContinueMarket\nwait 0.3", offerName)));
    EXPECT_LT(GlobalVars.goldCurrencyCurrent, gold);
    EXPECT_NE(std::ranges::find(GlobalVars.skinsNewlyUnlockedArr, bought), GlobalVars.skinsNewlyUnlockedArr.end());
    left = wallet();
    counts = collected();
    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(wallet(), left);
    EXPECT_EQ(collected(), counts);

    // Crafting: paid, recorded at the server's reply, finished after a restart and a moved clock, claimed.
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 1\ntap Object_Glock\nwait 0.3\ntap Glock_Basic_2\nwait 0.3\nexpect text "
                     "\"Ready to Craft\"\n"
                     "tap StartFinishButton\nwait 1\nexpect text \"Currently Crafting\""));
    EXPECT_EQ(GlobalVars.craftingBlueprintName, "Glock_Basic_2");
    left = wallet();
    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(wallet(), left);
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 1\ntap Object_Glock\nwait 0.3\nexpect text \"Currently Crafting\"\nclock "
                     "+3700\nwait 4\n"
                     "expect text \"Crafting Finished!\"\ntap StartFinishButton\nwait 1.5\nexpect text \"1/3\""));
    EXPECT_EQ(GlobalVars.craftingBlueprintName, "");
    EXPECT_NE(std::ranges::find(GlobalVars.basicBlueprintsCollected, "Glock_Basic_2***1"),
              GlobalVars.basicBlueprintsCollected.end());
    ASSERT_TRUE(play("tap CloseCrafted\nwait 0.3"));

    // The bought skin, selected: kept for matches and worn by the preview weapon.
    auto& browser = found<skins::SkinsScrollerController>();
    browser.ResetData(bought);
    ASSERT_TRUE(play("wait 0.2"));
    skins::SkinTileController* tile = nullptr;
    for (auto* candidate : world().findAll<skins::SkinTileController>())
        if (candidate->object().name() == "SkinTile_" + bought) tile = candidate;
    ASSERT_NE(tile, nullptr);
    tile->skinTileClicked();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_NE(std::ranges::find(GlobalVars.skinsSelectedArr, bought), GlobalVars.skinsSelectedArr.end());
    EXPECT_EQ(std::ranges::find(GlobalVars.skinsNewlyUnlockedArr, bought), GlobalVars.skinsNewlyUnlockedArr.end());
    EXPECT_EQ(found<scenes::blueprints::SkinPreviewStage>().skinShown(), bought);
    left = wallet();
    counts = collected();
    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(wallet(), left);
    EXPECT_EQ(collected(), counts);
    EXPECT_NE(std::ranges::find(GlobalVars.skinsSelectedArr, bought), GlobalVars.skinsSelectedArr.end());

    // In a match the player wears it: the gloves, or the gun of that skin in hand (handed over as buying it would),
    // on the training map.
    const std::string gun{core::split(bought, "_").front()};
    int number = gun == "Hand" ? 2 : 0;
    for (int candidate = 1; candidate <= 23 && !number; ++candidate)
        if (combat::weaponNameOfNumber(candidate) == gun) number = candidate;
    ASSERT_NE(number, 0) << gun;
    ASSERT_TRUE(play(fmt::format("scene MainMenu\nwait 1\ntap PLAY\nwait 1\ndown 1 1120 664\nup 1\n"
                                 "until text \"NEXT\" 30\nwait 1\ngive weapon {}\nwait 1.5",
                                 number)));
    const weapons::SetSkinOnGun* skinned = nullptr;
    for (auto* candidate : world().findAll<weapons::SetSkinOnGun>())
        if (candidate->uniqueNameOfWeapon == gun) skinned = candidate;
    ASSERT_NE(skinned, nullptr) << gun << " is in view";
    const std::string path = weapons::GlobalDataForSkins::pathOfSkinName(gun, bought);
    ASSERT_FALSE(path.empty());
    const render::TexturePtr worn = weapons::dressing::loadTexture(skinned->object(), path);
    const auto renderers = weapons::SetSkinOnGun::skinRenderersOf(skinned->object());
    ASSERT_FALSE(renderers.empty());
    for (render::Renderer* renderer : renderers)
        EXPECT_EQ(renderer->material().texture(render::kMainTexture), worn);
}

} // namespace

namespace {

// The won card's popup springs open with each win; a tap while it opens takes it and the count to their ends and
// leaves it shown, and the next tap closes it.
TEST_F(BlueprintsGame, TheWonCardSpringsOpenAndItsFirstTapSkipsTheOpening) {
    launchWith(300000, 50);
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5\ntap BuySpin\ntap BuySpin\ntap SpinTheReel\nuntil text \"You won\" 14"));
    const scene::Object* frame = world().findByName("BlueprintWonPopUp")->findDescendant("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_LT(frame->localScale().x, 0.9f) << "the popup is still opening";
    ASSERT_TRUE(play("tap CloseWonCard\nwait 0.1\nexpect text \"You won\""));
    EXPECT_FLOAT_EQ(frame->localScale().x, 1);
    ASSERT_TRUE(play("tap CloseWonCard\nwait 0.5\nexpect no text \"You won\""));

    // The next win opens it again from the start.
    ASSERT_TRUE(play("tap SpinTheReel\nuntil text \"You won\" 14"));
    EXPECT_LT(frame->localScale().x, 0.9f);
}

} // namespace
