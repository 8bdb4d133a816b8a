// The real game killed with SIGKILL at random moments of buying reel spins, of a spin of the reel, of starting and
// running a craft and of buying on the black market: each time it starts again with every payment matched by what it
// bought, nothing paid for missing, nothing granted twice and every other count as it was.
#include "blueprints/BlueprintDataClass.h"
#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "blueprints/market/BlackMarketBuyItemsPopUpController.h"
#include "blueprints/market/BlackMarketBuyObjRepresenter.h"
#include "blueprints/market/BlackMarketController.h"
#include "blueprints/skins/SkinsScrollerController.h"
#include "platform/core/Random.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/Holdings.h"
#include "support/KilledGame.h"
#include "support/StoredRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

using namespace blueprints;
using state::GlobalVars;
namespace fs = std::filesystem;

// Kills of each kind in every build; TALMORIX_KILLS sets the number of all kinds together for a long run.
constexpr int kKillsOfEachKind = 12;

// A spin costs this much gold, and a Rare craft this much.
constexpr int kSpinPrice = 10000;
constexpr int kRareCraftPrice = 10000;

// The checked build presses and saves about this many times slower, and its kills must spread as widely.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowerBuild = 10;
#else
constexpr int kSlowerBuild = 1;
#endif

constexpr int kKinds = 4;

int killsOfEachKind() { return std::max(1, support::killsToPlay(kKillsOfEachKind * kKinds) / kKinds); }

// A moment from a microsecond to the longest, spread evenly over its orders of magnitude: as many kills land in the
// first tenth of a millisecond as in the last ones, however fast the machine runs the purchase.
long lifeBefore(core::Random& random, long longest) {
    return std::lround(std::exp(random.range(0.0f, std::log(static_cast<float>(longest)))));
}

class KilledWhileBuying : public support::GameTest {
protected:
    void launchWith(int gold, int diamonds = 0) {
        ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
        GlobalVars.goldCurrencyCurrent = gold;
        GlobalVars.diamondCurrencyCurrent = diamonds;
        GlobalVars.SaveGameData();
        ASSERT_TRUE(play("wait 0.2"));
        quit();
    }

    // The state that the game reads back from its folder.
    std::pair<int, int> goldAndSpins() {
        EXPECT_TRUE(play("wait 0.2"));
        return {GlobalVars.goldCurrencyCurrent.get(), GlobalVars.reelSpinNum.get()};
    }

    // Puts the folder back as `saved` holds it.
    void restore(const core::TemporaryFolder& saved) {
        for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()})
            fs::remove_all(entry.path());
        fs::copy(saved.path(), folder.path(), fs::copy_options::recursive);
    }
};

// Spins are bought one after another until the kill; each one bought was paid for exactly once.
TEST_F(KilledWhileBuying, EverySpinBoughtIsPaidForOnce) {
    constexpr int kLongestLifeMicroseconds = 400'000;
    launchWith(30'000'000);
    auto [gold, spins] = goldAndSpins();
    quit();
    core::Random random{314};
    int bought = 0;
    for (int kill = 0; kill < killsOfEachKind(); ++kill) {
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nscene SlotMenu\nwait 0.5",
            [](drive::Driver& game) { game.run("tap BuySpin\nframes 1"); }, random.range(0, kLongestLifeMicroseconds)));
        const auto [goldNow, spinsNow] = goldAndSpins();
        quit();
        EXPECT_GE(spinsNow, spins) << "kill " << kill;
        EXPECT_EQ(gold - goldNow, kSpinPrice * (spinsNow - spins)) << "kill " << kill << " paid for other than it got";
        bought += spinsNow - spins;
        gold = goldNow;
        spins = spinsNow;
    }
    EXPECT_GT(bought, 0) << "no spin was bought before a kill";
    RecordProperty("spins", bought);
}

