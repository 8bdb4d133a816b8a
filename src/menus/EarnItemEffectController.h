#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

// One burst of the reward effect: small coin, diamond or experience icons fly from where the reward was collected to
// the matching counter while the amount rises above the start; a spending flies the other way, in red. The caller
// instantiates "Prefabs/EarnItemEffect" at the origin and calls `CallEffect`; the effect ends itself after twice
// `timeToMakeTheEffect`.
//
// Positions are world positions. Each icon is a child of `ImagesEffectHolder` whose first child is its image, which
// `dressImage` shows as the kind's icon. Paths bend along spherical interpolation about the origin, and the opacity
// steps are per frame.
namespace menus {

enum class ImageEffectType { coinsEffect = 0, diamondsEffect = 1, experienceEffect = 2 };

class EarnItemEffectController : public scene::Behaviour {
public:
    core::Handle<scene::Object> GoldCoinsRectTransform, DiamondsRectTransform, ExperiencePlayerRectTransform;
    core::Handle<scene::Object> ImagesEffectHolder;
    core::Handle<ui::Text> isValuePositiveTextField, valueEffectTextField;
    core::Handle<scene::Object> valueImageType, textHolder;
    std::function<void(scene::Object& image, ImageEffectType kind)> dressImage;
    std::string coinsSound, diamondsSound; // Sound recipes.

    float timeToMakeTheEffect = 1;
    bool animationActive = true;
    float rotateX = 1, rotateY = 1, rotateZ = 1; // Degrees a frame.
    float noAnimSpeedIncreaseFactor = 1.2f;

    static constexpr float kStartDelay = 0.1f;
    static constexpr float kTextRise = 100, kTextRiseSeconds = 1.5f;
    static constexpr float kLeastIconDelay = 0.01f, kMostIconDelay = 0.33f;

    void CallEffect(ImageEffectType effectImageType, int valueEffect, core::Vec3 startPosTransform,
                    bool isStartPosEndPos);
    void startAnim();
    void destroyIt();

    // Where a flight is at progress p: along the great arc about the origin, its length changing linearly.
    static core::Vec3 bentPath(core::Vec3 from, core::Vec3 to, float p);

private:
    scene::Object* targetOf(ImageEffectType kind) const;
    scene::Routine flyForward(core::Handle<scene::Object> icon, core::Vec3 from, core::Vec3 to, float delay,
                              bool animated);
    scene::Routine flyBack(core::Handle<scene::Object> icon, core::Vec3 from, core::Vec3 to, float delay);
    scene::Routine riseText(core::Vec3 from);

    core::Vec3 startTargetPosition{0}, endTargetPosition{0};
    ImageEffectType imageTypeChoosed = ImageEffectType::coinsEffect;
    int valueToEffect = 0;
    bool isReverseStartEndPos = false;
    std::vector<float> switchOnArray;
    std::vector<bool> animatedIcons_;
};

} // namespace menus
