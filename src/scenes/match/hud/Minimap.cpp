#include "scenes/match/hud/Minimap.h"

#include "match/MinimapCanvas.h"
#include "match/MinimapMarker.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "platform/level/MapGeometry.h"
#include "platform/render/Image.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Parts.h"
#include "scenes/kit/Theme.h"
#include "scenes/match/MapScenes.h"

namespace scenes::match {
namespace {

using core::Vec2;
using kit::Theme;

constexpr float kPanelSize = 176;     // Pixels on the reference screen.
constexpr float kRadarMetres = 32;    // From the centre to the rim.
constexpr float kPicturePerMetre = 4; // Pixels of the map picture for each metre.
constexpr int kDotPixels = 32;        // Of the marker's disc texture.
constexpr float kMarkerPixels = 12;   // On screen.
constexpr float kSolidShade = 0.55f;  // How much lighter a solid is than the ground, at full height.
constexpr float kTallestSolid = 6;    // Metres: solids this tall or taller are the lightest.
constexpr float kLowestSolid = 0.3f;  // Metres: solids that end lower are part of the ground's look.
constexpr float kHighestSolid = 20;   // Metres: what starts or reaches higher encloses the map.
constexpr Vec2 kYardSize{80, 40};     // A map without geometry (the developers' yard) is drawn as plain ground.

// The map from above: the ground, and each solid lighter the taller it stands.
render::Image mapFromAbove(const level::MapGeometry* map, Vec2 size) {
    const core::IVec2 pixels{std::max(1, static_cast<int>(size.x * kPicturePerMetre)),
                             std::max(1, static_cast<int>(size.y * kPicturePerMetre))};
    const core::Color ground = Theme::ground;
    render::Image picture{pixels, render::Pixel::from(ground.withAlpha(0.85f))};
    if (!map) return picture;
    for (const level::Solid& solid : map->solids) {
        // Floors and kerbs lie flat in the ground; the map's lid and its outer walls enclose it and are no part of it.
        const float bottom = solid.centre.y - solid.size.y / 2;
        if (solid.centre.y + solid.size.y / 2 < kLowestSolid || bottom > kHighestSolid || solid.size.y > kHighestSolid)
            continue;
        const float height = std::clamp((solid.centre.y + solid.size.y / 2) / kTallestSolid, 0.2f, 1.0f);
        const render::Pixel shade =
            render::Pixel::from(core::lerp(ground, Theme::quietText, kSolidShade * height).withAlpha(0.95f));
        // The box's corners seen from above, turned with it.
        const Vec2 half{solid.size.x / 2, solid.size.z / 2};
        const core::Vec3 across = solid.rotation * core::Vec3{1, 0, 0};
        const core::Vec3 along = solid.rotation * core::Vec3{0, 0, 1};
        const Vec2 u{across.x, across.z};
        const Vec2 v{along.x, along.z};
        const Vec2 centre{solid.centre.x, solid.centre.z};
        const float reach = glm::length(half);
        const auto toPixel = [&](float metre, float extent, int count) {
            return static_cast<int>((metre + extent / 2) * kPicturePerMetre * static_cast<float>(count) /
                                    (extent * kPicturePerMetre));
        };
        const int x0 = std::max(0, toPixel(centre.x - reach, size.x, pixels.x));
        const int x1 = std::min(pixels.x - 1, toPixel(centre.x + reach, size.x, pixels.x));
        const int y0 = std::max(0, toPixel(centre.y - reach, size.y, pixels.y));
        const int y1 = std::min(pixels.y - 1, toPixel(centre.y + reach, size.y, pixels.y));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 metre{(static_cast<float>(x) + 0.5f) / kPicturePerMetre - size.x / 2,
                                 (static_cast<float>(y) + 0.5f) / kPicturePerMetre - size.y / 2};
                const Vec2 local{glm::dot(metre - centre, u), glm::dot(metre - centre, v)};
                // Row 0 is the top of the picture, which is the far end of the map's z.
                if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y) picture.at(x, pixels.y - 1 - y) = shade;
            }
        }
    }
    return picture;
}

