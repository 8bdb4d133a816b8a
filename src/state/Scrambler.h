#pragma once

#include "platform/core/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace state {

inline constexpr std::size_t kScramblerTableSize = 67;

// One table set of the scrambler. Each text holds one ASCII character per entry.
//
// Entry k of `razmestvaneSim` announces the shift `razmestvane[k]`; entry p of `dobavqneSim` announces a filler of
// `dobavqne[p]` random alphabet characters. The sets are a stored format: stored data stays readable only as long
// as they stay exactly as they are.
struct ScramblerTables {
    std::string_view simvoli;
    std::array<int, kScramblerTableSize> razmestvane;
    std::string_view razmestvaneSim;
    std::array<int, kScramblerTableSize> dobavqne;
    std::string_view dobavqneSim;
};

// A reversible, randomised character substitution for stored values; a format, not a secret.
//
// Every alphabet character of the input becomes a group: a filler marker, its filler, a shift marker and the shifted
// character; a closing filler ends the text, its marker last. Characters outside the alphabet are dropped both ways.
// Unscrambling ends on any text and never reads past it: a character that should be a filler marker and is not is
// skipped, and a group cut short ends the text. Draws come from core::random().
class Scrambler {
public:
    // Tables of the wrong shape are a fault of the program, and stop it.
    explicit Scrambler(const ScramblerTables& tables);

    std::string kriptirai(std::string_view str) const;
    std::string dekriptirai(std::string_view str) const;

    // The start of one group: a random filler marker and its filler.
    std::string dobavqneProizvolni(std::string_view str) const;

    // A closing filler: the filler, then its marker.
    std::string dobavqneProizvolniNakraq(std::string_view str) const;

    // The shift markers of all groups, and the shifted characters, in group order.
    std::pair<std::string, std::string> premahvaneProizvolni(std::string_view str) const;

private:
    static constexpr int kAbsent = -1;
    using Lookup = std::array<int, 128>;

    static Lookup indexOf(std::string_view entries, std::string_view what);
    static int find(const Lookup& lookup, char character);
    void appendFiller(std::string& text, int fillerIndex) const;

    const ScramblerTables& tables_;
    Lookup alphabet_;
    Lookup shiftMarkers_;
    Lookup fillerMarkers_;
};

extern const ScramblerTables kKriptiraneTables;
extern const ScramblerTables kKriptiraneEasyTables;
extern const ScramblerTables kKriptiraneShortTables;

// The operations of one table set, as static functions.
template <const ScramblerTables& Tables>
class ScramblerSet {
public:
    static std::string kriptirai(std::string_view str) { return scrambler().kriptirai(str); }
    static std::string dekriptirai(std::string_view str) { return scrambler().dekriptirai(str); }
    static std::string dobavqneProizvolni(std::string_view str) { return scrambler().dobavqneProizvolni(str); }
    static std::string dobavqneProizvolniNakraq(std::string_view str) {
        return scrambler().dobavqneProizvolniNakraq(str);
    }
    static std::pair<std::string, std::string> premahvaneProizvolni(std::string_view str) {
        return scrambler().premahvaneProizvolni(str);
    }

    static const Scrambler& scrambler() {
        static const Scrambler instance{Tables};
        return instance;
    }
};

// Case keys, owned-item counts, sticker counts and a few flags.
class Kriptirane : public ScramblerSet<kKriptiraneTables> {};

// The older wallet and experience keys, and the battle points of the cloud copy.
class KriptiraneEasy : public ScramblerSet<kKriptiraneEasyTables> {};

// Every value inside a weapon or case record.
class KriptiraneShort : public ScramblerSet<kKriptiraneShortTables> {};

// A `ScrambledCounter`: a whole number kept as its scrambled decimal text.
template <class Set>
std::string scrambledCount(long long count) {
    return Set::kriptirai(std::to_string(count));
}

// Empty where the text does not unscramble to a 32-bit number.
template <class Set>
std::optional<int> readScrambledCount(std::string_view text) {
    return core::parseInt(Set::dekriptirai(text));
}

// The starting value of every scrambled counter of the `Kriptirane` set: one of each.
inline constexpr std::string_view ScrambledCounterDefault = "+kOzIGmAEeT~";

// The starting value of the name-change keys bought: none.
inline constexpr std::string_view kNoNameKeysBuyed = "iZR4Nw^G84qeFj";

} // namespace state
