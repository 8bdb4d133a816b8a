/*
 * Finds how many jobs the surrounding build may run, so that a tool started by it can use the same
 * number. It climbs from the parent process upwards through /proc and takes the first job count
 * found on a command line. Failing that, it uses CMAKE_BUILD_PARALLEL_LEVEL, then the number of
 * hardware threads.
 */
#include "bake/BuildJobs.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace bake {
namespace {

// Far enough to pass the shells and cmake between the build tool and the baker.
constexpr int kParentsToLookAt = 8;

// The whole text must be a number of at least 1: "8" gives 8, while "", "0", "8x" and a value too
// large for int give nothing.
std::optional<int> positiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::vector<std::string> commandLineOf(pid_t process) {
    std::ifstream file{"/proc/" + std::to_string(process) + "/cmdline", std::ios::binary};
    const std::string text{std::istreambuf_iterator<char>{file}, {}};
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // The words are separated by null characters, so arguments with spaces stay whole; the min
        // covers a last word without a terminator.
        const std::size_t end = std::min(text.find('\0', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

pid_t parentOf(pid_t process) {
    // The fourth field of stat; the second, the program's name in parentheses, may itself hold spaces.
    std::ifstream file{"/proc/" + std::to_string(process) + "/stat"};
    const std::string text{std::istreambuf_iterator<char>{file}, {}};
    // The search runs from the end because the name may hold parentheses too: in "12 (a) b) S 7"
    // the parent is 7.
    const std::size_t nameEnd = text.rfind(')');
    // Zero, as for a process that has already ended, stops the climb in buildParallelLevel.
    if (nameEnd == std::string::npos) return 0;
    char state = 0;
    pid_t parent = 0;
    std::sscanf(text.c_str() + nameEnd + 1, " %c %d", &state, &parent);
    return parent;
}

} // namespace

std::optional<int> jobsOfCommandLine(std::span<const std::string> words) {
    for (std::size_t at = 1; at < words.size(); ++at) {
        const std::string_view word = words[at];
        // An option at the end has an empty next word, which positiveNumber rejects, so a bare
        // "-j" gives no count and the search goes on.
        const std::string_view next = at + 1 < words.size() ? std::string_view{words[at + 1]} : std::string_view{};
        if (word == "-j" || word == "--jobs" || word == "--parallel") {
            if (const std::optional<int> jobs = positiveNumber(next)) return jobs;
        } else if (word.starts_with("-j")) {
            if (const std::optional<int> jobs = positiveNumber(word.substr(2))) return jobs;
        } else if (word.starts_with("--jobs=") || word.starts_with("--parallel=")) {
            if (const std::optional<int> jobs = positiveNumber(word.substr(word.find('=') + 1))) return jobs;
        }
    }
    return std::nullopt;
}

int buildParallelLevel() {
    for (pid_t process = getppid(), looked = 0; process > 1 && looked < kParentsToLookAt;
         process = parentOf(process), ++looked) {
        const std::vector<std::string> words = commandLineOf(process);
        if (const std::optional<int> jobs = jobsOfCommandLine(words)) return *jobs;
    }
    if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL"))
        if (const std::optional<int> jobs = positiveNumber(level)) return *jobs;
    // hardware_concurrency may return 0 when the number is unknown; the result is still at least
    // 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace bake
