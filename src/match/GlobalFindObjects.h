#pragma once

#include "platform/core/Handle.h"

namespace scene {
class Object;
}
namespace first_person {
class PlayerCamera;
class PlayerEventHub;
} // namespace first_person
namespace combat {
class CrosshairController;
class PlayerDamageReceiver;
} // namespace combat

// The match's singletons, filled by the objects themselves when they start and cleared when they go: the player
// object and its hub, the HUD root, the camera, the crosshair and the player's damage handling. Weak handles, so an
// entry reads as empty once its object is gone. They are defined beside their reset on restart, so that every program
// that reads them links the reset too.
namespace match {

class RootUI_Controller;

struct GlobalFindObjects {
    static core::Handle<scene::Object> playerGameObjectInst;
    static core::Handle<first_person::PlayerEventHub> playerFPPlayerEventHandlerInst;
    static core::Handle<RootUI_Controller> RootUI_ControllerInst;
    static core::Handle<first_person::PlayerCamera> zr_FPCameraInst;
    static core::Handle<combat::CrosshairController> CrosshairControllerInst;
    static core::Handle<combat::PlayerDamageReceiver> zr_FPPlayerDamageHandlerInst;
    static core::Handle<scene::Object> minimapInst;

    static void clear();
};

} // namespace match
