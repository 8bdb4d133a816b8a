#include "platform/bots/BotSkill.h"

#include "platform/core/Data.h"

#include <algorithm>
#include <array>

namespace bots {
namespace {

constexpr std::array<std::string_view, 3> kDifficulties = {"easy", "medium", "hard"};

BotSkill read(const core::Data& entry) {
    BotSkill skill;
    const auto take = [&entry](std::string_view key, auto& field) { field = entry[key].valueOr(field); };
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
    if (skill.burstLongest < skill.burstShortest) {
        entry["burstLongest"].reject("the longest burst is shorter than the shortest");
        skill.burstLongest = skill.burstShortest;
    }
    return skill;
}

} // namespace

const BotSkill& BotSkill::forDifficulty(int difficulty) {
    static const std::array<BotSkill, 3> skills = [] {
        const core::Data file = core::Data::loadAsset(kFile);
        std::array<BotSkill, 3> read3;
        for (std::size_t level = 0; level < kDifficulties.size(); ++level)
            read3[level] = read(file[kDifficulties[level]]);
        return read3;
    }();
    return skills[static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1)];
}

} // namespace bots
