#pragma once

#include "platform/core/Event.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace state {

// The player's progress as a text-to-text map for a cloud copy: "jsonSaveData" (the main record as JSON),
// "savesMade" and "jsonSaveData_2" (the country reward). Nothing in the game sends or fetches one yet; whoever does
// hands the received map to the two applications as it came.
using CloudSavePayload = std::vector<std::pair<std::string, std::string>>;

// Builds and applies cloud copies. A received copy is checked whole first, its case counts bounded, and applied only
// when every part reads; otherwise nothing changes and the fault is logged.
class SaveDataForCloud {
public:
    static CloudSavePayload generateSaveDataForCloud();

    // Everything, then the game's save. False, with nothing changed, for a copy that does not read.
    static bool loadSaveDataFromCloud(const CloudSavePayload& dict);

    // The rented weapon, reward timers and the operators' message; no save.
    static bool loadImportantDataFromCloud(const CloudSavePayload& dict);

    // One record's JSON text each: the main record (then the game's save), its rented weapon, timers and message
    // only, and the second record. False, with nothing changed, for a text that does not read.
    static bool convertJsonTOGameData(std::string_view jsonStr);
    static bool convertImportantJSONData(std::string_view jsonStr);
    static bool convertJsonTOGameData_2(std::string_view jsonStr);

    static std::string generateSocialMenuUsedBtnsArrStr();
    static void convertDataTo_socialMenuUsedButtonsArr(std::string_view socialMenuUsedButtonsArrStr);
    static void convertStickersOwnedToList(std::string_view cloudStickersData);

    static inline core::Event<> MessageFromDevsInPlayfabEvent;
    static inline core::Event<> RentedWeaponLoadedEvent;
    static inline core::Event<> PlayFabImportantDataWasLoadedEvent;
};

// Random account identifiers of digits and letters.
class PlayfabCreateCustomID {
public:
    static constexpr std::string_view availableChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static std::string generateCustomID(int length);
};

} // namespace state