// A craft started at a random moment before the kill, or running when it comes, is either paid for and stored, or
// neither; nothing else changes.
TEST_F(KilledWhileBuying, ACraftIsPaidForAndStoredOrNeither) {
    constexpr int kLongestLifeMicroseconds = 300'000 * kSlowerBuild;
    launchWith(30000);
    ASSERT_TRUE(play("wait 0.2"));
    const support::Holdings before = support::holdings();
    quit();
    const core::TemporaryFolder saved;
    fs::copy(folder.path(), saved.path(), fs::copy_options::recursive);
    core::Random random{2718};
    int started = 0;
    for (int kill = 0; kill < killsOfEachKind(); ++kill) {
        restore(saved);
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nscene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1",
            [](drive::Driver& game) {
                if (auto* browser = game.world().find<skins::SkinsScrollerController>())
                    browser->changeSkinOf3DItem("Rare", 0);
                if (auto* panel = game.world().find<crafting::CraftingBlueprintsController>();
                    panel && GlobalVars.craftingBlueprintName.empty())
                    panel->StartFinishButtonClicked();
                game.run("frames 1");
            },
            lifeBefore(random, kLongestLifeMicroseconds)));
        ASSERT_TRUE(play("wait 0.2"));
        const bool crafting = !GlobalVars.craftingBlueprintName.empty();
        support::Holdings expected = before;
        if (crafting) expected.gold -= kRareCraftPrice;
        EXPECT_EQ(support::holdings(), expected)
            << "kill " << kill << (crafting ? " stored a craft of " + GlobalVars.craftingBlueprintName : " no craft");
        started += crafting ? 1 : 0;
        quit();
    }
    EXPECT_GT(started, 0) << "no craft was started before a kill";
    EXPECT_LT(started, killsOfEachKind()) << "every kill came after the craft; the moments do not spread";
    RecordProperty("crafts", started);
}

// One spin is made, and the game killed while or after the reel turns. The next launch then holds the spin and nothing
// it would have won, or one spin fewer and its award: never both, never neither.
TEST_F(KilledWhileBuying, ASpinIsAwardedOrGivenBackAndNeverBoth) {
    // A spin turns for 7.5 to 11.5 game seconds, which the game plays in a fraction of a second, and in a second or
    // two on a busy machine: the kills, counted from the tap and spread over the orders of magnitude of that time,
    // land during the turn and after it on either.
    constexpr long kShortestLifeMicroseconds = 30'000, kLongestLifeMicroseconds = 6'000'000L * kSlowerBuild;
    // The base blueprints that every player holds are listed from the start.
    ASSERT_TRUE(play(std::string{rewards_tests::kFirstLaunchToTheMainMenu} + "scene SlotMenu\nwait 0.5"));
    auto* catalogue = world().find<BlueprintDataClass>();
    ASSERT_NE(catalogue, nullptr);
    GlobalVars.reelSpinNum = 1000;
    catalogue->callSaveBlueprints();
    ASSERT_TRUE(play("wait 0.2"));
    support::Holdings last = support::holdings();
    quit();
    core::Random random{1414};
    int awarded = 0, givenBack = 0;
    for (int kill = 0; kill < killsOfEachKind(); ++kill) {
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nscene SlotMenu\nwait 0.5\ntap SpinTheReel",
            [](drive::Driver& game) { game.run("frames 1"); },
            kShortestLifeMicroseconds +
                lifeBefore(random, kLongestLifeMicroseconds / kShortestLifeMicroseconds) * kShortestLifeMicroseconds));
        const std::map<std::string, std::string> stored = support::storedRows(folder.path() / "settings.db");
        const bool wasTurning = stored.contains("reelSpinInFlight") && stored.at("reelSpinInFlight") != "text:";
        ASSERT_TRUE(play("wait 0.2"));
        const support::Holdings now = support::holdings();
        quit();

        support::Holdings expected = last;
        if (now.spins == last.spins - 1) {
            // One award: a blueprint's count, or the gold of a money card.
            expected.spins = now.spins;
            int changes = now.gold > last.gold ? 1 : 0;
            expected.gold = now.gold;
            for (const auto& [name, count] : now.blueprints)
                if (count != (last.blueprints.contains(name) ? last.blueprints.at(name) : 0)) ++changes;
            expected.blueprints = now.blueprints;
            EXPECT_EQ(changes, 1) << "kill " << kill << " spent a spin for " << changes << " awards";
            EXPECT_FALSE(wasTurning) << "kill " << kill;
            ++awarded;
        }
        givenBack += wasTurning ? 1 : 0;
        EXPECT_EQ(now, expected) << "kill " << kill << (wasTurning ? " while the reel turned" : "");
        last = now;
    }
    EXPECT_GT(givenBack, 0) << "no kill came while the reel turned";
    EXPECT_GT(awarded, 0) << "no spin was awarded before a kill";
    RecordProperty("spinsAwarded", awarded);
    RecordProperty("spinsGivenBack", givenBack);
}

