#include "weapons/WeaponPictures.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/SetSkinOnGun.h"
#include "weapons/SkinTableModel.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponModelBuilder.h"
#include "weapons/WeaponShapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace weapons {
namespace {

using core::Vec2;
using core::Vec3;

constexpr std::string_view kObjectName = "WeaponPictures";

// The studios stand far below the maps, the home stage and the editor's preview, beyond every other camera's far
// clip, each a street apart so that a studio's narrow view holds its own weapon only.
constexpr Vec3 kCorner{0, -1000, 0};
constexpr float kStudioSpacing = 20;
constexpr int kStudioSlots = 64; // More than are ever staged at once, so that no two studios share a place.

// Nothing else in the menus stands on the layer of the weapon in hand, so the studio cameras see their weapons only.
constexpr int kPictureLayer = 31;

// A narrow lens from afar is nearly a plan: the side view reads as a profile, not a perspective.
constexpr float kFieldOfView = 12;
constexpr float kViewHeight = 1; // Metres that the picture spans from bottom to top, at the weapon.
constexpr float kFill = 0.96f;   // Of the picture that the weapon's longer side takes.

// Silhouettes: a strip as wide as a kill feed's gun, with samples enough for smooth edges at any of its sizes.
constexpr core::IVec2 kSilhouetteSize{256, 96};
constexpr int kSamplesPerSide = 4;
constexpr float kSilhouetteMargin = 4; // Pixels left clear around the outline.

std::string lookKey(const WeaponGenerated& record) {
    std::string key =
        fmt::format("card:{}:{}:{}:{}", core::nameOf(record.modelOfWeapon), core::nameOf(record.subModelOfWeapon),
                    record.uniqueName, record.attachablesOfWeaponUniqueName);
    for (const Vec2& sticker : record.stickersOnWeapon)
        key += fmt::format(":{}/{}", static_cast<int>(sticker.x), static_cast<int>(sticker.y));
    return key;
}

// The built tree shows every knife kind of the melee model; a picture shows one.
void showOnlyKind(const BuiltWeaponModel& built, SubWeaponModel kind) {
    if (kind == SubWeaponModel::None) return;
    for (const ConnectSubmodelWeaponWithSceneObject& entry : built.subModels)
        for (const auto& part : entry.subModelOfWeapon3DParts)
            if (part) part->setActive(entry.subModel == kind);
}

// Seen from its left side, the one that carries the stickers, as the weapon editor shows it, centred and scaled to
// fill the picture.
void frame(scene::Object& root, const model::ModelMesh& mesh) {
    const Vec3 low = mesh.boundsMin, high = mesh.boundsMax;
    const float aspect = static_cast<float>(WeaponPictures::kPictureSize.x) / WeaponPictures::kPictureSize.y;
    const float length = std::max(high.z - low.z, 1e-3f) / aspect;
    const float height = std::max(high.y - low.y, 1e-3f);
    const float scale = kFill * kViewHeight / std::max(length, height);
    root.setLocalScale(Vec3{scale});
    root.setLocalRotation(core::angleAxis(-90, {0, 1, 0}));
    root.setLocalPosition({scale * (low.z + high.z) / 2, -scale * (low.y + high.y) / 2, 0});
}

// A white image whose alpha is the share of a pixel's samples that the triangles cover, one bit a sample so that
// overlapping parts of one solid count once. Coordinates are in pixels from the top left.
void paintOutline(render::Image& image, const std::vector<std::array<Vec2, 3>>& triangles) {
    static_assert(kSamplesPerSide * kSamplesPerSide <= 16);
    const core::IVec2 size = image.size();
    std::vector<std::uint16_t> covered(static_cast<std::size_t>(size.x) * size.y, 0);
    const float step = 1.0f / kSamplesPerSide;
    for (const auto& [a, b, c] : triangles) {
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-9f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(size.x - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(size.y - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                std::uint16_t& cell = covered[static_cast<std::size_t>(y) * size.x + x];
                for (int sample = 0; sample < kSamplesPerSide * kSamplesPerSide; ++sample) {
                    const auto [sampleRow, sampleColumn] = std::div(sample, kSamplesPerSide);
                    const Vec2 p{x + (sampleColumn + 0.5f) * step, y + (sampleRow + 0.5f) * step};
                    const float w0 = sign * ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x));
                    const float w1 = sign * ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x));
                    const float w2 = sign * ((a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x));
                    if (w0 >= 0 && w1 >= 0 && w2 >= 0) cell |= static_cast<std::uint16_t>(1u << sample);
                }
            }
    }
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const int count = std::popcount(covered[static_cast<std::size_t>(y) * size.x + x]);
            image.at(x, y) = {255, 255, 255,
                              static_cast<std::uint8_t>(count * 255 / (kSamplesPerSide * kSamplesPerSide))};
        }
}

