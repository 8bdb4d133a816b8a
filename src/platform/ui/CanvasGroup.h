#pragma once

#include "platform/animation/Animatable.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// Settings for an object and everything below it: transparency multiplies down the tree, and a group that is not
// interactable makes every control below it unpressable, while one that does not block input lets the pointer pass
// through to what lies behind. Clips fade it through the property "alpha".
namespace ui {

class CanvasGroup : public scene::Behaviour, public animation::Animatable {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    bool blocksInput() const { return blocksInput_; }
    void setBlocksInput(bool blocks);

    // Whether the groups at and above the object allow pressing, and the transparency that they give it together.
    static bool allowsPressing(const scene::Object& object);

    bool readAnimated(std::string_view property, std::span<float> value) const override;
    void writeAnimated(std::string_view property, std::span<const float> value) override;

private:
    void changed();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksInput_ = true;
};

} // namespace ui
