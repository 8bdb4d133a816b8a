/*
 * Takes one gun of each model in the Epic list through three separately timed steps: building the
 * model, dressing it from a record's URL, and painting the textures it then holds. Each gun is
 * destroyed before the next is built, with a frame run in between outside the timed spans. The
 * times gather in parallel lists, from which the report takes medians and worst cases. The order
 * of the steps matters, as painting needs the materials that dressing has set.
 */
#include "bench/DressBench.h"

#include "app/Game.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/SkinOnGunThrowed.h"
#include "weapons/WeaponDressers.h"

#include <chrono>

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// A limit of one game second on the wait for the collection; the measurement goes on when it is
// reached.
constexpr int kMostFramesToBuild = 60;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's list keeps its order. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives index 2, so 3. An empty list gives 0.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// Paints every texture the model's renderers now hold, as its first drawn frame does.
void paintTextures(scene::Object& root) {
    // Inactive objects are walked too, so parts that are switched off have their textures painted
    // as well. The image itself is dropped, as the call is made for the work it does.
    root.walk(scene::Inactive::Include, [](scene::Object& object) {
        if (auto* renderer = object.get<render::MeshRenderer>()) {
            const render::Material& material = renderer->material();
            if (material.main.texture) std::ignore = material.main.texture->image();
            for (const render::TextureSlot& sticker : material.stickers)
                if (sticker.texture) std::ignore = sticker.texture->image();
        }
        return true;
    });
}

} // namespace

Report measureDress(const Run& run) {
    app::Game game{run.environment};
    for (int frame = 0; frame < kMostFramesToBuild && !state::GlobalVars.isCollectionBuilt; ++frame)
        game.runFrame(kFrameSeconds);

    std::vector<double> builds;
    std::vector<double> dressings;
    std::vector<double> paintings;
    std::vector<double> firstDressings;
    std::vector<weapons::WeaponModel> seen;
    for (const weapons::WeaponVisualData* entry :
         weapons::AllWeaponsVisualData::generatedList(weapons::WeaponTier::Epic)) {
        const weapons::WeaponModel model = entry->modelOfTheWeapon;
        // One entry stands for each model, since a model is meshed on its first use and a second
        // build would pull the median down. Melee is left out.
        if (model == weapons::WeaponModel::Melee || std::ranges::find(seen, model) != seen.end()) continue;
        seen.push_back(model);
        weapons::WeaponGenerated record;
        record.uniqueName = entry->uniqueName;
        record.stickersOnWeapon = {{0, 3}, {1, 7}};
        record.attachablesOfWeaponUniqueName = fmt::format("{}_Silencer_KillsTracker", core::nameOf(model));
        const std::string url = weapons::ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(record);

        scene::Object& holder = game.world().create("Pickup");
        const Clock::time_point built = Clock::now();
        const weapons::BuiltWeaponModel weapon = weapons::buildWeaponModel(holder, model);
        builds.push_back(millisecondsSince(built));
        if (!weapon.root) continue;
        weapons::SkinOnGunThrowed& dresser = weapons::addPickupDresser(weapon, model, std::string{core::nameOf(model)});

        const Clock::time_point dressed = Clock::now();
        dresser.setSkinOnThePickable("", url);
        dressings.push_back(millisecondsSince(dressed));
        const Clock::time_point painted = Clock::now();
        paintTextures(*weapon.root);
        paintings.push_back(millisecondsSince(painted));
        // Summed gun by gun, so that the worst value belongs to one real gun. Dressings of 2 and 5
        // ms with paintings of 6 and 1 ms give sums of 8 and 6, so a worst of 8 rather than 5 + 6
        // = 11.
        firstDressings.push_back(dressings.back() + paintings.back());
        holder.destroy();
        game.runFrame(kFrameSeconds);
    }
    Report report;
    report.add("dress_ms", median(dressings));
    report.add("dress_worst_ms", dressings.empty() ? 0 : std::ranges::max(dressings));
    report.add("paint_ms", median(paintings));
    report.add("paint_worst_ms", paintings.empty() ? 0 : std::ranges::max(paintings));
    report.add("first_dress_ms", median(firstDressings));
    report.add("first_dress_worst_ms", firstDressings.empty() ? 0 : std::ranges::max(firstDressings));
    report.add("build_ms", median(builds));
    // Counts the guns that were dressed; a model built without a root is not among them.
    report.add("guns", static_cast<int>(dressings.size()));
    return report;
}

} // namespace bench
