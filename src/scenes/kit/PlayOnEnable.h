#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/scene/Behaviour.h"

#include <string>

// Plays a clip of the object's clip player from its start each time the object is switched on, so that showing an
// object again, as the counters do to restart their effects, plays its motion again.
namespace scenes::kit {

class PlayOnEnable : public scene::Behaviour {
public:
    std::string clip;

protected:
    void onEnable() override {
        if (auto* player = object().get<animation::ClipPlayer>()) {
            player->rewind(clip);
            player->play(clip);
        }
    }
};

// Gives the object a clip player with the clip under that name, played each time the object is switched on.
inline void playOnEnable(scene::Object& object, std::string_view assetPath, std::string_view name) {
    object.addConfigured<animation::ClipPlayer>([&](animation::ClipPlayer& player) {
        player.playAutomatically = false;
        player.addClip(animation::Clip::load(assetPath), name);
    });
    object.add<PlayOnEnable>().clip = std::string{name};
}

} // namespace scenes::kit
