/*
 * Checks the content of the game's localization table and the rules for looking texts up in it.
 * The fixture builds an object with the dictionary component and runs a frame, after which the
 * tests read the shared table through static calls. Some tests walk all entries and compare each
 * translation with its key, others pin given wordings, and the rest cover fallbacks, the chosen
 * language and repeated fills. A key is an exact string here: its case, line feeds and final
 * spaces are part of it.
 */
#include "localization/LocalizationDataDictionary.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <set>

namespace localization {
namespace {

using L = LanguagesAvailable;
using testing::IsEmpty;

// The tests that promise something for every language loop over this list, so a language left out
// would go unchecked.
constexpr std::array kLanguages{L::English,   L::Russian, L::Brasil, L::Portugal, L::Turkish, L::Polish,
                                L::Bulgarian, L::German,  L::France, L::Italian,  L::Spanish, L::Romanian,
                                L::Chinese,   L::Japan,   L::Korean, L::Indian,   L::Thailand};
// Stops the build when the number of languages changes and the list above does not. It compares
// counts only, so a language entered twice in place of another would pass.
static_assert(kLanguages.size() == kLanguageCount);

// The 315 entries of the first table and the 139 that the texts of every screen brought; other texts may follow.
constexpr std::size_t kEntries = 454;

// The English text of this key is not the key itself: it adds "on Hard". That makes it a good
// probe for mixing up the two.
constexpr std::string_view kPracticeKey = "Shows how many Battle Points you will earn from one kill in Practice mode.";

// A text of a key in a language.
struct TextIn {
    // Views and not copies, which is enough because the rows are made from string literals.
    std::string_view key;
    L language;
    std::string_view text;
};

// The cast is there because count returns a signed number, while the results are compared with
// unsigned ones.
std::size_t lineFeeds(std::string_view text) { return static_cast<std::size_t>(std::ranges::count(text, '\n')); }

// The game's own table, filled from its files as the first scene fills it.
class LocalizationTableTest : public support::WorldTest {
protected:
    void SetUp() override {
        world.build("Localization", [](scene::Object& object) { object.add<LocalizationDataDictionary>(); });
        // The tests read the table only after this frame, which gives the new component its chance
        // to fill it.
        runFrames(1);
    }

    static const LocalizationTable& table() { return LocalizationDataDictionary::localizationDictionary(); }

