#include "app/CommandLine.h"
#include "bench/Kinds.h"
#include "platform/core/Log.h"
#include "platform/core/TemporaryFolder.h"

int main(int argc, char** argv) {
    bench::Options options;
    std::string kind;

    std::string names;
    for (const bench::Kind& known : bench::kinds())
        names += (names.empty() ? "" : ", ") + std::string{known.name};
    app::CommandLine commandLine{"talmorix-bench", "Measures Talmorix and prints the figures as JSON."};
    commandLine.addSeed(options.environment);
    commandLine.addOption("--map", options.map, "The map to measure on");
    commandLine.addArgument("KIND", kind, "What to measure: " + names);
    if (const std::optional<int> status = commandLine.parse(argc, argv)) return *status;

    const core::TemporaryFolder scratch;
    options.environment.dataFolder = scratch.path();
    for (const bench::Kind& known : bench::kinds()) {
        if (known.name == kind) return known.run(options);
    }
    core::logError("There is no measurement called \"{}\"; there are {}.", kind, names);
    return 2;
}
