#include "scenes/kit/DragToTurn.h"

#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/kit/Parts.h"

namespace scenes::kit {
namespace {

// The content is many screens wide and high, so that it never reaches an end of the view under a finger.
constexpr core::Vec2 kFreeContent{100'000, 100'000};
// Degrees a frame for each unit that the finger moved since the last drag event.
constexpr core::Vec2 kTurnPerUnit{0.25f, 0.25f};

} // namespace

weapons::RotateObjectController& dragToTurn(scene::Object& area) {
    area.getOrAdd<ui::Image>().setColor(core::kClear);
    auto& drag = area.add<ui::ScrollRect>();
    drag.setAxes(true, true);
    drag.setInertia(false);
    drag.setElastic(false);
    scene::Object& content = uiObject(area, "DragContent");
    placeAt(content, {0.5f, 0.5f}, {}, kFreeContent);
    drag.setContent(content.get<ui::RectTransform>());
    auto& rotation = area.addConfigured<weapons::RotateObjectController>([&](weapons::RotateObjectController& r) {
        r.scrollContentInst = content;
        r.rotationFactor = kTurnPerUnit;
    });
    // The release puts the content back, which moves it too; that is no drag, and the model coasts on.
    drag.onValueChanged.subscribe(&rotation, [&rotation, &drag](core::Vec2) {
        if (drag.isDragging()) rotation.OnDrag();
    });
    area.add<ui::PointerEvents>().dragEnded.subscribe(&rotation, &weapons::RotateObjectController::OnDrop);
    return rotation;
}

} // namespace scenes::kit
