#include "platform/first_person/Autopilot.h"

#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Application.h"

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

// The aim drags the look pad by this share of the angle left each frame, at most this many pixels, so the view
// settles on the enemy in a few frames without overshooting; the finger goes back to the pad's middle before it
// wanders this far from it.
constexpr float kAimGain = 0.5f;
constexpr float kAimPixelsPerFrame = 60;
constexpr float kLookFingerReach = 150;
// A solid this near the aim point is the enemy's own body around it, not a wall before it.
constexpr float kAimPointDepth = 0.3f;
// A target to turn round for counts as this much farther away per degree of turn.
constexpr float kMetresPerDegreeOfTurn = 0.2f;

// How long a look-up of the controls is trusted, in seconds of game time.
constexpr float kControlsLookUpSeconds = 0.25f;

// The look pad proper: the largest look area, not one laid over a button.
TouchLookArea* lookPadOf(scene::World& world) {
    TouchLookArea* largest = nullptr;
    float largestArea = -1;
    for (TouchLookArea* area : world.findAll<TouchLookArea>()) {
        const auto* rect = area->object().get<ui::RectTransform>();
        const float size = rect ? rect->screenBounds().size().x * rect->screenBounds().size().y : 0;
        if (size > largestArea) {
            largest = area;
            largestArea = size;
        }
    }
    return largest;
}

core::Vec2 centreOf(const scene::Object& object) {
    const auto* rect = object.get<ui::RectTransform>();
    return rect ? rect->screenBounds().centre() : core::Vec2{};
}

} // namespace

const Autopilot::Controls& Autopilot::controls() {
    const bool shown = controls_.hub && (!controls_.pad || controls_.pad->isActiveAndEnabled()) &&
                       (!controls_.stick || controls_.stick->isActiveAndEnabled());
    if (shown && controlsAge_ < kControlsLookUpSeconds) return controls_;
    controlsAge_ = 0;
    controls_.hub = world().find<PlayerEventHub>();
    controls_.pad = lookPadOf(world());
    controls_.stick = world().find<TouchMoveStick>();
    controls_.buttons.clear();
    for (TouchControl* button : world().findAll<TouchControl>())
        controls_.buttons.emplace_back(button);
    return controls_;
}

TouchControl* Autopilot::button(std::string_view action, bool last) {
    TouchControl* found = nullptr;
    for (TouchControl* candidate : controls().buttons) {
        if (!candidate || !candidate->isActiveAndEnabled() || candidate->actionName() != action) continue;
        found = candidate;
        if (!last) break;
    }
    return found;
}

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

std::optional<std::pair<scene::Object*, core::Vec3>> Autopilot::findTarget() const {
    PlayerEventHub* hub = controls_.hub;
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    auto* camera = hub ? hub->object().getInChildren<PlayerCamera>() : nullptr;
    if (!hub || !physics || !camera) return std::nullopt;
    const core::Vec3 eye = camera->object().position();
    // Hit zones may be triggers that only the shots see.
    const physics::CastFilter enemies{.layers = enemyLayers, .triggers = physics::Triggers::Hit};
    const std::string& side = hub->object().root().tag();
    // Each enemy is aimed at by its largest collider, the body rather than a hand.
    struct Candidate {
        scene::Object* enemy;
        core::Vec3 aimAt;
        float volume;
    };
    std::vector<Candidate> candidates;
    for (physics::Collider* collider : physics->overlapSphere(eye, sightDistance, enemies)) {
        scene::Object& enemy = collider->object().root();
        if (&enemy == &hub->object().root() || enemy.tag() == side || (targetAlive && !targetAlive(enemy))) continue;
        const physics::Bounds bounds = collider->bounds();
        const core::Vec3 size = bounds.size();
        const float volume = size.x * size.y * size.z;
        auto known = std::ranges::find(candidates, &enemy, &Candidate::enemy);
        if (known == candidates.end())
            candidates.push_back({&enemy, bounds.centre(), volume});
        else if (volume > known->volume)
            *known = {&enemy, bounds.centre(), volume};
    }
    // The one that asks the least of the player: near, and little to turn; seen only when a shot would meet it first.
    // Solids only: a hit zone is often a trigger, and what stands behind the aim point does not hide it.
    const physics::CastFilter shots{.layers = CollisionLayers::BulletBlockers_mod};
    const core::Vec3 looking = CommonUtility::directionOf(hub->Rotation.get());
    std::optional<std::pair<scene::Object*, core::Vec3>> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates) {
        const core::Vec3 toward = candidate.aimAt - eye;
        const float distance = glm::length(toward);
        if (distance < 1e-3f) continue;
        const float turn = glm::degrees(std::acos(std::clamp(glm::dot(toward / distance, looking), -1.0f, 1.0f)));
        const float cost = distance + turn * kMetresPerDegreeOfTurn;
        if (cost >= bestCost) continue;
        const auto hit = physics->raycast(eye, toward, distance, shots);
        if (hit && &hit->object().root() != candidate.enemy && hit->distance < distance - kAimPointDepth) continue;
        bestCost = cost;
        best = std::pair{candidate.enemy, candidate.aimAt};
    }
    return best;
}

