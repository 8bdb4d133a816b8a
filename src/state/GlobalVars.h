#pragma once

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "state/Links.h"
#include "state/Property.h"
#include "state/Scrambler.h"
#include "state/Vocabulary.h"

#include <map>
#include <string>
#include <vector>

namespace scene {
class Object;
}

namespace state {

// The models that a player chooses a weapon for: one base weapon each.
inline constexpr std::array kChoosableModels{
    WeaponModel::Melee,  WeaponModel::CT_Hands,      WeaponModel::T_Hands, WeaponModel::Glock,     WeaponModel::USP,
    WeaponModel::Deagle, WeaponModel::Fiveseven,     WeaponModel::Tec9,    WeaponModel::M3Super90, WeaponModel::BM4,
    WeaponModel::Mac10,  WeaponModel::MP5S,          WeaponModel::UMP45,   WeaponModel::P90,       WeaponModel::AK47,
    WeaponModel::M4A1,   WeaponModel::FrenchAssault, WeaponModel::AUG,     WeaponModel::SG556,     WeaponModel::Scout,
    WeaponModel::Magnum};

// Setters with side effects, kept apart so that the fields below can name them.
struct PropertyStores {
    static void storeGold(int& stored, int value);
    static void storeDiamonds(int& stored, int value);
    static void storeReelSpins(int& stored, int value);
    static void storeExperience(int& stored, int value);
    static void storePlayerName(std::string& stored, std::string value);
    static void storePromotion(std::string& stored, std::string value);
    static void storePistolSkin(std::string& stored, std::string value);
    static void storeHeavySkin(std::string& stored, std::string value);
    template <class T>
    static void plain(T& stored, T value) {
        stored = std::move(value);
    }
};

// The whole player state and the shared flags of the running game, with their defaults. Comments mark what the save
// keeps ("saved"), what only the cloud copy carries ("cloud"); the rest lives for one process. All on the main
// thread; every subsystem reads and writes the fields directly.
struct BlackboardFields {
    // Start-up, consent, language and bookkeeping
    std::string appVersion = "1.2.10";
    bool isPrivacyAccepted = false;                                   // saved
    LanguagesAvailable languageChoosed = LanguagesAvailable::English; // saved while isLanguageChoosed
    bool isLanguageChoosed = false;                                   // saved as the presence of "languageChoosed"
    int GameLaunchedNum = 0;                                          // saved
    bool isAnalyticsSent = false;
    std::string lastTimeGameLaunched24h;   // saved, TimeStampText
    int gameLaunched24hRefreshedTimes = 0; // saved
    bool isGameRatedWithRateBox = false;   // saved
    int newsVersionNumber = 0;             // saved
    int savesMade = 0;                     // saved
    bool doWeNeedToMakeALoad = true;
    int mainMenuOpenMenuNum = 0;
    int objectsToNotDestroyOnLoadNum = 0;

    // Identity and accounts
    Property<std::string, &PropertyStores::storePlayerName> playerName{"PlayerName"}; // saved as "playerNameNew"
    std::string playerNameChangedTimes{ScrambledCounterDefault};                      // saved
    std::string playerNameKeysBuyed{kNoNameKeysBuyed};                                // saved
    std::string playfabMessageFromDevs;                                               // cloud
    bool isPlayFabConnected = false;                                                  // saved
    bool isFacebookConnected = false;                                                 // saved

    // The match being set up or played
    bool isSinglePlayer = false;
    std::string gameModeChoosed = "DeathMatch";
    std::string mapChoosed = "District";
    std::string teamChoosed = "Team1";
    int difficultyChoosed = 1;               // saved
    int terroristsTeamPlayersNum = 3;        // saved
    int counterTerroristsTeamPlayersNum = 3; // saved
    int roundsToWin = 5;
    int secondsToWin = 300;
    int playerID_thisGame = 0;
    bool isSpectatorChoosed = false;
    int deathMatchLastBuyed_Pistol = 2; // saved
    int deathMatchLastBuyed_Heavy = 15; // saved

    // Per life and per match
    bool thePlayerIsFlashed = false;
    bool isPlayerAliveOnEndOfDefuseRound = false;
    bool isDefuseKitBuyed = false;
    bool isPlayerFreezed = false;
    bool isZoomButtonHolded = false;
    bool isWeaponForcedStopReloading = false;
    float cameraPullNum = 0;
    bool isAutoAimOn = true;
    bool doubleInGameMoney = false;
    bool trippleSinglePlayerExperience = false;
    int killsMadeLastGame = 0;
    std::string playerHoldingTheBomb;
    core::Handle<scene::Object> bombPlantedObject;
    std::string lastChangeTeamAttemptTime;

