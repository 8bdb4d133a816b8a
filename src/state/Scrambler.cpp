/*
 * Turns short texts into randomised, reversible texts by way of five table columns of 67 entries
 * each. kriptirai builds one group per character with the help of dobavqneProizvolni and ends with
 * dobavqneProizvolniNakraq; dekriptirai lets premahvaneProizvolni strip the fillers and then takes
 * the shifts back. The constructor checks the tables and builds a reverse lookup for each text, so
 * that both directions work on indexes. The same value can scramble to many texts, so compare
 * values only after unscrambling them.
 */
#include "state/Scrambler.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace state {
namespace {

// Signed, because dekriptirai subtracts shifts from indexes and has to see a result below zero.
constexpr int kSize = static_cast<int>(kScramblerTableSize);

// Callers use the result directly as a table index, so it has to lie within 0 to 66.
int draw() { return core::random().range(0, kSize); }

} // namespace

// Chosen once. The alphabets hold every character of the values they carry; no marker or alphabet entry is one of
// the record separators "?()|*=", and no marker is a letter of "selected", so that with fillers of at most five
// characters no scrambled value can contain a record key.
const ScramblerTables kKriptiraneTables{
    "UDV,R0IecJx4AWdF9b+O21tuLH.Zj_87Knpg6sQ5ikP-MrEoCXza3wqNBGvyfYmhTSl",
    {136, 194, 8,   66,  69,  86,  102, 195, 119, 41,  65,  141, 26,  77,  47,  65,  31,  86,  45,  194, 59,  102, 68,
     96,  173, 171, 159, 41,  33,  172, 189, 188, 166, 156, 36,  135, 57,  144, 104, 132, 19,  184, 114, 136, 171, 9,
     74,  133, 55,  8,   155, 167, 189, 180, 51,  139, 20,  53,  118, 178, 144, 78,  150, 4,   17,  131, 157},
    "J/FK0E6+^G2;$vbVakH'Y:mBi8%1p}#CjR~q.{n@O[ZhNTAX!9grz7PSwQ&x`yo<35L",
    {5, 1, 5, 0, 4, 0, 3, 2, 2, 3, 1, 0, 5, 0, 2, 1, 3, 1, 3, 5, 0, 1, 0, 5, 3, 2, 5, 0, 5, 4, 5, 1, 5, 3,
     1, 1, 0, 3, 1, 2, 5, 5, 5, 5, 1, 3, 4, 5, 1, 1, 0, 0, 1, 0, 1, 4, 1, 0, 0, 5, 1, 2, 5, 2, 4, 2, 1},
    "iujK+zBm[QpTLa#fA>E$-NY7Zy{5r~US_.wCVHOgFhx%;,1v^qn/@&bR39482}DJ6`k",
};

const ScramblerTables kKriptiraneEasyTables{
    "Jh.T23it8NWb_pFS+fVA547RYjlGynHP9L0DI1OeUCwsxqoBrEcdaguXz-kQmK,6ZvM",
    {176, 119, 170, 103, 122, 153, 125, 120, 64,  48,  114, 110, 142, 9,   152, 133, 158, 161, 37,  80,  54,  163, 21,
     85,  137, 127, 44,  27,  35,  46,  46,  183, 157, 130, 177, 38,  66,  173, 173, 136, 48,  32,  21,  37,  51,  128,
     37,  83,  101, 54,  178, 10,  87,  179, 95,  189, 72,  64,  57,  15,  28,  177, 110, 143, 4,   117, 33},
    ".!,ISFCOpLW/_zVo%60u-j#Q8g$:}`i[f<Z4&^m9BNnME1h;Aa{YK2k3HTv'>]P~b+w",
    {2, 0, 0, 4, 3, 5, 2, 1, 4, 0, 3, 4, 3, 0, 3, 1, 3, 0, 5, 4, 0, 5, 0, 4, 5, 4, 2, 4, 2, 1, 5, 3, 2, 5,
     3, 2, 4, 3, 1, 1, 1, 5, 3, 5, 0, 2, 4, 2, 1, 3, 2, 1, 1, 2, 1, 1, 5, 5, 3, 5, 1, 0, 4, 3, 0, 3, 1},
    "5Gy9Fm;>}rN3bxqH_a1vP.#@4Q-zRIp^hfLACUSW[7D{XE]&<0K`:/g'Z!k~+BO$YVn",
};

