/*
 * Builds a program's command line on top of CLI11 and turns its outcome into an exit status. The
 * add functions only register options; nothing is written until `parse` runs, which fills the
 * bound variables or calls back into `parseSize` and `parseClock`. Those refuse a value by
 * throwing CLI11's validation error, which `parse` catches together with the library's own.
 */
#include "app/CommandLine.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr int kUsageMistake = 2;

core::IVec2 parseSize(const std::string& text) {
    const std::vector<std::string_view> sides = core::split(text, "x");
    // An unreadable number becomes 0, which lies below the smallest side, so the range test below
    // refuses it as well. The number of sides must be tested too: "800" alone would be both front
    // and back and pass as 800x800.
    const core::IVec2 size{core::parseInt(sides.front()).value_or(0), core::parseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw CLI::ValidationError{
            "--size", fmt::format("expected WxH, such as 1280x720, each from {} to {}", kSmallestSide, kLargestSide)};
    }
    return size;
}

core::WallClock parseClock(const std::string& text) {
    const std::optional<core::UtcTime> now = core::parseTimeStampText(text);
    if (!now) throw CLI::ValidationError{"--now", "expected a time such as 2026-03-01T17:05:00Z"};
    return core::WallClock{*now};
}

} // namespace

std::string_view version() { return TALMORIX_VERSION; }

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    parser_->set_version_flag("--version", fmt::format("Talmorix {}", version()));
}

// Defined here, where CLI::App is a complete type, as the `unique_ptr` needs for deleting it.
CommandLine::~CommandLine() = default;

void CommandLine::addSurroundings(Environment& environment) {
    // The callbacks run in `parse`, after this function has returned, and write straight into the
    // caller's environment.
    const auto setFolder = [&](const std::string& text) { environment.dataFolder = text; };
    const auto setSize = [&](const std::string& text) { environment.screenSize = parseSize(text); };
    parser_->add_option_function<std::string>("--data-dir", setFolder, "Where progress is kept")->type_name("DIR");
    parser_->add_option_function<std::string>("--size", setSize, "The screen's size in pixels")->type_name("WxH");
    parser_->add_option("--service", environment.serviceUrl, "The web service's address")->type_name("URL");
}

void CommandLine::addSeed(Environment& environment) {
    // A negative seed would silently wrap around to another one.
    parser_->add_option("--seed", environment.seed, "The seed of everything random")
        ->type_name("N")
        ->check(CLI::Validator{
            [](const std::string& text) { return text.starts_with('-') ? "expected a whole number from 0" : ""; }, ""});
}

void CommandLine::addNow(Environment& environment) {
    const auto setClock = [&](const std::string& text) { environment.clock = parseClock(text); };
    parser_->add_option_function<std::string>("--now", setClock, "The date and time at the start")
        ->type_name("ISO8601");
}

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::addOption(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

void CommandLine::addArgument(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help)->required();
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Asking for help or the version also ends parsing with an exception, for which `exit`
        // prints the text and returns 0. Each other code it returns becomes 2.
        return parser_->exit(error) == 0 ? 0 : kUsageMistake;
    }
}

} // namespace app
