/*
 * Loads weapon models by file name and gives each part a mesh and a material, keeping every
 * result, failures included, in a process-wide map. A weapon model and its kind become a file name
 * in fileOf, get turns that name into a WeaponShape, and materialFor picks each part's look on the
 * way. Cloth parts also fetch a painted print from a second map, keyed by colour. Neither map
 * drops an entry, so a pointer from get stays valid while the program runs.
 */
#include "weapons/WeaponShapes.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/model/ModelFile.h"
#include "platform/paint/SkinPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace weapons {
namespace {

// Strength and sharpness of the sun's highlight by surface: metal shows a tight, bright glint, polymer grips a soft
// sheen, the skinned body a little lacquer.
struct Shine {
    float specular;
    float glossiness;
};
constexpr Shine kMetalShine{0.65f, 48};
constexpr Shine kPolymerShine{0.2f, 14};
constexpr Shine kWoodShine{0.12f, 10};
constexpr Shine kGlassShine{0.9f, 96};
constexpr Shine kBodyShine{0.22f, 24};
// Fabric barely shines; its texture carries the weave and a uniform's print.
constexpr Shine kClothShine{0.04f, 6};
constexpr int kClothSize = 128; // A sleeve is a hand's length: a small texture holds its print.
constexpr float kClothPrintLight = 0.12f, kClothPrintDark = -0.22f;

// A uniform's print in the part's colour: a fine digital pattern of the colour, a lighter and a darker shade, one
// texture a colour, shared by every part of that colour.
core::Color shaded(core::Color color, float share) {
    // Mixes towards white for a positive share and towards black for a negative one: a channel of
    // 0.5 becomes 0.5 * 0.88 + 0.12 = 0.56 at 0.12, and 0.5 * 0.78 = 0.39 at -0.22.
    const core::Color toward = share > 0 ? core::kWhite : core::kBlack;
    const float k = std::abs(share);
    return (color * (1 - k) + toward * k).withAlpha(1);
}

render::TexturePtr clothOf(core::Color color) {
    static std::map<std::uint32_t, render::TexturePtr> made;
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    // Channels are clamped and cut to eight bits, so (1, 0.5, 0) gives 0xFF7F00. Colours that fall
    // on the same key share the print of whichever was asked for first; alpha plays no part.
    const std::uint32_t key = byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    if (const auto found = made.find(key); found != made.end()) return found->second;
    paint::SkinRecipe recipe{.pattern = paint::Pattern::Digital,
                             .palette = {color, shaded(color, kClothPrintLight), shaded(color, kClothPrintDark)},
                             .seed = key,
                             .boldness = 0.1f,
                             .scale = 1.6f,
                             .wear = 0.1f};
    auto texture = std::make_shared<render::Texture>(
        core::IVec2{kClothSize}, [recipe](render::Image& image) { paint::paintSkin(recipe, image); },
        render::Sampling{.hasMipLevels = true});
    made.emplace(key, texture);
    return texture;
}

std::map<std::string, std::unique_ptr<WeaponShape>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<WeaponShape>, std::less<>> shapes;
    return shapes;
}

} // namespace

const WeaponShape* WeaponShapes::get(std::string_view file) {
    auto& shapes = cache();
    // A name that failed before is found here with a null shape, so it is neither read nor logged
    // again.
    if (const auto found = shapes.find(file); found != shapes.end()) return found->second.get();
    std::unique_ptr<WeaponShape> shape;
    if (std::optional<model::ModelMesh> model = model::loadModel(fmt::format("weapons/models/{}.json", file))) {
        shape = std::make_unique<WeaponShape>();
        shape->model = std::move(*model);
        for (const model::Part& part : shape->model.parts) {
            shape->meshes.push_back(std::make_shared<render::Mesh>(part.mesh));
            shape->materials.push_back(materialFor(part));
        }
    } else {
        core::logError("the weapon model \"{}\" could not be read", file);
    }
    return shapes.emplace(std::string{file}, std::move(shape)).first->second.get();
}

std::string WeaponShapes::fileOf(WeaponModel model, SubWeaponModel kind) {
    switch (model) {
    case WeaponModel::Melee:
        return kind == SubWeaponModel::None ? std::string{} : fmt::format("knives/{}", core::nameOf(kind));
    case WeaponModel::SmokeGrenade:
    case WeaponModel::FlashGrenade:
    case WeaponModel::MolotovGrenade:
    case WeaponModel::FragGrenade: return "FragGrenade";
    case WeaponModel::C4_Bomb:
    case WeaponModel::None:
    case WeaponModel::Suicide: return {};
    // Any other model is filed under its enumerator's own name, so a new one needs a file of that
    // name or a case above.
    default: return std::string{core::nameOf(model)};
    }
}

std::vector<SubWeaponModel> WeaponShapes::kindsOf(WeaponModel model) {
    // Models for which fileOf is empty get None here too, so a caller that walks the kinds still
    // has to check the file name.
    if (model != WeaponModel::Melee) return {SubWeaponModel::None};
    return {SubWeaponModel::Bajonett, SubWeaponModel::Karambit, SubWeaponModel::PushKnives, SubWeaponModel::Huntsman,
            SubWeaponModel::Butterfly};
}

render::MaterialPtr WeaponShapes::materialFor(const model::Part& part) {
    auto material = std::make_shared<render::Material>(nullptr, part.color);
    const auto shine = [&](Shine look) {
        material->specular = look.specular;
        material->glossiness = look.glossiness;
    };
    switch (part.surface) {
    case model::Surface::Body: shine(kBodyShine); break;
    case model::Surface::Metal: shine(kMetalShine); break;
    case model::Surface::Polymer: shine(kPolymerShine); break;
    case model::Surface::Wood: shine(kWoodShine); break;
    case model::Surface::Glass: shine(kGlassShine); break;
    // Sights are drawn without lighting, so no highlight is set for them.
    case model::Surface::Sight: material->shading = render::Shading::Unlit; break;
    case model::Surface::Cloth:
        shine(kClothShine);
        material->setTexture(render::kMainTexture, clothOf(part.color));
        // The print already holds the part's colour; a white tint keeps that colour from being
        // applied twice.
        material->color = core::kWhite;
        break;
    }
    return material;
}

} // namespace weapons