    // Online room and room filters, all saved
    std::string roomName_MP;
    std::string currentRoomPassword_MP;
    bool isCrossplatformGame = true;
    int maxPlayersForTheRoom = 10;
    int mapNumChoosedFromToggleGroup = 0;
    int gameTypeModeChoosedNum = 0;
    std::string filterRoomName_MP;
    bool filterShowCrossplatformGames = true, filterShowRoomWithPass = true, filterShowFullRooms = true,
         filterShowDistrictMap = true, filterShowIraqMap = true, filterShowRampageMap = true,
         filterShowMoroccoMap = true, filterShowSnowYardMap = true, filterShowDeathMatchMode = true,
         filterShowGunGameMode = true, filterShowDefuseBombMode = true;

    // Touch-control layout, all saved. Positions are in the match canvas's reference units.
    core::Vec2 attackButtonPosition{-327, 219}, attackButton_secondary_Position{114, 16}, jumpButtonPosition{-480, 86},
        crouchButtonPosition{470, 86}, reloadButtonPosition{-86, 86}, runButtonPosition{77, 150},
        zoomButtonPosition{-86, 282}, bombC4ButtonPosition{-83, 98}, grenadeButtonPosition{-209, 98},
        chatButtonPosition{262, -51.5f}, buyButtonPosition{355, -51.5f}, minimapButtonPosition{15, -15},
        weaponSwitcherButtonPosition{-11, -15}, changeWeaponButtonPosition{0, 18},
        upperInfoBarButtonPosition{39, 24.5f};
    float attackButtonSize = 1, attack_secondary_ButtonSize = 0.5f, jumpButtonSize = 1, crouchButtonSize = 1,
          reloadButtonSize = 1, zoomButtonSize = 1, bombC4ButtonSize = 1, grenadeButtonSize = 1, chatButtonSize = 1,
          buyButtonSize = 1, minimapButtonSize = 1, weaponSwitcherButtonSize = 1, changeWeaponButtonSize = 1,
          upperInfoBarButtonSize = 1;
    float attackButtonAlpha = 1, attack_secondary_ButtonAlpha = 1, jumpButtonAlpha = 1, crouchButtonAlpha = 1,
          reloadButtonAlpha = 1, zoomButtonAlpha = 1, bombC4ButtonAlpha = 1, grenadeButtonAlpha = 1,
          chatButtonAlpha = 1, buyButtonAlpha = 1, minimapButtonAlpha = 1, weaponSwitcherButtonAlpha = 1,
          changeWeaponButtonAlpha = 1, crosshairButtonAlpha = 1, upperInfoBarButtonAlpha = 1;
    bool useAttackSecondaryButton = true, attackButtonUseLook = true, jumpButtonUseLook = true,
         bombC4ButtonUseLook = true, crouchButtonUseLook = true, movementJoystickIsStatic = false;

    // Look, aim assist and crosshair, saved but for the default colour
    float sensitivityLookValue = 50, sensitivityLookValue_Y = 50, sensitivityLookValue_Zoom_X = 10,
          sensitivityLookValue_Zoom_Y = 10, autoAimSensitivityValue = 0.5f;
    int crosshairStyleChoosed = 0;
    bool isCrosshairDynamic = true;
    core::Color crosshairColor{0.083f, 1, 0, 1};
    core::Color defaultCrosshairColor{0.083f, 1, 0, 1};
    float crosshairCenterElementAddHeight = 0, crosshairCenterElementAddWidth = 0, crosshairElementsAddHeight = 0,
          crosshairElementsAddWidth = 0, crosshairElementsAddGap = 0;

    // Graphics and sound, saved but for the resolution
    bool isSoundActivated = true, isBloodActivated = true, isDecalsActivated = true, isEffectsActivated = true,
         isFPScappedTo30 = false;
    QualitySettingsModes qualitySettings = QualitySettingsModes::Ultra;
    AntialiasingSettingsModes antialiasingSettings = AntialiasingSettingsModes::Off;
    int screenScalePercentSelected = 100;
    core::Vec2 defaultResolution{0, 0};

