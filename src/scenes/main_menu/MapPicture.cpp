/*
 * Puts a map's picture over an object. mapPicture first asks for the baked sprite and, if there is
 * one, shows it in an Image that CoverCrop keeps cropped to its rectangle's shape; otherwise it
 * paints one of four scenes chosen by the map's name. The painters stack flat layers from back to
 * front, so the order of their calls decides what covers what. Their coordinates are fractions of
 * the area, with 0 at the left and the bottom.
 */
#include "scenes/main_menu/MapPicture.h"

#include "platform/level/MapPicture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VectorShape.h"
#include "scenes/kit/Panels.h"

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
using core::Color;
using V = core::Vec2;
using R = core::Rect;

// One colour of the picture: a layer of vector parts over the whole area.
ui::VectorShape& layer(scene::Object& area, std::string_view name, Color color) {
    scene::Object& object = kit::uiObject(area, name);
    kit::fill(object);
    auto& shape = object.add<ui::VectorShape>();
    shape.setColor(color);
    return shape;
}

void sky(scene::Object& area, Color top, Color bottom) {
    kit::shape(area, top, kit::Theme::corner);
    scene::Object& low = kit::uiObject(area, "Haze");
    auto& rect = kit::fill(low);
    // The haze is laid over the lower 55 percent of the top colour, so the sky is two flat bands.
    rect.setAnchors({0, 0}, {1, 0.55f});
    kit::shape(low, bottom, 0);
}

void ground(scene::Object& area, Color color, float height) {
    scene::Object& object = kit::uiObject(area, "Ground");
    // The height is a fraction of the area, and the painters stand their buildings on the same
    // value: district passes 0.2 and starts its blocks at y 0.2. The two have to change together.
    kit::fill(object).setAnchors({0, 0}, {1, height});
    kit::shape(object, color, 0);
}

void district(scene::Object& area) {
    sky(area, Color::fromHex(0x3C8FE0), Color::fromHex(0x9CCBEF));
    auto& far = layer(area, "Far", Color::fromHex(0x6F8FAE));
    // Draws eight blocks, as 0.125 is exact in binary and the steps reach 1 without error. The
    // fractional part of 7x varies the roofs without a random source, so the skyline is the same
    // each time: x 0.125 gives 0.875 and a roof at about 0.72, x 0.25 gives 0.75 and about 0.69.
    for (float x = 0; x < 1; x += 0.125f)
        far.addRoundedRect(R{V{x, 0.2f}, V{x + 0.1f, 0.5f + 0.25f * std::fmod(x * 7, 1.f)}}, 0.01f);
    ground(area, Color::fromHex(0x3A4048), 0.2f);
    auto& near = layer(area, "Near", Color::fromHex(0xC98F5A));
    near.addRoundedRect(R{V{0.05f, 0.2f}, V{0.3f, 0.72f}}, 0.01f);
    near.addRoundedRect(R{V{0.62f, 0.2f}, V{0.92f, 0.62f}}, 0.01f);
    auto& tower = layer(area, "Tower", Color::fromHex(0xE3D6C2));
    tower.addRoundedRect(R{V{0.36f, 0.2f}, V{0.56f, 0.88f}}, 0.01f);
    tower.addPolygon({V{0.36f, 0.88f}, V{0.56f, 0.88f}, V{0.46f, 0.96f}});
    auto& windows = layer(area, "Windows", Color::fromHex(0x24313F));
    for (float y = 0.3f; y < 0.82f; y += 0.1f) {
        windows.addRoundedRect(R{V{0.39f, y}, V{0.44f, y + 0.05f}}, 0.005f);
        windows.addRoundedRect(R{V{0.48f, y}, V{0.53f, y + 0.05f}}, 0.005f);
    }
    for (float y = 0.3f; y < 0.66f; y += 0.1f) {
        windows.addRoundedRect(R{V{0.09f, y}, V{0.16f, y + 0.05f}}, 0.005f);
        windows.addRoundedRect(R{V{0.2f, y}, V{0.27f, y + 0.05f}}, 0.005f);
        // The right block's roof is at 0.62, so it stops a row earlier than the left one, whose
        // roof is at 0.72: a window at 0.6 would reach 0.64, past the roof.
        if (y < 0.56f) windows.addRoundedRect(R{V{0.67f, y}, V{0.87f, y + 0.04f}}, 0.005f);
    }
    auto& awning = layer(area, "Awning", Color::fromHex(0xFF7A2F));
    awning.addPolygon({V{0.6f, 0.34f}, V{0.94f, 0.34f}, V{0.9f, 0.28f}, V{0.64f, 0.28f}});
}

