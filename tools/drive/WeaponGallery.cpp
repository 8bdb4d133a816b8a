#include "drive/WeaponGallery.h"

#include "platform/model/ModelFile.h"
#include "platform/paint/SkinBook.h"
#include "platform/paint/SkinPainter.h"
#include "platform/paint/StickerBook.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"

namespace drive {
namespace {

using core::Vec3;

const std::vector<std::string> kShapes{"Glock",         "USP",   "Fiveseven", "Tec9",  "Deagle", "M3Super90",
                                       "BM4",           "Mac10", "UMP45",     "P90",   "MP5S",   "AUG",
                                       "FrenchAssault", "AK47",  "M4A1",      "SG556", "Scout",  "Magnum"};
const std::vector<std::string> kSmallShapes{"knives/Bajonett", "knives/Karambit",  "knives/PushKnives",
                                            "knives/Huntsman", "knives/Butterfly", "FragGrenade",
                                            "CT_Hands",        "T_Hands"};

render::TexturePtr paintedSkin(const paint::SkinRecipe& recipe) {
    return std::make_shared<render::Texture>(
        core::IVec2{paint::kSkinSize}, [recipe](render::Image& image) { paint::paintSkin(recipe, image); },
        render::Sampling{.hasMipLevels = true});
}

render::TexturePtr paintedSticker(const paint::StickerDesign& design) {
    return std::make_shared<render::Texture>(
        core::IVec2{paint::kStickerSize}, [design](render::Image& image) { paint::paintSticker(design, image); },
        render::Sampling{.hasMipLevels = true});
}

render::MaterialPtr materialOf(const model::Part& part, const render::TexturePtr& skin) {
    auto material = std::make_shared<render::Material>(nullptr, part.color);
    switch (part.surface) {
    case model::Surface::Body:
        if (skin) {
            material->main.texture = skin;
            material->color = core::kWhite;
        }
        material->specular = 0.15f;
        break;
    case model::Surface::Metal: material->specular = 0.6f; break;
    case model::Surface::Glass: material->specular = 0.9f; break;
    case model::Surface::Sight: material->shading = render::Shading::Unlit; break;
    default: material->specular = 0.08f; break;
    }
    return material;
}

// Builds one model as a tree of objects, its root at `at`, and returns the root.
scene::Object& place(scene::World& world, const model::ModelMesh& model, Vec3 at, Vec3 euler,
                     const render::TexturePtr& skin = nullptr,
                     const std::vector<std::pair<int, render::TexturePtr>>& stickers = {}) {
    scene::Object& root = world.create(model.name);
    root.setPosition(at);
    root.setEulerAngles(euler);
    std::vector<scene::Object*> objects;
    for (const model::Part& part : model.parts) {
        scene::Object& object = world.create(part.name);
        object.setParent(part.parent < 0 ? &root : objects[static_cast<std::size_t>(part.parent)],
                         scene::Keep::LocalPose);
        object.setLocalPosition(part.position);
        object.setLocalRotation(part.rotation);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(part.mesh));
        renderer.setSharedMaterial(materialOf(part, skin));
        if (part.surface == model::Surface::Body)
            for (const auto& [place, texture] : stickers) {
                if (place >= static_cast<int>(model.stickerPlaces.size())) continue;
                const std::string property = fmt::format("_StickerTex_{}", place + 1);
                renderer.material().setTexture(property, texture);
                renderer.material().setTextureScale(property,
                                                    model.stickerPlaces[static_cast<std::size_t>(place)].tiling);
                renderer.material().setTextureOffset(property,
                                                     model.stickerPlaces[static_cast<std::size_t>(place)].offset);
            }
        objects.push_back(&object);
    }
    return root;
}

// Puts an attachable's mount on the gun's mount of the same purpose.
void attach(scene::World& world, const model::ModelMesh& gun, scene::Object& gunRoot, std::string_view mountName,
            const model::ModelMesh& attachable) {
    const model::Mount* onGun = gun.mount(mountName);
    const model::Mount* own = attachable.mount("mount");
    if (!onGun || !own) return;
    scene::Object& root = place(world, attachable, {}, {});
    root.setParent(&gunRoot, scene::Keep::LocalPose);
    root.setLocalPosition(gun.mountPosition(*onGun) - attachable.mountPosition(*own));
    for (const model::TextArea& area : attachable.textAreas) {
        scene::Object& text = world.create("KillCount");
        text.setParent(&root, scene::Keep::LocalPose);
        text.setLocalPosition(attachable.mountPosition(*own) * 0.0f + area.position + Vec3{-0.0005f, 0, 0});
        text.setLocalRotation(core::lookRotation(-area.facing));
        text.addConfigured<render::TextMesh>([&](render::TextMesh& mesh) {
            mesh.text = "000042";
            mesh.lineHeight = area.size.y;
            mesh.color = core::Color::fromHex(0x1A0A00);
        });
    }
}

void buildGallery(scene::World& world) {
    auto& graphics = world.system<render::Graphics>();
    graphics.sky = render::Sky{};
    paint::SkinBook skins;
    skins.loadAll();
    paint::StickerBook stickers;
    stickers.loadAll();
    const std::vector<std::string> skinPaths = skins.paths();

    auto ground = std::make_shared<render::Material>(nullptr, core::Color::fromHex(0x223040));
    auto& floor = world.create("Ground");
    floor.add<render::MeshRenderer>().setMesh(std::make_shared<render::Mesh>(render::shapes::plane({40, 40})));
    floor.get<render::MeshRenderer>()->setSharedMaterial(ground);

    // Guns stand upright on a wall of rows, seen from their left side.
    const Vec3 facingCamera{0, 90, 0};
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        const std::optional<model::ModelMesh> model =
            model::loadModel(fmt::format("weapons/models/{}.json", kShapes[i]));
        if (!model) continue;
        const Vec3 at{-2.7f + static_cast<float>(i % 5) * 1.3f, 3.3f - static_cast<float>(i / 5) * 0.55f, 0};
        const std::string path = skinPaths[(i * 11) % skinPaths.size()];
        place(world, *model, at - Vec3{(model->boundsMin.z + model->boundsMax.z) / 2, 0, 0}, facingCamera,
              paintedSkin(*skins.skinForPath(path)));
    }
    for (std::size_t i = 0; i < kSmallShapes.size(); ++i) {
        const std::optional<model::ModelMesh> model =
            model::loadModel(fmt::format("weapons/models/{}.json", kSmallShapes[i]));
        if (!model) continue;
        const Vec3 at{-2.9f + static_cast<float>(i) * 0.8f, 1.1f, 0};
        place(world, *model, at - Vec3{(model->boundsMin.z + model->boundsMax.z) / 2, 0, 0}, facingCamera);
    }