    // Names the language in the call, so these lookups do not go through the chosen language in
    // GlobalVars as the form with one argument does.
    static std::string_view text(std::string_view key, L language) {
        return LocalizationDataDictionary::GetLocalizedText(key, language);
    }
};

TEST_F(LocalizationTableTest, HoldsEveryKeyExactlyWithItsCaseLineFeedsAndFinalSpaces) {
    // A lower limit, so new entries may come. The counts further down are exact, and a new key
    // with a line feed, a final space or a different English text has to be added to them.
    ASSERT_GE(table().size(), kEntries);

    std::size_t keysWithLineFeeds = 0;
    std::size_t allLineFeeds = 0;
    std::set<std::string> keysWithFinalSpace;
    std::map<std::string, std::string> keysUnlikeTheirEnglish;
    for (const auto& [key, entry] : table().entries()) {
        // Counts keys here and single line feeds on the next line: a key with "\n\n" adds one to
        // the first number and two to the second.
        keysWithLineFeeds += lineFeeds(key) > 0 ? 1 : 0;
        allLineFeeds += lineFeeds(key);
        if (key.ends_with(' ')) keysWithFinalSpace.insert(key);
        // A missing English text is stored as "(null)", so it raises the count of unlike keys
        // instead of going unseen.
        if (entry[L::English] != key) keysUnlikeTheirEnglish[key] = entry[L::English].value_or("(null)");
    }
    EXPECT_EQ(keysWithLineFeeds, 14u);
    EXPECT_EQ(allLineFeeds, 26u);
    // The full set is compared, so a final space trimmed from one of these keys fails, and so does
    // one added to any other key.
    EXPECT_EQ(keysWithFinalSpace, (std::set<std::string>{"Game Mode: ", "Max Players: ", "- OR - "}));
    // The size is checked before the lookups below, because operator[] on a map adds an empty
    // entry for a key that is absent.
    EXPECT_EQ(keysUnlikeTheirEnglish.size(), 12u);
    EXPECT_EQ(keysUnlikeTheirEnglish[std::string{kPracticeKey}],
              "Shows how many Battle Points you will earn from one kill on Hard in Practice mode.");
    EXPECT_EQ(keysUnlikeTheirEnglish["LOADING..."], "LOADING");
    // The keys keep their first spelling, so stored texts and lookups stay as they are; the English reads right.
    EXPECT_EQ(keysUnlikeTheirEnglish["Antialising: X4"], "Antialiasing: X4");
    EXPECT_EQ(keysUnlikeTheirEnglish["Everyday you will get a new reward!\n\nToday you get a Epic Case with Key!"],
              "Every day you will get a new reward!\n\nToday you get an Epic Case with Key!");

    // Pairs such as "PLAY" and "Play" must both be found, each under its own spelling. The long
    // key is one string joined from three literals and ends with a line feed.
    for (std::string_view key : {"PLAY", "Play", "SETTINGS", "Settings", "LEVEL", "Level", "CASES", "Cases",
                                 "STATISTICS", "Statistics", "COLLECT", "Collect", "Social", "SOCIAL",
                                 // One long text in three pieces. NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                                 "This icon shows how many Battle Points you will earn from one kill with this weapon "
                                 "in Multiplayer mode.\n\nDuplicated weapons can have different Battle Points "
                                 "bonuses!\n",
                                 "Welcome to Talmorix New Player!"})
        EXPECT_NE(table().find(key), nullptr) << key;
}

TEST_F(LocalizationTableTest, EveryLanguageTranslatesEveryKey) {
    for (const auto& [key, entry] : table().entries()) {
        // An absent text and an empty one both fail. The order matters, since the first half
        // guards the dereference in the second.
        for (L language : kLanguages)
            EXPECT_TRUE(entry[language] && !entry[language]->empty()) << core::nameOf(language) << " lacks " << key;
    }
}

// A composed text is filled in every language with the arguments its English pattern takes.
TEST_F(LocalizationTableTest, EveryTranslationOfAPatternTakesItsArguments) {
    std::size_t patterns = 0;
    for (const auto& [key, entry] : table().entries()) {
        // A key with an opening brace counts as a pattern; all others are plain texts and are
        // never formatted.
        if (key.find('{') == std::string::npos) continue;
        ++patterns;
        for (L language : kLanguages) {
            // value_or returns a new string, and binding it to a const reference keeps that string
            // alive to the end of the loop body.
            const std::string& pattern = entry[language].value_or("");
            // The pattern is known only at run time, so fmt reports a broken brace or an argument
            // beyond the fifth by throwing. The fifth argument is a number, the first four are
            // texts.
            EXPECT_NO_THROW((void)fmt::format(fmt::runtime(pattern), "a", "b", "c", "d", 5))
                << core::nameOf(language) << ": " << pattern;
            // Each argument is now a marker: "{0}" turns into "<0>", while a translation that lost
            // its braces shows no "<" at all. One surviving marker is enough to pass.
            EXPECT_THAT(fmt::format(fmt::runtime(pattern), "<0>", "<1>", "<2>", "<3>", "<4>"), testing::HasSubstr("<"))
                << core::nameOf(language) << " drops every argument of " << key;
        }
    }
    // Guards against a table without patterns, on which the loop above would check nothing.
    EXPECT_GT(patterns, 8u);
}

TEST_F(LocalizationTableTest, TranslationsKeepTheLineFeedsAndFinalSpacesOfTheirKeys) {
    for (const auto& [key, entry] : table().entries()) {
        for (L language : kLanguages) {
            // A missing translation counts as empty. That fails below only for keys with a line
            // feed or a final space; the test that every language translates every key catches the
            // others.
            const std::string translation = entry[language].value_or("");
            // The key "BEST\nVALUE" has one line feed, so each of its translations must have
            // exactly one as well, wherever the words break.
            EXPECT_EQ(lineFeeds(translation), lineFeeds(key)) << core::nameOf(language) << ": " << key;
            // Both sides are booleans, so a translation may neither drop the key's final space nor
            // add one of its own.
            EXPECT_EQ(translation.ends_with(' '), key.ends_with(' ')) << core::nameOf(language) << ": " << key;
            EXPECT_EQ(translation.ends_with('\n'), key.ends_with('\n')) << core::nameOf(language) << ": " << key;
        }
    }
}

TEST_F(LocalizationTableTest, KeepsTheGivenTextsWordForWord) {
    // "MULTIPLAYER" is pinned in all 17 languages, the other keys in twelve: Portugal, Polish,
    // Japan, Korean and Thailand are left out. The comparison is exact, so capitals, and even the
    // space before the line feed in the Indian "BEST\nVALUE", belong to the expected text.
    const std::vector<TextIn> given{
        {"MULTIPLAYER", L::English, "MULTIPLAYER"},
        {"MULTIPLAYER", L::Russian, "МУЛЬТИПЛЕЕР"},
        {"MULTIPLAYER", L::Brasil, "MULTI JOGADOR"},
        {"MULTIPLAYER", L::Portugal, "Multijogador"},
        {"MULTIPLAYER", L::Turkish, "ÇOK OYUNCULU"},
        {"MULTIPLAYER", L::Polish, "Gra Wieloosobowa"},
        {"MULTIPLAYER", L::Bulgarian, "ГРУПОВА ИГРА"},
        {"MULTIPLAYER", L::German, "MEHRSPIELER"},
        {"MULTIPLAYER", L::France, "MULTIJOUEUR"},
        {"MULTIPLAYER", L::Italian, "Multigiocatore"},
        {"MULTIPLAYER", L::Spanish, "MULTIJUGADOR"},
        {"MULTIPLAYER", L::Romanian, "Multiplayer"},
        {"MULTIPLAYER", L::Chinese, "多人"},
        {"MULTIPLAYER", L::Japan, "マルチプレイヤー"},
        {"MULTIPLAYER", L::Korean, "멀티 플레이어"},
        {"MULTIPLAYER", L::Indian, "मल्टीप्लेयर"},
        {"MULTIPLAYER", L::Thailand, "ผู้เล่นหลายคน"},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::English,
         "Shows how many Battle Points you will earn from one kill on Hard in Practice mode."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Russian,
         "Показывает, сколько очков битвы вы заработаете от одного убийства в режиме Практики."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Brasil,
         "Mostra quantos pontos de batalha você ganhará com uma morte no modo de prática."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Turkish,
         "Pratik modunda bir öldürme işleminden kaç savaş puanı kazanacağınızı gösterir."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Bulgarian,
         "Показва колко Battle Points ще спечелиш от едно убийство в режим Тренировка на висока Трудност."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::German,
         "Zeigt an, wie viele Kampfpunkte du durch einen Kampf im Übungsmodus erhältst."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::France,
         "Affiche le nombre de Points de Bataille que vous gagnerez d'un kill en mode Entraînement."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Italian,
         "Mostra quanti Battle Points guadagnerai da un kill in modalità Hard in Practice."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Spanish,
         "Muestra cuántos puntos de batalla ganarás de una muerte en el modo de práctica."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Romanian,
         "Afișează câte puncte de luptă veți câștiga de la un ucidere în modul Practică."},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Chinese,
         "顯示在練習模式下你將從一次擊殺中獲得多少戰鬥點數。"},
        {"Shows how many Battle Points you will earn from one kill in Practice mode.", L::Indian,
         "शो मोड में एक हत्या से आप कितने युद्ध अंक अर्जित करेंगे दिखाता है।"},
        {"LOADING...", L::English, "LOADING"},
        {"LOADING...", L::Russian, "ЗАГРУЗКА"},
        {"LOADING...", L::Brasil, "CARREGANDO"},
        {"LOADING...", L::Turkish, "YÜKLENİYOR"},
        {"LOADING...", L::Bulgarian, "ЗАРЕЖДА"},
        {"LOADING...", L::German, "LADEN"},
        {"LOADING...", L::France, "CHARGEMENT"},
        {"LOADING...", L::Italian, "CARICAMENTO IN CORSO"},
        {"LOADING...", L::Spanish, "CARGANDO"},
        {"LOADING...", L::Romanian, "Se Încarcă"},
        {"LOADING...", L::Chinese, "加载"},
        {"LOADING...", L::Indian, "लोडिंग"},
        {"WEAPONS", L::English, "WEAPONS"},
        {"WEAPONS", L::Russian, "ОРУЖИЯ"},
        {"WEAPONS", L::Brasil, "ARMAS"},
        {"WEAPONS", L::Turkish, "SİLAHLAR"},
        {"WEAPONS", L::Bulgarian, "ОРЪЖИЯ"},
        {"WEAPONS", L::German, "WAFFEN"},
        {"WEAPONS", L::France, "ARMES"},
        {"WEAPONS", L::Italian, "ARMI"},
        {"WEAPONS", L::Spanish, "ARMAS"},
        {"WEAPONS", L::Romanian, "Arme"},
        {"WEAPONS", L::Chinese, "武器"},
        {"WEAPONS", L::Indian, "वेपन्स"},
        {"NEW", L::English, "NEW"},
        {"NEW", L::Russian, "НОВЫЙ"},
        {"NEW", L::Brasil, "NOVO"},
        {"NEW", L::Turkish, "YENİ"},
        {"NEW", L::Bulgarian, "НОВО"},
        {"NEW", L::German, "NEU"},
        {"NEW", L::France, "NOUVEAU"},
        {"NEW", L::Italian, "NUOVO"},
        {"NEW", L::Spanish, "NUEVO"},
        {"NEW", L::Romanian, "NOU"},
        {"NEW", L::Chinese, "新"},
        {"NEW", L::Indian, "नया"},
        {"BEST\nVALUE", L::English, "BEST\nVALUE"},
        {"BEST\nVALUE", L::Russian, "Лучшее\nсоотношение"},
        {"BEST\nVALUE", L::Brasil, "Melhor\nvalor"},
        {"BEST\nVALUE", L::Turkish, "BEST\nDEĞER"},
        {"BEST\nVALUE", L::Bulgarian, "Най-Добра\nЦена"},
        {"BEST\nVALUE", L::German, "BEST\nWERT"},
        {"BEST\nVALUE", L::France, "MEILLEURE\nVALEUR"},
        {"BEST\nVALUE", L::Italian, "Migliore\nValore"},
        {"BEST\nVALUE", L::Spanish, "MEJOR\nVALOR"},
        {"BEST\nVALUE", L::Romanian, "OPTIM\nPREţ"},
        {"BEST\nVALUE", L::Chinese, "最好的\n值"},
        {"BEST\nVALUE", L::Indian, "सर्वोत्तम \nमूल्य"},
    };
    for (const TextIn& row : given) {
        const LocallizationObjectInDictionary* entry = table().find(row.key);
        // A missing key ends the test here, before the pointer is dereferenced on the next line.
        ASSERT_NE(entry, nullptr) << row.key;
        // The table's side is an optional, so a missing translation compares as unequal and is
        // reported like a wrong one.
        EXPECT_EQ((*entry)[row.language], std::string{row.text}) << core::nameOf(row.language) << ": " << row.key;
    }
}