void morocco(scene::Object& area) {
    sky(area, Color::fromHex(0x58A6E6), Color::fromHex(0xF3D9A4));
    ground(area, Color::fromHex(0xD9A86A), 0.22f);
    auto& walls = layer(area, "Walls", Color::fromHex(0xE8C38C));
    walls.addRoundedRect(R{V{0.04f, 0.22f}, V{0.42f, 0.6f}}, 0.01f);
    walls.addRoundedRect(R{V{0.5f, 0.22f}, V{0.96f, 0.52f}}, 0.01f);
    walls.addRoundedRect(R{V{0.74f, 0.22f}, V{0.84f, 0.8f}}, 0.01f);
    auto& domes = layer(area, "Domes", Color::fromHex(0x3FA58E));
    domes.addCircle(V{0.23f, 0.6f}, 0.12f);
    domes.addCircle(V{0.79f, 0.82f}, 0.045f);
    auto& arches = layer(area, "Arches", Color::fromHex(0x7A4A2A));
    for (float x : {0.1f, 0.2f, 0.3f}) {
        arches.addRoundedRect(R{V{x - 0.03f, 0.22f}, V{x + 0.03f, 0.38f}}, 0.0f);
        arches.addCircle(V{x, 0.38f}, 0.03f);
    }
    arches.addRoundedRect(R{V{0.58f, 0.22f}, V{0.68f, 0.4f}}, 0.0f);
    arches.addCircle(V{0.63f, 0.4f}, 0.05f);
    auto& palm = layer(area, "Palm", Color::fromHex(0x2F7D3A));
    palm.addStroke({V{0.46f, 0.22f}, V{0.47f, 0.5f}, V{0.45f, 0.72f}}, 0.02f);
    palm.addPolygon({V{0.45f, 0.72f}, V{0.3f, 0.66f}, V{0.36f, 0.74f}});
    palm.addPolygon({V{0.45f, 0.72f}, V{0.6f, 0.66f}, V{0.54f, 0.75f}});
    palm.addPolygon({V{0.45f, 0.72f}, V{0.4f, 0.82f}, V{0.48f, 0.8f}});
}

void snowYard(scene::Object& area) {
    sky(area, Color::fromHex(0x8FB7D8), Color::fromHex(0xDDE9F2));
    auto& hills = layer(area, "Hills", Color::fromHex(0xB9CBDA));
    hills.addPolygon({V{0, 0.25f}, V{0.3f, 0.5f}, V{0.55f, 0.25f}});
    hills.addPolygon({V{0.4f, 0.25f}, V{0.75f, 0.56f}, V{1, 0.25f}});
    ground(area, Color::fromHex(0xF2F5F8), 0.25f);
    auto& red = layer(area, "Container", Color::fromHex(0xC4473A));
    red.addRoundedRect(R{V{0.08f, 0.25f}, V{0.46f, 0.45f}}, 0.01f);
    auto& blue = layer(area, "Container2", Color::fromHex(0x3D6F9E));
    blue.addRoundedRect(R{V{0.14f, 0.45f}, V{0.5f, 0.63f}}, 0.01f);
    blue.addRoundedRect(R{V{0.56f, 0.25f}, V{0.8f, 0.43f}}, 0.01f);
    auto& ridges = layer(area, "Ridges", Color::fromHex(0x1E2A36).withAlpha(0.35f));
    for (float x = 0.12f; x < 0.46f; x += 0.05f)
        ridges.addRoundedRect(R{V{x, 0.27f}, V{x + 0.012f, 0.43f}}, 0);
    auto& snow = layer(area, "Snow", Color::fromHex(0xFFFFFF));
    // Each strip straddles a container's top edge: 0.62 to 0.66 covers the edge at 0.63, and 0.42
    // to 0.46 the one at 0.43. The layer has to come after the containers to lie on them.
    snow.addRoundedRect(R{V{0.14f, 0.62f}, V{0.5f, 0.66f}}, 0.02f);
    snow.addRoundedRect(R{V{0.56f, 0.42f}, V{0.8f, 0.46f}}, 0.02f);
    auto& firs = layer(area, "Firs", Color::fromHex(0x24583E));
    for (float x : {0.86f, 0.95f}) {
        firs.addPolygon({V{x - 0.06f, 0.3f}, V{x + 0.06f, 0.3f}, V{x, 0.5f}});
        firs.addPolygon({V{x - 0.045f, 0.42f}, V{x + 0.045f, 0.42f}, V{x, 0.6f}});
    }
}