    // Wallet, experience and battle points, all saved
    Property<int, &PropertyStores::storeGold> goldCurrencyCurrent{30000};
    Property<int, &PropertyStores::storeDiamonds> diamondCurrencyCurrent{0};
    Property<int, &PropertyStores::storeReelSpins> reelSpinNum{0};
    std::string goldCurrencyCurrent_Last, diamondCurrencyCurrent_Last, reelSpinNum_Last; // the previous amounts
    int _oneSpinGoldCost = 0;
    int reelSpinsMade = 0;
    int reelSpinsMadeForManipulation = 0;
    // Saved. A spin paid for whose award has not been made yet: the two spin counters from before it, as
    // "made|made for manipulation"; empty between spins. See returnSpinInFlight.
    std::string reelSpinInFlight;
    int goldBonus = 0;
    Property<int, &PropertyStores::storeExperience> PlayerCurrentExperience{0};
    int PlayerCurrentLevel = 1;
    float ExperienceMultiplier = 1;
    std::vector<int> NextLevelNeededExperience, NextLevelGoldPrize, NextLevelDiamondsPrize;
    // The stores behind the level and the points keep the state's own names. NOLINTBEGIN(bugprone-reserved-identifier)
    int _PlayerCurrentLevel_BattlePointsSystem = 1;
    float _PlayerCurrentBattlePoints = 0;
    // NOLINTEND(bugprone-reserved-identifier)
    float _battlePointsEarnedCurrentGame = 0;
    std::vector<int> NextLevelNeededBattlePoints;
    std::vector<std::string> NextLevelReward;
    bool areAllBattlePointsCalculated = false;
    int allBPSummed = 0;
    float BP_FACTOR = 0, BP_BASE_MP = 0, BP_BASE_SP_HARD = 0, BP_BASE_SP_MED = 0, BP_BASE_SP_EASY = 0;
    float battlePointsCurrnetWeapon = 0;
    int currentWeaponLvlWon = 0;
    float battlePointsPercentBonus_Stickers = 0;
    std::string CommonKeysCurrent_Last{ScrambledCounterDefault}, RareKeysCurrent_Last{ScrambledCounterDefault},
        EpicKeysCurrent_Last{ScrambledCounterDefault}, SpecialKeysCurrent_Last{ScrambledCounterDefault};

    // Weapons, skins, cases and stickers
    std::vector<std::string> weaponsInTheGameList{
        "Glock", "USP",           "Deagle", "M3Super90", "BM4",     "Mac10", "UMP45",
        "AUG",   "FrenchAssault", "AK47",   "Scout",     "Grenade", "M4A1",  "Bajonett",
        "Hand",  "Magnum",        "P90",    "Fiveseven", "Tec9",    "MP5S",  "SG556"};
    std::vector<std::string> skinsSelectedArr;                            // saved
    std::string knifeModelChoosed = "Bajonett";                           // saved
    std::vector<std::string> skinsNewlyUnlockedArr, mapsNewlyUnlockedArr; // saved
    std::map<int, WeaponModel> IndexToWeaponURL = defaultIndexToWeaponURL();
    std::map<WeaponModel, std::string> weaponsChoosedToPlayWithDefault = defaultBaseWeaponNames();
    std::map<WeaponModel, int> weaponsChoosedToPlayWith = perChoosableModel(-1);
    std::map<WeaponModel, std::string> weaponsPickedUp = perChoosableModel(std::string{});
    std::map<WeaponModel, std::string> weaponsPickedUpEmpty = perChoosableModel(std::string{});
    std::string currentWeaponURL;
    WeaponModel rentedWeaponSelected = WeaponModel::None;
    std::string WeaponRentedURL; // cloud
    Property<std::string, &PropertyStores::storePistolSkin> pistolWeaponTookWithSkin;
    Property<std::string, &PropertyStores::storeHeavySkin> heavyWeaponTookWithSkin;
    Property<std::string, &PropertyStores::plain<std::string>> currentWeaponSkin;
    std::vector<std::string> allWeaponsOwnedURL; // saved
    std::string commonWeaponsNum{ScrambledCounterDefault}, rareWeaponsNum{ScrambledCounterDefault},
        epicWeaponsNum{ScrambledCounterDefault}, specialWeaponsNum{ScrambledCounterDefault}; // saved
    std::vector<std::string> allCasesWithWeaponsOwnedURL;                                    // saved
    std::string commonCasesNum{ScrambledCounterDefault}, rareCasesNum{ScrambledCounterDefault},
        epicCasesNum{ScrambledCounterDefault}, specialCasesNum{ScrambledCounterDefault}; // saved
    std::vector<std::string> stickersOwnedList;                                          // saved
    bool isThereChangeSinceLastCloudSave = false;

