#pragma once

#include "platform/core/Math.h"
#include "state/GlobalVars.h"

#include <array>
#include <optional>
#include <string_view>

// The stored layout of the match's touch buttons: one record per button naming its fields on the blackboard, the
// corner it is anchored to and its drawn size at scale 1; its defaults are the blackboard's. The match HUD and the
// layout editor both place their buttons from this one table, so what the editor shows is what the match shows.
// Positions are canvas units (720 high) from the anchor point of the screen to the same point of the button (the anchor
// is also the pivot); a size is a uniform scale; an alpha is the button group's transparency, 0..1.
namespace settings {

// The kinds of editable object, in the stored numbering; the run button has none.
enum class UIButtonType {
    attackButton = 0,
    zoomButton,
    reloadButton,
    jumpButton,
    crouchButton,
    bombC4Button,
    grenadeButton,
    chatButton,
    buyButton,
    minimapButton,
    weaponSwitcherButton,
    changeWeaponButton,
    crosshairButton,
    upperInfoBarButton,
    attackButtonSecondary,
};

struct TouchButtonSpec {
    std::string_view name; // The HUD object's name.
    std::optional<UIButtonType> kind;
    core::Vec2 state::BlackboardFields::*position;
    float state::BlackboardFields::*size;  // Null for the run button.
    float state::BlackboardFields::*alpha; // Null for the run button.
    core::Vec2 anchor;                     // Fraction of the HUD canvas; also the point the position counts from.
    core::Vec2 extent;                     // Drawn size at scale 1, canvas units.
    bool optional;                         // The bomb, grenade and minimap buttons may be missing from a screen.
    std::string_view words;                // What the button says, in the fight and in the layout editor.
};

class TouchLayout {
public:
    static constexpr std::size_t kButtonCount = 15;

    // The fifteen buttons in the order in which the layout is applied.
    static const std::array<TouchButtonSpec, kButtonCount>& buttons();
    static const TouchButtonSpec* find(std::string_view name);
    static const TouchButtonSpec* find(UIButtonType kind);

    // A new player's place and size of the button: the blackboard's own defaults.
    static core::Vec2 defaultPosition(const TouchButtonSpec& spec);
    static float defaultSize(const TouchButtonSpec& spec);

    // Size and alpha fields of a kind; the crosshair has an alpha only. Null for kinds outside the table.
    static float* sizeField(state::BlackboardFields& vars, int kind);
    static float* alphaField(state::BlackboardFields& vars, int kind);

    // Stored values that are not finite, or sizes and alphas out of their range, go back to their defaults, so a
    // damaged store never hides or blows up a button.
    static void sanitize(state::BlackboardFields& vars);

    static constexpr float kSmallestSize = 0.5f, kLargestSize = 2.0f;
    static constexpr float kFaintestAlpha = 0.1f, kOpaqueAlpha = 1.0f;
};

} // namespace settings