TEST_F(LocalizationTableTest, NamesTheProductInEveryLanguage) {
    // These long keys have to match the table to the last character, or the lookup gives null and
    // the test ends.
    for (std::string_view key : {"Welcome to Talmorix New Player!",
                                 "Thank you playing Talmorix Alpha version. We are moving forward and getting into "
                                 "Beta stage - Blueprints system, Gold and Diamonds are removed. As a refund for your "
                                 "grinding, purchases and time spend we are giving you 6 cases and 6 keys for FREE!"}) {
        const LocallizationObjectInDictionary* entry = table().find(key);
        ASSERT_NE(entry, nullptr) << key;
        // Looks for the name in Latin letters, so a translation that writes it in its own script
        // fails.
        for (L language : kLanguages)
            EXPECT_THAT(entry->texts()[language].value_or(""), testing::HasSubstr("Talmorix"))
                << core::nameOf(language);
    }
}

TEST_F(LocalizationTableTest, ALookUpFallsBackToTheKeyNotToTheEnglishText) {
    // Two different fallbacks meet here. A text that is no key comes back unchanged, as "play"
    // does, because only "PLAY" and "Play" are keys; a missing or extra final space has the same
    // effect. A known key with a language outside the range, 17 being one past the last and -1
    // before the first, gives the English text: "LOADING..." turns into "LOADING".
    const std::vector<TextIn> cases{
        {"MULTIPLAYER", L::Thailand, "ผู้เล่นหลายคน"},
        {"PLAY", L::Thailand, "เล่น"},
        {"LOADING...", L::English, "LOADING"},
        {"LOADING...", L::Korean, "로딩 중"},
        {"LOADING...", L::Polish, "WCZYTYWANIE"},
        {"LOADING...", static_cast<L>(17), "LOADING"},
        {"LOADING...", static_cast<L>(-1), "LOADING"},
        {"NEW", static_cast<L>(17), "NEW"},
        {"NEW", static_cast<L>(-1), "NEW"},
        {"play", L::German, "play"},
        {"Game Mode:", L::Russian, "Game Mode:"},
        {"PLAY ", L::Russian, "PLAY "},
        {"", L::Chinese, ""},
        {"", L::Thailand, ""},
        {"Ivan_1987", L::Russian, "Ivan_1987"},
        {"12 345", L::Indian, "12 345"},
    };
    // The language is printed as a number because 17 and -1 are not among the named languages.
    for (const TextIn& row : cases)
        EXPECT_EQ(text(row.key, row.language), row.text) << row.key << " in " << static_cast<int>(row.language);

    // Compares the lookup with the entry's own text, so "Play" and "PLAY" must each lead to their
    // own entry in every language.
    for (L language : kLanguages) {
        EXPECT_EQ(text("Game Mode: ", language), *table().find("Game Mode: ")->texts()[language]);
        EXPECT_EQ(text("Play", language), *table().find("Play")->texts()[language]);
        EXPECT_EQ(text("PLAY", language), *table().find("PLAY")->texts()[language]);
    }
}

