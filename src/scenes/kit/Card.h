#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "scenes/kit/Buttons.h"

// A card of the collection: the item's picture over its tier's colour, its name, and its quality in the tier's
// colour, with a stripe of that colour under the picture. The picture slot takes what the item looks like: a render
// texture that the model was drawn into once (`setCardPicture`), or a camera that shows it live. The whole card is a
// button.
namespace scenes::kit {

inline constexpr core::Vec2 kCardSize{176, 216};

struct CardParts {
    scene::Object& object;
    ui::Button& button;
    ButtonLook& look;
    scene::Object& picture;
    ui::Text& name;
    ui::Text& quality;
};

CardParts card(scene::Object& parent, std::string_view name, Tier tier, std::string_view title,
               std::string_view quality, core::Vec2 size = kCardSize);

// Shows the sprite in the picture slot, keeping its shape.
void setCardPicture(const CardParts& card, render::Sprite sprite);

// Shows what the camera sees in the picture slot.
void setCardCamera(const CardParts& card, core::Handle<render::Camera> camera);

// An icon in the picture slot, for what has no model, such as a key or a sticker pack.
void setCardIcon(const CardParts& card, Icon icon);
// The same in a card's picture slot alone.
void setPictureIcon(scene::Object& picture, Icon icon);

} // namespace scenes::kit
