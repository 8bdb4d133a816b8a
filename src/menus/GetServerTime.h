#pragma once

#include "platform/core/Event.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Behaviour.h"

#include <chrono>
#include <optional>
#include <string>

namespace menus {

// The web service's time, for timers that must not follow the device's clock. Each `GetNetworkTime` asks anew and
// ends in one of the two events; a good reply sets the offset of the device's UTC clock from the server's, which
// lasts for the process. The reply is a date and time in UTC as ISO 8601, with "T" or a space between them; it reads
// the same in every language and region.
//
// The first object is the one of the process, kept across scenes; later ones destroy themselves. Without a web
// service address, the device's own clock answers.
class GetServerTime : public scene::Behaviour {
public:
    static inline const std::string kTimePath = "/mediations/services/getServerTime.php";

    static core::Handle<GetServerTime> Instance;
    static std::string serverTime;
    static std::optional<core::UtcTime> realTime;
    static std::chrono::milliseconds LocalTimeMinusServerTime;
    static core::Event<> ServerTimeReadyEvent;
    static core::Event<> ServerTimeErrorEvent;

    bool dontDestroyOnLoad = true;

    void GetNetworkTime();

    // The device time as the server's clock has it.
    static core::UtcTime ConvertLocalToServerTime(core::UtcTime local) { return local - LocalTimeMinusServerTime; }

protected:
    void onCreate() override;

private:
    scene::Routine askForTime();
};

} // namespace menus