void Autopilot::dragLook(input::Input& input, core::Vec2 pixels) {
    const TouchLookArea* pad = controls_.pad;
    if (!pad) return;
    const core::Vec2 centre = centreOf(pad->object());
    const auto& fingers = input.fingers();
    const auto held = std::ranges::find_if(fingers, [](const input::Finger& f) { return f.id == kLookFinger; });
    if (lookDown_ && held != fingers.end() && glm::length(held->position - centre) > kLookFingerReach) {
        input.fingerUp(kLookFinger);
        lookDown_ = false;
    }
    if (!lookDown_) {
        input.fingerDown(kLookFinger, centre);
        lookDown_ = true;
        return;
    }
    input.fingerMoved(kLookFinger, (held != fingers.end() ? held->position : centre) + pixels);
}

bool Autopilot::wallAhead() const {
    PlayerEventHub* hub = controls_.hub;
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
    controlsAge_ += time().delta();
    const float phase = std::fmod(clock_, kCycleSeconds);
    controls();

    const auto found = fighting_ ? findTarget() : std::nullopt;
    target_ = found ? found->first : nullptr;
    PlayerEventHub* hub = controls_.hub;
    auto* camera = hub ? hub->object().getInChildren<PlayerCamera>() : nullptr;
    float aimError = 180;
    core::Vec2 aimDrag{};
    bool closeEnough = false;
    if (found && camera) {
        const core::Vec3 eye = camera->object().position();
        const core::Vec3 toward = found->second - eye;
        closeEnough = glm::length(toward) <= fightDistance;
        const core::Vec2 wanted = CommonUtility::pitchYawOf(toward);
        const core::Vec2 now = hub->Rotation.get();
        const core::Vec2 error{CommonUtility::signedAngle(wanted.x - now.x),
                               CommonUtility::signedAngle(wanted.y - now.y)};
        aimError = glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(toward), CommonUtility::directionOf(now)), -1.0f, 1.0f)));
        const TouchLookArea* pad = controls_.pad;
        const auto* application = world().findSystem<window::Application>();
        if (pad && application && application->screenSize().x > 0 && application->screenSize().y > 0) {
            const core::Vec2 screen{application->screenSize()};
            // Degrees of turn for one pixel of finger travel, across and up.
            const core::Vec2 perPixel = core::Vec2{pad->lookSensitivityValue, pad->lookSensitivityValue_Y} *
                                        pad->degreesPerLookUnit * lookDragShare / screen;
            // The pad turns right for a drag to the right and up for a drag up the screen's y, which lowers the pitch.
            if (perPixel.x > 0 && perPixel.y > 0) {
                aimDrag = glm::clamp(core::Vec2{error.y / perPixel.x, -error.x / perPixel.y} * kAimGain,
                                     core::Vec2{-kAimPixelsPerFrame}, core::Vec2{kAimPixelsPerFrame});
            }
        }
    }

    const TouchMoveStick* stick = controls_.stick;
    if (stick) {
        const core::Vec2 centre = centreOf(stick->object());
        if (!stickDown_) {
            input->fingerDown(kStickFinger, centre);
            stickDown_ = true;
        } else {
            // In a fight it stands its ground once near enough, so the shots stay steady.
            const float push = found && closeEnough ? 0.0f : 0.9f;
            input->fingerMoved(kStickFinger, centre + core::Vec2{0, stick->radius * push});
        }
    }

    if (found) {
        dragLook(*input, aimDrag);
        const bool onTarget = aimError <= fireCone;
        const auto pressFire = [&](bool wanted) {
            const TouchControl* fire = button(nameOf(Action::Attack), false);
            if (!fire) return;
            if (wanted && !fireDown_) input->fingerDown(kFireFinger, centreOf(fire->object()));
            if (!wanted && fireDown_) input->fingerUp(kFireFinger);
            fireDown_ = wanted;
        };
        pressFire(onTarget);
        if (onTarget) ++framesFired_;
        return;
    }

    if (turnFramesLeft_ == 0 && wallAhead()) {
        turnFramesLeft_ = kTurnFrames;
        turnDirection_ = std::fmod(clock_, 2.0f) < 1 ? 1.0f : -1.0f;
    }
    const bool sweeping = phase > kCycleSeconds - 0.5f;
    const TouchLookArea* pad = controls_.pad;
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
        const TouchControl* pressed = button(nameOf(action), true);
        if (!pressed) return;
        if (wanted && !down) input->fingerDown(finger, centreOf(pressed->object()));
        if (!wanted && down) input->fingerUp(finger);
        down = wanted;
    };
    pressButton(Action::Attack, kFireFinger, fireDown_, phase < kBurstSeconds);
    pressButton(Action::Jump, kJumpFinger, jumpDown_, phase > kJumpAt && phase < kJumpAt + 0.1f);
}

} // namespace first_person
