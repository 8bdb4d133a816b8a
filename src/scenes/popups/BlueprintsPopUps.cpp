/*
 * Builds the tile that stands for one skin and lets its controller repaint it. The builder first
 * lays out the parts under one button, then hands them to the controller as handles, together with
 * a `dress` callback that colours the plate and picks the picture for a given blueprint. Clicks on
 * the button go to the controller. A small behaviour beside it compares the tile's skin with the
 * one the browser is showing at each update, and switches a frame of four bars to match.
 */
#include "scenes/popups/BlueprintsPopUps.h"

#include "blueprints/skins/SkinsScrollerController.h"
#include "scenes/blueprints/BlueprintsShell.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/WeaponPictureSlot.h"
#include "weapons/SkinTableModel.h"
#include "weapons/WeaponPictures.h"

namespace scenes::popups {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

constexpr core::Vec2 kTileSize{104, 128};

// The side of the blueprint icon, which stands in when the skin has no model.
constexpr float kPictureSize = 52;
constexpr float kUncollectedPictureAlpha = 0.85f;
constexpr float kViewedRing = 3;

// The tile of the skin that the preview shows wears a ring of the main action's colour, so that the player sees which
// tile the preview and the crafting panel are about.
class ViewedMark : public scene::Behaviour {
public:
    // Both handles are filled in by `skinTile` after the behaviour is added, so the update does
    // nothing while either of them is empty.
    core::Handle<::blueprints::skins::SkinTileController> tile;
    core::Handle<scene::Object> mark;

protected:
    void onUpdate() override {
        if (!tile || !mark) return;
        // The browser is read anew at each update, because the tile may not have one yet; without
        // a browser the tile counts as not viewed and its frame goes off.
        const auto* browser = tile->SkinsScrollerControllerInst;
        const bool viewed = browser && browser->skinViewed() == tile->uniqueNameOfSkin();
        // The frame is switched when the answer differs from its present state, so an unchanged
        // tile costs one comparison.
        if (mark->isActiveSelf() != viewed) mark->setActive(viewed);
    }
};
constexpr std::string_view kSkinPickRecipe = "ui/skin_pick";

} // namespace

