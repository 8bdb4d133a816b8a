/*
 * Feeds the localization reader from an in-memory map of paths to JSON texts and checks the table
 * and the errors that come out. The fixture fills the map, a test rewrites or erases single
 * entries, and read() then builds a new table through a callback. The English file sets which keys
 * exist, while the other files only add texts to those keys. Errors go to the captured log instead
 * of stopping the read, so a test can check both the messages and what survived.
 */
#include "localization/LocalizationFiles.h"
#include "support/LogCapture.h"

#include <map>

namespace localization {
namespace {

using L = LanguagesAvailable;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// A small set of files in memory, each language with an empty object unless a test writes it.
class LocalizationFilesTest : public testing::Test {
protected:
    LocalizationFilesTest() {
        // With a file present for each slot, a test sees a "cannot be read" error only for a path
        // it erased itself.
        for (std::size_t slot = 0; slot < kLanguageCount; ++slot)
            files[localizationFilePath(static_cast<L>(slot))] = "{}";
        // Written after the loop, which would otherwise leave the empty object here and the table
        // without keys.
        files["localization/English.json"] = R"({
            // The keys, in order.
            "PLAY": "PLAY",
            "NEW": "NEW",
            "LOADING...": "LOADING",
            "Game Mode: ": "Game Mode: ",
            "BEST\nVALUE": "BEST\nVALUE"
        })";
    }

    LocalizationTable read() {
        LocalizationTable table;
        // An empty optional tells the reader that the file is missing, so erasing a map entry is
        // enough to imitate that. An empty string would be a file that exists but has no content.
        table.add(readLocalizationFiles([this](std::string_view path) -> std::optional<std::string> {
            const auto found = files.find(std::string{path});
            return found == files.end() ? std::nullopt : std::optional{found->second};
        }));
        return table;
    }

    support::LogCapture log;
    std::map<std::string, std::string> files;
};

TEST_F(LocalizationFilesTest, KeepsKeysAndTextsByteForByte) {
    // In the raw literal, \n is a JSON escape of two characters that parsing turns into a line
    // break. The lookups below use an ordinary literal, so they ask with the real line break.
    files["localization/German.json"] = R"({"Game Mode: ": "Spielmodus: ", "BEST\nVALUE": "BESTER\nWERT"})";
    const LocalizationTable table = read();
    EXPECT_EQ(table.size(), 5u);
    EXPECT_EQ(table.lookUp("Game Mode: ", L::German), "Spielmodus: ");
    EXPECT_EQ(table.lookUp("BEST\nVALUE", L::German), "BESTER\nWERT");
    EXPECT_EQ(table.lookUp("LOADING...", L::English), "LOADING");
    // A missing text falls back to the key and not to the English text: the dots stay here, while
    // English shows "LOADING".
    EXPECT_EQ(table.lookUp("LOADING...", L::German), "LOADING...");
    EXPECT_EQ(table.find("PLAY")->texts().German, std::nullopt);
}

TEST_F(LocalizationFilesTest, ReportsEachBadFileByNameAndFieldAndKeepsWhatItCanRead) {
    files["localization/Russian.json"] = R"({"NEW": "НОВЫЙ", "Plya": "ИГРАТЬ"})";
    files["localization/German.json"] = R"({"PLAY": 5, "NEW": "NEU"})";
    files["localization/Spanish.json"] = R"({"NEW": "", "PLAY": "JUGAR"})";
    // The object breaks off after its first pair, and NEW is not kept from it: the lookup below
    // gives the key back.
    files["localization/France.json"] = R"({"NEW": "NOUVEAU",)";
    files.erase("localization/Italian.json");

    const LocalizationTable table = read();
    EXPECT_THAT(log.takeErrors(),
                UnorderedElementsAre(
                    HasSubstr("localization/Russian.json: \"Plya\" is no key of localization/English.json"),
                    HasSubstr("localization/German.json: PLAY: expected a text"),
                    HasSubstr("localization/Spanish.json: NEW: an empty text"), HasSubstr("localization/France.json"),
                    HasSubstr("localization/Italian.json: the file cannot be read")));

    EXPECT_EQ(table.size(), 5u);
    EXPECT_EQ(table.find("Plya"), nullptr);
    EXPECT_EQ(table.lookUp("NEW", L::Russian), "НОВЫЙ");
    EXPECT_EQ(table.lookUp("PLAY", L::German), "PLAY");
    EXPECT_EQ(table.lookUp("NEW", L::German), "NEU");
    EXPECT_EQ(table.lookUp("NEW", L::Spanish), "NEW");
    EXPECT_EQ(table.lookUp("PLAY", L::Spanish), "JUGAR");
    EXPECT_EQ(table.lookUp("NEW", L::France), "NEW");
    EXPECT_EQ(table.lookUp("NEW", L::Italian), "NEW");
}

TEST_F(LocalizationFilesTest, WithoutItsKeyFileTheTableStaysEmptyAndTextsShowAsWritten) {
    // The empty string stands for an erased file. The other two are a root that is an array and an
    // object with an empty key, which spoils the whole file although its PLAY entry is fine.
    for (std::string_view english : {"", R"(["PLAY", "NEW"])", R"({"PLAY": "PLAY", "": "nothing"})"}) {
        SCOPED_TRACE(english);
        if (english.empty())
            files.erase("localization/English.json");
        else
            files["localization/English.json"] = english;
        const LocalizationTable table = read();
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre(HasSubstr("localization/English.json")));
        EXPECT_EQ(table.lookUp("PLAY", L::Russian), "PLAY");
    }
}

} // namespace
} // namespace localization
