#pragma once

#include "drive/Driver.h"
#include "platform/core/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <sstream>

namespace support {

// The real game with a data folder of its own, played by script. It is launched on first use.
class GameTest : public testing::Test {
protected:
    drive::Driver& driver() { return driver_ ? *driver_ : driver_.emplace(environment, output); }
    scene::World& world() { return driver().world(); }

    // For ASSERT_TRUE(play("...")).
    testing::AssertionResult play(std::string_view script) {
        return driver().run(script) ? testing::AssertionSuccess() : testing::AssertionFailure() << output.str();
    }

    // The next launch finds the folder and the clock as this one leaves them.
    void quit() {
        if (driver_) environment.clock = driver_->game().clock();
        driver_.reset();
    }

    void restart() {
        quit();
        driver();
    }

    LogCapture log;
    core::TemporaryFolder folder;
    app::Environment environment{.dataFolder = folder.path(),
                                 .clock = core::WallClock{*core::parseTimeStampText("2026-03-01T12:00:00Z")}};
    std::ostringstream output;

private:
    std::optional<drive::Driver> driver_;
};

} // namespace support
