/*
 * Flies icons between a given position and a currency's counter while a text shows the amount,
 * then destroys the whole effect. CallEffect records the request, prepares text, sound and icons,
 * and hides them; startAnim later starts one routine for each flying icon and one for the text.
 * The entries of switchOnArray and animatedIcons_ match the holder's children by index, so the
 * children must keep their number and order between the two calls. Icons destroy themselves on
 * arrival, and destroyIt removes whatever is left.
 */
#include "menus/EarnItemEffectController.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/NumberText.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphic.h"

namespace menus {

namespace {

// Icons fade in and out by this much a frame.
constexpr float kOpacityStep = 0.05f;
// Shares of the flight: opacity rises during the first fifth and falls from four fifths onwards.
constexpr float kFadeInUntil = 0.2f, kFadeOutFrom = 0.8f;
// Spent icons fly this share of the earned icons' time.
constexpr float kReverseTimeShare = 0.8f;
constexpr core::Color kSpentColor{1, 0, 0, 1};

// The icon's first child carries the picture; callers test the result before using it.
scene::Object* imageOf(scene::Object& icon) { return icon.child(0); }

void stepOpacity(scene::Object& image, float by) {
    if (auto* graphic = image.get<ui::Graphic>()) {
        core::Color color = graphic->color();
        // The clamp lets callers step every frame without leaving the range. Twenty steps of 0.05
        // take an icon from clear to opaque, whatever the frame rate.
        color.a = std::clamp(color.a + by, 0.0f, 1.0f);
        graphic->setColor(color);
    }
}

void setOpacity(scene::Object& image, float alpha) {
    if (auto* graphic = image.get<ui::Graphic>()) graphic->setColor(graphic->color().withAlpha(alpha));
}

} // namespace

// Turns the direction evenly from one point to the other around the origin while the distance from
// the origin changes linearly, which gives a curved path. Halfway from (2, 0, 0) to (0, 4, 0) the
// direction is at 45 degrees and the length is 3, so the point is about (2.12, 2.12, 0). A p
// beyond 1 stays at the end point.
core::Vec3 EarnItemEffectController::bentPath(core::Vec3 from, core::Vec3 to, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // A point at the origin has no direction to turn from, so the path is a straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * p;
    const core::Vec3 a = from / fromLength, b = to / toLength;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    core::Vec3 direction = a;
    // For nearly equal directions the sine is close to 0, so the division is skipped and the first
    // direction kept.
    if (angle > 1e-4f) direction = (std::sin((1 - p) * angle) * a + std::sin(p * angle) * b) / std::sin(angle);
    return direction * (fromLength + (toLength - fromLength) * p);
}

void EarnItemEffectController::destroyIt() { object().root().destroy(); }

scene::Object* EarnItemEffectController::targetOf(ImageEffectType kind) const {
    switch (kind) {
    case ImageEffectType::coinsEffect: return GoldCoinsRectTransform.get();
    case ImageEffectType::diamondsEffect: return DiamondsRectTransform.get();
    case ImageEffectType::experienceEffect: return ExperiencePlayerRectTransform.get();
    }
    return nullptr;
}

// Must run once per effect object: it appends to the per-icon arrays and schedules the object's
// own destruction.
void EarnItemEffectController::CallEffect(ImageEffectType effectImageType, int valueEffect,
                                          core::Vec3 startPosTransform, bool isStartPosEndPos) {
    startTargetPosition = startPosTransform;
    valueToEffect = valueEffect;
    isReverseStartEndPos = isStartPosEndPos;
    imageTypeChoosed = effectImageType;

    if (valueEffectTextField && isValuePositiveTextField) {
        if (valueEffect < 0) {
            // A negative value is shown as a multiplier without a sign: -5 becomes "x5". Widening
            // first lets even the lowest int be negated.
            valueEffectTextField->setText(fmt::format("x{}", -static_cast<long long>(valueEffect)));
            isValuePositiveTextField->setText("");
        } else if (isStartPosEndPos) {
            valueEffectTextField->setText(core::grouped(valueEffect));
            valueEffectTextField->setColor(kSpentColor);
            isValuePositiveTextField->setText("-");
            isValuePositiveTextField->setColor(kSpentColor);
        } else {
            valueEffectTextField->setText(core::grouped(valueEffect));
            isValuePositiveTextField->setText("+");
        }
    }

    // A kind outside 0 to 2 gets no picture, no sound and no target position, but the icons and
    // timers still run.
    const bool known = static_cast<int>(effectImageType) >= 0 && static_cast<int>(effectImageType) <= 2;
    if (known) {
        if (valueImageType && dressImage) dressImage(*valueImageType, effectImageType);
        if (scene::Object* target = targetOf(effectImageType)) endTargetPosition = target->position();
        const std::string& sound = effectImageType == ImageEffectType::coinsEffect      ? coinsSound
                                   : effectImageType == ImageEffectType::diamondsEffect ? diamondsSound
                                                                                        : std::string{};
        if (!sound.empty()) object().getOrAdd<audio::AudioSource>().playOneShot(sound);
    }

    core::Random& random = core::random();
    if (ImagesEffectHolder) {
        for (scene::Object* icon : std::vector<scene::Object*>{ImagesEffectHolder->children()}) {
            scene::Object* image = imageOf(*icon);
            if (image && known && dressImage) dressImage(*image, effectImageType);
            switchOnArray.push_back(random.range(kLeastIconDelay, kMostIconDelay));
            icon->setActive(false);
            if (random.range(0, 2) == 0) {
                icon->setLocalScale({-1, 1, 1});
                if (image) image->setLocalScale({-1, 1, 1});
            }
            auto* animator = image ? image->get<animation::Animator>() : nullptr;
            if (random.range(0, 3) == 1 && animator) animator->setEnabled(animationActive);
            // Stored after the possible change above, because flyForward treats icons with a
            // running animator differently.
            animatedIcons_.push_back(animator && animator->isEnabled());
        }
        ImagesEffectHolder->setActive(false);
    }
    if (textHolder) textHolder->setActive(false);
    callAfter("startAnim", kStartDelay, &EarnItemEffectController::startAnim);
    // Counted from this call, not from startAnim, so it includes the start delay. Icons still in
    // flight then are destroyed with the rest.
    callAfter("destroyIt", 2 * timeToMakeTheEffect, &EarnItemEffectController::destroyIt);
}

void EarnItemEffectController::startAnim() {
    if (ImagesEffectHolder) ImagesEffectHolder->setActive(true);
    if (textHolder) {
        textHolder->setActive(true);
        textHolder->setPosition(startTargetPosition);
    }
    // Read again because the counter may have moved during the start delay.
    if (scene::Object* target = targetOf(imageTypeChoosed)) endTargetPosition = target->position();
    if (!ImagesEffectHolder) return;
    const std::vector<scene::Object*> icons{ImagesEffectHolder->children()};
    const int count = static_cast<int>(icons.size());
    // One icon flies for each unit, up to the number there is. With 10 icons, a value of 3 sends
    // 3, a value of 25 or -2 sends all 10, and 0 sends none.
    const int flying = valueToEffect < 0 || valueToEffect >= count ? count : valueToEffect;
    for (int i = flying; i < count; ++i)
        if (scene::Object* image = imageOf(*icons[static_cast<std::size_t>(i)])) setOpacity(*image, 0);
    for (int i = 0; i < flying; ++i) {
        scene::Object& icon = *icons[static_cast<std::size_t>(i)];
        const float delay = switchOnArray[static_cast<std::size_t>(i)];
        if (isReverseStartEndPos) {
            // The icon's own position is added to the start point as an offset, so the icons set
            // out scattered and meet at one point. The delay means seconds in flyBack but a share
            // of the flight in flyForward.
            startRoutine(flyBack(icon, icon.position() + endTargetPosition, startTargetPosition, 2 * delay));
        } else {
            startRoutine(flyForward(icon, icon.position() + startTargetPosition, endTargetPosition, delay,
                                    animatedIcons_[static_cast<std::size_t>(i)]));
        }
    }
    if (textHolder) startRoutine(riseText(textHolder->position()));
}

// The icon is held by a handle taken by value, which stays valid across the waits and ends the
// loop once the object is gone.
scene::Routine EarnItemEffectController::flyForward(core::Handle<scene::Object> icon, core::Vec3 from, core::Vec3 to,
                                                    float delay, bool animated) {
    float p = 0;
    if (icon && !animated) icon->setActive(true);
    if (icon)
        if (scene::Object* image = imageOf(*icon); image && !animated) setOpacity(*image, 0);
    while (icon) {
        p += time().delta() / timeToMakeTheEffect;
        scene::Object* image = imageOf(*icon);
        if (animated) {
            // An animated icon stays hidden until its share of the flight has passed: with 0.3 it
            // appears 30% along the path and still arrives with p at 1.
            if (p >= delay) {
                icon->setActive(true);
                icon->setPosition(bentPath(from, to, p));
                if (image) image->rotate({rotateX, rotateY, rotateZ});
            }
        } else {
            if (image && p < kFadeInUntil) stepOpacity(*image, kOpacityStep);
            // Icons without animation run ahead of the clock. With a factor of 1.25 they start to
            // fade out at p 0.64, arrive at p 0.8, and rest at the target until p reaches 1.
            const float q = p * noAnimSpeedIncreaseFactor;
            icon->setPosition(bentPath(from, to, q));
            if (image) image->rotate({rotateX, rotateY, rotateZ});
            if (image && q >= kFadeOutFrom) stepOpacity(*image, -kOpacityStep);
        }
        if (p >= 1) {
            icon->destroy();
            co_return;
        }
        co_await scene::nextFrame();
    }
}

scene::Routine EarnItemEffectController::flyBack(core::Handle<scene::Object> icon, core::Vec3 from, core::Vec3 to,
                                                 float delay) {
    if (!icon) co_return;
    scene::Object* image = imageOf(*icon);
    if (image) {
        if (auto* animator = image->get<animation::Animator>()) animator->setEnabled(false);
        image->setActive(false);
    }
    co_await scene::seconds(delay);
    if (!icon) co_return;
    // The icon may have been destroyed during the wait, so the raw image pointer is looked up
    // again instead of reused.
    if ((image = imageOf(*icon))) image->setActive(true);
    float p = 0;
    while (icon && p < 1) {
        // A flight of 2 s forwards takes 1.6 s here.
        p += time().delta() / (timeToMakeTheEffect * kReverseTimeShare);
        icon->setActive(true);
        image = imageOf(*icon);
        if (image && p < kFadeInUntil) stepOpacity(*image, kOpacityStep);
        icon->setPosition(bentPath(from, to, p));
        // The delay also scales the spin around z, so icons with different delays turn at
        // different speeds.
        icon->rotate({rotateX, rotateY, delay * rotateZ});
        if (image && p >= kFadeOutFrom) stepOpacity(*image, -kOpacityStep);
        if (p >= 1) {
            icon->destroy();
            co_return;
        }
        co_await scene::nextFrame();
    }
}

scene::Routine EarnItemEffectController::riseText(core::Vec3 from) {
    const core::Vec3 to = from + core::Vec3{0, kTextRise, 0};
    for (float p = 0; textHolder && p < 1;) {
        p += time().delta() / kTextRiseSeconds;
        // On the last frame p may pass 1, and the clamp in bentPath then puts the text exactly at
        // its end point.
        textHolder->setPosition(bentPath(from, to, p));
        co_await scene::nextFrame();
    }
}

} // namespace menus
