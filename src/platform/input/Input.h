#pragma once

#include "platform/core/Math.h"
#include "platform/scene/System.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace input {

inline constexpr std::size_t kMostFingers = 10;

// Letters and digits are named after their place on a US keyboard.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Tab, Escape, Enter, Backspace, Delete, Shift, Ctrl, Left, Right, Up, Down, Home, End,
    MouseLeft, MouseRight, // Only while the mouse is captured; a free mouse is a finger.
    Count
};
// clang-format on

// The enumerator's name in any case, or a bare digit.
std::optional<Key> keyNamed(std::string_view name);

using FingerId = std::int64_t;

// One finger in one frame. Screen positions are pixels from the bottom left.
struct Finger {
    enum class Phase { Began, Held, Ended, Cancelled };

    FingerId id;
    Phase phase;
    core::Vec2 position;
    core::Vec2 delta; // Since the last frame.

    bool isLeaving() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// One step of typing, as the player made it: text, or a press of a key between texts.
struct Keystroke {
    std::optional<Key> key; // Unset for text.
    std::string text;
};

// What the player's hands do, as one picture for each frame. The window, a script or a test reports at any time; the
// reports show from the next frame on. Nothing is lost: a press and release within one frame show in two.
class Input : public scene::System {
public:
    void fingerDown(FingerId id, core::Vec2 position);
    void fingerMoved(FingerId id, core::Vec2 position);
    void fingerUp(FingerId id);
    void keyChanged(Key key, bool down);
    void textTyped(std::string_view text);
    void mouseMoved(core::Vec2 delta);
    void wheelTurned(float notches);

    // Cancels every finger and releases every key.
    void releaseAll();

    // In the order in which they landed.
    std::span<const Finger> fingers() const { return fingers_; }

    bool isDown(Key key) const { return down_[index(key)]; }
    bool wasPressed(Key key) const { return pressed_[index(key)]; }
    bool wasReleased(Key key) const { return released_[index(key)]; }
    const std::string& typedText() const { return typed_; }
    // The frame's typing in the order it came: text and key presses interleaved, every press of a key that went down
    // more than once within the frame included, so that a fast typist's Backspace takes what it followed.
    std::span<const Keystroke> keystrokes() const { return keystrokes_; }
    core::Vec2 mouseDelta() const { return mouseDelta_; } // Of a captured mouse; y is up.
    float wheel() const { return wheel_; }

    // Wishes of the game, which the window follows.
    bool wantsMouseCaptured = false;
    bool wantsTextEntry = false;

    void beginFrame() override;

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    struct FingerReport {
        FingerId id;
        Finger::Phase phase;
        core::Vec2 position;
    };

    struct KeyReport {
        Key key;
        bool down;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    // False if the report has to wait for the next frame.
    bool apply(const FingerReport& report);
    bool apply(const KeyReport& report);

    std::vector<Finger> fingers_;
    Keys down_;
    Keys pressed_;
    Keys released_;
    std::string typed_;
    std::vector<Keystroke> keystrokes_;
    core::Vec2 mouseDelta_;
    float wheel_ = 0;

    std::vector<FingerReport> fingerReports_;
    std::vector<KeyReport> keyReports_;
    std::string comingText_;
    std::vector<Keystroke> comingKeystrokes_;
    core::Vec2 comingMouseDelta_;
    float comingWheel_ = 0;
};

} // namespace input
