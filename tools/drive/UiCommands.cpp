/*
 * Turns script commands into touches, keys and typed text, and checks the texts on the screen. The
 * input commands hand an event to the input system and then run frames, so that the game has
 * reacted before the next command. A tap by name first finds its widget and makes sure that a
 * press there would reach it, while the monkey presses at random points without such checks. The
 * text commands all read the UI system's visible texts, and a failed check throws Failure.
 */
#include "drive/UiCommands.h"

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Application.h"

#include <memory>

namespace drive {
namespace {

// Fingers of `tap` and `monkey` use ids that scripts are unlikely to, so they never take over a scripted finger.
constexpr input::FingerId kTapFinger = 1'000'001;
constexpr input::FingerId kMonkeyFinger = 1'000'002;

// The monkey acts about four times a second; drags take a sixth of a second.
constexpr int kMonkeyFramesPerAction = 15;
// Must not exceed kMonkeyFramesPerAction - 1: a drag runs one frame for the press and ten for the
// moves, then the remaining 15 - 10 - 1 = 4, which would otherwise turn negative.
constexpr int kMonkeyDragFrames = 10;

ui::UiSystem& uiOf(Driver& driver) { return driver.world().system<ui::UiSystem>(); }
input::Input& inputOf(Driver& driver) { return driver.world().system<input::Input>(); }

float screenHeight(Driver& driver) {
    // Read on each call, so that positions follow a change of the screen's size.
    return static_cast<float>(driver.world().system<window::Application>().screenSize().y);
}

// Script positions are pixels from the top left; the game's are from the bottom left.
core::Vec2 fromTopLeft(Driver& driver, float x, float y) { return {x, screenHeight(driver) - y}; }

std::vector<std::string> visibleTexts(Driver& driver) {
    std::vector<std::string> texts;
    for (const ui::Text* text : uiOf(driver).visibleTexts())
        texts.push_back(text->plainText());
    return texts;
}

// A part of one text is enough; a phrase split over two texts is not found.
bool isShown(Driver& driver, std::string_view wanted) {
    return std::ranges::any_of(visibleTexts(driver),
                               [&](const std::string& text) { return core::contains(text, wanted); });
}

// The widget that a tap on "T" means: the control of a visible text that reads T (exactly, or else containing it),
// or else the active object of that name.
scene::Object& tapTarget(Driver& driver, std::string_view wanted) {
    const std::vector<ui::Text*> texts = uiOf(driver).visibleTexts();
    ui::Text* found = nullptr;
    // An exact match wins over an earlier partial one: with "Play again" before "Play" on the
    // screen, "Play" finds the second. Among equals the first in the list is kept.
    for (ui::Text* text : texts) {
        if (core::trimmed(text->plainText()) == wanted) found = found ? found : text;
    }
    for (ui::Text* text : texts) {
        if (!found && core::contains(text->plainText(), wanted)) found = text;
    }
    if (found) {
        // The label itself is returned if nothing takes its press; tap then fails, since it
        // demands a press target.
        scene::Object* control = ui::UiSystem::pressTargetOf(found->object());
        return control ? *control : found->object();
    }
    if (scene::Object* named = driver.world().findByName(wanted)) return *named;
    throw Failure{"no visible widget has that text, and no active object that name"};
}

// Every visible label fits its box, shrunk or wrapped as it may be, and every character of it has a glyph.
void expectTextsFit(Driver& driver) {
    // Faults are gathered rather than thrown at once, so that one run names them all; a text can
    // appear twice, for its size and for its glyphs.
    std::vector<std::string> faults;
    for (ui::Text* text : uiOf(driver).visibleTexts()) {
        if (!text->fits()) faults.push_back(fmt::format("\"{}\" overflows", text->plainText()));
        if (uiOf(driver).typesetter().shape(text->text(), text->settings()).hasMissingGlyphs)
            faults.push_back(fmt::format("\"{}\" misses glyphs", text->plainText()));
    }
    if (!faults.empty()) throw Failure{fmt::format("{}", fmt::join(faults, "; "))};
}

// Every check comes before the finger goes down, so a failed tap leaves no touch behind.
void tap(Driver& driver, std::string_view wanted) {
    scene::Object& target = tapTarget(driver, wanted);
    const ui::RectTransform* rect = target.get<ui::RectTransform>();
    if (!rect) throw Failure{"it has no rectangle on the screen"};
    const core::Vec2 centre = rect->screenBounds().centre();
    const ui::UiSystem::Hit hit = uiOf(driver).hitAt(centre);
    // Press targets are compared rather than objects, because the topmost graphic at the centre
    // may be the button's own label.
    if (!hit.pressTarget || hit.pressTarget != ui::UiSystem::pressTargetOf(target)) {
        const std::string cover = hit.graphic ? hit.graphic->object().name() : "nothing that takes a press";
        throw Failure{fmt::format("\"{}\" covers it", cover)};
    }
    if (const auto* control = target.get<ui::Selectable>(); control && !control->isInteractable())
        throw Failure{"it cannot be pressed now"};
    inputOf(driver).fingerDown(kTapFinger, centre);
    // Press and release get a frame each, so that the game sees the finger down before it is
    // lifted.
    driver.runFrames(1);
    inputOf(driver).fingerUp(kTapFinger);
    driver.runFrames(1);
}

// Each action takes 15 frames and is played whole, so the time is rounded up: 50 frames make 4
// actions, or 60 frames. The caller keeps the generator, which goes on from call to call.
void monkey(Driver& driver, core::Random& random, float seconds) {
    auto& application = driver.world().system<window::Application>();
    const int frames = static_cast<int>(seconds / kFrameSeconds);
    for (int frame = 0; frame < frames; frame += kMonkeyFramesPerAction) {
        const core::Vec2 screen{application.screenSize()};
        // Braces fix the order of the draws, x before y; as arguments of a plain function call
        // they could be drawn in either order, and one seed could give different touches.
        const core::Vec2 from{random.range(0.0f, screen.x - 1), random.range(0.0f, screen.y - 1)};
        // Of the actions, about 70% are taps, 22% drags and 8% a loss of focus.
        const float choice = random.value();
        auto& input = inputOf(driver);
        if (choice < 0.7f) {
            input.fingerDown(kMonkeyFinger, from);
            driver.runFrames(1);
            input.fingerUp(kMonkeyFinger);
            driver.runFrames(kMonkeyFramesPerAction - 1);
        } else if (choice < 0.92f) {
            const core::Vec2 to{random.range(0.0f, screen.x - 1), random.range(0.0f, screen.y - 1)};
            input.fingerDown(kMonkeyFinger, from);
            driver.runFrames(1);
            // Counting from 1 to 10 makes the last move land exactly on the end point; step 5 is
            // halfway.
            for (int step = 1; step <= kMonkeyDragFrames; ++step) {
                inputOf(driver).fingerMoved(kMonkeyFinger,
                                            core::lerp(from, to, static_cast<float>(step) / kMonkeyDragFrames));
                driver.runFrames(1);
            }
            inputOf(driver).fingerUp(kMonkeyFinger);
            driver.runFrames(kMonkeyFramesPerAction - kMonkeyDragFrames - 1);
        } else {
            // Leaving the game and coming back, as a phone's home button does: the game hears it as from the window.
            driver.game().setFocus(false);
            input.releaseAll();
            driver.runFrames(kMonkeyFramesPerAction / 2);
            driver.game().setFocus(true);
            // The rest is found by subtraction because 15 / 2 is cut to 7: 7 + 8 frames keep the
            // action at 15.
            driver.runFrames(kMonkeyFramesPerAction - kMonkeyFramesPerAction / 2);
        }
        // Once the game asks to quit, the remaining actions are dropped.
        if (application.wantsToQuit()) return;
    }
}

} // namespace

// Prints nothing when the world has no UI system. Line feeds become spaces, so that each text
// stays on one line.
void printVisibleTexts(Driver& driver) {
    auto* ui = driver.world().findSystem<ui::UiSystem>();
    if (!ui) return;
    driver.output() << "visible texts:\n";
    for (const std::string& text : visibleTexts(driver))
        driver.output() << "  " << core::replaceAll(text, "\n", " ") << '\n';
}

void addUiCommands(Driver& driver) {
    driver.addCommand("tap", [&](Arguments& arguments) { tap(driver, arguments.text()); });
    driver.addCommand("down", [&](Arguments& arguments) {
        const input::FingerId id = arguments.whole();
        // The coordinates are read into variables first, since each call takes the next argument
        // and the order within one function call is not fixed.
        const float x = arguments.number();
        const float y = arguments.number();
        // The finger stays down until "up" names the same id, so scripts can hold several at once.
        inputOf(driver).fingerDown(id, fromTopLeft(driver, x, y));
        driver.runFrames(1);
    });
    driver.addCommand("move", [&](Arguments& arguments) {
        const input::FingerId id = arguments.whole();
        const float x = arguments.number();
        const float y = arguments.number();
        inputOf(driver).fingerMoved(id, fromTopLeft(driver, x, y));
        driver.runFrames(1);
    });
    driver.addCommand("up", [&](Arguments& arguments) {
        inputOf(driver).fingerUp(arguments.whole());
        driver.runFrames(1);
    });
    driver.addCommand("key", [&](Arguments& arguments) {
        const std::string name = arguments.text();
        const std::optional<input::Key> key = input::keyNamed(name);
        // An unknown name fails before any key event is sent.
        if (!key) throw Failure{fmt::format("there is no key named \"{}\"", name)};
        inputOf(driver).keyChanged(*key, arguments.either("down", "up"));
        driver.runFrames(1);
    });
    driver.addCommand("type", [&](Arguments& arguments) {
        inputOf(driver).textTyped(arguments.text());
        driver.runFrames(1);
    });
    driver.addCommand("texts", [&](Arguments&) {
        for (const std::string& text : visibleTexts(driver))
            driver.output() << core::replaceAll(text, "\n", " ") << '\n';
    });
    driver.addCommand("expect texts fit", [&](Arguments&) { expectTextsFit(driver); });
    driver.addCommand("expect no text", [&](Arguments& arguments) {
        // Looks once, at the present frame; "until text" is the one that waits.
        if (isShown(driver, arguments.text())) throw Failure{"a visible text has it"};
    });
    driver.addCommand("expect text", [&](Arguments& arguments) {
        if (!isShown(driver, arguments.text())) throw Failure{"no visible text has it"};
    });
    driver.addCommand("until text", [&](Arguments& arguments) {
        // Read outside the condition, which runs repeatedly and would otherwise take a further
        // argument each time. What is left of the arguments goes to waitUntil.
        const std::string wanted = arguments.text();
        driver.waitUntil([&] { return isShown(driver, wanted); }, arguments);
    });
    // One sequence of touches for the whole script, so that a monkey played in parts goes on where it stopped
    // rather than repeating its first touches.
    driver.addCommand("monkey",
                      [&driver, random = std::make_shared<core::Random>(driver.game().seed() ^ 0x6d6f6e6b6579ULL)](
                          Arguments& arguments) { monkey(driver, *random, arguments.seconds()); });
}

} // namespace drive
