/*
 * Asks a web service for the time and keeps the result in static members that outlive the request.
 * A call either fails at once for lack of a connection or starts a routine that posts, parses the
 * reply and stores the clock offset. Callers learn the outcome through the two static events, so
 * they need to subscribe before they ask.
 */
#include "menus/GetServerTime.h"

#include "menus/InternetCheckController.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Strings.h"
#include "platform/net/WebService.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace menus {

core::Handle<GetServerTime> GetServerTime::Instance;
std::string GetServerTime::serverTime;
std::optional<core::UtcTime> GetServerTime::realTime;
std::chrono::milliseconds GetServerTime::LocalTimeMinusServerTime{0};
core::Event<> GetServerTime::ServerTimeReadyEvent;
core::Event<> GetServerTime::ServerTimeErrorEvent;

namespace {

const core::ResetOnRestart resetServerTime{[] {
    GetServerTime::Instance = nullptr;
    GetServerTime::serverTime.clear();
    GetServerTime::realTime.reset();
    GetServerTime::LocalTimeMinusServerTime = std::chrono::milliseconds{0};
    GetServerTime::ServerTimeReadyEvent.clear();
    GetServerTime::ServerTimeErrorEvent.clear();
}};

} // namespace

void GetServerTime::onCreate() {
    // A second object leaves before it touches `Instance`, so the first one stays registered.
    if (Instance && Instance.get() != this) {
        object().destroyNow();
        return;
    }
    Instance = this;
    if (dontDestroyOnLoad) object().keepAcrossScenes();
    world().system<net::WebService>().setStandIn(kTimePath, [] { return core::toTimeStampText(core::utcNow()); });
}

void GetServerTime::GetNetworkTime() {
    if (!InternetCheckController::isInternetConnected) {
        // Raised inside the call itself, before `GetNetworkTime` returns.
        ServerTimeErrorEvent.raise();
        return;
    }
    startRoutine(askForTime());
}

scene::Routine GetServerTime::askForTime() {
    net::Form form;
    form.addText("Cache-Control", "no-cache, no-store, must-revalidate");
    const net::RequestPointer request = world().system<net::WebService>().post(kTimePath, form);
    co_await net::untilDone(request);
    serverTime = request->text();

    const std::optional<core::UtcTime> time = core::parseTimeStampText(core::trimmed(serverTime));
    // On failure `realTime` and the offset keep their earlier values, while `serverTime` already
    // holds the new text. The warning is only for a request that succeeded with unreadable text.
    if (!time) {
        if (request->succeeded()) core::logWarning("The server's time \"{}\" is not a date and time", serverTime);
        ServerTimeErrorEvent.raise();
        co_return;
    }
    realTime = time;
    // Positive when the device is ahead: device 12:00:05 against server 12:00:00 gives 5000 ms,
    // which `ConvertLocalToServerTime` subtracts. The time the reply spent travelling is part of
    // the offset.
    LocalTimeMinusServerTime = std::chrono::duration_cast<std::chrono::milliseconds>(core::utcNow() - *time);
    // Raised last, so that subscribers read the new time and offset.
    ServerTimeReadyEvent.raise();
}

} // namespace menus
