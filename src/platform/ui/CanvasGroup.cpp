/*
 * Stores settings that hold for a whole branch, marks that branch when they change, and answers
 * whether pressing is allowed by looking upwards from an object.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Object.h"

namespace ui {

void CanvasGroup::changed() {
    if (hasObject()) object().markBranchChanged();
}

void CanvasGroup::setAlpha(float alpha) {
    alpha = core::clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    changed();
}

void CanvasGroup::setInteractable(bool interactable) {
    interactable_ = interactable;
    changed();
}

void CanvasGroup::setBlocksInput(bool blocks) {
    blocksInput_ = blocks;
    changed();
}

bool CanvasGroup::readAnimated(std::string_view property, std::span<float> value) const {
    if (property != "alpha" || value.size() != 1) return false;
    value[0] = alpha_;
    return true;
}

// The property name is not checked: the first value is taken as the alpha, so there must be at
// least one.
void CanvasGroup::writeAnimated(std::string_view, std::span<const float> value) { setAlpha(value[0]); }

// One enabled group that is not interactable is enough to refuse, and no group nearer the object
// can allow it again. Disabled groups are passed over.
bool CanvasGroup::allowsPressing(const scene::Object& object) {
    for (const scene::Object* at = &object; at; at = at->parent()) {
        const CanvasGroup* group = at->get<CanvasGroup>();
        if (group && group->isEnabled() && !group->interactable_) return false;
    }
    return true;
}

} // namespace ui
