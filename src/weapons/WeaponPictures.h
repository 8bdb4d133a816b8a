#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

#include <deque>
#include <map>
#include <string>

// Pictures of the weapon models, made from the models themselves the first time that they are asked for:
//
// - `card`: a record or a catalogue entry in its skin, stickers and attachables, seen from the side that carries the
//   stickers, muzzle to the right, on a clear background so that the card's tier colour shows through;
// - `icon`: the plain model from the same side, for the slot strip and the buy menu;
// - `silhouette`: a flat white outline of the model (tint it with the image's colour), painted from the mesh.
//
// A card or an icon is drawn into a render texture by a camera of its own in a far corner of the world, at most
// `kDrawnPerFrame` of them each frame, so that a page of hundreds of cards never stalls a frame. The sprite comes back
// at once and stays clear until its picture has been drawn; the same look returns the same sprite for the rest of the
// run. The pictures live on one object kept across scenes (`of`), which owns the textures.
namespace weapons {

class WeaponPictures : public scene::Behaviour {
public:
    // Each picture costs a model build (about 0.6 ms), one small camera pass and, for a skin not yet shown, the
    // painting of its texture (up to about 7 ms): two a frame stay inside a frame's budget.
    static constexpr int kDrawnPerFrame = 2;
    static constexpr core::IVec2 kPictureSize{256, 128};

    // The world's pictures, made on first use.
    static WeaponPictures& of(scene::World& world);

    render::Sprite card(const WeaponGenerated& record);
    render::Sprite card(const WeaponVisualData& entry);
    render::Sprite icon(WeaponModel model, SubWeaponModel kind = SubWeaponModel::None);

    // Clear for a model that has no file.
    static render::Sprite silhouette(WeaponModel model, SubWeaponModel kind = SubWeaponModel::None);

    // The outline that stands for no weapon in particular: a cartridge lying on its side.
    static render::Sprite neutralSilhouette();

    // True once the sprite's picture has been drawn.
    bool isReady(const render::Sprite& sprite) const;

    // The render texture behind a card's or an icon's sprite, or null for another sprite.
    const render::RenderTexture* pictureOf(const render::Sprite& sprite) const;

    // Pictures asked for and not yet drawn.
    std::size_t waiting() const;

protected:
    void onUpdate() override;

private:
    struct Job {
        std::string key;
        WeaponModel model = WeaponModel::None;
        SubWeaponModel kind = SubWeaponModel::None;
        std::optional<WeaponGenerated> look; // None: the bare model.
        render::RenderTexturePtr target;
    };
    struct Staged {
        Job job;
        core::Handle<scene::Object> studio;
    };

    render::Sprite ask(std::string key, WeaponModel model, SubWeaponModel kind, std::optional<WeaponGenerated> look);
    bool stage(Job& job, int slot);

    std::map<std::string, render::RenderTexturePtr, std::less<>> made_;
    std::deque<Job> queue_;
    std::vector<Staged> staged_;
    int nextSlot_ = 0;
};

} // namespace weapons
