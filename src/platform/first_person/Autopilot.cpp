#include "platform/first_person/Autopilot.h"

#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TouchActionButton.h"
#include "platform/first_person/TouchLookPad.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace first_person {
namespace {

// Finger ids that neither scripts nor the window use.
constexpr input::FingerId kStickFinger = 3'000'001;
constexpr input::FingerId kLookFinger = 3'000'002;
constexpr input::FingerId kFireFinger = 3'000'003;
constexpr input::FingerId kJumpFinger = 3'000'004;

// A wall nearer than this ahead makes it turn, by this many pixels a frame for about a third of a second.
constexpr float kWallDistance = 1.6f;
constexpr float kTurnPixelsPerFrame = 14;
constexpr int kTurnFrames = 20;

// Every few seconds it fires a short burst, jumps, and sweeps the view a little.
constexpr float kCycleSeconds = 3;
constexpr float kBurstSeconds = 0.4f;
constexpr float kJumpAt = 1.5f;

template <class Control>
Control* findControl(scene::World& world, bool (*wanted)(const Control&)) {
    for (Control* control : world.findAll<Control>())
        if (!wanted || wanted(*control)) return control;
    return nullptr;
}

core::Vec2 centreOf(const scene::Object& object) {
    const auto* rect = object.get<ui::RectTransform>();
    return rect ? rect->screenBounds().centre() : core::Vec2{};
}

} // namespace

Autopilot* Autopilot::of(scene::World& world) {
    auto* manager = world.find<TouchUiManager>();
    if (!manager) return nullptr;
    if (auto* found = manager->object().get<Autopilot>()) return found;
    return &manager->object().add<Autopilot>();
}

void Autopilot::setOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    clock_ = 0;
    if (!on) lift();
}

void Autopilot::lift() {
    auto* input = world().findSystem<input::Input>();
    if (!input) return;
    for (auto [down, finger] : {std::pair{&stickDown_, kStickFinger}, std::pair{&lookDown_, kLookFinger},
                                std::pair{&fireDown_, kFireFinger}, std::pair{&jumpDown_, kJumpFinger}}) {
        if (*down) input->fingerUp(finger);
        *down = false;
    }
}

bool Autopilot::wallAhead() const {
    auto* hub = world().find<PlayerEventHub>();
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!hub || !physics) return false;
    const core::Vec3 chest = hub->Position.get() + core::Vec3{0, 1.0f, 0};
    const core::Vec3 ahead = CommonUtility::directionOf({0, hub->Rotation.get().y});
    const physics::CastFilter solids{.layers = CollisionLayers::ExternalBlockers};
    return physics->raycast(chest, ahead, kWallDistance, solids).has_value();
}

void Autopilot::onUpdate() {
    if (!on_) return;
    auto* input = world().findSystem<input::Input>();
    if (!input) return;
    clock_ += time().delta();
    const float phase = std::fmod(clock_, kCycleSeconds);

    const auto* stick = findControl<TouchMoveStick>(world(), [](const TouchMoveStick&) { return true; });
    if (stick) {
        const core::Vec2 centre = centreOf(stick->object());
        if (!stickDown_) {
            input->fingerDown(kStickFinger, centre);
            stickDown_ = true;
        } else {
            input->fingerMoved(kStickFinger, centre + core::Vec2{0, stick->radius * 0.9f});
        }
    }

    if (turnFramesLeft_ == 0 && wallAhead()) {
        turnFramesLeft_ = kTurnFrames;
        turnDirection_ = std::fmod(clock_, 2.0f) < 1 ? 1.0f : -1.0f;
    }
    const bool sweeping = phase > kCycleSeconds - 0.5f;
    const auto* pad = findControl<TouchLookPad>(world(), [](const TouchLookPad&) { return true; });
    if (pad && (turnFramesLeft_ > 0 || sweeping)) {
        const core::Vec2 centre = centreOf(pad->object());
        if (!lookDown_) {
            input->fingerDown(kLookFinger, centre);
            lookDown_ = true;
        } else {
            const float pixels = turnFramesLeft_ > 0 ? kTurnPixelsPerFrame * turnDirection_ : 3.0f;
            const auto& fingers = input->fingers();
            const auto held = std::ranges::find_if(fingers, [](const input::Finger& f) { return f.id == kLookFinger; });
            const core::Vec2 at = held != fingers.end() ? held->position : centre;
            input->fingerMoved(kLookFinger, at + core::Vec2{pixels, 0});
        }
        if (turnFramesLeft_ > 0) --turnFramesLeft_;
    } else if (lookDown_) {
        input->fingerUp(kLookFinger);
        lookDown_ = false;
    }

    const auto pressButton = [&](Action action, input::FingerId finger, bool& down, bool wanted) {
        const TouchActionButton* button = nullptr;
        for (TouchActionButton* candidate : world().findAll<TouchActionButton>())
            if (candidate->action == action) button = candidate;
        if (!button) return;
        if (wanted && !down) input->fingerDown(finger, centreOf(button->object()));
        if (!wanted && down) input->fingerUp(finger);
        down = wanted;
    };
    pressButton(Action::Attack, kFireFinger, fireDown_, phase < kBurstSeconds);
    pressButton(Action::Jump, kJumpFinger, jumpDown_, phase > kJumpAt && phase < kJumpAt + 0.1f);
}

} // namespace first_person
