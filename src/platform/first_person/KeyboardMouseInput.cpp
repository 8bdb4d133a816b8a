/*
 * Turns held keys, mouse travel and the wheel into the player's wishes. While enabled it is
 * registered as a source with the world's InputRegistry, and contribute fills in the wishes it is
 * handed. Separately, onUpdate decides each frame whether the mouse should be captured. Turning
 * capturesPointer off stops both the capture and the mouse look.
 */
#include "platform/first_person/KeyboardMouseInput.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"

namespace first_person {
namespace {

using input::Key;

struct Binding {
    Key key;
    Action action;
};

// clang-format off
constexpr Binding kBindings[] = {
    {Key::MouseLeft, Action::Attack}, {Key::MouseRight, Action::Zoom}, {Key::R, Action::Reload},
    {Key::Space, Action::Jump},       {Key::Ctrl, Action::Crouch},     {Key::Shift, Action::Run},
    {Key::F, Action::Interact},       {Key::G, Action::Drop},          {Key::E, Action::Swap},
    {Key::B, Action::Buy},            {Key::Tab, Action::Scoreboard},  {Key::Escape, Action::Options},
    {Key::Digit1, Action::Weapon1},   {Key::Digit2, Action::Weapon2},  {Key::Digit3, Action::Weapon3},
    {Key::Digit4, Action::Weapon4},
};
// clang-format on

} // namespace

void KeyboardMouseInput::onEnable() { InputRegistry::of(world()).addSource(*this, *this); }

void KeyboardMouseInput::onDisable() {
    InputRegistry::of(world()).removeSource(*this);
    // onUpdate does not run while this is disabled, so the flag is cleared here; otherwise the
    // mouse would stay captured.
    if (auto* input = world().findSystem<input::Input>()) input->wantsMouseCaptured = false;
}

void KeyboardMouseInput::onUpdate() {
    auto* input = world().findSystem<input::Input>();
    const auto* application = world().findSystem<window::Application>();
    // Without a window application, focus is taken as given.
    if (input) input->wantsMouseCaptured = capturesPointer && (!application || application->hasFocus());
}

void KeyboardMouseInput::contribute(PlayerInput& wishes) {
    const auto* input = world().findSystem<input::Input>();
    if (!input || !isActiveAndEnabled()) return;
    const auto down = [&](Key key) { return input->isDown(key) ? 1.0f : 0.0f; };
    wishes.move = {down(Key::D) + down(Key::Right) - down(Key::A) - down(Key::Left),
                   down(Key::W) + down(Key::Up) - down(Key::S) - down(Key::Down)};
    // W with Up adds up to 2. Clamping before the normalising step keeps W, Up and D an even
    // diagonal, (1, 1) and then about (0.71, 0.71), where (1, 2) would lean forward.
    wishes.move = glm::clamp(wishes.move, core::Vec2{-1, -1}, core::Vec2{1, 1});
    // Diagonals are no faster than straight lines.
    if (glm::length(wishes.move) > 1) wishes.move = glm::normalize(wishes.move);
    if (capturesPointer) wishes.look = input->mouseDelta() * degreesPerPixel;
    for (const Binding& binding : kBindings)
        wishes.hold(binding.action, input->isDown(binding.key));
    wishes.hold(Action::NextWeapon, input->wheel() < 0);
    wishes.hold(Action::PreviousWeapon, input->wheel() > 0);
}

} // namespace first_person