    // Rewards, promotions and social
    Property<std::string, &PropertyStores::storePromotion> activatedPromotion;
    bool isRefundGivven = false;                                            // saved as a marker key
    bool isCountryRewardGivven = false;                                     // saved as a marker key
    std::string rewardedCaseTimerStartTime;                                 // saved
    std::string rewardedAdsWatchedHomeMenu{ScrambledCounterDefault};        // saved
    std::string rentAWeaponTimerStartTime, rewardedStickerTimerStartTime;   // cloud
    std::string rentAWeaponAdsWatchedHomeMenu{ScrambledCounterDefault};     // cloud
    std::string rewardedStickerAdsWatchedHomeMenu{ScrambledCounterDefault}; // cloud
    std::vector<std::string> socialMenuUsedButtonsArr;                      // saved
    bool isAllSocialPrizeCollected = false;                                 // saved
    std::vector<std::string> storeMenuUsedButtonsArr;                       // saved
    specialOfferPurchasesType _specialOfferPuchaseTypeSelected = specialOfferPurchasesType::None;
    std::string _specialOfferPurchaseSpecialCaseURL;

    // Blueprint economy, all saved. A collected blueprint is its unique name, "***" and its count.
    std::vector<std::string> basicBlueprintsCollected, rareBlueprintsCollected, epicBlueprintsCollected,
        uniqueBlueprintsCollected;
    std::vector<std::string> basicBlueprintsCollectedKriptiran, rareBlueprintsCollectedKriptiran,
        epicBlueprintsCollectedKriptiran, uniqueBlueprintsCollectedKriptiran;
    std::string blueprintsTimerLastTime;
    std::vector<std::string> blueprintsReelChoosed;
    std::array<bool, 3> moneyCardsChoosedForThisSpin{};
    std::string blackMarketTimerLastTime;
    std::vector<std::vector<std::string>> blackMarketChoosedObjectsToSell;
    std::string craftingBlueprintsTimerStartTime;
    std::string craftingBlueprintName;
    bool craftingBlueprintIsAdWatched = false;
    std::vector<int> discountPriceForBlueprintPackages;
    int discountForFeaturedBlueprint = 0;
    int pricesForOneBasicBlueprint = 0, pricesForOneRareBlueprint = 0, pricesForOneEpicBlueprint = 0,
        pricesForOneUniqueBlueprint = 0;

    // The live stores of the first scene, and whether the catalogue has rebuilt them from what was loaded.
    bool hasLoadedOnce = false;
    bool isCollectionBuilt = false;
    Link<OwnedWeaponsStore> ownedWeaponsStore;
    Link<OwnedCasesStore> ownedCasesStore;
    Link<StickerCatalogue> stickerCatalogue;

    static std::map<int, WeaponModel> defaultIndexToWeaponURL();
    static std::map<WeaponModel, std::string> defaultBaseWeaponNames();
    template <class T>
    static std::map<WeaponModel, T> perChoosableModel(const T& value);
};

template <class T>
std::map<WeaponModel, T> BlackboardFields::perChoosableModel(const T& value) {
    std::map<WeaponModel, T> map;
    for (const WeaponModel model : kChoosableModels)
        map.emplace(model, value);
    return map;
}

// The operations on the blackboard. See GlobalVars below.
class Blackboard : public BlackboardFields {
public:
    // Back to the state of a new process.
    void reset();

    // Save and load (SaveLoad.cpp)
    void SaveGameData();
    bool LoadGameData();
    static std::vector<std::string> convertStringArrToListArr(const std::vector<std::string>& strArr) { return strArr; }

    void resetGameVarsChangeTeamOnly();

    // Progress (Progression.cpp)
    int PlayerCurrentLevel_BattlePointsSystem() const { return _PlayerCurrentLevel_BattlePointsSystem; }
    float PlayerCurrentBattlePoints() const { return _PlayerCurrentBattlePoints; }
    float battlePointsEarnedCurrentGame() const { return _battlePointsEarnedCurrentGame; }
    int oneSpinGoldCost() const { return _oneSpinGoldCost; }
    specialOfferPurchasesType specialOfferPuchaseTypeSelected() const { return _specialOfferPuchaseTypeSelected; }
    const std::string& specialOfferPurchaseSpecialCaseURL() const { return _specialOfferPurchaseSpecialCaseURL; }

    static std::string autoGeneratePlayerName();
    float calculateBattlePoints(float bpPoints, int plLvl, float bpBonusPercent) const;
    void addBattlePoints(float bpPoints, int plLvl, float bpBonusPercent);
    void addKillsLeaderboard();
    void resetCurrentBattlePoints() { _battlePointsEarnedCurrentGame = 0; }
    void updateAllBattlePointsAndCheckLvlUp(float points);
    bool PlayerCurrentLevel_BattlePointsSystem_SetFromCloud(std::string_view val);
    bool PlayerCurrentBattlePoints_SetFromCloud(std::string_view val);

