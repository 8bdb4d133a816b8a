/*
 * Checks the numbers a bot gets for each difficulty, first in the shipped asset and then in small
 * entries built in memory that are each wrong in one way. Reading an entry marks its core::Data as
 * unsound when something is amiss, so both tests read first and ask isSound() afterwards.
 */
#include "platform/bots/BotSkill.h"
#include "platform/core/Data.h"
#include "support/LogCapture.h"

namespace bots {
namespace {

// Each difficulty gives every number, and a harder bot is never the slower or the less patient hunter.
TEST(BotSkill, EveryDifficultyGivesEveryNumberAndHarderBotsAreQuicker) {
    support::LogCapture log;
    const core::Data file = core::Data::loadAsset(BotSkill::kFile);
    for (const std::string_view difficulty : {"easy", "medium", "hard"})
        BotSkill::read(file[difficulty]);
    EXPECT_TRUE(file.isSound());
    // Difficulties count from 1, so the loop compares 1 with 2 and 2 with 3. Equal numbers pass.
    for (int difficulty = 1; difficulty < 3; ++difficulty) {
        const BotSkill& easier = BotSkill::forDifficulty(difficulty);
        const BotSkill& harder = BotSkill::forDifficulty(difficulty + 1);
        EXPECT_LE(harder.reactionSeconds, easier.reactionSeconds) << difficulty;
        EXPECT_LE(harder.aimErrorDegrees, easier.aimErrorDegrees) << difficulty;
        EXPECT_LE(harder.hunchAfterSeconds, easier.hunchAfterSeconds) << difficulty;
    }
}

// Every number but the last, which each case gives in its own way.
constexpr std::string_view kAllButTheHunch =
    R"("reactionSeconds": 0.3, "turnDegreesPerSecond": 200, "aimErrorDegrees": 2, "aimErrorPerMetre": 0.05,
       "aimErrorPerSpeed": 1, "burstShortest": 2, "burstLongest": 4, "burstPauseSeconds": 0.5, "fieldOfView": 110,
       "sightRange": 60, "hurtShare": 0.4, "standShortest": 0.4, "standLongest": 1.2, "memorySeconds": 12)";

TEST(BotSkill, AMissingNumberOrARangeTheWrongWayRoundIsReportedWithItsField) {
    struct Case {
        std::string_view rest;
        std::string_view field; // Named in the error.
    };
    const Case cases[] = {
        {R"("strafeShortest": 1, "strafeLongest": 2)", "hunchAfterSeconds"},
        {R"("strafeShortest": 2, "strafeLongest": 1, "hunchAfterSeconds": 9)", "strafeLongest"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.field);
        support::LogCapture log;
        // The doubled braces come out as single ones, which makes one JSON object of the shared
        // numbers, a comma and the case's own.
        const core::Data entry = core::Data::parse(fmt::format("{{{}, {}}}", kAllButTheHunch, test.rest), "skill.json");
        const BotSkill skill = BotSkill::read(entry);
        EXPECT_FLOAT_EQ(skill.reactionSeconds, 0.3f) << "what is there is read";
        // The second case gives 2 and 1, so this holds only if read() does not hand on a reversed
        // range as it stands.
        EXPECT_LE(skill.strafeShortest, skill.strafeLongest);
        EXPECT_FALSE(entry.isSound());
        const std::vector<std::string> errors = log.takeErrors();
        // One mistake must give one error, not a trail of follow-up complaints.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors.front(), testing::HasSubstr("skill.json"));
        EXPECT_THAT(errors.front(), testing::HasSubstr(test.field));
    }
}

} // namespace
} // namespace bots
