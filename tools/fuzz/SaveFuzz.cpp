// Feeds damaged stored data to everything that reads it: the load of the stored settings, the scrambler, weapon and
// case records, and a cloud copy. The first byte chooses which; the rest is the input. Nothing may crash, hang or read
// out of bounds, and every reader ends.

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Provided.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/storage/StoredSettings.h"
#include "rewards/CaseWithWeapons.h"
#include "state/GlobalVars.h"
#include "state/SaveDataForCloud.h"
#include "state/StoredKeys.h"
#include "weapons/WeaponURL.h"

#include <cstddef>
#include <cstdint>

namespace {

// Members are built in the order of declaration and destroyed in reverse. The folder must
// therefore come before the settings that use its path, and each provider after the object it is
// given.
struct Services {
    core::LogListener quiet{[](core::LogLevel, std::string_view) { return false; }};
    core::TemporaryFolder folder;
    core::Random random{1};
    storage::StoredSettings settings{folder.path()};
    core::Provided<core::Random> providedRandom{random};
    core::Provided<storage::StoredSettings> providedSettings{settings};
};

// Built on the first call and kept for the rest of the process, so the same folder and settings
// object serve every input.
Services& services() {
    static Services instance;
    return instance;
}

// The pieces are views into the text and must not outlive it. An empty line between two others is
// kept, a final newline adds no piece, and empty text gives none.
std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        pieces.push_back(text.substr(0, end));
        // Without this break, end + 1 would wrap round to 0, nothing would be removed and the loop
        // would never finish.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

// Lines of key, kind and value become the stored settings, and the load reads them.
void fuzzLoad(std::string_view text) {
    const std::vector<std::string_view> lines = fields(text);
    storage::StoredSettings& settings = services().settings;
    const std::span<const state::StoredKey> keys = state::storedKeys();
    settings.setInt("GameDataVersionNum", lines.empty() || lines[0].empty() ? 9 : lines[0][0] % 12);
    for (std::size_t line = 1; line + 1 < lines.size(); line += 2) {
        if (lines[line].empty()) continue;
        // One byte picks both the key and the kind. A byte of 7 takes the key at index 7 and, as 7
        // % 3 is 1, stores an int; a byte past the table uses the rest of the line as the key. The
        // unsigned type keeps the index from being negative.
        const auto which = static_cast<unsigned char>(lines[line][0]);
        const std::string key{which < keys.size() ? keys[which].key : lines[line].substr(1)};
        const std::string_view value = lines[line + 1];
        switch (which % 3) {
        case 0: settings.setText(key, std::string{value}); break;
        case 1: settings.setInt(key, static_cast<int>(std::hash<std::string_view>{}(value))); break;
        // The number comes from the length of the value: two characters give -1.5 and five give
        // 1.5.
        default: settings.setFloat(key, static_cast<float>(value.size()) - 3.5f); break;
        }
    }
    state::GlobalVars.doWeNeedToMakeALoad = true;
    state::GlobalVars.LoadGameData();
    // Saving after the load also sends whatever was read from the damaged settings through the
    // writer.
    state::GlobalVars.SaveGameData();
}

void fuzzRecords(std::string_view text) {
    std::ignore = weapons::readWeaponURL(text);
    rewards::CaseWithWeapons readCase;
    readCase.loadCaseWithWeapons(text);
    std::ignore = state::Kriptirane::dekriptirai(text);
    std::ignore = state::KriptiraneEasy::dekriptirai(text);
    std::ignore = state::KriptiraneShort::dekriptirai(text);
    std::ignore = state::KriptiraneShort::premahvaneProizvolni(text);
}

void fuzzCloud(std::string_view text) {
    const std::vector<std::string_view> lines = fields(text);
    state::CloudSavePayload payload;
    // Lines are taken in pairs, and a last line without a partner is dropped.
    for (std::size_t line = 0; line + 1 < lines.size(); line += 2)
        payload.emplace_back(std::string{lines[line]}, std::string{lines[line + 1]});
    state::SaveDataForCloud::loadSaveDataFromCloud(payload);
    state::SaveDataForCloud::loadImportantDataFromCloud(payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    services();
    // An empty input has no byte to choose a reader, and size - 1 below would wrap round.
    if (size == 0) return 0;
    core::resetProcessState();
    const std::string_view text{reinterpret_cast<const char*>(data) + 1, size - 1};
    switch (data[0] % 3) {
    case 0: fuzzLoad(text); break;
    case 1: fuzzRecords(text); break;
    default: fuzzCloud(text); break;
    }
    return 0;
}