    // A spin that was paid for and stored, but not awarded because the game ended or the reel went away while it
    // turned, is given back with the counters as they were before it. Nothing happens between spins.
    void returnSpinInFlight();

    void addCommonKeys(int keysToAdd) { addKeys(CommonKeysCurrent_Last, keysToAdd); }
    void addRareKeys(int keysToAdd) { addKeys(RareKeysCurrent_Last, keysToAdd); }
    void addEpicKeys(int keysToAdd) { addKeys(EpicKeysCurrent_Last, keysToAdd); }
    void addSpecialKeys(int keysToAdd) { addKeys(SpecialKeysCurrent_Last, keysToAdd); }
    void removeCommonKeys(int keysToRemove) { removeKeys(CommonKeysCurrent_Last, keysToRemove); }
    void removeRareKeys(int keysToRemove) { removeKeys(RareKeysCurrent_Last, keysToRemove); }
    void removeEpicKeys(int keysToRemove) { removeKeys(EpicKeysCurrent_Last, keysToRemove); }
    void removeSpecialKeys(int keysToRemove) { removeKeys(SpecialKeysCurrent_Last, keysToRemove); }
    bool checkIfEnoughCommonKeys(int keysToRemove) const { return enoughKeys(CommonKeysCurrent_Last, keysToRemove); }
    bool checkIfEnoughRareKeys(int keysToRemove) const { return enoughKeys(RareKeysCurrent_Last, keysToRemove); }
    bool checkIfEnoughEpicKeys(int keysToRemove) const { return enoughKeys(EpicKeysCurrent_Last, keysToRemove); }
    bool checkIfEnoughSpecialKeys(int keysToRemove) const { return enoughKeys(SpecialKeysCurrent_Last, keysToRemove); }

    void zoomButtonClicked();
    void zoomButtonReleased() { isZoomButtonHolded = false; }
    void resetGameVars();
    void setSpecialOfferPurchase(specialOfferPurchasesType specOfferType, std::string URLsettings);

    // The listener volume that the audio should have: 1 with sound on, else 0.
    float changeAllAudioListeners() const { return isSoundActivated ? 1.0f : 0.0f; }

    // Collection (Collection.cpp)
    void SaveOwnedWeapons();
    void SaveOwnedCases();
    void LoadOwnedWeapons();
    void LoadCasesWithWeapons();
    void validateLoadedOwnedWeapons();
    void validateLoadedCases();
    std::string getAllWeaponsOwned();
    std::string getAllStickersOwned();
    void LoadOwnedWeapons_FromCloud(std::string_view allWeaponsOwnedStr, std::string commonWeaponsNumStr,
                                    std::string rareWeaponsNumStr, std::string epicWeaponsNumStr,
                                    std::string specialWeaponsNumStr);
    void LoadCasesWithWeapons_FromCloud(std::string_view commonCasesNumStr, std::string_view rareCasesNumStr,
                                        std::string_view epicCasesNumStr, std::string_view specialCasesNumStr);
    void validateLoadedCases_FromCloud(std::string_view commonCasesNumStr, std::string_view rareCasesNumStr,
                                       std::string_view epicCasesNumStr, std::string_view specialCasesNumStr);
    bool checkIsThereSticker(int stickerNum);
    void addStickers(const std::vector<int>& stickersToAdd);
    void removeSticker(int stickerToRemove);
    void padStickers();
    void skinSelectedSetDefaultData();
    void checkIfSomeSkinsNeedToBeAdded();
    void checkIfSomeSkinsAreDuplicated();
    void saveSkinSelectedData(std::string_view skinUniqueName);

    // Events
    core::Event<> PromotionActivatedChangedEvent;
    core::Event<> PlayerLeveledUpEvent;
    core::Event<> PistolWeaponHasBeenTaken;
    core::Event<> HeavyWeaponHasBeenTaken;
    core::Event<> ZoomButtonClickedEvent;

private:
    void addKeys(std::string& counter, int keysToAdd);
    void removeKeys(std::string& counter, int keysToRemove);
    static bool enoughKeys(const std::string& counter, int keysToRemove);
    void writeOwnedWeapons(const StoredRecords& owned);
};

// The one blackboard of the game. A restart of the game puts it back to its defaults.
inline Blackboard GlobalVars;

} // namespace state
