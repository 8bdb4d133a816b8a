#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/first_person/PlayerInput.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <string_view>

// The touch controls of a fight, as every scene that lets the player fight builds them: thin translucent discs with
// their words, on a canvas of 1280x720 reference units. Positions are in those units from the anchor.
namespace first_person {
class TouchLookArea;
}

namespace scenes::match::hud {

// Controls are dark discs at low opacity inside a faint white rim: the map shows through them, and their white words
// read over snow and sky as well as over shadow. A pressed control darkens.
inline constexpr core::Color kControl{0.04f, 0.05f, 0.06f, 0.34f};
inline constexpr core::Color kControlPressed{0.04f, 0.05f, 0.06f, 0.62f};
inline constexpr core::Color kControlRim{1, 1, 1, 0.3f};
inline constexpr core::Color kControlText{1, 1, 1, 0.9f};

// A rectangle of that size at the anchor of its parent.
scene::Object& uiBox(scene::Object& parent, std::string_view name, core::Vec2 anchor, core::Vec2 position,
                     core::Vec2 size);

// Bold words centred on the object, which they leave pressable.
ui::Text& controlLabel(scene::Object& object, std::string_view words, float size, core::Color color = kControlText);

// A button that answers for the action while pressed (held for fire, run and scope, one press otherwise), its anchor
// also its pivot: round when its extent is square.
scene::Object& touchButton(scene::Object& parent, std::string_view name, std::string_view words,
                           first_person::Action action, core::Vec2 anchor, core::Vec2 at, core::Vec2 extent);

// A round button at the bottom right that holds the action while pressed.
scene::Object& actionButton(scene::Object& canvas, std::string_view name, std::string_view words,
                            first_person::Action action, core::Vec2 at, float size);

// The look pad over the right of the screen, under the buttons, and a floating move stick anywhere on the left.
first_person::TouchLookArea& lookPadAndMoveStick(scene::Object& canvas);

} // namespace scenes::match::hud
