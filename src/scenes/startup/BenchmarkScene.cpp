#include "menus/LoadingComponent.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/DebugLabel.h"
#include "scenes/kit/Parts.h"
#include "scenes/main_menu/HomeStage.h"
#include "scenes/startup/StartScene.h"
#include "settings/AutoSetGraphicsLevel.h"

namespace scenes::startup {

// The home page's lit stage over the whole screen is what the menus draw most, so the benchmark measures it.
void buildGraphicsBenchmark(scene::World& world) {
    const main_menu::HomeStageParts stage = main_menu::homeStage(world);
    scene::Object& canvas = kit::screenCanvas(world, "BenchmarkCanvas");
    scene::Object& view = kit::uiObject(canvas, "Stage");
    kit::fill(view);
    view.add<ui::CameraView>().setCamera(stage.camera);

    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    world.build("GraphicsBenchmark", [&](scene::Object& object) {
        auto& label = object.add<ui::DebugLabel>();
        object.addConfigured<::settings::AutoSetGraphicsLevel>([&](::settings::AutoSetGraphicsLevel& benchmark) {
            benchmark.LoadingComponentInst = loader;
            benchmark.label = label;
        });
    });
}

} // namespace scenes::startup
