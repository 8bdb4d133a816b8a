/*
 * Prints the localization table and fails if it has gaps. The keys are gathered and sorted once,
 * and each is then looked up per language, first for the totals and again for the list of gaps.
 */
#include "drive/TableCommands.h"

#include "localization/LocalizationDataDictionary.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace drive {

void addTableCommands(Driver& driver) {
    driver.addCommand("table", [&driver](Arguments&) {
        using localization::LanguagesAvailable;
        const localization::LocalizationTable& table =
            localization::LocalizationDataDictionary::localizationDictionary();
        // Without this check an empty table would pass, having no missing texts.
        if (table.size() == 0) throw Failure{"the game has not filled its localization table yet"};

        std::vector<std::string_view> keys;
        for (const auto& [key, entry] : table.entries())
            keys.push_back(key);
        std::ranges::sort(keys);

        std::ostream& out = driver.output();
        out << keys.size() << " keys\n";
        std::size_t missing = 0;
        for (std::size_t slot = 0; slot < localization::kLanguageCount; ++slot) {
            const auto language = static_cast<LanguagesAvailable>(slot);
            const auto texts = std::ranges::count_if(keys, [&](std::string_view key) {
                // The result of find is dereferenced unchecked because the keys come from this
                // very table.
                const std::optional<std::string>& text = (*table.find(key))[language];
                // An empty text counts as missing, just like an absent one.
                return text && !text->empty();
            });
            out << core::nameOf(language) << ": " << texts << " of " << keys.size() << '\n';
            // With 100 keys, a language that has 98 texts adds 2.
            missing += keys.size() - static_cast<std::size_t>(texts);
        }
        for (std::string_view key : keys) {
            out << '"' << core::replaceAll(key, "\n", "\\n") << '"';
            for (std::size_t slot = 0; slot < localization::kLanguageCount; ++slot) {
                const auto language = static_cast<LanguagesAvailable>(slot);
                const std::optional<std::string>& text = (*table.find(key))[language];
                if (!text || text->empty()) out << " lacks " << core::nameOf(language);
            }
            out << '\n';
        }
        // Thrown last, so that the whole list is printed before the command fails.
        if (missing > 0) throw Failure{fmt::format("{} texts are missing", missing)};
    });
}

} // namespace drive