const ScramblerTables kKriptiraneShortTables{
    "tjEOP8Zq0Nv6J5kxoy-IrDwTRz.4VeL+i,BhFgc_X1a7MHsflSYbmQKUAndWuC32G9p",
    {119, 11,  71,  157, 28,  162, 129, 161, 150, 23,  155, 45,  155, 128, 98,  4,   92,  84,  130, 93,  117, 110, 66,
     195, 149, 193, 81,  141, 113, 73,  77,  125, 85,  194, 43,  176, 161, 183, 189, 179, 3,   46,  103, 46,  13,  142,
     102, 41,  161, 11,  39,  122, 113, 96,  11,  171, 117, 68,  162, 5,   45,  89,  108, 163, 55,  132, 167},
    "5Sn#BVXW`_/Zr,'>60I!MAHxk9%4av;C]N&7j}2PY~[DRUq{Tpu3EQiO18hJmG@bK:y",
    {3, 1, 3, 0, 2, 4, 0, 2, 5, 3, 1, 0, 1, 4, 5, 5, 1, 2, 3, 4, 1, 2, 0, 1, 3, 3, 3, 4, 4, 2, 1, 1, 1, 1,
     2, 5, 1, 5, 5, 5, 0, 2, 0, 5, 3, 4, 4, 3, 3, 3, 0, 1, 5, 5, 0, 2, 2, 0, 3, 2, 5, 4, 0, 5, 4, 2, 5},
    "C@BW[FYh8;`pT}{fV%9zuX6n,vL:^E1.5!I_kS'-DU+qMiGQ4w~jA2KxyJRa7]b/<#H",
};

// Keeps a reference to the tables, not a copy, so they must outlive the scrambler.
Scrambler::Scrambler(const ScramblerTables& tables)
    : tables_(tables), alphabet_(indexOf(tables.simvoli, "alphabet")),
      shiftMarkers_(indexOf(tables.razmestvaneSim, "shift markers")),
      fillerMarkers_(indexOf(tables.dobavqneSim, "filler markers")) {
    for (std::size_t entry = 0; entry < kScramblerTableSize; ++entry) {
        // A negative shift could make the index in kriptirai negative, and a negative filler
        // length would turn into a huge size in premahvaneProizvolni.
        if (tables.razmestvane[entry] < 0 || tables.dobavqne[entry] < 0) core::fail("a scrambler table is negative");
    }
}

Scrambler::Lookup Scrambler::indexOf(std::string_view entries, std::string_view what) {
    Lookup lookup;
    lookup.fill(kAbsent);
    // Comes before the loop, which reads all 67 entries without a further bounds check.
    if (entries.size() != kScramblerTableSize) core::fail(fmt::format("the scrambler's {} are not 67", what));
    for (int index = 0; index < kSize; ++index) {
        const auto character = static_cast<unsigned char>(entries[static_cast<std::size_t>(index)]);
        // The range test has to stand first, as it guards the array read after it. A repeated
        // character would have two indexes and could not be turned back.
        if (character >= lookup.size() || lookup[character] != kAbsent)
            core::fail(fmt::format("the scrambler's {} repeat or leave ASCII", what));
        lookup[character] = index;
    }
    return lookup;
}

int Scrambler::find(const Lookup& lookup, char character) {
    // char may be signed; without the cast a byte from 128 up could become a negative index.
    const auto code = static_cast<unsigned char>(character);
    return code < lookup.size() ? lookup[code] : kAbsent;
}

void Scrambler::appendFiller(std::string& text, int fillerIndex) const {
    for (int count = tables_.dobavqne[static_cast<std::size_t>(fillerIndex)]; count > 0; --count)
        text += tables_.simvoli[static_cast<std::size_t>(draw())];
}

