#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/text/FontLibrary.h"

#include <array>

// The one look of every screen. A screen takes its colours, type, spacing and corners from here and holds none of its
// own, so that the game looks the same everywhere and a change of look is a change of this file.
//
// Sizes are canvas units of a screen designed at 1280 x 720 that scales with the screen's height: every screen from
// 4:3 to 21:9 in landscape is 720 units high and 960 to 1680 units wide.
namespace scenes::kit {

// The four type sizes, from the smallest.
enum class TypeSize { Caption, Body, Title, Display };

// Titles, buttons and numbers, or sentences.
enum class Face { Title, Sentence };

// The tiers of weapons, cases and blueprints, in the game's order.
enum class Tier { Base, Common, Rare, Epic, Special };

struct Theme {
    static constexpr core::Color ground = core::Color::fromHex(0x0E141B);
    static constexpr core::Color panel = core::Color::fromHex(0x17212C);
    static constexpr core::Color raisedPanel = core::Color::fromHex(0x223040);
    static constexpr core::Color line = core::Color::fromHex(0x33465C);

    static constexpr core::Color text = core::Color::fromHex(0xF2F5F8);
    static constexpr core::Color quietText = core::Color::fromHex(0x93A4B7);

    static constexpr core::Color mainAction = core::Color::fromHex(0xFFB020);
    static constexpr core::Color good = core::Color::fromHex(0x43D40A);
    static constexpr core::Color bad = core::Color::fromHex(0xFF4A4A);

    static constexpr core::Color team1 = core::Color::fromHex(0x00AEFF);
    static constexpr core::Color team2 = core::Color::fromHex(0xFF7A2F);

    // The wallet's two currencies wear the colours that players know them by: gold is the main action's amber, and
    // diamonds the cold blue of the first team.
    static constexpr core::Color gold = mainAction;
    static constexpr core::Color diamond = team1;

    // Text on the main action's amber: the ground's near-black reads best on it.
    static constexpr core::Color onMainAction = ground;

    // What lies behind a popup: the ground, letting a little of the screen show through.
    static constexpr core::Color dimmer = ground.withAlpha(0.78f);

    static constexpr std::array<core::Color, 5> tiers{core::Color::fromHex(0x8794A3), core::Color::fromHex(0x4FC3A1),
                                                      core::Color::fromHex(0x3D8BFF), core::Color::fromHex(0xB45CFF),
                                                      core::Color::fromHex(0xFFB020)};

    static constexpr std::array<float, 4> typeSizes{16, 20, 28, 40};

    // Labels shrink to fit their box, but not below this, where Chinese and Devanagari still read on a phone.
    static constexpr float leastTypeSize = 11;

    static constexpr float corner = 6;

    // The reference screen is 720 units high; a touch target of 56 is 7.8% of the screen's height, above the 7% that a
    // thumb needs.
    static constexpr float touchTarget = 56;
    static constexpr float referenceHeight = 720;
    static constexpr core::Vec2 referenceSize{1280, referenceHeight};

    // A 4:3 screen is the narrowest, at 960 units. A panel in the middle of the screen is no wider than this, so that
    // it stands 16 units clear of both edges there.
    static constexpr float narrowestWidth = 960;
    static constexpr float widestPanel = narrowestWidth - 4 * 8;

    // Spacing comes in steps of 8.
    static constexpr float space(int steps) { return 8.0f * static_cast<float>(steps); }

    static constexpr float size(TypeSize size) { return typeSizes[static_cast<std::size_t>(size)]; }
    static constexpr core::Color tier(Tier tier) { return tiers[static_cast<std::size_t>(tier)]; }
    static constexpr text::Family family(Face face) {
        return face == Face::Title ? text::Family::Title : text::Family::Body;
    }

    // Titles, buttons and numbers are bold; sentences are not.
    static constexpr bool bold(Face face) { return face == Face::Title; }

    // A colour a little darker or lighter, for pressed looks and the depth of a card.
    static constexpr core::Color shade(core::Color color, float share) {
        const core::Color toward = share < 0 ? core::kBlack : core::kWhite;
        const float k = share < 0 ? -share : share;
        return (color * (1 - k) + toward * k).withAlpha(color.a);
    }
};

} // namespace scenes::kit
