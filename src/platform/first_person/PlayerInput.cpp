/*
 * Converts between actions and their names by position in `kActionNames`, and folds several input
 * sources into one.
 */
#include "platform/first_person/PlayerInput.h"

namespace first_person {

std::optional<Action> actionNamed(std::string_view name) {
    for (std::size_t index = 0; index < kActionCount; ++index) {
        if (kActionNames[index] == name) return static_cast<Action>(index);
    }
    return std::nullopt;
}

std::string_view nameOf(Action action) { return kActionNames[static_cast<std::size_t>(action)]; }

void PlayerInput::merge(const PlayerInput& other) {
    // Clamping at each merge makes order matter: 1, 1, -1 gives 0, not 1.
    move = glm::clamp(move + other.move, core::Vec2{-1, -1}, core::Vec2{1, 1});
    look += other.look;
    held |= other.held;
}

} // namespace first_person