TEST_F(LocalizationTableTest, ReadsTheChosenLanguageAtEveryCall) {
    // Only the global changes between the calls and the table is not filled again, so a lookup
    // that remembered an earlier language would fail.
    state::GlobalVars.languageChoosed = L::Russian;
    EXPECT_EQ(LocalizationDataDictionary::GetLocalizedText("NEW"), "НОВЫЙ");
    EXPECT_EQ(LocalizationDataDictionary::GetLocalizedText("SETTINGS"), "НАСТРОЙКИ");
    state::GlobalVars.languageChoosed = L::Romanian;
    EXPECT_EQ(LocalizationDataDictionary::GetLocalizedText("MULTIPLAYER"), "Multiplayer");
    // A chosen language outside the range is read as English, just as when it is given in the
    // call.
    state::GlobalVars.languageChoosed = static_cast<L>(17);
    EXPECT_EQ(LocalizationDataDictionary::GetLocalizedText("LOADING..."), "LOADING");
    // Ends on English, so that the number outside the range does not stay in the shared state.
    state::GlobalVars.languageChoosed = L::English;
    EXPECT_EQ(LocalizationDataDictionary::GetLocalizedText("NEW"), "NEW");
}

TEST_F(LocalizationTableTest, ALaterFillChangesNothingAndSaysNothing) {
    // Keeps the address of the entry and not its text, so the later comparison also notices an
    // entry that was replaced by an equal one.
    const LocallizationObjectInDictionary* before = table().find("NEW");
    const std::size_t entries = table().size();
    // A second object with the same component, as when a scene with the dictionary is entered
    // again.
    world.build("Second", [](scene::Object& object) { object.add<LocalizationDataDictionary>(); });
    runFrames(1);
    EXPECT_EQ(table().size(), entries);
    EXPECT_EQ(table().find("NEW"), before);
    // The repeated keys must be passed over without a warning in the log.
    EXPECT_THAT(log.takeWarnings(), IsEmpty());

    // The same on a table of its own, which starts empty.
    LocalizationTable fresh;
    EXPECT_EQ(fresh.lookUp("NEW", L::Russian), "NEW") << "before the fill a lookup gives its key back";
    LocalizationDataLanguagesObject first;
    first.Russian = "НОВЫЙ";
    LocalizationDataLanguagesObject second;
    second.Russian = "другой";
    // The same key twice in one call: the first text stays.
    fresh.add({{"NEW", first}, {"NEW", second}});
    // The same key again in a later call, which must not overwrite the text either.
    fresh.add({{"NEW", second}});
    // Three pairs were handed in under one key, and one entry is left, still with the first text.
    EXPECT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh.lookUp("NEW", L::Russian), "НОВЫЙ");
}

} // namespace
} // namespace localization
