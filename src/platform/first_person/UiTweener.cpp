/*
 * Runs colour fades on a list of tweens, matched to their callers' handles by number. `tweenColor`
 * adds an entry, `onUpdate` moves it along and drops it when done, and `cancel` drops it early.
 */
#include "platform/first_person/UiTweener.h"

#include "platform/scene/World.h"
#include "platform/ui/Graphic.h"

namespace first_person {

UiTweener& UiTweener::of(scene::World& world) {
    if (auto* tweener = world.find<UiTweener>()) return *tweener;
    return world.create("UiTweener").add<UiTweener>();
}

void UiTweener::tweenColor(Handle& handle, ui::Graphic& graphic, core::Color to, float seconds,
                           std::function<void()> onComplete) {
    // Dropping the old tween also drops its completion call, which then does not run.
    cancel(handle);
    handle.id = nextId_++;
    tweens_.push_back({handle.id, &graphic, graphic.color(), to, std::max(seconds, 0.0f), 0, std::move(onComplete)});
}

void UiTweener::cancel(Handle& handle) {
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.id == handle.id; });
    handle.id = 0;
}

bool UiTweener::isRunning(const Handle& handle) const {
    // A handle at 0 matches nothing, because ids start from 1.
    return std::ranges::any_of(tweens_, [&](const Tween& tween) { return tween.id == handle.id; });
}

void UiTweener::onUpdate() {
    // Completions may start new tweens, so they run after the pass.
    std::vector<std::function<void()>> completed;
    for (Tween& tween : tweens_) {
        tween.elapsed += time().realDelta();
        // A length of 0 lands on the target in the first update and avoids a division by zero; 0.1
        // s into 0.4 s gives a share of 0.25.
        const float share = tween.seconds > 0 ? std::min(tween.elapsed / tween.seconds, 1.0f) : 1.0f;
        if (tween.graphic) tween.graphic->setColor(core::lerp(tween.from, tween.to, share));
        if (share >= 1) {
            tween.id = -1;
            if (tween.onComplete) completed.push_back(std::move(tween.onComplete));
        }
    }
    std::erase_if(tweens_, [](const Tween& tween) { return tween.id == -1; });
    for (auto& call : completed)
        call();
}

} // namespace first_person
