#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

// A control that can be pressed: it tints its target graphic while pressed or disabled, and ignores the pointer unless
// it is interactable itself and every group above it allows pressing.
namespace ui {

class Selectable : public scene::Behaviour, public PressHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    // Interactable itself, active, and in groups that allow pressing.
    bool isInteractable() const;
    bool isPressed() const { return pressedBy_ > 0; }

    Graphic* targetGraphic() const { return targetGraphic_; }
    void setTargetGraphic(Graphic* graphic);

    struct Tints {
        core::Color normal = core::kWhite;
        core::Color pressed{0.78f, 0.78f, 0.78f, 1};
        core::Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    };
    const Tints& tints() const { return tints_; }
    void setTints(const Tints& tints);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

protected:
    void onDisable() override;
    void onLateUpdate() override;
    void refreshLook();

private:
    core::Handle<Graphic> targetGraphic_;
    Tints tints_;
    int pressedBy_ = 0;
    bool interactable_ = true;
};

} // namespace ui