// The model's triangles at rest, seen from the same side as its card and fitted into the strip.
std::vector<std::array<Vec2, 3>> sideTriangles(const model::ModelMesh& mesh, core::IVec2 size) {
    const Vec3 low = mesh.boundsMin, high = mesh.boundsMax;
    const Vec2 room = Vec2{size} - 2 * kSilhouetteMargin;
    const float scale = std::min(room.x / std::max(high.z - low.z, 1e-3f), room.y / std::max(high.y - low.y, 1e-3f));
    const Vec2 centre = Vec2{size} / 2.0f;
    const auto place = [&](Vec3 p) {
        // As the card shows it: the model's +z (its muzzle) to the right; rows run downwards.
        return Vec2{centre.x + (p.z - (low.z + high.z) / 2) * scale, centre.y - (p.y - (low.y + high.y) / 2) * scale};
    };
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t index = 0; index < mesh.parts.size(); ++index) {
        const model::Part& part = mesh.parts[index];
        const core::Mat4 rest = mesh.restTransform(static_cast<int>(index));
        const auto& vertices = part.mesh.vertices;
        const auto& indices = part.mesh.indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array<Vec2, 3> triangle;
            for (int corner = 0; corner < 3; ++corner)
                triangle[corner] = place(Vec3{rest * core::Vec4{vertices[indices[i + corner]].position, 1}});
            triangles.push_back(triangle);
        }
    }
    return triangles;
}

// A cartridge on its side: the neutral mark, a round with its case, in the strip's proportions.
std::vector<std::array<Vec2, 3>> cartridgeTriangles(core::IVec2 size) {
    const float h = size.y * 0.32f, cy = size.y / 2.0f;
    const float left = size.x * 0.3f, shoulder = size.x * 0.62f, tip = size.x * 0.74f, rim = left - size.x * 0.025f;
    std::vector<std::array<Vec2, 3>> triangles;
    const auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        triangles.push_back({a, b, c});
        triangles.push_back({a, c, d});
    };
    quad({rim, cy - h * 0.62f}, {left, cy - h * 0.62f}, {left, cy + h * 0.62f}, {rim, cy + h * 0.62f});
    quad({left + 2, cy - h / 2}, {shoulder, cy - h / 2}, {shoulder, cy + h / 2}, {left + 2, cy + h / 2});
    // The bullet's ogive, as a fan of a few segments.
    constexpr int kSegments = 8;
    for (int i = 0; i < kSegments; ++i) {
        const auto at = [&](int k) {
            const float angle = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * k / kSegments;
            return Vec2{shoulder + 2 + (tip - shoulder) * std::cos(angle), cy + h / 2 * 0.92f * std::sin(angle)};
        };
        triangles.push_back({Vec2{shoulder + 2, cy}, at(i), at(i + 1)});
    }
    return triangles;
}

render::Sprite paintedSilhouette(std::string key, std::function<std::vector<std::array<Vec2, 3>>()> triangles) {
    static std::map<std::string, render::TexturePtr, std::less<>> painted;
    if (const auto found = painted.find(key); found != painted.end()) return {found->second};
    auto texture =
        std::make_shared<render::Texture>(kSilhouetteSize, [triangles = std::move(triangles)](render::Image& image) {
            paintOutline(image, triangles());
        });
    painted.emplace(std::move(key), texture);
    return {texture};
}

} // namespace

WeaponPictures& WeaponPictures::of(scene::World& world) {
    if (scene::Object* found = world.findByName(kObjectName))
        if (auto* pictures = found->get<WeaponPictures>()) return *pictures;
    scene::Object& object = world.create(kObjectName);
    object.keepAcrossScenes();
    object.setPosition(kCorner);
    return object.add<WeaponPictures>();
}

render::Sprite WeaponPictures::card(const WeaponGenerated& record) {
    return ask(lookKey(record), {record.modelOfWeapon, record.subModelOfWeapon, record, {}, {}});
}

render::Sprite WeaponPictures::card(const WeaponVisualData& entry) {
    WeaponGenerated record;
    record.uniqueName = entry.uniqueName;
    record.categoryOfWeapon = entry.categoryOfWeapon;
    record.modelOfWeapon = entry.modelOfTheWeapon;
    record.subModelOfWeapon = entry.subModelOfTheWeapon;
    return card(record);
}

render::Sprite WeaponPictures::icon(WeaponModel model, SubWeaponModel kind) {
    return ask(fmt::format("icon:{}:{}", core::nameOf(model), core::nameOf(kind)), {model, kind, {}, {}, {}});
}

render::Sprite WeaponPictures::skin(std::string_view table, std::string_view skinName) {
    const std::optional<SkinTableModel> wearer = skinTableModel(table);
    if (!wearer) return {};
    return ask(fmt::format("skin:{}:{}", table, skinName),
               {wearer->model, wearer->kind, std::nullopt, std::string{table}, std::string{skinName}});
}

render::Sprite WeaponPictures::silhouette(WeaponModel model, SubWeaponModel kind) {
    const std::string file = WeaponShapes::fileOf(model, kind);
    const WeaponShape* shape = file.empty() ? nullptr : WeaponShapes::get(file);
    if (!shape) return {};
    return paintedSilhouette(file, [shape] { return sideTriangles(shape->model, kSilhouetteSize); });
}