render::Sprite disc() {
    static const render::TexturePtr texture =
        std::make_shared<render::Texture>(core::IVec2{kDotPixels, kDotPixels}, [](render::Image& image) {
            const float middle = kDotPixels / 2.0f;
            for (int y = 0; y < kDotPixels; ++y) {
                for (int x = 0; x < kDotPixels; ++x) {
                    const float from = glm::length(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} -
                                                   Vec2{middle, middle});
                    const float cover = std::clamp(middle - from, 0.0f, 1.0f);
                    image.at(x, y) = render::Pixel::from(core::Color{1, 1, 1, cover});
                }
            }
        });
    return {.texture = texture};
}

void mark(scene::Object& participant, bool isPlayer) {
    participant.addConfigured<::match::MinimapMarker>([&](::match::MinimapMarker& marker) {
        marker.sprite = disc();
        marker.isPlayer = true;
        marker.markerSize = isPlayer ? kMarkerPixels + 2 : kMarkerPixels;
        marker.allyColor = isPlayer ? Theme::text : Theme::good;
        marker.enemyColor = Theme::bad;
        marker.deadAllyColor = Theme::quietText;
        marker.deadEnemyColor = Theme::quietText;
    });
}

} // namespace

void buildMinimap(scene::Object& hudMenu, ::match::GenericSpawnManager_modified& manager, scene::Object& player) {
    scene::World& world = hudMenu.world();
    scene::Object& root = kit::screenCanvas(world, "Minimap");
    scene::Object& panel = kit::uiObject(root, "MinimapPanel");
    kit::placeAt(panel, {1, 1}, {-16, -16}, {kPanelSize, kPanelSize});
    kit::shape(panel, Theme::panel.withAlpha(0.75f));
    scene::Object& window = kit::uiObject(panel, "InnerMap");
    kit::placeAt(window, {0.5f, 0.5f}, {0, 0}, {kPanelSize - 12, kPanelSize - 12});
    window.add<ui::Mask>();

    const level::MapGeometry* map = currentMap();
    const Vec2 size = map ? map->size : kYardSize;
    scene::Object& picture = kit::uiObject(window, "MapPicture");
    auto& pictureRect = kit::placeAt(picture, {0.5f, 0.5f}, {0, 0}, size);
    picture.add<ui::Image>().setSprite({.texture = std::make_shared<render::Texture>(mapFromAbove(map, size))});
    scene::Object& markers = kit::uiObject(window, "Markers");
    kit::placeAt(markers, {0.5f, 0.5f}, {0, 0}, {0, 0});
    scene::Object& arrow = kit::uiObject(window, "Arrow");
    auto& arrowRect = kit::placeAt(arrow, {0.5f, 0.5f}, {0, 0}, {20, 20});
    // The icon points to the right; turned a quarter, it points ahead. It lies dark on the player's own light dot.
    scene::Object& pointer = kit::uiObject(arrow, "Heading");
    kit::placeAt(pointer, {0.5f, 0.5f}, {0, 0}, {20, 20});
    pointer.setLocalEulerAngles({0, 0, 90});
    kit::iconChild(pointer, kit::Icon::Play, Theme::ground, 12);

    root.addConfigured<::match::MinimapCanvas>([&](::match::MinimapCanvas& minimap) {
        minimap.playerTransform = &player;
        minimap.radarDistance = kRadarMetres;
        minimap.maxRadarDistance = kRadarMetres * 2;
        minimap.rect = panel.get<ui::RectTransform>();
        minimap.innerMap = window.get<ui::RectTransform>();
        minimap.mapPicture = &pictureRect;
        minimap.mapSize = size;
        minimap.arrow = &arrowRect;
        minimap.markerGroup = &markers;
        minimap.panel = &panel;
        minimap.shownWith = &hudMenu;
    });
    mark(player, true);
    manager.botSpawned.subscribe(&manager, [](scene::Object& bot) { mark(bot, false); });
}

} // namespace scenes::match
