/*
 * Saves a running game, restarts it on the same folder and checks what comes back, and also loads
 * stores written by hand with older version numbers. Progress lives in GlobalVars and
 * PlayerSaveData, while owned weapons and cases are kept as text records that their controllers
 * turn into lists. SaveGameData writes all of this to the settings store, and the next launch
 * reads it once the collection is there. A hand-made store therefore has to be complete on disk
 * before launch runs.
 */
#include "platform/core/Provided.h"
#include "platform/storage/PackedSettingsStore.h"
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "state/StoredForms.h"
#include "support/GameTest.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponURL.h"
#include "weapons/WeaponsOwnedData.h"

namespace state {
namespace {

using weapons::WeaponsOwnedData;

class SaveLoadTest : public support::GameTest {
protected:
    // Launches the game on the folder and lets the first scene load and build the collection.
    void launch() {
        ASSERT_TRUE(play("frames 3"));
        // The checks on weapons and cases need the catalogue, so a launch that has not built it
        // within three frames stops here instead of failing later in a less clear way.
        ASSERT_TRUE(GlobalVars.isCollectionBuilt);
        std::ignore = log.takeWarnings();
    }

    // Writes a hand-made store into the data folder, as an older release left it.
    template <class Fill>
    void storeBeforeLaunch(Fill fill) {
        // The packed store writes through settings, so it is declared second and destroyed first.
        // Both are gone when this method returns, which leaves the folder to the game.
        storage::StoredSettings settings{folder.path()};
        storage::PackedSettingsStore packed{settings};
        fill(settings, packed);
        ASSERT_TRUE(settings.flush());
    }

