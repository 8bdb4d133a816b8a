/*
 * Runs one kind of measurement chosen on the command line and prints its figures as a JSON line.
 * measure sets up the run, parses the arguments, finds the kind, arms an alarm and only then
 * measures. A kind that overruns is cut off by the signal handler, which prints an error line
 * prepared beforehand.
 */
#include "app/CommandLine.h"
#include "bench/Kinds.h"
#include "platform/core/TemporaryFolder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>

namespace {

constexpr int kUsageMistake = 2;
constexpr int kOutOfTime = 1;

// Written by the alarm, which may do nothing but write and leave.
char outOfTimeLine[256];

// Runs as a signal handler, perhaps in the middle of an allocation, so it must not format,
// allocate or use streams; write, strlen and _exit are allowed here.
void stopOutOfTime(int) {
    const ssize_t ignored = write(STDOUT_FILENO, outOfTimeLine, std::strlen(outOfTimeLine));
    (void)ignored;
    // Unlike exit, this runs no destructors or exit handlers, which could touch state that the
    // interrupted code left half changed.
    _exit(kOutOfTime);
}

std::string kindNames() {
    std::vector<std::string_view> names;
    for (const bench::Kind& kind : bench::kinds())
        names.push_back(kind.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

int measure(int argc, char** argv) {
    // Taken first, so that setup counts towards both the deadline and the reported seconds.
    const auto started = std::chrono::steady_clock::now();
    // Declared before the run that uses its path, so it is destroyed after it.
    core::TemporaryFolder dataFolder;
    bench::Run run{.environment = {.dataFolder = dataFolder.path(),
                                   .clock = core::WallClock{*core::parseTimeStampText("2026-03-01T12:00:00Z")},
                                   .hasSound = false},
                   .deadline = started + bench::kLongestRun};
    std::string kindName;

    app::CommandLine commandLine{
        "talmorix-bench", fmt::format("Measures Talmorix for at most {} s and prints one JSON object as its last "
                                      "line. Kinds: {}.",
                                      bench::kLongestRun.count(), kindNames())};
    commandLine.addArgument("KIND", kindName, "What to measure");
    commandLine.addOption("--map", run.map, "The map to measure on, where the kind plays one");
    commandLine.addSeed(run.environment);
    if (const std::optional<int> status = commandLine.parse(argc, argv)) return *status;

    const auto kinds = bench::kinds();
    const auto kind = std::ranges::find(kinds, kindName, &bench::Kind::name);
    if (kind == kinds.end()) {
        std::cerr << fmt::format("talmorix-bench: there is no kind \"{}\". The kinds are: {}.\n", kindName,
                                 kindNames());
        return kUsageMistake;
    }

    const std::string outOfTime = bench::Report{}
                                      .add("kind", kindName)
                                      .add("error", fmt::format("it ran out of its {} s", bench::kLongestRun.count()))
                                      .json();
    // At most 255 characters are written into a zeroed array, so a terminating zero always remains
    // for the handler's strlen.
    fmt::format_to_n(outOfTimeLine, sizeof outOfTimeLine - 1, "{}\n", outOfTime);
    // The handler has to be in place before the alarm is set, since SIGALRM ends the process by
    // default. The alarm counts from here and the deadline from the start, so a kind that watches
    // its deadline finishes first.
    std::signal(SIGALRM, stopOutOfTime);
    alarm(static_cast<unsigned>(bench::kLongestRun.count()));

    const bench::Report figures = kind->measure(run);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    // An error that a kind reports in its figures is printed here like any other member, and the
    // exit status is still 0; callers must look for the "error" key.
    std::cout << bench::Report{}.add("kind", kindName).add(figures).add("seconds", took.count()).json() << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return measure(argc, argv);
    } catch (const std::exception& failure) {
        // Exceptions leave standard output without a result line and share exit status 1 with
        // running out of time.
        std::cerr << "talmorix-bench: " << failure.what() << '\n';
        return 1;
    }
}
