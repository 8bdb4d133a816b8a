/*
 * Builds the loading screen: a ground-coloured canvas, one full-screen panel for each map of a
 * table, and a ring with a caption in the bottom right corner. The panels are gathered as handles
 * in the table's order and given, with a separate loading component, to the menu controller. Each
 * panel is left inactive, so the choice of the map to show is made later, through that list.
 */
#include "localization/LocalizeTextField.h"
#include "menus/LoadingMenuController.h"
#include "menus/SceneNames.h"
#include "platform/ui/VectorShape.h"
#include "scenes/kit/Panels.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/main_menu/MapPicture.h"
#include "scenes/popups/Spinner.h"

#include <array>

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Theme;
using kit::TypeSize;

// The first string of a pair names the panel, selects the picture and is the heading on screen, so
// a change to it reaches all three; District, for one, gives DistrictPanel.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kDescriptions{
    {{"District", "- Large map\n- 5 vs 5\n- Best for Team Game"},
     {"Morocco", "- Medium map\n- 5 vs 5\n- Best for Deathmatch"},
     {"SnowYard", "- Small map\n- 5 vs 5\n- Best for Deathmatch"},
     {"TrainingMap", "- Small map\n- Training Only\n- Unlimited Weapons"}}};

constexpr float kFooterHeight = 96;
constexpr float kSpinnerSize = 40;

// One map's panel: its picture over the screen, and its name and description on a band at the foot.
scene::Object& mapPanel(scene::Object& canvas, std::string_view map, std::string_view description) {
    scene::Object& panel = kit::uiObject(canvas, fmt::format("{}Panel", map));
    kit::fill(panel);
    scene::Object& picture = kit::uiObject(panel, "Picture");
    // Stops where the band begins: the same 96 is the picture's bottom inset and the band's
    // height.
    kit::fill(picture, {.bottom = kFooterHeight});
    mapPicture(picture, map);
    scene::Object& band = kit::uiObject(panel, "Band");
    kit::alongBottom(band, kFooterHeight);
    kit::panel(band);
    kit::labelChild(band, "Name", map, {.face = Face::Title, .size = TypeSize::Display},
                    {.left = Theme::space(4), .right = 860});
    // The name's box ends 860 from the right edge and this one starts 440 from the left, so the
    // two stay apart up to a canvas width of 1300. The 400 left free at the right is where the
    // 320-wide loading caption sits.
    ui::Text& text =
        kit::labelChild(band, "Description", description,
                        {.face = Face::Sentence, .size = TypeSize::Caption, .color = Theme::quietText, .wraps = true},
                        {.left = 440, .right = 400, .top = Theme::space(1), .bottom = Theme::space(1)});
    text.object().add<localization::LocalizeTextField>();
    panel.setActive(false);
    return panel;
}

void loadingCaption(scene::Object& canvas) {
    scene::Object& corner = kit::uiObject(canvas, "Loading");
    kit::placeAt(corner, {1, 0}, {-Theme::space(4), Theme::space(3)}, {320, Theme::space(6)});
    scene::Object& spinner = kit::uiObject(corner, "Spinner");
    kit::placeAt(spinner, {1, 0.5f}, {}, {kSpinnerSize, kSpinnerSize});
    auto& ring = spinner.add<ui::VectorShape>();
    ring.setColor(Theme::mainAction);
    // Three quarters of a circle: the gap lets turning be seen, which a closed ring would hide.
    ring.addRing({0.5f, 0.5f}, 0.45f, 0.12f, 0, 270);
    spinner.add<popups::Spinner>();
    ui::Text& text =
        kit::labelChild(corner, "Caption", "LOADING...",
                        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Right},
                        {.right = kSpinnerSize + Theme::space(2)});
    text.object().add<localization::LocalizeTextField>();
}

} // namespace

void buildLoadingMenu(scene::World& world) {
    scene::Object& canvas = kit::screenCanvas(world, "LoadingMenuCanvas");
    kit::shape(canvas, Theme::ground, 0);
    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    std::vector<core::Handle<scene::Object>> panels;
    panels.reserve(std::size(kDescriptions));
    for (const auto& [map, description] : kDescriptions)
        panels.emplace_back(mapPanel(canvas, map, description));
    loadingCaption(canvas);
    // Comes last, since it needs both the loader and the finished list of panels.
    world.create("LoadingMenu").addConfigured<menus::LoadingMenuController>([&](menus::LoadingMenuController& menu) {
        menu.listOfMaps = panels;
        menu.LoadingComponentInst = loader;
    });
}

} // namespace scenes::main_menu
