/*
 * Checks the text forms in which PackedSettingsStore keeps booleans, vectors, colours and arrays
 * in a plain settings store, and how it reads damaged ones. Tests write through the packed store
 * and look at the raw text underneath, or plant raw text and read it back through the packed
 * store. Numbers are stored as Base64 of a type byte and then four bytes for each float. Text
 * arrays have a Base64 header with the type byte and one length byte for each entry, then a
 * separator and the joined text. Readers answer damaged data with an empty array or a default, and
 * usually a logged error.
 */
#include "platform/storage/PackedSettingsStore.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "support/LogCapture.h"

namespace storage {
namespace {

using core::Color;
using core::Vec2;
using core::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

class PackedSettings : public testing::Test {
protected:
    support::LogCapture log;
    core::TemporaryFolder folder;
    // The order of these members matters: the settings need the folder's path, and the packed
    // store needs the settings. Destruction runs backwards, so the folder outlives the settings
    // that use it.
    StoredSettings settings{folder.path()};
    PackedSettingsStore packed{settings};
};

TEST_F(PackedSettings, WritesTheStoredFormsByteForByte) {
    packed.setBool("on", true);
    packed.setBool("off", false);
    packed.setVector2("position", {1, 2});
    packed.setColor("colour", {1, 0.5f, 0.25f, 1});
    packed.setVector3Array("missions", std::vector<Vec3>{{1, 2, 3}});
    packed.setTextArray("names", std::vector<std::string>{"ab", "c"});
    packed.setTextArray("none", std::vector<std::string>{});

    // The default of -1 is neither stored value, so a missing key could not pass as true or false.
    EXPECT_EQ(settings.getInt("on", -1), 1);
    EXPECT_EQ(settings.getInt("off", -1), 0);
    // The length can be checked by hand: a type byte and two floats are 9 bytes, which make 12
    // Base64 characters without padding. The colour's 17 bytes make 24, with one padding sign.
    EXPECT_EQ(settings.getText("position"), "AAAAgD8AAABA");
    EXPECT_EQ(settings.getText("colour"), "AAAAgD8AAAA/AACAPgAAgD8=");
    EXPECT_EQ(settings.getText("missions"), "BQAAgD8AAABAAABAQA==");
    // Two entries need a header of 3 bytes, which is 4 characters. An empty array still has its
    // type byte and the separator, which sets it apart from a missing value.
    EXPECT_EQ(settings.getText("names"), "AwIB|abc");
    EXPECT_EQ(settings.getText("none"), "Aw==|");

    EXPECT_TRUE(packed.getBool("on"));
    EXPECT_EQ(packed.getVector2("position"), Vec2(1, 2));
    EXPECT_EQ(packed.getColor("colour"), (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_THAT(packed.getVector3Array("missions"), ElementsAre(Vec3(1, 2, 3)));
    EXPECT_THAT(packed.getTextArray("names"), ElementsAre("ab", "c"));
    EXPECT_THAT(packed.getTextArray("none"), IsEmpty());
}

TEST_F(PackedSettings, TextLengthsCountUtf16UnitsAndEntriesMayHoldTheSeparator) {
    // An entry may contain "|" because the header, being Base64, never does: the first separator
    // ends the header, and after it the lengths alone divide the text.
    const std::vector<std::string> entries{"a|b", "€", "😀x", ""};
    ASSERT_TRUE(packed.setTextArray("texts", entries));
    // Three units, one, three (a surrogate pair and a letter) and none.
    EXPECT_EQ(settings.getText("texts"), "AwMBAwA=|a|b€😀x");
    EXPECT_EQ(packed.getTextArray("texts"), entries);

    std::string longest;
    // 127 emoji of two units and one letter make 255 units, the largest length one byte can hold.
    // The same text is 509 bytes of UTF-8, so a limit counted in bytes would refuse it.
    for (int i = 0; i < 127; ++i)
        longest += "😀";
    longest += "a";
    EXPECT_TRUE(packed.setTextArray("longest", std::vector{longest}));
    EXPECT_THAT(packed.getTextArray("longest"), ElementsAre(longest));
}

TEST_F(PackedSettings, ATextArrayWithAnOverlongEntryKeepsTheStoredValue) {
    packed.setTextArray("stickersOwnedList", std::vector<std::string>{"kept"});
    std::vector<std::string> tooLong{"fine", std::string(254, 'x')};
    // The emoji brings the entry to 256 units but only 255 code points, so a check that counted
    // code points would let it through.
    tooLong[1] += "😀";
    ASSERT_EQ(core::utf16Length(tooLong[1]), 256u);

    // One overlong entry refuses the whole array. "fine" is not written either, and the earlier
    // value stays.
    EXPECT_FALSE(packed.setTextArray("stickersOwnedList", tooLong));
    EXPECT_THAT(packed.getTextArray("stickersOwnedList"), ElementsAre("kept"));
    EXPECT_THAT(log.takeErrors(),
                ElementsAre("Strings cannot be longer than 255 characters when setting stickersOwnedList"));
}

TEST_F(PackedSettings, BooleansAndColoursReadAsTheirDefaultsOnlyWhenMissingAndVectorsAlsoWhenUnreadable) {
    EXPECT_TRUE(packed.getBool("missing", true));
    EXPECT_FALSE(packed.getBool("missing"));
    settings.setInt("two", 2);
    // Only 1 reads as true. The 2 is present, so the default of true is not used, and the answer
    // is false.
    EXPECT_FALSE(packed.getBool("two", true));

    EXPECT_EQ(packed.getVector2("missing", {3, 4}), Vec2(3, 4));
    EXPECT_EQ(packed.getColor("missing", core::kWhite), core::kWhite);

    // One float is too few for a vector, three too few for a colour; more than needed is fine.
    settings.setText("one", "AAAAgD8=");
    settings.setText("three", "AAAAgD8AAABAAABAQA==");
    EXPECT_EQ(packed.getVector2("one", {3, 4}), Vec2(3, 4)) << "a place that cannot be read is the default";
    // Reading takes the first floats it needs and ignores the rest, here the third.
    EXPECT_EQ(packed.getVector2("three", {3, 4}), Vec2(1, 2));
    // The two kinds differ here: a colour that is present but too short becomes clear, while a
    // vector falls back to its default. Neither logs an error.
    EXPECT_EQ(packed.getColor("three", core::kWhite), core::kClear);
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

struct Malformed {
    std::string stored;
    std::string error; // "" where it reads without complaint.
};

TEST_F(PackedSettings, MalformedFloatAndVectorArraysReadAsEmptyWithTheirError) {
    const std::vector<Malformed> floatCases{
        {"AAEC", "Corrupt preference file for K"},          // Two bytes after the type byte.
        {"AwAAgD8=", "K is not a Float array"},             // A float's bytes after a text array's type.
        {"BQAAgD8AAABAAABAQA==", "K is not a Float array"}, // Three floats, of a vector array.
        {"", "Corrupt preference file for K"},              // No type byte at all.
        {"AAAAgD8", "Corrupt preference file for K"},       // Base64 without its padding.
        {"AA*AgD8=", "Corrupt preference file for K"},      // Not Base64.
        {"A===", "Corrupt preference file for K"},
        {"AA==AA==", "Corrupt preference file for K"}, // Padding in the middle.
        {"AA==", ""},                                  // The type byte alone: no floats.
    };
    for (const Malformed& malformed : floatCases) {
        settings.setText("K", malformed.stored);
        EXPECT_THAT(packed.getFloatArray("K"), IsEmpty()) << malformed.stored;
        // The vector is read from the same text and must fall back to its default. That also holds
        // for the lone type byte, which is valid but has no floats.
        EXPECT_EQ(packed.getVector2("K", {5, 5}), Vec2(5, 5)) << malformed.stored;
        const std::vector<std::string> errors = log.takeErrors();
        if (malformed.error.empty()) {
            EXPECT_THAT(errors, IsEmpty()) << malformed.stored;
        } else {
            // The same error is expected twice, once from each of the two reads above.
            EXPECT_THAT(errors, ElementsAre(malformed.error, malformed.error)) << malformed.stored;
        }
    }

    // The first text has the right type but a single float, and a Vector3 needs three. The second
    // has the type of a float array. The last is a valid empty array.
    const std::vector<Malformed> vectorCases{
        {"BQAAgD8=", "Corrupt preference file for K"},
        {"AAAAgD8AAABAAABAQA==", "K is not a Vector3 array"},
        {"BQ==", ""},
    };
    for (const Malformed& malformed : vectorCases) {
        settings.setText("K", malformed.stored);
        EXPECT_THAT(packed.getVector3Array("K"), IsEmpty()) << malformed.stored;
        const std::vector<std::string> errors = log.takeErrors();
        EXPECT_EQ(errors.empty() ? "" : errors.front(), malformed.error) << malformed.stored;
    }

    // An int where a text should be.
    settings.setInt("K", 7);
    EXPECT_THAT(packed.getFloatArray("K"), IsEmpty());
    EXPECT_THAT(log.takeErrors(), ElementsAre("Corrupt preference file for K"));
    EXPECT_THAT(packed.getFloatArray("missing"), IsEmpty());
}

TEST_F(PackedSettings, MalformedTextArraysReadAsEmptyWithTheirError) {
    const std::vector<Malformed> cases{
        {"AwIB|abc", ""},
        {"AwIB|abcdef", ""},                          // Text beyond the last entry is no entry.
        {"AwIB|ab", "Corrupt preference file for K"}, // The second entry runs past the end.
        {"AwE=|😀", "Corrupt preference file for K"},  // One unit would split a surrogate pair.
        {"AwIB", "Corrupt preference file for K"},    // No separator.
        {"AwI|ab", "Corrupt preference file for K"},  // The separator stands before position 4.
        {"|AwIB|ab", "Corrupt preference file for K"},
        {"AAIB|abc", "K is not a string array"},
        {"A*IB|abc", "Corrupt preference file for K"}, // A header that is not Base64.
        {"Aw=|abc", "Corrupt preference file for K"},
    };
    for (const Malformed& malformed : cases) {
        settings.setText("K", malformed.stored);
        const std::vector<std::string> entries = packed.getTextArray("K");
        const std::vector<std::string> errors = log.takeErrors();
        // Just the first error is compared, with "" standing for none.
        EXPECT_EQ(errors.empty() ? "" : errors.front(), malformed.error) << malformed.stored;
        if (malformed.error.empty()) {
            // Both readable cases hold the same two entries, so one expectation serves them.
            EXPECT_THAT(entries, ElementsAre("ab", "c")) << malformed.stored;
        } else {
            EXPECT_THAT(entries, IsEmpty()) << malformed.stored;
        }
    }
}

// Run under the address sanitizer, this shows that no stored text makes a reader step outside it.
TEST_F(PackedSettings, NoStoredTextMakesAReaderFail) {
    constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=|";
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    core::Random random{7};
    for (int round = 0; round < 3000; ++round) {
        std::string stored;
        const int length = random.range(0, 40);
        for (int i = 0; i < length; ++i) {
            // About one character in four is any byte, including zero and broken UTF-8. The rest
            // come from the Base64 alphabet, padding and separator, so that some texts get past
            // the first checks. The upper bound of range() is exclusive, as the index into kBase64
            // requires.
            stored += random.range(0, 4) == 0
                          ? static_cast<char>(random.range(0, 256))
                          : kBase64[static_cast<std::size_t>(random.range(0, static_cast<int>(kBase64.size())))];
        }
        settings.setText("K", stored);
        for (const std::string& entry : packed.getTextArray("K"))
            EXPECT_LE(entry.size(), stored.size());
        // A float takes 4 decoded bytes and a Vector3 takes 12, and Base64 never decodes to more
        // bytes than it has characters. A larger result would mean that a reader went past its
        // data.
        EXPECT_LE(packed.getFloatArray("K").size() * 4, stored.size());
        EXPECT_LE(packed.getVector3Array("K").size() * 12, stored.size());
        // The value does not matter here; the call just has to return.
        packed.getColor("K");
        // Emptied in each round so that the errors of 3000 damaged texts do not pile up.
        log.takeErrors();
    }
}

} // namespace
} // namespace storage
