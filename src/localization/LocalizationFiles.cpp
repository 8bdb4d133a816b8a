#include "localization/LocalizationFiles.h"

#include "platform/core/Assets.h"
#include "platform/core/Data.h"
#include "platform/core/Strings.h"

namespace localization {
namespace {

// A key as the files write it, so that a line feed or a final space shows in a message.
std::string asWritten(std::string_view key) { return fmt::format("\"{}\"", core::replaceAll(key, "\n", "\\n")); }

// A file that cannot be read is reported, and reads as faulty.
core::Data load(const LocalizationFileReader& read, const std::string& path) {
    if (const std::optional<std::string> text = read(path)) return core::Data::parse(*text, path);
    core::Data data = core::Data::parse("null", path);
    data.reject("the file cannot be read");
    return data;
}

// A member's text, or null after reporting why it is none.
std::optional<std::string> textOf(const core::Data& value) {
    if (!value.isText()) {
        value.as<std::string>(); // Reports the wrong kind with the field's path.
        return std::nullopt;
    }
    std::string text = value.as<std::string>();
    if (text.empty()) {
        value.reject("an empty text; leave the key out instead");
        return std::nullopt;
    }
    return text;
}

} // namespace

std::string localizationFilePath(LanguagesAvailable language) {
    return fmt::format("{}/{}.json", kLocalizationFolder, core::nameOf(language));
}

std::vector<LocalizationEntry> readLocalizationFiles(const LocalizationFileReader& read) {
    const std::string keysPath = localizationFilePath(LanguagesAvailable::English);
    const core::Data english = load(read, keysPath);
    if (!english.isSound()) return {};

    std::vector<LocalizationEntry> entries;
    core::StringMap<std::size_t> positions;
    for (const auto& [key, value] : english.members()) {
        if (key.empty()) {
            english.reject("an empty key");
            continue;
        }
        positions.emplace(key, entries.size());
        entries.push_back({key, {}});
        entries.back().texts.English = textOf(value);
    }

    for (std::size_t slot = 1; slot < kLanguageCount; ++slot) {
        const auto language = static_cast<LanguagesAvailable>(slot);
        const core::Data translations = load(read, localizationFilePath(language));
        if (!translations.isSound()) continue;
        for (const auto& [key, value] : translations.members()) {
            const auto position = positions.find(key);
            if (position == positions.end()) {
                translations.reject(fmt::format("{} is no key of {}", asWritten(key), keysPath));
                continue;
            }
            entries[position->second].texts[language] = textOf(value);
        }
    }
    return entries;
}

std::vector<LocalizationEntry> readLocalizationAssets() { return readLocalizationFiles(core::readAsset); }

} // namespace localization
