/*
 * Checks the three table sets that scramble stored texts, both against fixed samples and by
 * scrambling and reading back. Scrambling draws on the provided random source, so one text can
 * take many forms that all read the same. Reading needs only the tables, which is why fixed
 * samples can be checked at all. One test builds small tables of its own to follow the shift
 * arithmetic by hand, and the last feeds in damaged texts.
 */
#include "platform/core/Provided.h"
#include "platform/core/Random.h"
#include "state/Scrambler.h"

#include <gtest/gtest.h>

namespace state {
namespace {

class ScramblerTest : public testing::Test {
protected:
    core::Random random{7};
    core::Provided<core::Random> providedRandom{random};
};

// Texts scrambled once by the released tables: stored data depends on them reading back forever.
TEST_F(ScramblerTest, StoredSamplesAlwaysRead) {
    struct Sample {
        // A plain function pointer, so one loop can run samples from all three table sets.
        std::string (*unscramble)(std::string_view);
        std::string_view stored;
        std::string_view plain;
    };
    const Sample samples[] = {
        {Kriptirane::dekriptirai, "/!Jt_y", "1"},
        {Kriptirane::dekriptirai, "Sb;z_X4mHw1YvXZOythup4`1Fa0pUq%B1xylHxNBr9ZYt3t3VY0Q#V1`1&2j4b", "-2147483648"},
        {Kriptirane::dekriptirai, "E5UCZM>lr4yeZw-_a9rfeaQ3FAF+$", "True"},
        {Kriptirane::dekriptirai, "Htt3Hf{ih_KFAv7JT6DIhD5!H/hJ/", "False"},
        {Kriptirane::dekriptirai, ScrambledCounterDefault, "1"},
        {Kriptirane::dekriptirai, kNoNameKeysBuyed, "0"},
        {KriptiraneEasy::dekriptirai, "0gBbQRFBdz`pWy9IxBSzPE1zWFg98Z1Z", "30000"},
        {KriptiraneEasy::dekriptirai, "7K+9X1K-P&T<z88<sgFX.xE1YjEfgnaxd.NZjJq", "1234.50"},
        {KriptiraneEasy::dekriptirai, "nej6VzlL2U~Ij.peLhtgOF", "0,5"},
        {KriptiraneShort::dekriptirai,
         "QgRJuVjwNfRaoo8VwQws]CLhWlx,]uDNLhwHjka2N[0ChjXEV!D0WYue[Z7:AEgr1PhQek0{3DBhs_5vwHv'uyV", "AK47_C_SandDune"},
        {KriptiraneShort::dekriptirai, "z6P9lAgier7ZD3xR_Hb{-2pjeTJTL1p`rA,fiy", "Common"},
        {KriptiraneShort::dekriptirai, "DVF~nL'rojFg}32KN8Hf", "0.5"},
    };
    for (const Sample& sample : samples)
        EXPECT_EQ(sample.unscramble(sample.stored), sample.plain) << sample.stored;
    // Many different texts read as the same value, so a correct reading does not prove the
    // constants are unchanged. Their lengths are checked as well.
    EXPECT_EQ(ScrambledCounterDefault.size(), 12u);
    EXPECT_EQ(kNoNameKeysBuyed.size(), 14u);
}

TEST_F(ScramblerTest, EveryTableSetGivesBackWhatItScrambledAndDropsForeignCharacters) {
    using Round = std::string (*)(std::string_view);
    const std::pair<Round, Round> sets[] = {{Kriptirane::kriptirai, Kriptirane::dekriptirai},
                                            {KriptiraneEasy::kriptirai, KriptiraneEasy::dekriptirai},
                                            {KriptiraneShort::kriptirai, KriptiraneShort::dekriptirai}};
    for (const auto& [scramble, unscramble] : sets) {
        for (const std::string_view text : {"", "Karambit_S_Fade", "-17", "1234.50", "0,25", "True", "Rented"}) {
            const std::string once = scramble(text);
            const std::string twice = scramble(text);
            // Both results have to read back, although they usually differ from each other.
            EXPECT_EQ(unscramble(once), text);
            EXPECT_EQ(unscramble(twice), text);
            EXPECT_FALSE(once.empty());
            // Some of these characters are separators in stored lists: weapon records are joined
            // by "|*|" and blueprint counts follow "***". A scrambled text containing them would
            // be split in the wrong place.
            EXPECT_EQ(once.find_first_of("?()|*="), std::string::npos) << once;
            // Very short texts leave little room for chance, so two results may happen to be
            // equal. A difference is asked for only from four characters up.
            if (text.size() > 3) {
                EXPECT_NE(once, twice);
            }
        }
        // Characters outside the alphabet, here the space, the brackets, the accented letter and
        // the signs, vanish without a trace, so what is read back can be shorter than what went
        // in.
        EXPECT_EQ(unscramble(scramble("Ab c?(d)|é*=9")), "Abcd9");
    }
}

TEST_F(ScramblerTest, ShiftsWrapAroundTheAlphabet) {
    const std::string alphabet = [] {
        std::string letters;
        // Characters follow one another from code 33, so a character's index is its code minus 33
        // and the expected results can be worked out by hand.
        for (char c = 33; letters.size() < kScramblerTableSize; ++c) letters += c;
        return letters;
    }();
    ScramblerTables tables{alphabet, {}, alphabet, {}, alphabet};
    // The shifts sit at the edges: 66 is one less than the length of the alphabet, 67 is exactly
    // that length and 134 is twice it.
    tables.razmestvane.fill(66);
    tables.razmestvane[1] = 67;
    tables.razmestvane[2] = 134;
    const Scrambler scrambler{tables};
    // Group: filler marker, no filler, shift marker, shifted character; then the closing marker.
    const auto group = [&](char shiftMarker, char character) {
        return std::string{alphabet[0], shiftMarker, character, alphabet[0]};
    };
    const char last = alphabet.back();
    const char first = alphabet.front();
    // Undoing a shift of 66 among 67 characters is the same as going one forward: index 65 becomes
    // 66, the last. From 66 the next step wraps to 0, the first.
    EXPECT_EQ(scrambler.dekriptirai(group(alphabet[0], alphabet[65])), std::string{last});  // 66 forward
    EXPECT_EQ(scrambler.dekriptirai(group(alphabet[0], last)), std::string{first});
    // A shift of 67 is one full turn and 134 is two, so the character comes back as itself.
    // Wrapping by a single subtraction would not be enough for 134.
    EXPECT_EQ(scrambler.dekriptirai(group(alphabet[1], alphabet[5])), std::string{alphabet[5]}); // 67
    EXPECT_EQ(scrambler.dekriptirai(group(alphabet[2], alphabet[5])), std::string{alphabet[5]}); // 134
}

// A damaged stored text ends, never reads past its end, and keeps what still reads.
TEST_F(ScramblerTest, DamagedTextsEndAndKeepWhatReads) {
    const std::string good = Kriptirane::kriptirai("42");
    // The list covers texts cut at the end or the start, bytes outside the alphabet, long runs of
    // one character and two texts joined together.
    const std::string damaged[] = {"", "?", "\xff\xfe", good.substr(0, 3), good.substr(1), "iiiiiiiiiiii",
                                   std::string(1000, 'J'), good + good, "\x01" + good};
    // What comes out may not be clear for such input, so the test asks only that reading ends and
    // gives no more characters than were stored.
    for (const std::string& text : damaged)
        EXPECT_LE(Kriptirane::dekriptirai(text).size(), text.size());
    EXPECT_EQ(Kriptirane::dekriptirai("\x01" + good), "42"); // an unknown marker is skipped
    // A cut counter gives no value at all, so a caller can tell damage from a real count of 0.
    EXPECT_FALSE(readScrambledCount<Kriptirane>(good.substr(0, 3)).has_value());
}

} // namespace
} // namespace state
