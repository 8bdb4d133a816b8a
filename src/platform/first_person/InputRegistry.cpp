/*
 * Gathers the input sources at most once a frame, on the first question asked, and answers later
 * questions from the stored result. Press and release edges come from comparing that result with
 * the previous frame's. Questions by action name try the gathered input first and turn to the
 * callback tables only when it does not say yes, whereas a look axis adds both together. Owners
 * are held by handle, so entries of dead ones are skipped.
 */
#include "platform/first_person/InputRegistry.h"

#include "platform/scene/World.h"

namespace first_person {

InputRegistry::InputRegistry(scene::World& world) : world_(world) {
    // Creates an empty entry for each known action in all three tables. `addAnswer` and `ask` look
    // up without inserting, so a name absent from the tables gains no answers through them.
    for (const std::string_view name : kActionNames) {
        ButtonDownCallbacks[std::string{name}];
        ButtonHoldCallbacks[std::string{name}];
        ButtonUpCallbacks[std::string{name}];
    }
}

InputRegistry& InputRegistry::of(scene::World& world) {
    if (auto* found = world.findSystem<InputRegistry>()) return *found;
    return world.addSystem<InputRegistry>(world);
}

void InputRegistry::addSource(const core::Tracked& owner, InputSource& source) {
    // One source per owner: a second call replaces the first and moves it to the end of the order.
    removeSource(owner);
    sources_.push_back({&owner, &source});
}

void InputRegistry::removeSource(const core::Tracked& owner) {
    std::erase_if(sources_, [&](const Source& entry) { return !entry.owner || entry.owner == &owner; });
}

const PlayerInput& InputRegistry::frame() {
    const int now = world_.time().frame();
    if (gatheredFrame_ == now) return frame_;
    // A frame with no gathering in between still counts as the frame before, so edges never repeat.
    previous_ = gatheredFrame_ == now - 1 ? frame_ : PlayerInput{};
    // Marked before the sources run, so a source that calls `frame()` while contributing gets the
    // input merged so far instead of starting another gathering.
    gatheredFrame_ = now;
    frame_ = {};
    std::erase_if(sources_, [](const Source& entry) { return !entry.owner; });
    const auto sources = sources_;
    for (const Source& entry : sources) {
        if (!entry.owner) continue;
        PlayerInput wishes;
        entry.source->contribute(wishes);
        // Sources with empty wishes leave the type alone; when several give input in one frame,
        // the last in the list decides.
        if (!wishes.isEmpty()) controlType_ = entry.source->controlType();
        frame_.merge(wishes);
    }
    return frame_;
}

bool InputRegistry::pressed(Action action) {
    // `frame()` has to come first, as it is what moves the old input into `previous_`.
    const PlayerInput& now = frame();
    return now.isHeld(action) && !previous_.isHeld(action);
}

bool InputRegistry::released(Action action) {
    const PlayerInput& now = frame();
    return !now.isHeld(action) && previous_.isHeld(action);
}

bool InputRegistry::addAnswer(ButtonTable& table, std::string_view action, const core::Tracked& owner,
                              ButtonAnswer answer) {
    const auto found = table.find(action);
    if (found == table.end()) return false;
    found->second.emplace_back(&owner, std::move(answer));
    return true;
}

void InputRegistry::removeAnswers(ButtonTable& table, const core::Tracked& owner) {
    for (auto& [action, answers] : table)
        std::erase_if(answers, [&](const auto& entry) { return !entry.first || entry.first == &owner; });
}

bool InputRegistry::ask(ButtonTable& table, std::string_view action, bool hold) {
    const auto found = table.find(action);
    if (found == table.end()) return false;
    // A copy, so an answer may add or remove answers while being asked. Asking stops at the first
    // yes, so later answers are not called.
    const auto answers = found->second;
    return std::ranges::any_of(answers, [&](const auto& entry) { return entry.first && entry.second(action, hold); });
}

bool InputRegistry::isDown(std::string_view action) {
    const std::optional<Action> known = actionNamed(action);
    return (known && pressed(*known)) || ask(ButtonDownCallbacks, action, false);
}

bool InputRegistry::isHeld(std::string_view action) {
    const std::optional<Action> known = actionNamed(action);
    return (known && frame().isHeld(*known)) || ask(ButtonHoldCallbacks, action, true);
}

bool InputRegistry::isUp(std::string_view action) {
    const std::optional<Action> known = actionNamed(action);
    return (known && released(*known)) || ask(ButtonUpCallbacks, action, false);
}

bool InputRegistry::anyState(std::string_view action) {
    const std::optional<Action> known = actionNamed(action);
    if (known && frame().isHeld(*known)) return true;
    return ask(ButtonDownCallbacks, action, false) || ask(ButtonHoldCallbacks, action, true) ||
           ask(ButtonUpCallbacks, action, false);
}

void InputRegistry::addLookAxisCallback(const core::Tracked& owner, LookAnswer answer) {
    lookAnswers_.emplace_back(&owner, std::move(answer));
}

void InputRegistry::removeLookAxisCallback(const core::Tracked& owner) {
    std::erase_if(lookAnswers_, [&](const auto& entry) { return !entry.first || entry.first == &owner; });
}

float InputRegistry::axis(std::string_view name) {
    // Any other name starts at 0 here, but the callbacks are still asked about it.
    float value = name == "Mouse X" ? frame().look.x : name == "Mouse Y" ? frame().look.y : 0;
    const auto answers = lookAnswers_;
    for (const auto& [owner, answer] : answers) {
        if (owner) value += answer(name);
    }
    return value;
}

} // namespace first_person
