#include "platform/first_person/PowerupBase.h"

#include "platform/audio/AudioSource.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace first_person {
namespace {

// A pick-up that goes for good stays, hidden, long enough for its sound to play out.
constexpr float kSoundSeconds = 1.5f;

} // namespace

void PowerupBase::offer(physics::Collider& other) {
    // Standing on a pick-up that was refused, a player takes it the moment it can, such as after a hit.
    if (!available_) return;
    PlayerEventHub* hub = PlayerEventHub::of(other.object());
    if (!hub || !TryGive(*hub)) return;
    if (!PickupText.empty()) GlobalEventBus::send("HUDText", &hub->object(), PickupText);
    if (!PickupSound.empty())
        if (auto* audio = object().get<audio::AudioSource>()) audio->playOneShot(PickupSound);
    show(false);
    if (RespawnSeconds > 0)
        callAfter("respawn", RespawnSeconds, [this] { show(true); });
    else if (PickupSound.empty())
        object().destroy();
    else
        object().destroyAfter(kSoundSeconds);
}

void PowerupBase::show(bool shown) {
    available_ = shown;
    for (auto* renderer : object().getAllInChildren<render::MeshRenderer>(scene::Inactive::Include))
        renderer->setEnabled(shown);
}

} // namespace first_person
