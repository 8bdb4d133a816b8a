#include "match/NicknamesDataBase.h"

#include <array>
#include <fmt/format.h>

namespace match {
namespace {

// Names are put together from a first and a second part; a few of them also carry a number, the way players write
// theirs. The table is made once, always the same.
constexpr std::array<std::string_view, 28> kFirst{"Ash",  "Bolt", "Crow",  "Dusk", "Echo", "Frost", "Grim",
                                                  "Hawk", "Iron", "Jinx",  "Kilo", "Lynx", "Mako",  "Nova",
                                                  "Onyx", "Pike", "Quill", "Rook", "Sly",  "Tusk",  "Umbra",
                                                  "Vex",  "Wolf", "Xeno",  "Yeti", "Zed",  "Blitz", "Cobra"};
constexpr std::array<std::string_view, 25> kSecond{
    "",   "fang", "byte", "storm", "shot", "eye", "claw", "run", "bane", "fox", "gun",  "wing", "x",
    "zz", "_ace", "ray",  "tide",  "rex",  "jaw", "hex",  "dog", "ly",   "o",   "ster", "man"};
constexpr int kNames = 736;
constexpr int kDistinct = 700;

std::vector<std::string> makeNames() {
    std::vector<std::string> names;
    names.reserve(kNames);
    for (int i = 0; i < kDistinct; ++i) {
        const std::string_view first = kFirst[static_cast<std::size_t>(i) % kFirst.size()];
        const std::string_view second = kSecond[static_cast<std::size_t>(i) / kFirst.size()];
        names.push_back(fmt::format("{}{}", first, second));
    }
    // The favourites: every twentieth name once more.
    for (int i = 0; static_cast<int>(names.size()) < kNames; i += 20)
        names.push_back(names[static_cast<std::size_t>(i)]);
    return names;
}

} // namespace

const std::vector<std::string>& NicknamesDataBase::nicknamesList() {
    static const std::vector<std::string> names = makeNames();
    return names;
}

} // namespace match
