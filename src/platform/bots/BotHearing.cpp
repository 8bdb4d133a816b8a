/*
 * Picks the nearest audible enemy noise out of those made since the previous call.
 */
#include "platform/bots/BotHearing.h"

#include "platform/scene/Object.h"

namespace bots {

bool BotHearing::hears(const Noise& noise) const {
    // The kind sets only the range: by default a shot at 50 m is heard, but a step at 10 m wins
    // over it.
    const float range = noise.kind == NoiseKind::Shot ? distanceOfHearingBullet : distanceOfHearingEnemy;
    return glm::distance(noise.position, object().position()) <= range;
}

std::optional<Noise> BotHearing::listen(std::string_view enemyTag) {
    std::optional<Noise> heard;
    float nearest = std::numeric_limits<float>::infinity();
    Noises::readFrom(readUpTo_, [&](const Noise& noise) {
        if (noise.makerTag != enemyTag || !hears(noise)) return;
        const float distance = glm::distance(noise.position, object().position());
        if (distance < nearest) {
            nearest = distance;
            heard = noise;
        }
    });
    // Skips past rejected noises too, so widening a range later does not bring them back.
    readUpTo_ = Noises::next();
    canHearEnemy = heard.has_value();
    return heard;
}

} // namespace bots