void skinTile(scene::Object& root) {
    root.add<ui::RectTransform>();
    kit::setPreferredSize(root, kTileSize);
    kit::ButtonParts button =
        kit::makeButton(root, "Button", "", std::nullopt, kTileSize, kit::secondaryStyle(), TypeSize::Body);
    kit::fill(button.object);
    auto& tile = root.add<::blueprints::skins::SkinTileController>();

    // The plate stops `space(4)` above the tile's bottom edge; that strip is left for the counter
    // and the progress bar, so a change of this inset has to be followed by both.
    scene::Object& plate = kit::uiObject(button.object, "Plate");
    kit::fill(plate, {Theme::space(1), Theme::space(1), Theme::space(1), Theme::space(4)});
    ui::Image& plateShape = kit::shape(plate, Theme::raisedPanel);
    scene::Object& pictureHolder = kit::uiObject(plate, "Picture");
    kit::fill(pictureHolder, {Theme::space(1), Theme::space(1), Theme::space(1), Theme::space(1)});
    // The skin on its model; a blueprint icon for what no model wears.
    ui::VectorShape& picture = kit::iconChild(pictureHolder, Icon::Blueprint, Theme::text, kPictureSize);
    weapons::WeaponPictureImage& weaponPicture = kit::weaponPictureSlot(pictureHolder);

    // The top inset is the tile's height less `space(4)`, which pushes the label down into the
    // strip under the plate. It is worked out from `kTileSize`, so it holds for a tile of that
    // height.
    ui::Text& counter =
        kit::labelChild(button.object, "Counter", "",
                        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center},
                        {.left = Theme::space(1), .right = Theme::space(1), .top = kTileSize.y - Theme::space(4)});
    scene::Object& frame = kit::uiObject(button.object, "ProgressFrame");
    kit::alongBottom(frame, 6, Theme::space(1), Theme::space(4) + 2);
    kit::shape(frame, Theme::ground, 3);
    scene::Object& fillObject = kit::uiObject(frame, "Fill");
    kit::fill(fillObject);
    ui::Image& fill = kit::shape(fillObject, Theme::mainAction, 3);
    // A filled image shows a horizontal part of itself, so progress is drawn by changing the fill
    // amount and not by resizing the bar inside its frame.
    fill.setType(ui::Image::Type::Filled);
    fill.setFillMethod(ui::Image::FillMethod::Horizontal);

    scene::Object& check = kit::uiObject(button.object, "CheckMark");
    kit::placeAt(check, {1, 1}, {-Theme::space(1), -Theme::space(1)}, {Theme::space(3), Theme::space(3)});
    kit::shape(check, Theme::good, Theme::space(3) / 2);
    kit::iconChild(check, Icon::Check, Theme::ground, Theme::space(2));
    scene::Object& fresh = kit::uiObject(button.object, "NewLabel");
    kit::placeAt(fresh, {0, 1}, {Theme::space(1), -Theme::space(1)}, {52, Theme::space(3)});
    kit::shape(fresh, Theme::bad);
    scenes::blueprints::localized(
        kit::labelChild(fresh, "Text", "NEW",
                        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center}));
    scene::Object& select = kit::uiObject(button.object, "SelectFrame");
    kit::fill(select);
    auto& ring = select.add<ui::Image>();
    ring.setColor(Theme::good);
    ring.setCornerRadius(Theme::corner);
    ring.setRingWidth(3);
    // The ring covers the whole tile, so it must let the pointer through, or it could take the
    // clicks meant for the button beneath.
    ring.setPointerTarget(false);

    auto& pick = root.add<audio::AudioSource>();
    pick.setClip(kSkinPickRecipe);
    tile.skinClickedSound = pick;
    tile.blueprintsCounterText = counter;
    tile.fillAmmountImage = fill;
    tile.progressFrame = frame;
    tile.checkMark = check;
    tile.newLabelHolder = fresh;
    tile.selectHolder = select;
    // The captured references are to components on children of this same root, so the callback may
    // be run for as long as the tile keeps those children. It can run again for another blueprint,
    // since it sets the colours and switches both pictures each time.
    tile.dress = [&plateShape, &picture, &weaponPicture](const ::blueprints::Blueprint* blueprint) {
        if (!blueprint) return;
        const core::Color color = scenes::blueprints::tierColor(blueprint->ClassOfTheBlueprint);
        const bool complete = blueprint->isBlueprintCollected;
        // A complete skin gets the lighter plate (0.35 darker than its tier's colour) under a
        // text-coloured icon; an incomplete one gets the darker plate (0.55) under an icon in the
        // tier's colour.
        plateShape.setColor(Theme::shade(color, complete ? -0.35f : -0.55f));
        picture.setColor(complete ? Theme::text : color);
        const std::string_view table = weapons::tableOfSkinName(blueprint->UniqueNameOfTheBlueprint);
        const bool hasModel = weapons::skinTableModel(table).has_value();
        // Exactly one of the two pictures is active after this pair of lines, also when a tile
        // goes from a skin with a model to one without.
        picture.object().setActive(!hasModel);
        weaponPicture.object().setActive(hasModel);
        if (!hasModel) return;
        // A skin still to be completed shows dimmed, so that the complete ones stand out.
        if (auto* image = weaponPicture.object().get<ui::Image>())
            image->setColor(complete ? core::kWhite : core::kWhite.withAlpha(kUncollectedPictureAlpha));
        // The request carries its own copies of the table and skin names, so it does not rely on
        // the blueprint still being there when it is run.
        weaponPicture.show([table = std::string{table}, skin = blueprint->UniqueNameOfTheBlueprint](
                               weapons::WeaponPictures& pictures) { return pictures.skin(table, skin); });
    };
    button.button.onClick.subscribe(&tile, &::blueprints::skins::SkinTileController::skinTileClicked);

    // Four bars along the tile's edges, which keep the tile's rectangle at any size.
    scene::Object& viewed = kit::uiObject(button.object, "ViewedFrame");
    kit::fill(viewed);
    struct Edge {
        core::Vec2 from, to, size;
    };
    constexpr std::array<Edge, 4> edges{{
        {{0, 1}, {1, 1}, {0, kViewedRing}},
        {{0, 0}, {1, 0}, {0, kViewedRing}},
        {{0, 0}, {0, 1}, {kViewedRing, 0}},
        {{1, 0}, {1, 1}, {kViewedRing, 0}},
    }};
    // The anchors stretch a bar along its edge and the size adds thickness across it. The top bar
    // runs from {0, 1} to {1, 1} with size {0, 3}: as wide as the tile and 3 high.
    for (const Edge& edge : edges) {
        scene::Object& bar = kit::uiObject(viewed, "Edge");
        auto& rect = *bar.get<ui::RectTransform>();
        rect.setAnchors(edge.from, edge.to);
        // The pivot on the tile's edge keeps the bar inside the tile.
        rect.setPivot({edge.from.x, edge.to.y == 1 && edge.from.y == 1 ? 1.0f : 0.0f});
        rect.setAnchoredPosition({});
        rect.setSizeDelta(edge.size);
        kit::shape(bar, Theme::mainAction, 0);
    }
    viewed.setActive(false);
    // The behaviour sits on the root and not on the frame it switches, so that turning the frame
    // off does not touch the behaviour that has to turn it on again.
    auto& viewedMark = root.add<ViewedMark>();
    viewedMark.tile = tile;
    viewedMark.mark = viewed;
}

} // namespace scenes::popups