// A spin bought and started by taps, and the game quit 3 s into the turn: the next launch holds the spin, paid for
// once, and the next spin is awarded.
TEST_F(KilledWhileBuying, AGameQuitWhileTheReelTurnsHoldsTheSpinAtTheNextLaunch) {
    launchWith(30000);
    ASSERT_TRUE(play("until scene MainMenu 12\nscene SlotMenu\nwait 0.5"));
    world().find<BlueprintDataClass>()->callSaveBlueprints();
    const support::Holdings before = support::holdings();
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5\ntap BuySpin\nwait 0.5\ntap SpinTheReel\nwait 3"));
    ASSERT_EQ(GlobalVars.reelSpinNum.get(), 0) << "the spin did not start";
    quit();

    ASSERT_TRUE(play("until scene MainMenu 12\nwait 0.3"));
    support::Holdings expected = before;
    expected.gold -= kSpinPrice;
    expected.spins += 1;
    EXPECT_EQ(support::holdings(), expected);

    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5\ntap SpinTheReel\nwait 12\nuntil text \"Continue\" 2"));
    const support::Holdings won = support::holdings();
    EXPECT_EQ(won.spins, 0);
    EXPECT_TRUE(won.blueprints != expected.blueprints || won.gold > expected.gold) << "the spin awarded nothing";
}

// Leaving the reel's page by its leave warning while the reel turns: the spin is back when the page opens again.
TEST_F(KilledWhileBuying, ASpinLeftWhileTheReelTurnsIsBackWhenTheReelOpensAgain) {
    launchWith(30000);
    ASSERT_TRUE(
        play("until scene MainMenu 12\nscene SlotMenu\nwait 0.5\ntap BuySpin\nwait 0.5\ntap SpinTheReel\nwait 2"));
    ASSERT_EQ(GlobalVars.reelSpinNum.get(), 0) << "the spin did not start";
    ASSERT_TRUE(play("tap WeaponsMenu\nwait 0.5\ntap Leave\nuntil scene WeaponsMenu 5\nwait 0.5"));
    ASSERT_TRUE(play("scene SlotMenu\nwait 0.5"));
    EXPECT_EQ(GlobalVars.reelSpinNum.get(), 1);
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent.get(), 30000 - kSpinPrice);
}

// One black-market offer as the market showed it before any purchase.
struct Offer {
    Blueprint_Class tier = Blueprint_Class::Basic;
    int price = 0;
    std::vector<std::string> missing; // Its blueprints that the player still lacks.
};

