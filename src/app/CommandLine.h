#pragma once

#include "app/Environment.h"

#include <memory>
#include <optional>
#include <string_view>

namespace CLI {
class App;
}

namespace app {

std::string_view version();

// The options that the three programs have in common, and a way to add their own. Each writes into a variable that
// must outlive `parse`. --help and --version are always there.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    // --data-dir, --size and --service.
    void addSurroundings(Environment& environment);
    void addSeed(Environment& environment);
    void addNow(Environment& environment);

    void addFlag(const std::string& name, bool& value, const std::string& help);
    void addOption(const std::string& name, std::string& value, const std::string& help);
    void addArgument(const std::string& name, std::string& value, const std::string& help);

    // Nothing if the program should go on; otherwise the help, version or mistake has been printed, and this is the
    // exit status.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser_;
};

} // namespace app
