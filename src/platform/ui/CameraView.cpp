/*
 * Passes its rectangle and camera on to the painter, and draws nothing while the camera handle is
 * empty.
 */
#include "platform/ui/CameraView.h"

#include "platform/ui/Painter.h"

namespace ui {

void CameraView::setCamera(core::Handle<render::Camera> camera) {
    camera_ = std::move(camera);
    changed();
}

void CameraView::paint(Painter& painter, const core::Rect& rect) {
    if (camera_) painter.cameraView(rect, camera_);
}

} // namespace ui