void trainingMap(scene::Object& area) {
    sky(area, Color::fromHex(0x2A3A4C), Color::fromHex(0x3B5066));
    ground(area, Color::fromHex(0x5A6B7C), 0.3f);
    auto& lines = layer(area, "Lines", Color::fromHex(0xF2F5F8).withAlpha(0.4f));
    // The five lines draw together toward the back of the floor: their far ends keep 0.4 of the
    // distance from the middle, so x 0.1 runs up to 0.34 and x 0.9 to 0.66.
    for (float x = 0.1f; x < 1; x += 0.2f)
        lines.addStroke({V{0.5f + (x - 0.5f) * 0.4f, 0.3f}, V{x, 0}}, 0.006f);
    auto& boards = layer(area, "Boards", Color::fromHex(0xE9E2D0));
    for (float x : {0.22f, 0.5f, 0.78f})
        boards.addCircle(V{x, 0.52f}, 0.1f);
    auto& rings = layer(area, "Rings", Color::fromHex(0xFF4A4A));
    for (float x : {0.22f, 0.5f, 0.78f}) {
        rings.addRing(V{x, 0.52f}, 0.075f, 0.02f);
        rings.addCircle(V{x, 0.52f}, 0.025f);
    }
    auto& posts = layer(area, "Posts", Color::fromHex(0x8C6A44));
    for (float x : {0.22f, 0.5f, 0.78f})
        posts.addRoundedRect(R{V{x - 0.01f, 0.3f}, V{x + 0.01f, 0.42f}}, 0);
    auto& crates = layer(area, "Crates", Color::fromHex(0xFFB020));
    crates.addRoundedRect(R{V{0.04f, 0.14f}, V{0.16f, 0.26f}}, 0.01f);
    crates.addRoundedRect(R{V{0.84f, 0.1f}, V{0.98f, 0.24f}}, 0.01f);
}

// Fills its rectangle with the picture's middle, cut to the rectangle's shape, so that it is never stretched.
class CoverCrop : public scene::Behaviour {
public:
    render::Sprite picture;

protected:
    void onLateUpdate() override {
        auto* rect = object().get<ui::RectTransform>();
        auto* image = object().get<ui::Image>();
        // A rectangle without height would make the division below meaningless, so this frame is
        // skipped and the next one tries again.
        if (!rect || !image || !picture || rect->size().y <= 0) return;
        const float shape = rect->size().x / rect->size().y;
        const float pictureShape = picture.size().x / picture.size().y;
        // The part of the picture to show, as fractions of its size. One side stays whole and the
        // other is cut: a picture twice as wide as high keeps 0.5 of its width in a square, so the
        // area runs from 0.25 to 0.75; in a rectangle four times as wide as high it keeps 0.5 of
        // its height.
        core::Vec2 shown{1, 1};
        if (shape < pictureShape)
            shown.x = shape / pictureShape;
        else
            shown.y = pictureShape / shape;
        const R area{(V{1, 1} - shown) * 0.5f, (V{1, 1} + shown) * 0.5f};
        // This runs every frame, so the sprite is replaced only when the area has changed.
        if (image->sprite().area == area) return;
        // Cropped from the whole picture kept here, not from the image's sprite, so that repeated
        // changes of shape do not cut away more and more.
        render::Sprite cropped = picture;
        cropped.area = area;
        image->setSprite(std::move(cropped));
    }
};

} // namespace

void mapPicture(scene::Object& area, std::string_view map) {
    // The map's own picture, drawn by the bake; the drawings stand in where the bake left none.
    if (render::Sprite picture = level::mapPicture(map)) {
        scene::Object& object = kit::uiObject(area, "Picture");
        kit::fill(object);
        // The image is given the sprite first, because the next line moves it away.
        object.add<ui::Image>().setSprite(picture);
        object.add<CoverCrop>().picture = std::move(picture);
        return;
    }
    // The names must match exactly. Any other name, not only TrainingMap, gets the training range.
    if (map == "District")
        district(area);
    else if (map == "Morocco")
        morocco(area);
    else if (map == "SnowYard")
        snowYard(area);
    else
        trainingMap(area);
}

} // namespace scenes::main_menu
