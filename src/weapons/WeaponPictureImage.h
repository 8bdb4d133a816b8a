#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

#include <functional>

namespace ui {
class Image;
}

namespace weapons {

class WeaponPictures;

// Shows a weapon's picture in the image of its object, holding the picture only while the object is active: a long
// list whose cards outside the view are inactive then holds the pictures of the cards in view only, and the pictures
// let go are freed (see `WeaponPictures`). The image must be on the same object.
class WeaponPictureImage : public scene::Behaviour {
public:
    using Picture = std::function<render::Sprite(WeaponPictures&)>;

    // Asks for the picture now if the object is active, and again each time it becomes active.
    void show(Picture picture);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void apply();
    Picture picture_;
};

} // namespace weapons
