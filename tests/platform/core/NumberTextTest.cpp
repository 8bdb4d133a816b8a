/*
 * Checks that numbers are written and read in one fixed format, whatever locale the process has
 * set. The fixture puts a locale with decimal commas in place before each test and takes it away
 * after, so code that leaned on the global locale would produce or accept the wrong separators.
 * The tests themselves are tables of values and texts, with the awkward cases at the limits of
 * each type.
 */
#include "platform/core/NumberText.h"

#include <gmock/gmock.h>

#include <clocale>
#include <locale>

namespace core {
namespace {

// A locale that writes "1.234,5", as German players see numbers elsewhere.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character of value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

// The game's numbers must not follow the player's locale.
class NumberText : public testing::Test {
protected:
    // global() returns the locale it replaces, which is kept for the destructor. The new locale
    // owns the facet and deletes it, so the bare new needs no delete here.
    NumberText() : previous_(std::locale::global(std::locale{std::locale::classic(), new CommaDecimals})) {
        // Where the machine has it, the C library's own numbers change as well.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~NumberText() override {
        std::locale::global(previous_);
        // Comes second because std::locale::global may set the C locale too, when the locale it is
        // given has a name.
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale previous_;
};

TEST_F(NumberText, GroupsThousands) {
    // The sign must not count as a digit, or -999999 would come out as "-,999,999". The smallest
    // 64-bit value has no positive counterpart, so simply negating it would overflow.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-999999, "-999,999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(grouped(value), text) << value;
}

TEST_F(NumberText, WritesFixedDecimalsRoundingWhatIsShownHalfAwayFromZero) {
    // The float nearest to 2.675 lies just below it, at about 2.67499995, yet "2.68" is expected:
    // rounding goes by the decimal digits a reader sees, not by the binary value. 9.995 and 99.95
    // carry into a new leading digit, and -0.04 loses its sign once it rounds to zero.
    const std::vector<std::tuple<float, int, std::string>> cases{
        {1234.5f, 2, "1234.50"}, {2.675f, 2, "2.68"}, {0.05f, 1, "0.1"},    {-1.25f, 1, "-1.3"},
        {9.995f, 2, "10.00"},    {0, 2, "0.00"},      {-0.04f, 1, "0.0"},   {-0.0f, 1, "0.0"},
        {1e7f, 1, "10000000.0"}, {0.3f, 1, "0.3"},    {99.95f, 1, "100.0"}, {7, 0, "7"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(fixed(value, decimals), text) << value << " F" << decimals;
}

TEST_F(NumberText, PadsToTwoDigitsAndWritesTheShortestFloat) {
    EXPECT_EQ(twoDigits(7), "07");
    EXPECT_EQ(twoDigits(0), "00");
    EXPECT_EQ(twoDigits(59), "59");
    EXPECT_EQ(twoDigits(123), "123");
    // The sign stands outside the two digits, so the result is three characters long.
    EXPECT_EQ(twoDigits(-7), "-07");

    const std::vector<std::pair<float, std::string>> cases{
        {0.1f, "0.1"}, {3, "3"}, {-0.0f, "0"}, {1e-7f, "0.0000001"}, {1.5e9f, "1500000000"}, {-2.25f, "-2.25"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shortest(value), text);
        // The text must lead back to the same float. Negative zero passes although it is written
        // "0", since the two zeros compare equal.
        EXPECT_EQ(parseFloat(shortest(value)), value) << text;
    }
}

TEST_F(NumberText, ParsesOnlyWholeNumbersWithoutSpaces) {
    // The lowest int is accepted, while 2147483648, one above the highest, gives no value rather
    // than a wrapped one. A single leading sign is allowed; spaces, separators and trailing
    // letters spoil the whole text.
    const std::vector<std::pair<std::string, std::optional<int>>> whole{
        {"42", 42}, {"+7", 7},   {"-0", 0},    {"-2147483648", INT32_MIN}, {"", {}},    {" 1", {}},
        {"1 ", {}}, {"1.0", {}}, {"0x10", {}}, {"2147483648", {}},         {"+-1", {}}, {"1,000", {}},
        {"-", {}},  {"+", {}},   {"12a", {}},  {"\xd9\xa1", {}},
    };
    for (const auto& [text, value] : whole)
        EXPECT_EQ(parseInt(text), value) << '"' << text << '"';

    // "1,5" is refused even under the comma locale, and 1e39 because it is beyond the largest
    // float, about 3.4e38. An exponent is fine, but hexadecimal, "nan" and "inf" are not.
    const std::vector<std::pair<std::string, std::optional<float>>> real{
        {"1.5", 1.5f}, {"-2", -2.0f}, {"+0.25", 0.25f}, {"1e3", 1000.0f}, {"1,5", {}}, {"nan", {}},
        {"inf", {}},   {"1e39", {}},  {" 1", {}},       {"1.5 ", {}},     {"", {}},    {"0x1p3", {}},
    };
    for (const auto& [text, value] : real)
        EXPECT_EQ(parseFloat(text), value) << '"' << text << '"';
}

} // namespace
} // namespace core
