#pragma once

#include "platform/animation/AnimationDriver.h"
#include "platform/animation/AnimationState.h"

#include <memory>
#include <string_view>
#include <vector>

namespace animation {

// Plays clips by name on its object and the objects below it, with no state machine: a weapon's fire, reload and
// inspect motions, a popup's opening. Several clips can play at once; their weights blend.
//
//     auto& player = model.add<animation::ClipPlayer>();
//     player.addClip("animations/weapons/rifle_fire.json");
//     player.rewind("rifle_fire");
//     player.sample();
//     player.play("rifle_fire");
class ClipPlayer : public AnimationDriver {
public:
    // Played when the object starts, if `playAutomatically` is set.
    ClipRef defaultClip;
    bool playAutomatically = true;

    // The name is the clip's own unless given; a second clip of one name replaces the first.
    void addClip(ClipRef clip, std::string_view name = {});
    void addClip(std::string_view assetPath) { addClip(Clip::load(assetPath)); }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    AnimationState* state(std::string_view name) { return find(name); }
    const AnimationState* state(std::string_view name) const { return find(name); }
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Plays the clip alone at full weight; the others stop. Without a name, the default clip. A clip that is already
    // playing goes on from where it is; an unknown name is a logged error and gives false.
    bool play(std::string_view name = {});

    // Fades the clip in over the seconds while all others fade out and then stop.
    bool crossFade(std::string_view name, float fadeLength = kDefaultFade);

    void stop();
    void stop(std::string_view name);

    // Back to the clip's start, playing or not.
    void rewind();
    void rewind(std::string_view name);

    // Writes the pose at the present times now, without moving them.
    void sample();

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    static constexpr float kDefaultFade = 0.3f;

protected:
    void onStart() override;
    void step(float seconds) override;

private:
    struct Fade {
        float target = 0;
        float rate = 0; // Weight per second; 0 for none.
    };
    struct Entry {
        std::unique_ptr<AnimationState> state;
        Fade fade;
    };

    AnimationState* find(std::string_view name) const;
    AnimationState* findOrLog(std::string_view name);
    void start(AnimationState& state);
    void sampleAll();

    std::vector<Entry> states_;
};

} // namespace animation
