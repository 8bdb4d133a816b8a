#pragma once

#include "localization/LocalizationTable.h"
#include "platform/scene/Behaviour.h"

#include <concepts>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace localization {

// The process's one localization table, and the lookup through which every localized UI text passes.
//
// UI texts are written in English in the scenes and the code; such a text is the key of its entry. The table is
// empty until the first of these components starts, which fills it from the files under assets/localization/ (see
// LocalizationFiles.h); it then stays as it is until the process ends, across scenes and later starts of the
// component, and is never cleared. Before the fill every lookup gives its key back. Main thread only.
//
// A scene that shows localized texts needs this component on an object of the first scene, so that the table is
// filled before the first lookup.
class LocalizationDataDictionary : public scene::Behaviour {
public:
    // The text of `key` in the language the player chose (the player state's `languageChoosed`, read at every call),
    // or `key` itself where the table has no entry for it, or the entry no text in that language. Never null; empty
    // only for the empty key. Any text may be passed: numbers and names come back as they are. The result views the
    // table, which lives as long as the process, or `key`. No other effect, and nothing allocated.
    static std::string_view GetLocalizedText(std::string_view key);

    // The same in the given language; a value outside the enumeration reads `English`.
    static std::string_view GetLocalizedText(std::string_view key, LanguagesAvailable language);

    // The result may view the key, which a temporary string would take with it.
    template <class Key>
    requires std::same_as<Key, std::string>
    static std::string_view GetLocalizedText(Key&& key, LanguagesAvailable language = {}) = delete;

    static const LocalizationTable& localizationDictionary() { return LocalizationDictionary; }

protected:
    void onStart() override;

private:
    static LocalizationTable LocalizationDictionary;
};

// A composed text: `pattern` is a key written with placeholders ("MAP: {}", "Picked up {4} {1}s."), looked up in the
// chosen language and then filled with `args`, so that each language orders the words its own way. A translation whose
// placeholders the arguments cannot fill is a fault of the table: the English pattern is used instead.
template <class... Args>
std::string formatLocalized(std::string_view pattern, const Args&... args) {
    try {
        return fmt::vformat(LocalizationDataDictionary::GetLocalizedText(pattern), fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
        return fmt::vformat(pattern, fmt::make_format_args(args...));
    }
}

} // namespace localization
