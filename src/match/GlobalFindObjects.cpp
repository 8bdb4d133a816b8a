#include "match/GlobalFindObjects.h"

#include "platform/core/ProcessState.h"

namespace match {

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
const core::ResetOnRestart resetRegistry{[] { GlobalFindObjects::clear(); }};
} // namespace

} // namespace match
