#pragma once

#include <string>

namespace core {
class Data;
}

namespace bots {

// How well a bot plays, as data: one entry of assets/bots/skill.json for each difficulty (1 easy, 2 medium, 3 hard),
// each number with its unit and reason there. Tuned for an opponent who aims with his thumbs: an easy bot gives a
// first-time player time to react and misses often; a hard one is quick and accurate but leaves a moment to answer.
// The defaults below stand in only for a number that the file lacks.
struct BotSkill {
    float reactionSeconds = 0.5f; // From first sight of an enemy to the first shot.
    float turnDegreesPerSecond = 240;
    float aimErrorDegrees = 2;      // The spread of its aim at point-blank range against a target that stands.
    float aimErrorPerMetre = 0.05f; // Added for each metre to the target.
    float aimErrorPerSpeed = 0.8f;  // Added for each m/s that the target moves across the bot's view.
    int burstShortest = 2;          // Shots in a burst.
    int burstLongest = 5;
    float burstPauseSeconds = 0.4f; // Between bursts.
    float fieldOfView = 110;        // Degrees, the whole cone.
    float sightRange = 60;          // Metres.
    float hurtShare = 0.4f;         // Below this share of its health a bot seeks cover once.
    float strafeShortest = 1.5f;    // Metres of a strafe step in a fight.
    float strafeLongest = 3.5f;
    float standShortest = 0.4f; // Seconds it stands and fires between strafe steps.
    float standLongest = 1.2f;
    float memorySeconds = 12;     // How long it keeps searching a place where it heard or saw an enemy.
    float hunchAfterSeconds = 15; // Without a sight or sound of an enemy this long, it hurries to its hunch.

    // The entry for the difficulty; outside 1..3 the nearest one. A missing or faulty file is a logged error, and
    // what could be read of it is used with the defaults above.
    static const BotSkill& forDifficulty(int difficulty);

    // One entry of the file; a missing number or a shortest above its longest is a logged error with the field.
    static BotSkill read(const core::Data& entry);

    static constexpr std::string_view kFile = "bots/skill.json";
};

} // namespace bots
