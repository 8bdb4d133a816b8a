/*
 * Converts between local and world space, and works out world placements only on request. A setter
 * marks just its own object stale; placed() goes up the parents and recomputes where the parent's
 * revision differs from the one last used, so a moved parent need not tell its children. The
 * branch revision travels the other way, from a changed object up to its root.
 */
#include "platform/scene/Transform.h"

namespace scene {
namespace {

// An axis that is scaled to nothing cannot be scaled back.
Vec3 unscaled(Vec3 value, Vec3 scale) {
    // 6 over a scale of 2 gives 3; over a scale of 0 it gives 0 instead of infinity.
    const auto divided = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divided(value.x, scale.x), divided(value.y, scale.y), divided(value.z, scale.z)};
}

} // namespace

void Transform::setPosition(Vec3 position) {
    setLocalPosition(followed_ ? followed_->pointToLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(glm::normalize(followed_ ? glm::conjugate(followed_->rotation()) * rotation : rotation));
}

void Transform::rotate(Vec3 eulerDegrees) {
    setLocalRotation(glm::normalize(localRotation_ * core::fromEuler(eulerDegrees)));
}

void Transform::lookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = core::directionOf(point - position());
    // A zero direction gives nothing to face, so the rotation stays as it is.
    if (direction != Vec3{}) setRotation(core::lookRotation(direction, up));
}

Vec3 Transform::pointToLocal(Vec3 world) const {
    const Vec3 inParent = followed_ ? followed_->pointToLocal(world) : world;
    // Undoes move, turn and scale in that order: unturned at 10 with scale 2, 16 becomes 3.
    return unscaled(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::markBranchChanged() {
    for (Transform* node = this; node; node = node->followed_)
        ++node->branchRevision_;
}

void Transform::follow(Transform* parent, bool keepWorldPose) {
    // A copy, taken while the old parent still counts.
    const Placement before = keepWorldPose ? placed() : Placement{};
    // Tells the old parents; the second call below tells the new ones.
    markBranchChanged();
    followed_ = parent;
    // Revisions are counted per object, so the new parent's may happen to equal the stored one.
    // Only this flag makes the recomputation certain.
    placement_.stale = true;
    markBranchChanged();
    if (!keepWorldPose) return;

    setPosition(before.matrix[3]);
    setRotation(before.rotation);
    setLocalScale(parent ? unscaled(before.scale, parent->scale()) : before.scale);
}

const Transform::Placement& Transform::placed() const {
    const Placement* parent = followed_ ? &followed_->placed() : nullptr;
    if (!placement_.stale && (!parent || parent->revision == placement_.parentRevision)) return placement_;

    const Mat4 local = core::composeMatrix(localPosition_, localRotation_, localScale_);
    placement_.matrix = parent ? parent->matrix * local : local;
    placement_.rotation = parent ? parent->rotation * localRotation_ : localRotation_;
    placement_.scale = parent ? parent->scale * localScale_ : localScale_;
    placement_.parentRevision = parent ? parent->revision : 0;
    placement_.stale = false;
    ++placement_.revision;
    return placement_;
}

} // namespace scene
