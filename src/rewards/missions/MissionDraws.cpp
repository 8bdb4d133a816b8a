/*
 * Judges, repairs and draws mission entries. Draws work on a pool of catalogue places: a place is
 * removed as it is drawn, which keeps a set free of repeats while the pool lasts. `mendEntries`
 * makes a stored list sound, `drawDailySet` replaces the rows that are not waiting to be
 * collected, and `drawReplacement` changes a single row. The lists are changed in place, and
 * saving them is left to the caller.
 */
#include "rewards/missions/MissionDraws.h"

#include <cmath>
#include <limits>

namespace rewards::missions {

namespace {

// A stored float that is a whole number in [0, below).
bool isWholeBelow(float value, int below) {
    return std::isfinite(value) && value >= 0 && value < static_cast<float>(below) && std::floor(value) == value;
}

int placeOf(const DailyMissionEntry& entry) { return static_cast<int>(entry.x); }

// One candidate of the pool, taken out of it.
int takeFrom(std::vector<int>& pool, core::Random& random) {
    // The pool must not be empty: `freshEntry` refills it first and `drawReplacement` returns
    // before getting here.
    const int drawn = random.range(0, static_cast<int>(pool.size()));
    const int place = pool[static_cast<std::size_t>(drawn)];
    pool.erase(pool.begin() + drawn);
    return place;
}

std::vector<int> everyMission(const Catalogue& catalogue) {
    std::vector<int> pool(catalogue.size());
    for (std::size_t place = 0; place < catalogue.size(); ++place)
        pool[place] = static_cast<int>(place);
    return pool;
}

// A new mission for a row, from the pool while it has any. A catalogue with fewer missions than rows repeats one
// rather than leave a row without a mission.
DailyMissionEntry freshEntry(std::vector<int>& pool, const Catalogue& catalogue, core::Random& random) {
    // The catalogue must have a mission, which the callers check. With two missions and three
    // rows, the third draw refills the pool and repeats one of the two.
    if (pool.empty()) pool = everyMission(catalogue);
    return {static_cast<float>(takeFrom(pool, random)), 0, 0};
}

} // namespace

const DailyMissionBaseClass* missionOf(const DailyMissionEntry& entry, const Catalogue& catalogue) {
    // Tested before the cast, since converting a NaN, negative or too large float to an index is
    // undefined.
    if (!std::isfinite(entry.x) || entry.x < 0 || entry.x >= static_cast<float>(catalogue.size())) return nullptr;
    return &catalogue[static_cast<std::size_t>(entry.x)];
}

MissionState rowStateOf(const DailyMissionEntry& entry, const DailyMissionBaseClass& mission) {
    // Progress is tested first, so z matters only from the goal on. For a goal of 10, y 9 is in
    // progress whatever z holds; y 10 is completed with z 0 and collected with z 1.
    if (static_cast<int>(entry.y) < mission.valueToCompleteMission) return MissionState::InProgress;
    if (static_cast<int>(entry.z) == 1) return MissionState::Collected;
    return MissionState::Completed;
}

bool isCompletedAndNotCollected(const DailyMissionEntry& entry, const Catalogue& catalogue) {
    const DailyMissionBaseClass* mission = missionOf(entry, catalogue);
    return mission && static_cast<int>(entry.y) == mission->valueToCompleteMission && static_cast<int>(entry.z) == 0;
}

bool isSoundEntry(const DailyMissionEntry& entry, const Catalogue& catalogue) {
    // The place has to be proved valid first, because the goal is looked up with it.
    if (!isWholeBelow(entry.x, static_cast<int>(catalogue.size()))) return false;
    const int goal = catalogue[static_cast<std::size_t>(entry.x)].valueToCompleteMission;
    // The upper bound is exclusive, hence the added 1: a goal of 10 accepts a progress of 10 and
    // rejects 11.
    if (!isWholeBelow(entry.y, goal + 1)) return false;
    if (entry.z == 0) return true;
    return entry.z == 1 && static_cast<int>(entry.y) == goal;
}

bool mendEntries(std::vector<DailyMissionEntry>& entries, const Catalogue& catalogue, std::size_t rows,
                 core::Random& random) {
    if (entries.empty() || catalogue.empty()) return false;
    bool changed = false;
    if (entries.size() > rows) {
        entries.resize(rows);
        changed = true;
    }
    // Sound entries keep their missions, the first of a repeated mission included; the others are drawn anew from
    // what is left.
    std::vector<bool> keep(entries.size(), false);
    std::vector<bool> taken(catalogue.size(), false);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        // The soundness test comes first and guards the index into `taken`. With a catalogue of 8
        // and stored places 4, 4 and 9, row 0 is kept, row 1 is a repeat and row 2 is out of
        // range.
        if (!isSoundEntry(entries[row], catalogue) || taken[static_cast<std::size_t>(placeOf(entries[row]))]) continue;
        keep[row] = true;
        taken[static_cast<std::size_t>(placeOf(entries[row]))] = true;
    }
    std::vector<int> pool;
    // Built only after all rows have been judged, so a redrawn row cannot take the mission of a
    // kept row further down.
    for (std::size_t place = 0; place < catalogue.size(); ++place)
        if (!taken[place]) pool.push_back(static_cast<int>(place));
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (keep[row]) continue;
        entries[row] = freshEntry(pool, catalogue, random);
        changed = true;
    }
    while (entries.size() < rows) {
        entries.push_back(freshEntry(pool, catalogue, random));
        changed = true;
    }
    return changed;
}

