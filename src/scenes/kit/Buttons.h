#pragma once

#include "platform/ui/Button.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Parts.h"

#include <optional>

// The kit's buttons. Each is a touch target at least `Theme::touchTarget` high, clicks when used, and shows its pressed
// and disabled looks by itself. A screen places the returned object and binds the click:
//
//     auto play = kit::mainActionButton(bar, "Play", "PLAY", kit::Icon::Play);
//     kit::placeAt(play.object, {1, 0}, {-24, 24}, play.size);
//     play.button.onClick.subscribe(this, &HomeScreen::playClicked);
//
// A screen has one main action; everything else is a secondary or icon button.
namespace scenes::kit {

struct ButtonParts {
    scene::Object& object;
    ui::Button& button;
    ui::Image& background;
    ButtonLook& look;
    ui::Text* label = nullptr;
    ui::VectorShape* icon = nullptr;
    core::Vec2 size;
};

inline constexpr float kMainActionWidth = 240;
inline constexpr float kSecondaryWidth = 192;

ButtonParts mainActionButton(scene::Object& parent, std::string_view name, std::string_view text,
                             std::optional<Icon> icon = {}, float width = kMainActionWidth);
ButtonParts secondaryButton(scene::Object& parent, std::string_view name, std::string_view text,
                            std::optional<Icon> icon = {}, float width = kSecondaryWidth);

// A square button that shows only an icon.
ButtonParts iconButton(scene::Object& parent, std::string_view name, Icon icon);

// The cross that closes a popup or a panel: quieter than an icon button, with the same touch target.
ButtonParts closeButton(scene::Object& parent, std::string_view name = "Close");

// The looks, for controls that are made like buttons, such as tabs.
ButtonStyle mainActionStyle();
ButtonStyle secondaryStyle();
ButtonStyle quietStyle();

// A button of that style: its background, the optional icon at the left and the label. The kit's buttons are made
// with this.
ButtonParts makeButton(scene::Object& parent, std::string_view name, std::string_view text, std::optional<Icon> icon,
                       core::Vec2 size, const ButtonStyle& style, TypeSize textSize);

} // namespace scenes::kit