    // For making records outside a running game.
    core::Random random{3};
    core::Provided<core::Random> providedRandom{random};
};

// Makes the text form of an owned weapon. Apart from the name and the selected flag the values are
// fixed, and the restart test looks for the level of 4, the 2 kills and the two stickers again.
// Generating the record needs a provided random source.
std::string weaponRecord(std::string_view name, bool selected) {
    weapons::WeaponGenerated weapon;
    weapon.uniqueName = name;
    weapon.addBP_Multiplier = 1.3f;
    weapon.playerLvlWhenWeaponWon = 4;
    weapon.selected = selected;
    weapon.killsMade = 2;
    weapon.stickersOnWeapon = {{0, 5}, {2, 1}};
    return weapons::ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon);
}

TEST_F(SaveLoadTest, EverythingAPlayerEarnsBuysOrSetsSurvivesARestart) {
    launch();
    // Zero is a real balance: it has to come back as 0 and not be mistaken for a missing value and
    // replaced by a starting amount.
    GlobalVars.goldCurrencyCurrent = 0;
    GlobalVars.diamondCurrencyCurrent = 77;
    GlobalVars.reelSpinNum = 3;
    GlobalVars.reelSpinsMade = 9;
    GlobalVars.PlayerCurrentExperience = 1650;
    GlobalVars.PlayerCurrentLevel = 4;
    GlobalVars.ExperienceMultiplier = 1.25f;
    GlobalVars.updateAllBattlePointsAndCheckLvlUp(1234.5f);
    GlobalVars.addEpicKeys(4);
    GlobalVars.saveSkinSelectedData("AK47_Epic_3");
    GlobalVars.knifeModelChoosed = "Karambit";
    GlobalVars.skinsNewlyUnlockedArr = {"AK47_Epic_3"};
    GlobalVars.basicBlueprintsCollected = {"Glock_Basic_2***3"};
    GlobalVars.blackMarketChoosedObjectsToSell = {{"Deagle_Rare_1", "2", ""}};
    GlobalVars.craftingBlueprintName = "M4A1_Epic_1";
    GlobalVars.craftingBlueprintsTimerStartTime = "2026-03-01T11:00:00Z";
    GlobalVars.isLanguageChoosed = true;
    GlobalVars.languageChoosed = LanguagesAvailable::Bulgarian;
    GlobalVars.isRefundGivven = true;
    GlobalVars.attackButtonPosition = {12.5f, -3};
    GlobalVars.crosshairColor = {0.5f, 0.25f, 1, 1};
    GlobalVars.qualitySettings = QualitySettingsModes::Low;
    GlobalVars.difficultyChoosed = 3;
    PlayerSaveData.TerroristsKilled = 11;
    PlayerSaveData.dailyMissionsList = {{3, 1, 0}, {7, 5, 1}};
    GlobalVars.addStickers({4, 4});
    // Both records go in at the front, so the hands added second end up at index 0 and the AK47 at
    // index 1. The chosen weapon indexes checked after the restart follow from this order.
    GlobalVars.allWeaponsOwnedURL.insert(GlobalVars.allWeaponsOwnedURL.begin(),
                                         weaponRecord("AK47_R_CopperWire", true));
    GlobalVars.allWeaponsOwnedURL.insert(GlobalVars.allWeaponsOwnedURL.begin(),
                                         weaponRecord("T_Hands_E_FireSerpent", true));
    // The list of owned weapons is built from the records, so it has to be loaded again after they
    // are inserted.
    WeaponsOwnedData::Instance()->loadAllWeaponsOwned();
    rewards::CasesWithWeaponsController::Instance()->generateNewCaseWithWeapons(CaseTier::Special, 2);
    // The newest case stands first. Its record is copied as text because the list is gone after
    // the restart.
    const std::string newestCase = rewards::CasesWithWeaponsController::Instance()->allCasesList.front().caseURL;
    GlobalVars.playerName = "Ace";
    // The setter may change a name it is given, so the name read back is the one to compare with,
    // not the literal "Ace".
    const std::string playerName = GlobalVars.playerName;
    GlobalVars.SaveGameData();

    restart();
    launch();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 0);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, 77);
    EXPECT_EQ(GlobalVars.reelSpinNum, 3);
    EXPECT_EQ(GlobalVars.reelSpinsMade, 9);
    EXPECT_EQ(GlobalVars.PlayerCurrentExperience, 1650);
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel, 4);
    EXPECT_FLOAT_EQ(GlobalVars.ExperienceMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(GlobalVars.PlayerCurrentBattlePoints(), 1234.5f);
    // The points went in with one call, which raises the level by a single step even when they
    // would do for more. The load keeps that stored level 2 and does not work out a new one from
    // the 1234.5 points.
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel_BattlePointsSystem(), 2);
    // 4 keys added to the 1 a new game has.
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.EpicKeysCurrent_Last), 5);
    EXPECT_THAT(GlobalVars.skinsSelectedArr, testing::Contains("AK47_Epic_3"));
    // The length shows that the chosen skin replaced an entry instead of making the list longer.
    EXPECT_EQ(GlobalVars.skinsSelectedArr.size(), 21u);
    EXPECT_EQ(GlobalVars.knifeModelChoosed, "Karambit");
    EXPECT_THAT(GlobalVars.skinsNewlyUnlockedArr, testing::ElementsAre("AK47_Epic_3"));
    EXPECT_THAT(GlobalVars.basicBlueprintsCollected, testing::ElementsAre("Glock_Basic_2***3"));
    EXPECT_EQ(GlobalVars.blackMarketChoosedObjectsToSell,
              (std::vector<std::vector<std::string>>{{"Deagle_Rare_1", "2", ""}}));
    EXPECT_EQ(GlobalVars.craftingBlueprintName, "M4A1_Epic_1");
    EXPECT_EQ(GlobalVars.craftingBlueprintsTimerStartTime, "2026-03-01T11:00:00Z");
    EXPECT_EQ(GlobalVars.languageChoosed, LanguagesAvailable::Bulgarian);
    EXPECT_TRUE(GlobalVars.isLanguageChoosed);
    EXPECT_TRUE(GlobalVars.isRefundGivven);
    EXPECT_EQ(GlobalVars.attackButtonPosition, (core::Vec2{12.5f, -3}));
    EXPECT_EQ(GlobalVars.crosshairColor, (core::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(GlobalVars.qualitySettings, QualitySettingsModes::Low);
    EXPECT_EQ(GlobalVars.difficultyChoosed, 3);
    EXPECT_EQ(GlobalVars.playerName.get(), playerName);
    EXPECT_EQ(PlayerSaveData.TerroristsKilled, 11);
    EXPECT_EQ(PlayerSaveData.dailyMissionsList.size(), 2u);
    // Sticker 4 was added twice to the 1 already owned.
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.stickersOwnedList.at(4)), 3);
    EXPECT_EQ(GlobalVars.stickersOwnedList.size(), 24u);

    WeaponsOwnedData& owned = *WeaponsOwnedData::Instance();
    ASSERT_GE(owned.weaponsOwnedList.size(), 2u);
    EXPECT_EQ(owned.weaponsOwnedList[0].uniqueName, "T_Hands_E_FireSerpent");
    // The chosen weapons are kept as positions in weaponsOwnedList, so a change in the order of
    // that list would make them point at other weapons.
    EXPECT_EQ(GlobalVars.weaponsChoosedToPlayWith.at(WeaponModel::T_Hands), 0);
    EXPECT_EQ(GlobalVars.weaponsChoosedToPlayWith.at(WeaponModel::AK47), 1);
    EXPECT_EQ(owned.weaponsOwnedList[1].stickersOnWeapon, (std::vector<core::Vec2>{{0, 5}, {2, 1}}));
    EXPECT_EQ(owned.weaponsOwnedList[1].killsMade, 2);
    EXPECT_EQ(owned.weaponsOwnedList[1].playerLvlWhenWeaponWon, 4);
    const auto& cases = rewards::CasesWithWeaponsController::Instance()->allCasesList;
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases.front().caseURL, newestCase);
    EXPECT_EQ(cases.front().containingWeapons.size(), 15u);
}

