/*
 * Turns reports that arrive at any time into a state that holds still for a whole frame. The
 * reporting calls only queue; `beginFrame` clears the last frame's changes and then applies the
 * queues. A report that would hide an earlier change of the same finger or key waits for a later
 * frame, so quick taps are not lost.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace input {
namespace {

using Phase = Finger::Phase;

// This relies on the letters, the digits and the keys from `Space` on each having consecutive
// values in `Key`.
Key keyAfter(Key first, std::ptrdiff_t steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// Reports of one finger or key keep their order: once one has to wait, those behind it wait too.
template <class Report, class Source, class Apply>
void applyInOrder(std::vector<Report>& reports, Source Report::*source, Apply apply) {
    std::vector<Report> waiting;
    for (const Report& report : reports) {
        // If a finger's move has to wait, its lift waits too, even if it could be applied, while
        // other fingers' reports go on.
        const bool isBehindAnother = std::ranges::find(waiting, report.*source, source) != waiting.end();
        if (isBehindAnother || !apply(report)) waiting.push_back(report);
    }
    reports = std::move(waiting);
}

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    constexpr auto kFromSpaceOn =
        std::to_array<std::string_view>({"space", "tab", "escape", "enter", "backspace", "delete", "shift", "ctrl",
                                         "left", "right", "up", "down", "home", "end", "mouseleft", "mouseright"});

    std::string lower;
    // Going through `unsigned char` matters, because `std::tolower` is undefined for negative
    // values.
    for (const unsigned char c : name)
        lower += static_cast<char>(std::tolower(c));
    // "Digit7" becomes "7" and then takes the same path as a bare digit.
    if (lower.size() == 6 && lower.starts_with("digit")) lower.erase(0, 5);
    if (lower == "esc") lower = "escape";

    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return keyAfter(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return keyAfter(Key::Digit0, lower[0] - '0');
    const auto found = std::ranges::find(kFromSpaceOn, lower);
    if (found == kFromSpaceOn.end()) return std::nullopt;
    // The names must stand in the order of the enum: "tab" is at 1, so it gives the key one after
    // `Space`.
    return keyAfter(Key::Space, found - kFromSpaceOn.begin());
}

void Input::fingerDown(FingerId id, core::Vec2 position) { fingerReports_.push_back({id, Phase::Began, position}); }
void Input::fingerMoved(FingerId id, core::Vec2 position) { fingerReports_.push_back({id, Phase::Held, position}); }
void Input::fingerUp(FingerId id) { fingerReports_.push_back({id, Phase::Ended}); }
void Input::keyChanged(Key key, bool down) {
    keyReports_.push_back({key, down});
    // Each press reported is kept as a keystroke, even a repeat that changes no key state;
    // releases are not.
    if (down) comingKeystrokes_.push_back({key, {}});
}

void Input::textTyped(std::string_view text) {
    comingText_ += text;
    // Text joins the last entry if that is text too; after a key it starts its own, so the order
    // of keys and text is kept.
    if (comingKeystrokes_.empty() || comingKeystrokes_.back().key) comingKeystrokes_.push_back({});
    comingKeystrokes_.back().text += text;
}

void Input::mouseMoved(core::Vec2 delta) { comingMouseDelta_ += delta; }
void Input::wheelTurned(float notches) { comingWheel_ += notches; }

void Input::releaseAll() {
    // Waiting reports are dropped first, so a touch not yet applied never lands. The cancels and
    // releases queued next take effect at the next `beginFrame`.
    fingerReports_.clear();
    keyReports_.clear();
    for (const Finger& finger : fingers_)
        fingerReports_.push_back({finger.id, Phase::Cancelled});
    for (std::size_t key = 0; key < down_.size(); ++key) {
        if (down_[key]) keyChanged(static_cast<Key>(key), false);
    }
}

void Input::beginFrame() {
    // A finger that ended stays for the rest of that frame and leaves here, so its last phase can
    // be seen.
    std::erase_if(fingers_, std::mem_fn(&Finger::isLeaving));
    for (Finger& finger : fingers_)
        finger = {finger.id, Phase::Held, finger.position};
    pressed_.reset();
    released_.reset();

    applyInOrder(fingerReports_, &FingerReport::id, [this](const FingerReport& report) { return apply(report); });
    applyInOrder(keyReports_, &KeyReport::key, [this](const KeyReport& report) { return apply(report); });
    typed_ = std::exchange(comingText_, {});
    keystrokes_ = std::exchange(comingKeystrokes_, {});
    mouseDelta_ = std::exchange(comingMouseDelta_, {});
    wheel_ = std::exchange(comingWheel_, 0);
}

bool Input::apply(const FingerReport& report) {
    const auto finger = std::ranges::find(fingers_, report.id, &Finger::id);
    if (finger == fingers_.end()) {
        const bool lands = report.phase == Phase::Began && fingers_.size() < kMostFingers;
        if (lands) fingers_.push_back({report.id, Phase::Began, report.position});
        // Reports of an unknown finger are used up, not kept: a move or lift without a landing, or
        // a landing beyond `kMostFingers`.
        return true;
    }
    // A finger is seen where it landed before it is seen anywhere else.
    if (finger->phase != Phase::Held) return false;

    if (report.phase == Phase::Ended || report.phase == Phase::Cancelled) {
        finger->phase = report.phase;
    } else {
        // Moves within a frame add up: from 10 to 13 to 17 gives 3 + 4 = 7. The position must be
        // updated after the delta, which is measured from the old one.
        finger->delta += report.position - finger->position;
        finger->position = report.position;
    }
    return true;
}

bool Input::apply(const KeyReport& report) {
    const std::size_t key = index(report.key);
    // A repeat of the state the key already has is used up without a new press.
    if (down_[key] == report.down) return true;
    // A key changes once a frame. Pressed and released between two frames, it shows as pressed in
    // the first and released in the next.
    if (pressed_[key] || released_[key]) return false;
    down_[key] = report.down;
    (report.down ? pressed_ : released_).set(key);
    return true;
}

} // namespace input
