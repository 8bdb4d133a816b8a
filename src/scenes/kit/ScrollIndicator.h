#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

// A thin thumb along a list's right edge, shown while the list holds more than its view: its length is the share in
// view and its place the part in view, so a player sees at once that the list goes on and where they are in it. It
// takes no touch; the list is dragged as before.
namespace scenes::kit {

class ScrollIndicator : public scene::Behaviour {
public:
    void setParts(ui::ScrollRect& scroll, scene::Object& track, ui::RectTransform& thumb);

protected:
    void onLateUpdate() override;

private:
    core::Handle<ui::ScrollRect> scroll_;
    core::Handle<scene::Object> track_;
    core::Handle<ui::RectTransform> thumb_;
};

} // namespace scenes::kit
