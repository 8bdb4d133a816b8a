#pragma once

#include "platform/bots/Noises.h"
#include "platform/scene/Behaviour.h"

#include <optional>

namespace bots {

// A bot's ears. The ranges are read each time the bot listens, so that the match may widen them at any moment, as it
// does once the player has fallen and the bots must find each other.
class BotHearing : public scene::Behaviour {
public:
    float distanceOfHearingEnemy = 18;  // Metres at which an enemy's steps are heard.
    float distanceOfHearingBullet = 60; // Metres at which a shot is heard.

    // Whether the bot heard an enemy when it last listened; the match may set it too.
    bool canHearEnemy = false;

    // The loudest news among the noises made since the last call: the nearest shot or step of an enemy of the given
    // tag within range, if any.
    std::optional<Noise> listen(std::string_view enemyTag);

    bool hears(const Noise& noise) const;

private:
    std::uint64_t readUpTo_ = Noises::next();
};

} // namespace bots
