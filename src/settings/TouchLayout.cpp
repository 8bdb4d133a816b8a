/*
 * Holds the button table and answers lookups, defaults and repairs from it. Each row names
 * blackboard fields by member pointer, so the same row works on the live blackboard and on the
 * untouched set of defaults. Lookups by stored number go through the kind to the row and then to
 * the field in the caller's object. The crosshair has no row and is handled separately.
 */
#include "settings/TouchLayout.h"

#include <algorithm>
#include <cmath>

namespace settings {

namespace {

using F = state::BlackboardFields;
using K = UIButtonType;

// Anchors of the HUD: the stored defaults count from these corners and edges to the same corner of the button. The
// information bar hangs a little below the top edge, where its stored default keeps it on the screen.
constexpr core::Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kBottomMiddle{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kBelowTopMiddle{0.5f, 0.9f}, kLeftMiddle{0, 0.5f}, kRightMiddle{1, 0.5f};
// The fire button is the largest, since the thumb rests on it; every button stays above the 7% touch target at the
// smallest size the editor allows.
constexpr core::Vec2 kFire{136, 136}, kRound{104, 104}, kSmall{88, 88}, kWide{152, 64}, kMap{176, 176}, kBar{360, 56};

// A row's place here is the index by which `ReorderShooterControls::buttons` is filled, so
// reordering rows means reordering those handles. The size and alpha pointers have the same type,
// and the compiler will not notice if they are swapped. The run button has neither, nor a kind, so
// code walking the table must test both pointers.
const std::array<TouchButtonSpec, TouchLayout::kButtonCount> kButtons{{
    {"attackButton", K::attackButton, &F::attackButtonPosition, &F::attackButtonSize, &F::attackButtonAlpha,
     kBottomRight, kFire, false, "FIRE"},
    {"attackButton_secondary", K::attackButtonSecondary, &F::attackButton_secondary_Position,
     &F::attack_secondary_ButtonSize, &F::attack_secondary_ButtonAlpha, kLeftMiddle, kFire, false, "FIRE"},
    {"jumpButton", K::jumpButton, &F::jumpButtonPosition, &F::jumpButtonSize, &F::jumpButtonAlpha, kBottomRight, kRound,
     false, "JUMP"},
    {"crouchButton", K::crouchButton, &F::crouchButtonPosition, &F::crouchButtonSize, &F::crouchButtonAlpha,
     kBottomLeft, kRound, false, "CROUCH"},
    {"reloadButton", K::reloadButton, &F::reloadButtonPosition, &F::reloadButtonSize, &F::reloadButtonAlpha,
     kBottomRight, kRound, false, "R"},
    {"runButton", std::nullopt, &F::runButtonPosition, nullptr, nullptr, kBottomLeft, kRound, false, "RUN"},
    {"zoomButton", K::zoomButton, &F::zoomButtonPosition, &F::zoomButtonSize, &F::zoomButtonAlpha, kBottomRight, kRound,
     false, "SCOPE"},
    {"bombC4Button", K::bombC4Button, &F::bombC4ButtonPosition, &F::bombC4ButtonSize, &F::bombC4ButtonAlpha,
     kRightMiddle, kSmall, true, "BOMB"},
    {"grenadeButton", K::grenadeButton, &F::grenadeButtonPosition, &F::grenadeButtonSize, &F::grenadeButtonAlpha,
     kRightMiddle, kSmall, true, "NADE"},
    {"chatButton", K::chatButton, &F::chatButtonPosition, &F::chatButtonSize, &F::chatButtonAlpha, kTopLeft, kSmall,
     false, "CHAT"},
    {"buyButton", K::buyButton, &F::buyButtonPosition, &F::buyButtonSize, &F::buyButtonAlpha, kTopLeft, kSmall, false,
     "BUY"},
    {"minimapButton", K::minimapButton, &F::minimapButtonPosition, &F::minimapButtonSize, &F::minimapButtonAlpha,
     kTopLeft, kMap, true, "MAP"},
    {"weaponSwitcherButton", K::weaponSwitcherButton, &F::weaponSwitcherButtonPosition, &F::weaponSwitcherButtonSize,
     &F::weaponSwitcherButtonAlpha, kTopRight, kWide, false, "WEAPON"},
    {"changeWeaponButton", K::changeWeaponButton, &F::changeWeaponButtonPosition, &F::changeWeaponButtonSize,
     &F::changeWeaponButtonAlpha, kBottomMiddle, kWide, false, "NEXT"},
    {"upperInfoBarButton", K::upperInfoBarButton, &F::upperInfoBarButtonPosition, &F::upperInfoBarButtonSize,
     &F::upperInfoBarButtonAlpha, kBelowTopMiddle, kBar, false, "SCORE"},
}};

// The blackboard's initializers are the one home of a new player's layout; reset and repair take theirs.
const state::BlackboardFields& newPlayersFields() {
    // Built once, on first use, and apart from the live blackboard, so a player's changes never
    // alter the defaults.
    static const state::BlackboardFields fields;
    return fields;
}

bool finite(core::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

const std::array<TouchButtonSpec, TouchLayout::kButtonCount>& TouchLayout::buttons() { return kButtons; }

// The name must match exactly; an unknown one gives null. The result points into the constant
// table and needs no release.
const TouchButtonSpec* TouchLayout::find(std::string_view name) {
    const auto it = std::ranges::find(kButtons, name, &TouchButtonSpec::name);
    return it == kButtons.end() ? nullptr : &*it;
}

const TouchButtonSpec* TouchLayout::find(UIButtonType kind) {
    // The run button's empty kind equals no given kind, so this search cannot return its row.
    const auto it = std::ranges::find(kButtons, std::optional{kind}, &TouchButtonSpec::kind);
    return it == kButtons.end() ? nullptr : &*it;
}

// The pointer leads into the given `vars`, so writing through it changes that object. Kind 3, for
// example, finds the jump button's row and gives `jumpButtonSize`.
float* TouchLayout::sizeField(state::BlackboardFields& vars, int kind) {
    if (kind == static_cast<int>(K::crosshairButton)) return nullptr;
    // Checked before the cast, since `kind` is a plain number that may come from outside the enum.
    if (kind < 0 || kind > static_cast<int>(K::attackButtonSecondary)) return nullptr;
    const TouchButtonSpec* spec = find(static_cast<K>(kind));
    // Relies on rows with a kind also having a size; a row with a kind and a null size would need
    // a test here.
    return spec ? &(vars.*(spec->size)) : nullptr;
}

float* TouchLayout::alphaField(state::BlackboardFields& vars, int kind) {
    // Must come before the table search, which would find no row for the crosshair and give null.
    if (kind == static_cast<int>(K::crosshairButton)) return &vars.crosshairButtonAlpha;
    if (kind < 0 || kind > static_cast<int>(K::attackButtonSecondary)) return nullptr;
    const TouchButtonSpec* spec = find(static_cast<K>(kind));
    return spec ? &(vars.*(spec->alpha)) : nullptr;
}

core::Vec2 TouchLayout::defaultPosition(const TouchButtonSpec& spec) { return newPlayersFields().*(spec.position); }

// The run button has no size field and counts as scale 1.
float TouchLayout::defaultSize(const TouchButtonSpec& spec) { return spec.size ? newPlayersFields().*(spec.size) : 1; }

void TouchLayout::sanitize(state::BlackboardFields& vars) {
    for (const TouchButtonSpec& spec : kButtons) {
        // Only finiteness is tested; a finite position is kept however far out it lies.
        if (!finite(vars.*(spec.position))) vars.*(spec.position) = defaultPosition(spec);
        if (spec.size) {
            float& size = vars.*(spec.size);
            // The lower limit is half the editor's smallest size, 0.5 * 0.5 = 0.25: a stored 0.3
            // stays, while 0.2 or 2.1 returns to the default. NaN needs its own test because it
            // compares false with both limits.
            if (!std::isfinite(size) || size < kSmallestSize * 0.5f || size > kLargestSize) size = defaultSize(spec);
        }
        if (spec.alpha) {
            float& alpha = vars.*(spec.alpha);
            if (!std::isfinite(alpha) || alpha < 0 || alpha > 1) alpha = kOpaqueAlpha;
        }
    }
    // The loop above does not reach the crosshair, because it has no row.
    if (!std::isfinite(vars.crosshairButtonAlpha) || vars.crosshairButtonAlpha < 0 || vars.crosshairButtonAlpha > 1)
        vars.crosshairButtonAlpha = kOpaqueAlpha;
}

} // namespace settings