// An empty text still gets a closing filler, and unscrambles to an empty text again.
std::string Scrambler::kriptirai(std::string_view str) const {
    std::string result;
    result.reserve(str.size() * 6 + 6);
    for (const char character : str) {
        const int position = find(alphabet_, character);
        if (position == kAbsent) continue;
        result = dobavqneProizvolni(result);
        const int shift = draw();
        // The marker holds the entry number of the shift, not its amount; dekriptirai looks the
        // amount up in the same table set.
        result += tables_.razmestvaneSim[static_cast<std::size_t>(shift)];
        // Shifts may exceed the table size, hence the remainder: index 65 with shift 8 gives 73 %
        // 67 = 6.
        const int shifted = (position + tables_.razmestvane[static_cast<std::size_t>(shift)]) % kSize;
        result += tables_.simvoli[static_cast<std::size_t>(shifted)];
    }
    return dobavqneProizvolniNakraq(result);
}

std::string Scrambler::dobavqneProizvolni(std::string_view str) const {
    std::string result{str};
    const int filler = draw();
    result += tables_.dobavqneSim[static_cast<std::size_t>(filler)];
    appendFiller(result, filler);
    return result;
}

std::string Scrambler::dobavqneProizvolniNakraq(std::string_view str) const {
    std::string result{str};
    const int filler = draw();
    // The filler comes before its marker here, so the marker is the last character and the filler
    // can be measured from the end.
    appendFiller(result, filler);
    result += tables_.dobavqneSim[static_cast<std::size_t>(filler)];
    return result;
}

std::pair<std::string, std::string> Scrambler::premahvaneProizvolni(std::string_view str) const {
    std::pair<std::string, std::string> groups;
    std::string_view rest = str;

    if (!rest.empty()) {
        if (const int closing = find(fillerMarkers_, rest.back()); closing != kAbsent) {
            // One more than the filler, for the marker itself.
            const auto length = static_cast<std::size_t>(tables_.dobavqne[static_cast<std::size_t>(closing)]) + 1;
            // The min keeps a text shorter than its announced filler from being cut past its
            // start.
            rest.remove_suffix(std::min(length, rest.size()));
        }
    }

    while (!rest.empty()) {
        const int filler = find(fillerMarkers_, rest.front());
        if (filler == kAbsent) {
            rest.remove_prefix(1);
            continue;
        }
        const auto length = static_cast<std::size_t>(tables_.dobavqne[static_cast<std::size_t>(filler)]) + 1;
        // After marker and filler a group still needs two characters. With a filler of 3 the
        // length is 4, so at least 6 characters must be left.
        if (rest.size() < length + 2) break;
        // Fillers are skipped by length and not by search, as their random characters may also be
        // markers.
        rest.remove_prefix(length);
        groups.first += rest[0];
        groups.second += rest[1];
        rest.remove_prefix(2);
    }
    // Both texts have the same length, which dekriptirai relies on when it indexes them with one
    // position.
    return groups;
}

std::string Scrambler::dekriptirai(std::string_view str) const {
    const auto [markers, shifted] = premahvaneProizvolni(str);
    std::string result;
    result.reserve(shifted.size());
    int shift = 0;
    for (std::size_t position = 0; position < shifted.size(); ++position) {
        const int index = find(alphabet_, shifted[position]);
        if (index == kAbsent) continue;
        // An unknown shift marker keeps the shift of the group before; ahead of the first known
        // one, entry 0 applies.
        if (const int announced = find(shiftMarkers_, markers[position]); announced != kAbsent) shift = announced;
        int original = (index - tables_.razmestvane[static_cast<std::size_t>(shift)]) % kSize;
        // The remainder of a negative number is negative or zero in C++: index 6 with shift 8
        // gives -2, and adding 67 restores 65.
        if (original < 0) original += kSize;
        result += tables_.simvoli[static_cast<std::size_t>(original)];
    }
    return result;
}

} // namespace state