TEST_F(SaveLoadTest, ASaveBeforeTheCollectionIsBuiltKeepsWhatWasStored) {
    launch();
    rewards::CasesWithWeaponsController::Instance()->generateNewCaseWithWeapons(CaseTier::Rare, 1);
    GlobalVars.allWeaponsOwnedURL.insert(GlobalVars.allWeaponsOwnedURL.begin(), weaponRecord("M4A1_C_SandDune", false));
    // The lists are filled and saved once in the normal way, so the store holds one case and one
    // weapon for the early save to endanger.
    WeaponsOwnedData::Instance()->loadAllWeaponsOwned();
    GlobalVars.SaveGameData();
    restart();

    // A save in the very first frame, before any load and before the catalogue has built its lists.
    GlobalVars.SaveGameData();
    ASSERT_TRUE(play("frames 3"));
    std::ignore = log.takeWarnings();
    // The early save ran while the lists in memory were still empty. Had it written them out, the
    // stored case and weapon would be gone and both checks would fail.
    EXPECT_EQ(rewards::CasesWithWeaponsController::Instance()->allCasesList.size(), 1u);
    EXPECT_EQ(WeaponsOwnedData::Instance()->weaponsOwnedList.front().uniqueName, "M4A1_C_SandDune");
}

TEST_F(SaveLoadTest, AWeaponTheCatalogueLacksStaysStoredButIsNeverChosen) {
    // The unknown weapon is the one marked as selected, so the test can see whether the mark alone
    // is enough to choose it.
    const std::string unknown = weaponRecord("AK47_C_RetiredSkin", true);
    const std::string known = weaponRecord("AK47_C_Gunmetal", false);
    storeBeforeLaunch([&](storage::StoredSettings& settings, storage::PackedSettingsStore&) {
        settings.setInt("GameDataVersionNum", 9);
        // The records are joined with the separator that splitRecords takes apart again below. The
        // scrambled count stored next matches the two records.
        settings.setText("allWeaponsOwned", unknown + "|*|" + known);
        settings.setText("commonWeaponsNumKrip", scrambledCount<Kriptirane>(2));
    });
    launch();
    // -1 stands for no choice. The known AK47 is not put in its place, since its own record is not
    // marked.
    EXPECT_EQ(GlobalVars.weaponsChoosedToPlayWith.at(WeaponModel::AK47), -1);
    GlobalVars.SaveGameData();
    // The unknown record goes through a load and a save with its text and its place unchanged.
    EXPECT_THAT(splitRecords(storage::settings().getText("allWeaponsOwned")), testing::ElementsAre(unknown, known));
}