    // One rifle in each tier, each with two stickers, a silencer and a tracker.
    const std::optional<model::ModelMesh> rifle = model::loadModel("weapons/models/M4A1.json");
    const std::optional<model::ModelMesh> silencer = model::loadModel("weapons/models/Silencer.json");
    const std::optional<model::ModelMesh> tracker = model::loadModel("weapons/models/Tracker.json");
    const std::vector<std::string> stickerPaths = stickers.paths();
    for (std::size_t tier = 0; rifle && tier < paint::kTierWords.size(); ++tier) {
        const std::string path =
            fmt::format("Textures/WeaponSkins/Textures/Assault/m4a1/m4a1_Skin_{}_1", paint::kTierWords[tier]);
        const std::vector<std::pair<int, render::TexturePtr>> onIt{
            {0, paintedSticker(*stickers.designForPath(stickerPaths[tier * 3]))},
            {1, paintedSticker(*stickers.designForPath(stickerPaths[tier * 3 + 1]))}};
        scene::Object& root = place(world, *rifle, {-2.3f + static_cast<float>(tier) * 1.5f, 0.45f, 0}, facingCamera,
                                    paintedSkin(*skins.skinForPath(path)), onIt);
        if (silencer) attach(world, *rifle, root, "silencer", *silencer);
        if (tracker) attach(world, *rifle, root, "tracker", *tracker);
    }

    scene::Object& eye = world.create("Main Camera");
    eye.setTag(render::kMainCameraTag);
    eye.setPosition({0, 2.0f, -4.3f});
    eye.setEulerAngles({4, 0, 0});
    eye.addConfigured<render::Camera>([](render::Camera& camera) { camera.fieldOfView = 52; });
}

} // namespace

void registerWeaponGallery(scene::Registry& registry) { registry.addScene(kWeaponGallery, buildGallery); }

} // namespace drive
