/*
 * Lists the stored settings keys and ties each to the GlobalVars field or the pair of functions
 * that saves and loads it. Simple values are named by a member pointer; values with a form of
 * their own use a CustomKey, whose first function writes to the store and whose second reads from
 * it, given a version number. The custom functions share GlobalVars and the global settings store,
 * and mostly leave a field unchanged when its key is missing or unreadable. Callers get the whole
 * table through storedKeys.
 */
#include "state/StoredKeys.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/storage/PackedSettingsStore.h"
#include "state/PlayerSaveData.h"
#include "state/StoredForms.h"

namespace state {
namespace {

using storage::PackedSettingsStore;
using F = BlackboardFields;
constexpr Missing kClears = Missing::Clears;

// Custom functions that leave their store parameter unnamed work on this global store.
storage::StoredSettings& stored() { return storage::settings(); }

// A look sensitivity above this was stored by a release whose slider went further; it starts again from the middle.
constexpr float kHighestLookSensitivity = 100;
// A replacement and not an upper limit: a stored 250 loads as 50, while 100 stays 100.
constexpr float kMiddleLookSensitivity = 50;

// The marker keys only count by existing.
constexpr std::string_view kMarkerText = "1";

// Also joins the parts of a black market offer, so changing it alters both stored formats.
constexpr std::string_view kBlueprintSeparator = "***";

// What the players of version 2 were given for the update.
constexpr int kVersion2GoldBonus = 40000;

// The older wallet and experience keys: a scrambled decimal text, or a plain int from before.
void saveScrambled(std::string_view key, long long value) {
    // Values have to fit an int although the parameter is wider, because loadScrambledInt reads
    // the text back through parseInt.
    stored().setText(key, KriptiraneEasy::kriptirai(std::to_string(value)));
}

std::optional<int> loadScrambledInt(std::string_view key) {
    // A missing key and an unreadable text both give an empty result. A caller that has to tell
    // them apart, such as walletKey, asks for the key itself.
    if (!stored().has(key)) return std::nullopt;
    return core::parseInt(KriptiraneEasy::dekriptirai(stored().getText(key)));
}

// Builds the save and load pair of one wallet amount. The field and the addresses of its key names
// are template arguments, so the lambdas need no captures. PlainKey is read only as a fallback,
// and an empty one means that there is none.
template <auto Property, auto Key, auto PlainKey>
CustomKey walletKey() {
    return {[](PackedSettingsStore&) { saveScrambled(*Key, (GlobalVars.*Property).get()); },
            [](PackedSettingsStore&, int) {
                // With neither key stored the amount stays as it is; a stored 0 is 0.
                if (stored().has(*Key)) {
                    // A scrambled text that gives no number leaves the amount alone and does not
                    // fall back to the plain key, since the else below belongs to the test for the
                    // key.
                    if (const std::optional<int> amount = loadScrambledInt(*Key)) GlobalVars.*Property = *amount;
                } else if (!PlainKey->empty() && stored().has(*PlainKey)) {
                    // Saving writes only the scrambled key, so once that exists the plain amount
                    // no longer counts. With only a plain 300 stored, the load gives 300 and the
                    // next save stores it scrambled.
                    GlobalVars.*Property = stored().getInt(*PlainKey);
                }
            }};
}

// These names are constants of the namespace because walletKey takes their addresses as template
// arguments, which a string literal could not provide.
constexpr std::string_view kGoldKey = "goldCurrencyCurrentKriptiran", kGoldPlainKey = "goldCurrencyCurrent";
constexpr std::string_view kSpinsKey = "reelSpinNumKriptiran", kSpinsPlainKey = "reelSpinNum";
// Diamonds have no plain predecessor: kNoPlainKey is default-constructed and therefore empty,
// which switches the fallback in walletKey off.
constexpr std::string_view kDiamondsKey = "diamondCurrencyCurrentKriptiran", kNoPlainKey;

const CustomKey kExperience{
    [](PackedSettingsStore&) { saveScrambled("PlayerCurrentExperienceKriptiran", GlobalVars.PlayerCurrentExperience); },
    [](PackedSettingsStore&, int) {
        // Assigns through raw() and not to the field itself, unlike the level below. An empty
        // result keeps the current experience.
        if (const auto experience = loadScrambledInt("PlayerCurrentExperienceKriptiran"))
            GlobalVars.PlayerCurrentExperience.raw() = *experience;
    }};

// Not to be confused with kLevel further down, which stores another level field as plain text
// under another key.
const CustomKey kOldLevel{
    [](PackedSettingsStore&) { saveScrambled("PlayerCurrentLevelKriptiran", GlobalVars.PlayerCurrentLevel); },
    [](PackedSettingsStore&, int) {
        if (const auto level = loadScrambledInt("PlayerCurrentLevelKriptiran")) GlobalVars.PlayerCurrentLevel = *level;
    }};

const CustomKey kExperienceMultiplier{
    [](PackedSettingsStore&) {
        // The number's text may hold only characters of the set's alphabet, because kriptirai
        // drops others without notice and the value would read back changed.
        stored().setText("ExperienceMultiplierKriptiran",
                         KriptiraneEasy::kriptirai(core::shortest(GlobalVars.ExperienceMultiplier)));
    },
    [](PackedSettingsStore&, int) {
        // Without the key the multiplier keeps the value it has.
        if (!stored().has("ExperienceMultiplierKriptiran")) return;
        const auto multiplier =
            parseDecimal(KriptiraneEasy::dekriptirai(stored().getText("ExperienceMultiplierKriptiran")));
        // Text that parseDecimal rejects leaves the current multiplier in place as well.
        if (multiplier) GlobalVars.ExperienceMultiplier = *multiplier;
    }};

const CustomKey kLookSensitivity{
    [](PackedSettingsStore&) { stored().setFloat("sensitivityLookValue", GlobalVars.sensitivityLookValue); },
    [](PackedSettingsStore&, int) {
        // The current value is the default, so a missing key changes nothing unless that value is
        // itself above the limit.
        float value = stored().getFloat("sensitivityLookValue", GlobalVars.sensitivityLookValue);
        if (value > kHighestLookSensitivity) value = kMiddleLookSensitivity;
        GlobalVars.sensitivityLookValue = value;
    }};

// A collected blueprint is stored as its name, "***" and its scrambled count.
struct BlueprintTier {
    // The entries with a readable count, such as a name followed by ***12. A save builds the
    // stored list from this one, so a change to the counts belongs here.
    std::vector<std::string> F::*plain;
    // The same entries with the count scrambled. Each save overwrites this list from the plain
    // one, so a change made only here is lost.
    std::vector<std::string> F::*scrambled;
    std::string_view key;
    // Names a list whose entries are already plain; it is read only when key gives an empty list.
    std::string_view olderKey;
};

// Turns stored entries into plain ones and keeps their order. An entry without a separator is
// logged and left out, and since saving starts from the plain list, the next save drops it from
// the store too.
std::vector<std::string> unscrambledBlueprints(std::string_view key, const std::vector<std::string>& entries) {
    std::vector<std::string> plain;
    for (const std::string& entry : entries) {
        const std::size_t separator = entry.find(kBlueprintSeparator);
        if (separator == std::string::npos) {
            core::logWarning("A collected blueprint in {} has no count, and is left out: {}", key, entry);
            continue;
        }
        const std::string_view count = std::string_view{entry}.substr(separator + kBlueprintSeparator.size());
        // The inner find cuts the count off at a second separator; without one it returns npos and
        // the whole rest is taken. The cut cannot fall inside a scrambled count, because no
        // alphabet or marker contains an asterisk.
        plain.push_back(entry.substr(0, separator) + std::string{kBlueprintSeparator} +
                        KriptiraneEasy::dekriptirai(count.substr(0, count.find(kBlueprintSeparator))));
    }
    return plain;
}

// The reverse of unscrambledBlueprints: the name stays readable and what follows the first
// separator is scrambled. An entry without a separator is skipped, here without a log line.
std::vector<std::string> scrambledBlueprints(const std::vector<std::string>& plain) {
    std::vector<std::string> entries;
    for (const std::string& entry : plain) {
        const std::size_t separator = entry.find(kBlueprintSeparator);
        if (separator == std::string::npos) continue;
        // The first part includes the separator. If it starts at position 5, the first 8
        // characters are copied and the count begins at position 8.
        entries.push_back(entry.substr(0, separator + kBlueprintSeparator.size()) +
                          KriptiraneEasy::kriptirai(entry.substr(separator + kBlueprintSeparator.size())));
    }
    return entries;
}

// Builds the save and load pair of one blueprint tier. The tier is a template argument, so the
// lambdas reach its fields and keys without captures.
template <const BlueprintTier& Tier>
CustomKey blueprintKey() {
    return {[](PackedSettingsStore& store) {
                // The scrambled list is rebuilt before it is written, so that the store and both
                // lists in memory agree after a save.
                GlobalVars.*Tier.scrambled = scrambledBlueprints(GlobalVars.*Tier.plain);
                store.setTextArray(Tier.key, GlobalVars.*Tier.scrambled);
            },
            [](PackedSettingsStore& store, int) {
                // The scrambled list is loaded first because it decides where the plain one comes
                // from. If it is empty, the entries of the older key are taken over as they are,
                // and the scrambled list stays empty until the next save fills it.
                GlobalVars.*Tier.scrambled = store.getTextArray(Tier.key);
                GlobalVars.*Tier.plain = (GlobalVars.*Tier.scrambled).empty()
                                             ? store.getTextArray(Tier.olderKey)
                                             : unscrambledBlueprints(Tier.key, GlobalVars.*Tier.scrambled);
            }};
}

// The four tiers differ only in their two fields and two keys. All four parts of a tier must
// belong together, or one tier's blueprints would be stored under another's key.
constexpr BlueprintTier kBasicBlueprints{&F::basicBlueprintsCollected, &F::basicBlueprintsCollectedKriptiran,
                                         "basicBlueprintsCollectedKriptiran", "basicBlueprintsCollectedArray"};
constexpr BlueprintTier kRareBlueprints{&F::rareBlueprintsCollected, &F::rareBlueprintsCollectedKriptiran,
                                        "rareBlueprintsCollectedKriptiran", "rareBlueprintsCollectedArray"};
constexpr BlueprintTier kEpicBlueprints{&F::epicBlueprintsCollected, &F::epicBlueprintsCollectedKriptiran,
                                        "epicBlueprintsCollectedKriptiran", "epicBlueprintsCollectedArray"};
constexpr BlueprintTier kUniqueBlueprints{&F::uniqueBlueprintsCollected, &F::uniqueBlueprintsCollectedKriptiran,
                                          "uniqueBlueprintsCollectedKriptiran", "uniqueBlueprintsCollectedArray"};

// Adds to the end without looking for duplicates, so callers have to make sure that a skin is
// added only once.
void appendSkins(std::initializer_list<std::string_view> skins) {
    for (const std::string_view skin : skins)
        GlobalVars.skinsSelectedArr.emplace_back(skin);
}

const CustomKey kSelectedSkins{
    [](PackedSettingsStore& store) { store.setTextArray("skinsSelectedArr", GlobalVars.skinsSelectedArr); },
    [](PackedSettingsStore& store, int version) {
        // Replaces the whole list, so loading again does not pile up the skins added below.
        GlobalVars.skinsSelectedArr = store.getTextArray("skinsSelectedArr");
        // The defaults come before the additions for version 2. In the other order the added skins
        // would make the list non-empty and the defaults would never be set.
        if (GlobalVars.skinsSelectedArr.empty()) GlobalVars.skinSelectedSetDefaultData();
        // Version 2 came before the knives and hands had skins, and its players got a gold bonus for the update.
        if (version == 2) {
            appendSkins({"Bajonett_Basic_1", "Hand_Basic_1"});
            // The bonus is assigned and not added, so a bonus already set is replaced and loading
            // twice does not double it.
            GlobalVars.goldBonus = kVersion2GoldBonus;
        }
    }};

// Has no save function, because kSelectedSkins stores the complete list, added skins included. It
// has to load after kSelectedSkins, whose load replaces the list and would discard the addition.
const CustomKey kMagnumSkinsArrive{nullptr, [](PackedSettingsStore&, int version) {
                                       if (version == 3) appendSkins({"Magnum_Basic_1"});
                                   }};
// Follows the same order rule as the Magnum skins and applies to version 5 alone; a player from
// another version gets nothing from this entry.
const CustomKey kP90SkinsArrive{nullptr, [](PackedSettingsStore&, int version) {
                                    if (version == 5) appendSkins({"P90_Basic_1"});
                                }};

// Flattens the list of offers to one text per offer, with the parts joined by the separator. A
// part must therefore not contain the separator itself, or it would come back as two.
const CustomKey kBlackMarket{
    [](PackedSettingsStore& store) {
        std::vector<std::string> offers;
        for (const std::vector<std::string>& offer : GlobalVars.blackMarketChoosedObjectsToSell)
            offers.push_back(core::join(offer, kBlueprintSeparator));
        store.setTextArray("blackMarketChoosedObjectsToSellArray", offers);
    },
    [](PackedSettingsStore& store, int) {
        const std::vector<std::string> offers = store.getTextArray("blackMarketChoosedObjectsToSellArray");
        // An empty stored list leaves the current offers standing. The test has to come before the
        // clear, which would otherwise remove them with nothing to put in their place.
        if (offers.empty()) return;
        GlobalVars.blackMarketChoosedObjectsToSell.clear();
        for (const std::string& offer : offers) {
            std::vector<std::string> parts;
            // The pieces of the split are copied into strings, so the kept offers do not depend on
            // the local list they were read from.
            for (const std::string_view part : core::split(offer, kBlueprintSeparator))
                parts.emplace_back(part);
            GlobalVars.blackMarketChoosedObjectsToSell.push_back(std::move(parts));
        }
    }};

// Hands both directions to PlayerSaveData, which does the storing itself; the store and the
// version passed in are not used.
const CustomKey kStatistics{[](PackedSettingsStore&) { PlayerSaveData.SaveStatisticsData(); },
                            [](PackedSettingsStore&, int) { PlayerSaveData.LoadStatisticsData(); }};

const CustomKey kStickers{
    [](PackedSettingsStore& store) { store.setTextArray("stickersOwnedList", GlobalVars.stickersOwnedList); },
    [](PackedSettingsStore& store, int) {
        GlobalVars.stickersOwnedList = store.getTextArray("stickersOwnedList");
        // Has to follow the assignment above, which replaces the list and with it any earlier
        // padding.
        GlobalVars.padStickers();
    }};

// Only forwards to GlobalVars, as do the owned cases below; the stored form of both is decided
// there and not in this table.
const CustomKey kOwnedWeapons{[](PackedSettingsStore&) { GlobalVars.SaveOwnedWeapons(); },
                              [](PackedSettingsStore&, int) { GlobalVars.LoadOwnedWeapons(); }};

const CustomKey kOwnedCases{[](PackedSettingsStore&) { GlobalVars.SaveOwnedCases(); },
                            [](PackedSettingsStore&, int) { GlobalVars.LoadCasesWithWeapons(); }};

// The level and the points went plain in version 8; the keys kept the name of their scrambled past.
const CustomKey kLevel{[](PackedSettingsStore&) {
                           // Written without scrambling, so the load must not unscramble it
                           // either, whatever the key's name suggests.
                           stored().setText("PlayerCurrentLevel_BattlePointsSystemKrip_",
                                            std::to_string(GlobalVars.PlayerCurrentLevel_BattlePointsSystem()));
                       },
                       [](PackedSettingsStore&, int) {
                           // Does not ask first whether the key exists; a text that gives no
                           // number leaves the level as it was.
                           if (const auto level =
                                   core::parseInt(stored().getText("PlayerCurrentLevel_BattlePointsSystemKrip_")))
                               GlobalVars._PlayerCurrentLevel_BattlePointsSystem = *level;
                       }};

const CustomKey kPoints{[](PackedSettingsStore&) {
                            // Only two decimals survive a save and load: 3.14159 is stored as
                            // 3.14.
                            stored().setText("PlayerCurrentBattlePointsKrip_",
                                             decimalText(GlobalVars.PlayerCurrentBattlePoints()));
                        },
                        [](PackedSettingsStore&, int) {
                            // Goes through parseDecimal, so a point and a comma both read: 12,50
                            // and 12.50 give the same points.
                            if (const auto points = parseDecimal(stored().getText("PlayerCurrentBattlePointsKrip_")))
                                GlobalVars._PlayerCurrentBattlePoints = *points;
                        }};

const CustomKey kSocialPrize{
    [](PackedSettingsStore&) {
        // Both words consist of characters that the Kriptirane alphabet contains. A word with any
        // other character would lose it and no longer match in the load.
        stored().setText("isAllSocialPrizeCollected",
                         Kriptirane::kriptirai(GlobalVars.isAllSocialPrizeCollected ? "True" : "False"));
    },
    [](PackedSettingsStore&, int) {
        // Without the key the flag keeps its value. With it, everything except the exact word
        // False counts as collected, including a text that unscrambles to nothing.
        if (stored().has("isAllSocialPrizeCollected"))
            GlobalVars.isAllSocialPrizeCollected =
                Kriptirane::dekriptirai(stored().getText("isAllSocialPrizeCollected")) != "False";
    }};

// A language that this release does not know leaves the choice open, so the player is asked again.
const CustomKey kLanguage{
    [](PackedSettingsStore&) {
        // Nothing is written while the choice is open, so that a default language is not stored as
        // if the player had picked it.
        if (GlobalVars.isLanguageChoosed)
            stored().setText("languageChoosed", std::string{core::nameOf(GlobalVars.languageChoosed)});
    },
    [](PackedSettingsStore&, int) {
        if (!stored().has("languageChoosed")) return;
        // Languages are stored by name and not by number, so their order may change, while a
        // renamed one would no longer be recognised. The flag and the language are set together,
        // and only after the name was recognised.
        if (const auto language = core::parseEnum<LanguagesAvailable>(stored().getText("languageChoosed"))) {
            GlobalVars.isLanguageChoosed = true;
            GlobalVars.languageChoosed = *language;
        }
    }};

// Builds the save and load pair of a flag that is stored by the mere presence of its key. Such a
// flag goes one way: neither function ever turns it off.
template <bool F::*Flag, auto Key>
CustomKey markerKey() {
    return {[](PackedSettingsStore&) {
                // A false flag writes nothing and does not remove a key that is already there, so
                // the next load sets the flag again.
                if (GlobalVars.*Flag) stored().setText(*Key, std::string{kMarkerText});
            },
            [](PackedSettingsStore&, int) {
                // The stored text is not looked at; even an empty one would set the flag.
                if (stored().has(*Key)) GlobalVars.*Flag = true;
            }};
}
// Each constant serves both as the row's name and as the argument of markerKey, which keeps the
// two from drifting apart.
constexpr std::string_view kRefundKey = "kitarata", kCountryRewardKey = "azSumBulgarche";

const CustomKey kPlayerName{
    [](PackedSettingsStore&) { stored().setText("playerNameNew", GlobalVars.playerName.get()); },
    [](PackedSettingsStore&, int) {
        // The current name is the default for a missing key, so the test below sees either the
        // stored name or the one already in memory.
        GlobalVars.playerName.raw() = stored().getText("playerNameNew", GlobalVars.playerName.get());
        // The text PlayerName counts as a placeholder, just like an empty name, and a generated
        // name takes its place. A player who really stored that text gets a new name too.
        if (GlobalVars.playerName.get() == "PlayerName" || GlobalVars.playerName.get().empty())
            GlobalVars.playerName = Blackboard::autoGeneratePlayerName();
    }};

const CustomKey kSavesMade{
    [](PackedSettingsStore&) {
        // Saving changes the counter itself, so this function must run once per save. The count
        // goes up before it is written, so the stored number includes the save in progress: 4 in
        // memory becomes 5 in both places.
        GlobalVars.savesMade = saturatingAdd(GlobalVars.savesMade, 1);
        stored().setInt("savesMade", GlobalVars.savesMade);
    },
    [](PackedSettingsStore&, int) { GlobalVars.savesMade = stored().getInt("savesMade", GlobalVars.savesMade); }};

// Has no load function: the loads that depend on a version get it as a parameter, and GlobalVars
// needs no copy from this row.
const CustomKey kVersion{[](PackedSettingsStore&) { stored().setInt(kVersionKey, kGameDataVersion); }, nullptr};

// In a row with a CustomKey the functions carry their own key text, so it has to be changed there
// as well as in the row. The two skin rows at the end have descriptive names under which their
// functions store nothing, and they must stay after skinsSelectedArr if the rows are loaded in
// order.
const StoredKey kKeys[] = {
    {kVersionKey, 1, kVersion},
    {"roomName_MP", 6, &F::roomName_MP},
    {"isCrossplatformGame", 6, &F::isCrossplatformGame},
    {"maxPlayersForTheRoom", 6, &F::maxPlayersForTheRoom},
    {"mapNumChoosedFromToggleGroup", 6, &F::mapNumChoosedFromToggleGroup},
    {"gameTypeModeChoosedNum", 6, &F::gameTypeModeChoosedNum},
    {"filterRoomName_MP", 6, &F::filterRoomName_MP},
    {"filterShowFullRooms", 6, &F::filterShowFullRooms},
    {"filterShowRoomWithPass", 6, &F::filterShowRoomWithPass},
    {"filterShowCrossplatformGames", 6, &F::filterShowCrossplatformGames},
    {"filterShowDistrictMap", 6, &F::filterShowDistrictMap},
    {"filterShowIraqMap", 6, &F::filterShowIraqMap},
    {"filterShowRampageMap", 6, &F::filterShowRampageMap},
    {"filterShowMoroccoMap", 6, &F::filterShowMoroccoMap},
    {"filterShowSnowYardMap", 6, &F::filterShowSnowYardMap},
    {"filterShowDeathMatchMode", 6, &F::filterShowDeathMatchMode},
    {"filterShowGunGameMode", 6, &F::filterShowGunGameMode},
    {"filterShowDefuseBombMode", 6, &F::filterShowDefuseBombMode},
    {"playerNameNew", 8, kPlayerName},
    {"sensitivityLookValue", 1, kLookSensitivity},
    {"sensitivityLookValue_Y", 1, &F::sensitivityLookValue_Y},
    {"sensitivityLookValue_Zoom_X", 1, &F::sensitivityLookValue_Zoom_X},
    {"sensitivityLookValue_Zoom_Y", 1, &F::sensitivityLookValue_Zoom_Y},
    {"autoAimSensitivityValue", 1, &F::autoAimSensitivityValue},
    {"attackButtonPosition", 2, &F::attackButtonPosition},
    {"attackButton_secondary_Position", 2, &F::attackButton_secondary_Position},
    {"jumpButtonPosition", 2, &F::jumpButtonPosition},
    {"crouchButtonPosition", 2, &F::crouchButtonPosition},
    {"reloadButtonPosition", 2, &F::reloadButtonPosition},
    {"runButtonPosition", 2, &F::runButtonPosition},
    {"zoomButtonPosition", 2, &F::zoomButtonPosition},
    {"bombC4ButtonPosition", 2, &F::bombC4ButtonPosition},
    {"grenadeButtonPosition", 2, &F::grenadeButtonPosition},
    {"chatButtonPosition", 2, &F::chatButtonPosition},
    {"buyButtonPosition", 2, &F::buyButtonPosition},
    {"minimapButtonPosition", 2, &F::minimapButtonPosition},
    {"weaponSwitcherButtonPosition", 2, &F::weaponSwitcherButtonPosition},
    {"changeWeaponButtonPosition", 2, &F::changeWeaponButtonPosition},
    {"upperInfoBarButtonPosition", 2, &F::upperInfoBarButtonPosition},
    {"movementJoystickIsStatic", 2, &F::movementJoystickIsStatic},
    {"attackButtonSize", 7, &F::attackButtonSize},
    {"attack_secondary_ButtonSize", 7, &F::attack_secondary_ButtonSize},
    {"jumpButtonSize", 7, &F::jumpButtonSize},
    {"crouchButtonSize", 7, &F::crouchButtonSize},
    {"reloadButtonSize", 7, &F::reloadButtonSize},
    {"zoomButtonSize", 7, &F::zoomButtonSize},
    {"bombC4ButtonSize", 7, &F::bombC4ButtonSize},
    {"grenadeButtonSize", 7, &F::grenadeButtonSize},
    {"chatButtonSize", 7, &F::chatButtonSize},
    {"buyButtonSize", 7, &F::buyButtonSize},
    {"minimapButtonSize", 7, &F::minimapButtonSize},
    {"weaponSwitcherButtonSize", 7, &F::weaponSwitcherButtonSize},
    {"changeWeaponButtonSize", 7, &F::changeWeaponButtonSize},
    {"upperInfoBarButtonSize", 7, &F::upperInfoBarButtonSize},
    {"attackButtonAlpha", 7, &F::attackButtonAlpha},
    {"attack_secondary_ButtonAlpha", 7, &F::attack_secondary_ButtonAlpha},
    {"jumpButtonAlpha", 7, &F::jumpButtonAlpha},
    {"crouchButtonAlpha", 7, &F::crouchButtonAlpha},
    {"reloadButtonAlpha", 7, &F::reloadButtonAlpha},
    {"zoomButtonAlpha", 7, &F::zoomButtonAlpha},
    {"bombC4ButtonAlpha", 7, &F::bombC4ButtonAlpha},
    {"grenadeButtonAlpha", 7, &F::grenadeButtonAlpha},
    {"chatButtonAlpha", 7, &F::chatButtonAlpha},
    {"buyButtonAlpha", 7, &F::buyButtonAlpha},
    {"minimapButtonAlpha", 7, &F::minimapButtonAlpha},
    {"weaponSwitcherButtonAlpha", 7, &F::weaponSwitcherButtonAlpha},
    {"changeWeaponButtonAlpha", 7, &F::changeWeaponButtonAlpha},
    {"crosshairButtonAlpha", 7, &F::crosshairButtonAlpha},
    {"upperInfoBarButtonAlpha", 7, &F::upperInfoBarButtonAlpha},
    {"attackButtonUseLook", 9, &F::attackButtonUseLook},
    {"crouchButtonUseLook", 9, &F::crouchButtonUseLook},
    {"useAttackSecondaryButton", 9, &F::useAttackSecondaryButton},
    {"bombC4ButtonUseLook", 9, &F::bombC4ButtonUseLook},
    {"jumpButtonUseLook", 9, &F::jumpButtonUseLook},
    {"isCrosshairDynamic", 9, &F::isCrosshairDynamic},
    {"crosshairColor", 9, &F::crosshairColor},
    {"crosshairCenterElementAddHeight", 9, &F::crosshairCenterElementAddHeight},
    {"crosshairCenterElementAddWidth", 9, &F::crosshairCenterElementAddWidth},
    {"crosshairElementsAddHeight", 9, &F::crosshairElementsAddHeight},
    {"crosshairElementsAddWidth", 9, &F::crosshairElementsAddWidth},
    {"crosshairElementsAddGap", 9, &F::crosshairElementsAddGap},
    {"crosshairStyleChoosed", 9, &F::crosshairStyleChoosed},
    {"lastTimeGameLaunched24h", 9, &F::lastTimeGameLaunched24h},
    {"gameLaunched24hRefreshedTimes", 9, &F::gameLaunched24hRefreshedTimes},
    {"deathMatchLastBuyed_Pistol", 9, &F::deathMatchLastBuyed_Pistol},
    {"deathMatchLastBuyed_Heavy", 9, &F::deathMatchLastBuyed_Heavy},
    {"PlayerCurrentLevel_BattlePointsSystemKrip_", 8, kLevel},
    {"PlayerCurrentBattlePointsKrip_", 8, kPoints},
    {"CommonKeysCurrent_Last", 8, &F::CommonKeysCurrent_Last},
    {"RareKeysCurrent_Last", 8, &F::RareKeysCurrent_Last},
    {"EpicKeysCurrent_Last", 8, &F::EpicKeysCurrent_Last},
    {"SpecialKeysCurrent_Last", 8, &F::SpecialKeysCurrent_Last},
    {"statistics", 5, kStatistics},
    {"socialMenuUsedButtonsArr", 8, &F::socialMenuUsedButtonsArr, kClears},
    {"isAllSocialPrizeCollected", 8, kSocialPrize},
    {"stickersOwnedList", 8, kStickers},
    {"allWeaponsOwned", 8, kOwnedWeapons},
    {"allCasesWithWeaponsOwnedURL", 8, kOwnedCases},
    {"isGameRatedWithRateBox", 3, &F::isGameRatedWithRateBox},
    {"GameLaunchedNum", 3, &F::GameLaunchedNum, kClears},
    {"savesMade", 4, kSavesMade},
    {"isFPScappedTo30", 8, &F::isFPScappedTo30},
    {"isBloodActivated", 4, &F::isBloodActivated},
    {"isSoundActivated", 5, &F::isSoundActivated},
    {"isDecalsActivated", 5, &F::isDecalsActivated},
    {"isEffectsActivated", 5, &F::isEffectsActivated},
    {"qualitySettings", 5, &F::qualitySettings},
    {"antialiasingSettings", 5, &F::antialiasingSettings},
    {"screenScalePercentSelected", 8, &F::screenScalePercentSelected},
    {"isPrivacyAccepted", 8, &F::isPrivacyAccepted},
    {"languageChoosed", 8, kLanguage},
    {"terroristsTeamPlayersNum", 4, &F::terroristsTeamPlayersNum},
    {"counterTerroristsTeamPlayersNum", 4, &F::counterTerroristsTeamPlayersNum},
    {"difficultyChoosed", 5, &F::difficultyChoosed},
    {"newsVersionNumber", 7, &F::newsVersionNumber},
    {"isFacebookConnected", 4, &F::isFacebookConnected},
    {"isPlayFabConnected", 4, &F::isPlayFabConnected},
    {kRefundKey, 8, markerKey<&F::isRefundGivven, &kRefundKey>()},
    {kCountryRewardKey, 8, markerKey<&F::isCountryRewardGivven, &kCountryRewardKey>()},
    {"rewardedCaseTimerStartTime", 8, &F::rewardedCaseTimerStartTime},
    {"rewardedAdsWatchedHomeMenu", 8, &F::rewardedAdsWatchedHomeMenu},
    {"playerNameChangedTimes", 8, &F::playerNameChangedTimes},
    {"playerNameKeysBuyed", 8, &F::playerNameKeysBuyed},

    // The wallet, the experience, the selected skins and the blueprint economy, under the keys that the load has
    // always read.
    {kGoldKey, 2, walletKey<&F::goldCurrencyCurrent, &kGoldKey, &kGoldPlainKey>()},
    {kDiamondsKey, 5, walletKey<&F::diamondCurrencyCurrent, &kDiamondsKey, &kNoPlainKey>()},
    {kSpinsKey, 2, walletKey<&F::reelSpinNum, &kSpinsKey, &kSpinsPlainKey>()},
    {"reelSpinsMade", 2, &F::reelSpinsMade, kClears},
    {"reelSpinsMadeForManipulation", 2, &F::reelSpinsMadeForManipulation, kClears},
    {"reelSpinInFlight", 9, &F::reelSpinInFlight, kClears},
    {"PlayerCurrentExperienceKriptiran", 5, kExperience},
    {"PlayerCurrentLevelKriptiran", 5, kOldLevel},
    {"ExperienceMultiplierKriptiran", 5, kExperienceMultiplier},
    {"skinsSelectedArr", 2, kSelectedSkins},
    {"knifeModelChoosed", 7, &F::knifeModelChoosed},
    {"skinsNewlyUnlockedArr", 2, &F::skinsNewlyUnlockedArr, kClears},
    {"mapsNewlyUnlockedArr", 2, &F::mapsNewlyUnlockedArr, kClears},
    {"storeMenuUsedButtonsArr", 2, &F::storeMenuUsedButtonsArr, kClears},
    {"basicBlueprintsCollectedKriptiran", 2, blueprintKey<kBasicBlueprints>()},
    {"rareBlueprintsCollectedKriptiran", 2, blueprintKey<kRareBlueprints>()},
    {"epicBlueprintsCollectedKriptiran", 2, blueprintKey<kEpicBlueprints>()},
    {"uniqueBlueprintsCollectedKriptiran", 2, blueprintKey<kUniqueBlueprints>()},
    {"blueprintsTimerLastTime", 2, &F::blueprintsTimerLastTime, kClears},
    {"blueprintsReelChoosed", 2, &F::blueprintsReelChoosed, kClears},
    {"blackMarketTimerLastTime", 5, &F::blackMarketTimerLastTime, kClears},
    {"blackMarketChoosedObjectsToSellArray", 5, kBlackMarket},
    {"craftingBlueprintsTimerStartTime", 5, &F::craftingBlueprintsTimerStartTime, kClears},
    {"craftingBlueprintName", 5, &F::craftingBlueprintName, kClears},
    {"craftingBlueprintIsAdWatched", 5, &F::craftingBlueprintIsAdWatched, kClears},

    // Skins that later releases added to the selection of players who came from exactly one older version.
    {"Magnum skins", 3, kMagnumSkinsArrive},
    {"P90 skins", 5, kP90SkinsArrive},
};

} // namespace

// A view of the table in the order written above, without a copy. The table lives as long as the
// program, so the span may be kept.
std::span<const StoredKey> storedKeys() { return kKeys; }

} // namespace state
