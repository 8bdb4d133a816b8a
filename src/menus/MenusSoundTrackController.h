#pragma once

#include "platform/scene/Behaviour.h"

#include <string_view>

// The menu music: the object that carries it beside its audio source keeps itself across scene loads as the single
// instance, so the music plays on between menu scenes; a second copy destroys itself at once. A match scene's
// `DeactivateMenusSoundTrack` ends it, and the next menu scene's music object takes over.
namespace menus {

// The soundscape that the menus play: loops of different lengths in time with each other.
inline constexpr std::string_view kMenuMusic = "scapes/menu";
inline constexpr float kMenuMusicVolume = 0.55f;

class MenusSoundTrackController : public scene::Behaviour {
public:
    static MenusSoundTrackController* instance;

    void DestroyMe();

protected:
    void onCreate() override;
    void onDestroy() override;
};

// Stops the menu music in the first frame of its scene; with no music anywhere for 1000 frames it removes its own
// object.
class DeactivateMenusSoundTrack : public scene::Behaviour {
public:
    static constexpr int kMostPolls = 1000;

protected:
    void onStart() override { startRoutine(stopTheMusic()); }

private:
    scene::Routine stopTheMusic();
    int polls_ = 0;
};

} // namespace menus