render::Sprite WeaponPictures::neutralSilhouette() {
    return paintedSilhouette("", [] { return cartridgeTriangles(kSilhouetteSize); });
}

render::Sprite WeaponPictures::ask(std::string key, Look look) {
    auto found = made_.find(key);
    if (found == made_.end()) {
        auto target = std::make_shared<render::RenderTexture>(kPictureSize);
        found = made_.emplace(key, Made{target, {}, 0}).first;
        queue_.push_back({std::move(key), std::move(look), std::move(target)});
    }
    Made& made = found->second;
    made.lastAsked = ++asked_;
    std::shared_ptr<Lease> lease = made.lease.lock();
    if (!lease) {
        lease = std::make_shared<Lease>(Lease{made.target});
        made.lease = lease;
    }
    // Every copy of the sprite shares the lease, and points at the picture's texture.
    return {render::TexturePtr{lease, made.target->texture().get()}};
}

void WeaponPictures::trim() {
    if (made_.size() <= kKeptUnheld) return;
    std::vector<std::map<std::string, Made, std::less<>>::iterator> unheld;
    for (auto it = made_.begin(); it != made_.end(); ++it)
        if (it->second.lease.expired()) unheld.push_back(it);
    if (unheld.size() <= kKeptUnheld) return;
    std::ranges::sort(unheld, {}, [](const auto& it) { return it->second.lastAsked; });
    for (std::size_t i = 0; i + kKeptUnheld < unheld.size(); ++i)
        made_.erase(unheld[i]);
}

const render::RenderTexture* WeaponPictures::pictureOf(const render::Sprite& sprite) const {
    if (!sprite) return nullptr;
    const auto found = std::ranges::find_if(
        made_, [&](const auto& entry) { return entry.second.target->texture().get() == sprite.texture.get(); });
    return found == made_.end() ? nullptr : found->second.target.get();
}

bool WeaponPictures::isReady(const render::Sprite& sprite) const {
    const render::RenderTexture* picture = pictureOf(sprite);
    return picture && picture->drawnCount() > 0;
}

std::size_t WeaponPictures::waiting() const {
    return queue_.size() + static_cast<std::size_t>(std::ranges::count_if(
                               staged_, [](const Staged& staged) { return staged.job.target->drawnCount() == 0; }));
}

bool WeaponPictures::stage(Job& job, int slot) {
    const Look& look = job.look;
    const WeaponShape* shape = WeaponShapes::get(WeaponShapes::fileOf(look.model, look.kind));
    if (!shape) return false;
    scene::Object& studio = world().create(job.key, &object());
    studio.setLocalPosition({slot * kStudioSpacing, 0, 0});
    const bool tableSkin = !look.skinName.empty();
    const BuiltWeaponModel built =
        buildWeaponModel(studio, look.model, {.withAttachables = !tableSkin, .withClips = false});
    if (!built.root) {
        studio.destroy();
        return false;
    }
    showOnlyKind(built, look.kind);
    frame(*built.root, shape->model);
    if (look.record) addMenuDresser(built, look.model, look.kind).setVisualsOnWeapon(*look.record);
    if (tableSkin) {
        auto& skinner = built.root->add<SetSkinOnGun>();
        skinner.uniqueNameOfWeapon = look.table;
        if (!skinner.applySkinName(look.skinName))
            core::logWarning("The skin {} cannot be shown on {}", look.skinName, look.table);
    }

    scene::Object& eye = world().create("Camera", &studio);
    const float distance = kViewHeight / 2 / std::tan(glm::radians(kFieldOfView) / 2);
    eye.setLocalPosition({0, 0, distance});
    eye.lookAt(studio.position());
    auto& camera = eye.add<render::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = distance / 2;
    camera.farClip = distance * 2;
    camera.clearFlags = render::ClearFlags::SolidColor;
    camera.background = core::kClear;
    camera.cullingMask = scene::layerMask(kPictureLayer);
    camera.target = job.target;
    studio.setLayerWithChildren(kPictureLayer);
    staged_.push_back({std::move(job), studio});
    return true;
}

void WeaponPictures::onUpdate() {
    // A studio stays until its camera has drawn once; a frame that is not drawn holds the queue, not the pictures.
    std::erase_if(staged_, [](Staged& staged) {
        if (staged.studio && staged.job.target->drawnCount() == 0) return false;
        if (staged.studio) staged.studio->destroy();
        return true;
    });
    while (static_cast<int>(staged_.size()) < kDrawnPerFrame && !queue_.empty()) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // A card scrolled past before its turn came is not drawn; asked for again, it is queued anew. A job whose
        // picture was let go and asked for again has a newer job behind it.
        const auto found = made_.find(job.key);
        if (found == made_.end() || found->second.target != job.target) continue;
        if (found->second.lease.expired()) {
            made_.erase(found);
            continue;
        }
        // A model without a file keeps its clear picture.
        stage(job, nextSlot_);
        nextSlot_ = (nextSlot_ + 1) % kStudioSlots;
    }
    trim();
}

} // namespace weapons