// The market's offers are bought one after another, through the buy popup, until the kill. Each offer is then either
// wholly bought and paid for in its own currency, or neither; no blueprint is listed as new twice.
TEST_F(KilledWhileBuying, AMarketOfferIsPaidForAndCompletedOrNeither) {
    // The first purchase is stored about a millisecond after the game is ready, the last of the seven a few later; the
    // longest life lies far beyond, so that kills land before, between and after them even on a busy machine.
    constexpr int kLongestLifeMicroseconds = 200'000 * kSlowerBuild;
    constexpr int kGold = 30'000'000, kDiamonds = 1'000'000;
    launchWith(kGold, kDiamonds);
    ASSERT_TRUE(play("scene BlackMarketMenu\nwait 0.5"));
    auto* market = world().find<market::BlackMarketController>();
    ASSERT_TRUE(market && market->catalogue());
    std::vector<Offer> offers;
    for (const auto& card : market->BlackMarketObjectsArr) {
        if (!card || card->isCardSoldOut() || card->isCardOutOfStock()) continue;
        Offer& offer = offers.emplace_back(Offer{card->blueprintClass(), card->currentPriceForTheBlueprints(), {}});
        for (const int number : card->blueprintNumbers()) {
            const Blueprint& blueprint = market->catalogue()->fullList(offer.tier)[static_cast<std::size_t>(number)];
            if (blueprint.remaining() > 0) offer.missing.push_back(blueprint.UniqueNameOfTheBlueprint);
        }
    }
    ASSERT_GE(offers.size(), 2u) << "the market offers too little to buy in turn";
    // The selection is kept, so that every launch below offers the same.
    GlobalVars.SaveGameData();
    ASSERT_TRUE(play("wait 0.2"));
    quit();
    const core::TemporaryFolder before;
    fs::copy(folder.path(), before.path(), fs::copy_options::recursive);

    core::Random random{1618};
    int killsAfterABuy = 0;
    for (int kill = 0; kill < killsOfEachKind(); ++kill) {
        restore(before);
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nscene BlackMarketMenu\nwait 0.5",
            [](drive::Driver& game) {
                auto* shown = game.world().find<market::BlackMarketController>();
                if (!shown || !shown->BlackMarketBuyItemsPopUpControllerInst) _exit(4);
                for (const auto& card : shown->BlackMarketObjectsArr)
                    if (card && !card->isCardSoldOut() && !card->isCardOutOfStock()) {
                        card->onPressed();
                        game.run("frames 1\ntap BuyBlueprints\nframes 1");
                        shown->BlackMarketBuyItemsPopUpControllerInst->continueButtonPressed();
                        break;
                    }
                game.run("frames 1");
            },
            lifeBefore(random, kLongestLifeMicroseconds)));

        ASSERT_TRUE(play("scene BlackMarketMenu\nwait 0.3"));
        auto* catalogue = world().find<BlueprintDataClass>();
        ASSERT_NE(catalogue, nullptr) << "kill " << kill;
        int gold = kGold, diamonds = kDiamonds, bought = 0;
        for (const Offer& offer : offers) {
            int completed = 0;
            for (const std::string& name : offer.missing) {
                const Blueprint* blueprint = catalogue->find(offer.tier, name);
                ASSERT_NE(blueprint, nullptr) << name;
                completed += blueprint->remaining() <= 0 ? 1 : 0;
            }
            EXPECT_TRUE(completed == 0 || completed == static_cast<int>(offer.missing.size()))
                << "kill " << kill << " completed " << completed << " of an offer's " << offer.missing.size();
            if (completed == 0) continue;
            ++bought;
            (offer.tier == Blueprint_Class::Unique ? diamonds : gold) -= offer.price;
        }
        EXPECT_EQ(GlobalVars.goldCurrencyCurrent, gold) << "kill " << kill << " after " << bought << " offers";
        EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, diamonds) << "kill " << kill << " after " << bought << " offers";
        for (const auto* listed : {&GlobalVars.skinsNewlyUnlockedArr, &GlobalVars.mapsNewlyUnlockedArr})
            EXPECT_EQ(std::set(listed->begin(), listed->end()).size(), listed->size())
                << "kill " << kill << " listed a blueprint as new twice";
        killsAfterABuy += bought > 0 ? 1 : 0;
        quit();
    }
    EXPECT_GT(killsAfterABuy, 0) << "no offer was bought before a kill";
    EXPECT_LT(killsAfterABuy, killsOfEachKind()) << "every kill came after a purchase; the moments do not spread";
    RecordProperty("killsAfterABuy", killsAfterABuy);
}

} // namespace
