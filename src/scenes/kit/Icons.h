#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/VectorShape.h"
#include "scenes/kit/Theme.h"

#include <array>
#include <optional>
#include <string_view>

// The game's icons, drawn from vector parts in one colour, so that they are sharp at any size and take the colour of
// whatever they sit on. Each is designed in a unit square and reads at 24 units and up.
namespace scenes::kit {

enum class Icon {
    Coin,
    Diamond,
    Key,
    Case,
    Gear,
    Back,
    Forward,
    ChevronDown,
    Close,
    Lock,
    Star,
    Check,
    Plus,
    Minus,
    Person,
    Trophy,
    Crosshair,
    MapPin,
    Sticker,
    Blueprint,
    Timer,
    Play,
    Store,
    Info,
    Home,
    Silencer,
    KillTracker,
};

inline constexpr std::array kAllIcons{
    Icon::Coin,        Icon::Diamond, Icon::Key,       Icon::Case,   Icon::Gear,     Icon::Back,       Icon::Forward,
    Icon::ChevronDown, Icon::Close,   Icon::Lock,      Icon::Star,   Icon::Check,    Icon::Plus,       Icon::Minus,
    Icon::Person,      Icon::Trophy,  Icon::Crosshair, Icon::MapPin, Icon::Sticker,  Icon::Blueprint,  Icon::Timer,
    Icon::Play,        Icon::Store,   Icon::Info,      Icon::Home,   Icon::Silencer, Icon::KillTracker};

// A developer's name for the icon, as the gallery shows it.
std::string_view iconName(Icon icon);

// Replaces what the shape draws with the icon.
void drawIcon(ui::VectorShape& shape, Icon icon);

// The currencies have a second tone for their relief, drawn over the first; it gives the share by which it is darker
// (below 0) or lighter, or nothing for the icons of one tone.
std::optional<float> drawIconRelief(ui::VectorShape& shape, Icon icon);

// An icon of that size in a child of the parent, at its middle.
ui::VectorShape& iconChild(scene::Object& parent, Icon icon, core::Color color, float size);

} // namespace scenes::kit
