/*
 * Defines the shared handles to the match's main objects and empties them together on restart.
 */
#include "match/GlobalFindObjects.h"

#include "platform/core/ProcessState.h"

namespace match {

core::Handle<scene::Object> GlobalFindObjects::playerGameObjectInst;
core::Handle<first_person::PlayerEventHub> GlobalFindObjects::playerFPPlayerEventHandlerInst;
core::Handle<RootUI_Controller> GlobalFindObjects::RootUI_ControllerInst;
core::Handle<first_person::PlayerCamera> GlobalFindObjects::zr_FPCameraInst;
core::Handle<combat::CrosshairController> GlobalFindObjects::CrosshairControllerInst;
core::Handle<combat::PlayerDamageReceiver> GlobalFindObjects::zr_FPPlayerDamageHandlerInst;
core::Handle<scene::Object> GlobalFindObjects::minimapInst;

// A handle added to the struct needs its line here too, or a restart would leave it set.
void GlobalFindObjects::clear() {
    playerGameObjectInst = nullptr;
    playerFPPlayerEventHandlerInst = nullptr;
    RootUI_ControllerInst = nullptr;
    zr_FPCameraInst = nullptr;
    CrosshairControllerInst = nullptr;
    zr_FPPlayerDamageHandlerInst = nullptr;
    minimapInst = nullptr;
}

namespace {
// A namespace-scope object, so its constructor registers the reset during static initialisation,
// with no call from elsewhere.
const core::ResetOnRestart resetRegistry{[] { GlobalFindObjects::clear(); }};
} // namespace

} // namespace match