// Pairs a stored version number with the checks to run once the game has loaded that store.
struct VersionCase {
    int version;
    std::function<void()> expect;
};

// What each older release stored, and what the load makes of it.
TEST_F(SaveLoadTest, EveryOlderDataVersionLoadsItsKeys) {
    // Returns the function that fills a store for one version. The inner lambda copies the number
    // because it is called after this one has returned. The same keys are written for all
    // versions, so any difference in what is loaded comes from the version number alone.
    const auto fill = [](int version) {
        return [version](storage::StoredSettings& settings, storage::PackedSettingsStore& packed) {
            // Version 0 is shown by the missing key, not by a stored 0.
            if (version > 0) settings.setInt("GameDataVersionNum", version);
            settings.setFloat("sensitivityLookValue", 150);
            settings.setFloat("sensitivityLookValue_Y", 150);
            packed.setVector2("jumpButtonPosition", {1, 2});
            settings.setText("goldCurrencyCurrentKriptiran", KriptiraneEasy::kriptirai("1234"));
            std::vector<std::string> skins;
            skins.reserve(19);
            // Nineteen names are two short of the 21 a loaded list has, so the load must supply
            // entries 19 and 20. Which names it puts there depends on the version.
            for (int skin = 0; skin < 19; ++skin)
                skins.push_back(fmt::format("Weapon{}_Basic_1", skin));
            packed.setTextArray("skinsSelectedArr", skins);
            // The number after the asterisks is scrambled in the store, while the loaded list
            // holds it as a plain 3.
            packed.setTextArray("basicBlueprintsCollectedKriptiran",
                                std::vector<std::string>{"Glock_Basic_2***" + KriptiraneEasy::kriptirai("3")});
            settings.setInt("GameLaunchedNum", 41);
            settings.setInt("terroristsTeamPlayersNum", 9);
            settings.setInt("difficultyChoosed", 2);
            settings.setText("diamondCurrencyCurrentKriptiran", KriptiraneEasy::kriptirai("15"));
            settings.setText("qualitySettings", "Medium");
            settings.setInt("TerroristsKilled", 8);
            settings.setText("roomName_MP", "room");
            settings.setText("knifeModelChoosed", "Huntsman");
            // The comma is a decimal comma: version 8 reads this as 60.5 and not as 605.
            settings.setText("PlayerCurrentBattlePointsKrip_", "60,5");
            settings.setText("PlayerCurrentLevel_BattlePointsSystemKrip_", "99");
            settings.setText("languageChoosed", "German");
            settings.setText("kitarata", "x");
            settings.setText("playerNameNew", "Veteran");
            settings.setInt("deathMatchLastBuyed_Heavy", 9);
            settings.setText("lastTimeGameLaunched24h", "01.03.2026 12:00:00");
            settings.setInt("crosshairStyleChoosed", 4);
        };
    };
    // A reference, so the checks see the list of the latest load and not a copy from before the
    // first one.
    const auto& skins = GlobalVars.skinsSelectedArr;
    const VersionCase cases[] = {
        {0,
         [&] {
             EXPECT_EQ(GlobalVars.sensitivityLookValue, 50);
             EXPECT_EQ(skins.size(), 21u);
         }},
        {1,
         [&] {
             EXPECT_EQ(GlobalVars.sensitivityLookValue, 50);
             // Version 1 takes the stored vertical sensitivity, while the other sensitivity still
             // comes out as 50 and the jump button stays at its own default place.
             EXPECT_EQ(GlobalVars.sensitivityLookValue_Y, 150);
             EXPECT_EQ(GlobalVars.jumpButtonPosition, (core::Vec2{-480, 86}));
         }},
        {2,
         [&] {
             EXPECT_EQ(GlobalVars.goldCurrencyCurrent, 1234);
             // Version 2 brings its gold over and gets a bonus of 40000 as well. From version 3
             // the bonus is 0.
             EXPECT_EQ(GlobalVars.goldBonus, 40000);
             EXPECT_EQ(GlobalVars.jumpButtonPosition, (core::Vec2{1, 2}));
             EXPECT_EQ(skins[19], "Bajonett_Basic_1");
             EXPECT_EQ(skins[20], "Hand_Basic_1");
             EXPECT_THAT(GlobalVars.basicBlueprintsCollected, testing::ElementsAre("Glock_Basic_2***3"));
             // The stored 41 launches are not read for version 2, so this launch counts as the
             // first. Version 3 reads them and arrives at 42.
             EXPECT_EQ(GlobalVars.GameLaunchedNum, 1);
         }},
        {3,
         [&] {
             EXPECT_EQ(GlobalVars.goldBonus, 0);
             EXPECT_EQ(GlobalVars.GameLaunchedNum, 42);
             // The name that fills entry 19 differs by version: a knife for 2, the Magnum for 3
             // and the P90 for 5. Version 4 has only the general filling up of short lists.
             EXPECT_EQ(skins[19], "Magnum_Basic_1");
             EXPECT_EQ(GlobalVars.terroristsTeamPlayersNum, 3);
         }},
        {4,
         [&] {
             // The stored 9 is read from version 4 on but limited to 5. Version 3 ignores it and
             // has 3.
             EXPECT_EQ(GlobalVars.terroristsTeamPlayersNum, 5);
             // Difficulty is read one version later than the team size: the stored 2 shows up from
             // version 5.
             EXPECT_EQ(GlobalVars.difficultyChoosed, 1);
             EXPECT_EQ(skins[19], "Glock_Basic_1"); // no migration, only the completion
         }},
        {5,
         [&] {
             EXPECT_EQ(GlobalVars.difficultyChoosed, 2);
             EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, 15);
             EXPECT_EQ(GlobalVars.qualitySettings, QualitySettingsModes::Medium);
             EXPECT_EQ(PlayerSaveData.TerroristsKilled, 8);
             EXPECT_EQ(skins[19], "P90_Basic_1");
             EXPECT_EQ(GlobalVars.roomName_MP, "");
         }},
        {6,
         [&] {
             EXPECT_EQ(GlobalVars.roomName_MP, "room");
             // The stored Huntsman is passed over here and taken from version 7.
             EXPECT_EQ(GlobalVars.knifeModelChoosed, "Bajonett");
         }},
        {7,
         [&] {
             EXPECT_EQ(GlobalVars.knifeModelChoosed, "Huntsman");
             // A language name is in the store, but up to this version it does not count as a
             // choice. Version 8 reads it as German.
             EXPECT_FALSE(GlobalVars.isLanguageChoosed);
         }},
        {8,
         [&] {
             EXPECT_FLOAT_EQ(GlobalVars.PlayerCurrentBattlePoints(), 60.5f);
             // The stored level 99 is brought down to 30.
             EXPECT_EQ(GlobalVars.PlayerCurrentLevel_BattlePointsSystem(), 30);
             EXPECT_TRUE(GlobalVars.isLanguageChoosed);
             EXPECT_EQ(GlobalVars.languageChoosed, LanguagesAvailable::German);
             EXPECT_TRUE(GlobalVars.isRefundGivven);
             EXPECT_EQ(GlobalVars.playerName.get(), "Veteran");
             EXPECT_EQ(GlobalVars.stickersOwnedList.size(), 24u);
             // The stored 9 is not accepted and comes back as 15, here and in version 9.
             EXPECT_EQ(GlobalVars.deathMatchLastBuyed_Heavy, 15);
         }},
        {9,
         [&] {
             EXPECT_EQ(GlobalVars.deathMatchLastBuyed_Heavy, 15);
             EXPECT_EQ(GlobalVars.lastTimeGameLaunched24h, "");
             EXPECT_EQ(GlobalVars.crosshairStyleChoosed, 4);
         }},
    };
    for (const VersionCase& versionCase : cases) {
        // The checks sit in lambdas that share one loop, so this trace is what tells which version
        // a failure belongs to.
        SCOPED_TRACE(versionCase.version);
        // The order matters: the game is closed before its folder is emptied, the folder is
        // emptied so that no key of the previous version remains, and the new store is written
        // before the game starts and reads it.
        quit();
        std::filesystem::remove_all(folder.path());
        storeBeforeLaunch(fill(versionCase.version));
        launch();
        versionCase.expect();
    }
}

} // namespace
} // namespace state
