/*
 * Turns the skill file into three sets of numbers and hands out the one that a difficulty asks
 * for. The first call of `forDifficulty` loads the file and passes each entry through `read`;
 * later calls only pick from the stored sets, so an edit to the file shows after a restart.
 */
#include "platform/bots/BotSkill.h"

#include "platform/core/Data.h"

#include <algorithm>
#include <array>

namespace bots {
namespace {

// The keys of the file in order of difficulty: the place in this list is the difficulty less one.
constexpr std::array<std::string_view, 3> kDifficulties = {"easy", "medium", "hard"};

} // namespace

BotSkill BotSkill::read(const core::Data& entry) {
    BotSkill skill;
    // A missing key is rejected and leaves the default in the field. The field's own type chooses
    // the conversion, so the burst lengths are read as whole numbers.
    const auto take = [&entry](std::string_view key, auto& field) {
        if (entry.has(key))
            field = entry[key].as<std::remove_reference_t<decltype(field)>>();
        else
            entry[key].reject("every difficulty gives this number");
    };
    take("reactionSeconds", skill.reactionSeconds);
    take("turnDegreesPerSecond", skill.turnDegreesPerSecond);
    take("aimErrorDegrees", skill.aimErrorDegrees);
    take("aimErrorPerMetre", skill.aimErrorPerMetre);
    take("aimErrorPerSpeed", skill.aimErrorPerSpeed);
    take("burstShortest", skill.burstShortest);
    take("burstLongest", skill.burstLongest);
    take("burstPauseSeconds", skill.burstPauseSeconds);
    take("fieldOfView", skill.fieldOfView);
    take("sightRange", skill.sightRange);
    take("hurtShare", skill.hurtShare);
    take("strafeShortest", skill.strafeShortest);
    take("strafeLongest", skill.strafeLongest);
    take("standShortest", skill.standShortest);
    take("standLongest", skill.standLongest);
    take("memorySeconds", skill.memorySeconds);
    take("hunchAfterSeconds", skill.hunchAfterSeconds);
    // A range whose ends are the wrong way round is read as its shortest end.
    const auto ordered = [&entry](std::string_view longestKey, const auto& shortest, auto& longest) {
        if (longest >= shortest) return;
        entry[longestKey].reject("the longest is shorter than the shortest");
        longest = shortest;
    };
    // Runs after all numbers are taken, since a default can clash too: a `burstShortest` of 8
    // without a `burstLongest` meets the default 5, and both become 8.
    ordered("burstLongest", skill.burstShortest, skill.burstLongest);
    ordered("strafeLongest", skill.strafeShortest, skill.strafeLongest);
    ordered("standLongest", skill.standShortest, skill.standLongest);
    return skill;
}

const BotSkill& BotSkill::forDifficulty(int difficulty) {
    static const std::array<BotSkill, 3> skills = [] {
        const core::Data file = core::Data::loadAsset(kFile);
        std::array<BotSkill, 3> read3;
        for (std::size_t level = 0; level < kDifficulties.size(); ++level)
            read3[level] = read(file[kDifficulties[level]]);
        return read3;
    }();
    // Clamped before the subtraction, so that the index cannot go below zero: 0 gives index 0, and
    // 7 gives index 2.
    return skills[static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1)];
}

} // namespace bots