std::vector<int> missionsNotShown(const std::vector<DailyMissionEntry>& entries, const Catalogue& catalogue) {
    std::vector<int> pool;
    for (std::size_t place = 0; place < catalogue.size(); ++place) {
        const bool shown = std::ranges::any_of(
            entries, [&](const DailyMissionEntry& entry) { return placeOf(entry) == static_cast<int>(place); });
        if (!shown) pool.push_back(static_cast<int>(place));
    }
    return pool;
}

std::vector<std::size_t> drawDailySet(std::vector<DailyMissionEntry>& entries, const Catalogue& catalogue,
                                      std::size_t rows, core::Random& random) {
    std::vector<std::size_t> drawn;
    if (catalogue.empty()) return drawn;
    std::vector<int> pool = everyMission(catalogue);
    if (entries.empty()) {
        for (std::size_t row = 0; row < rows; ++row) {
            entries.push_back(freshEntry(pool, catalogue, random));
            drawn.push_back(row);
        }
        return drawn;
    }
    // Missions of kept rows leave the pool before any row is redrawn. With places 2, 5 and 7 and
    // only 5 ready to collect, rows 0 and 2 are drawn from a pool without 5. A redrawn row may get
    // its old mission again, as that one stays in the pool.
    for (const DailyMissionEntry& entry : entries)
        if (isCompletedAndNotCollected(entry, catalogue)) std::erase(pool, placeOf(entry));
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (isCompletedAndNotCollected(entries[row], catalogue)) continue;
        entries[row] = freshEntry(pool, catalogue, random);
        drawn.push_back(row);
    }
    return drawn;
}

std::optional<int> drawReplacement(std::vector<DailyMissionEntry>& entries, std::size_t row, const Catalogue& catalogue,
                                   core::Random& random) {
    if (row >= entries.size()) return std::nullopt;
    // The row still holds its old mission here, so that mission is excluded too and a re-roll
    // always brings a different one.
    std::vector<int> pool = missionsNotShown(entries, catalogue);
    if (pool.empty()) return std::nullopt;
    const int place = takeFrom(pool, random);
    entries[row] = {static_cast<float>(place), 0, 0};
    return place;
}

int priceOfDraw(int generated, int freeDraws, int step) {
    if (generated < freeDraws) return 0;
    // The added 1 makes the first paid draw cost one full step: 6 generated with 6 free and a step
    // of 2 gives 2 to the power of 1.
    const float power = std::pow(static_cast<float>(step), static_cast<float>(generated) - freeDraws + 1);
    constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max());
    // As a float the largest int rounds up to 2 to the power of 31, so any power below it fits an
    // int. With 6 free draws and a step of 2, a count of 35 costs 1073741824 and 36 reaches the
    // cap. The negated test also catches NaN.
    if (!(power < kLargest)) return std::numeric_limits<int>::max();
    return static_cast<int>(power);
}

} // namespace rewards::missions
