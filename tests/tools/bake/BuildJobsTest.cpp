/*
 * Passes command lines, already split into words, to jobsOfCommandLine and compares the job count
 * it reads with a table.
 */
#include "bake/BuildJobs.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(BuildJobs, TheJobCountIsReadInEachFormOfTheBuildToolsAndNothingElseCounts) {
    struct Case {
        std::vector<std::string> words;
        std::optional<int> jobs;
    };
    // A bare "-j" and a count of 0 give nullopt. "-j2" inside the one quoted word of sh is not an
    // option, and neither is "-j3" in the program's place.
    const std::vector<Case> cases{
        {{"ninja", "-j3"}, 3},
        {{"ninja", "-C", "build", "-j", "5", "all"}, 5},
        {{"make", "--jobs=4"}, 4},
        {{"cmake", "--build", "--preset", "release", "--parallel", "2"}, 2},
        {{"cmake", "--build", "build", "--parallel=6"}, 6},
        {{"ninja"}, std::nullopt},
        {{"make", "-j"}, std::nullopt},
        {{"ninja", "-j0"}, std::nullopt},
        {{"sh", "-c", "talmorix-bake -j2"}, std::nullopt},
        {{"-j3"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobsOfCommandLine(c.words), c.jobs) << fmt::format("{}", fmt::join(c.words, " "));
}

} // namespace
} // namespace bake
