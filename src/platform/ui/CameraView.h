#pragma once

#include "platform/ui/Graphic.h"

namespace render {
class Camera;
}

// Shows what a camera sees in the rectangle, between the UI drawn before and after it: a 3D model on a menu.
namespace ui {

class CameraView : public Graphic {
public:
    CameraView() { setPointerTarget(false); }

    const core::Handle<render::Camera>& camera() const { return camera_; }
    void setCamera(core::Handle<render::Camera> camera);

    void paint(Painter& painter, const core::Rect& rect) override;

private:
    core::Handle<render::Camera> camera_;
};

} // namespace ui
