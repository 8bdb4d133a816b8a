#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

// Pictures of the weapon models, made from the models themselves the first time that they are asked for:
//
// - `card`: a record or a catalogue entry in its skin, stickers and attachables, seen from the side that carries the
//   stickers, muzzle to the right, on a clear background so that the card's tier colour shows through;
// - `icon`: the plain model from the same side, for the slot strip and the buy menu;
// - `silhouette`: a flat white outline of the model (tint it with the image's colour), painted from the mesh.
//
// - `skin`: a model in a skin of the name-based tables ("Glock_Rare_4"), as a blueprint shows it.
//
// A card or an icon is drawn into a render texture by a camera of its own in a far corner of the world, at most
// `kDrawnPerFrame` of them each frame, so that a page of hundreds of cards never stalls a frame. The sprite comes back
// at once and stays clear until its picture has been drawn; asking for the same look again returns the same picture.
// The pictures live on one object kept across scenes (`of`). A picture stays while any copy of its sprite is held;
// of those that nobody holds, the `kKeptUnheld` most recently asked for are kept for a quick return and the others
// are let go, render target and all, so that browsing any number of weapons holds a bounded number of pictures. A
// picture let go before it was drawn is not drawn at all. A screen that shows many cards holds a card's sprite only
// while the card is in view (`WeaponPictureImage`).
namespace weapons {

class WeaponPictures : public scene::Behaviour {
public:
    // Each picture costs a model build (about 0.6 ms), one small camera pass and, for a skin not yet shown, the
    // painting of its texture (up to about 7 ms): two a frame stay inside a frame's budget.
    static constexpr int kDrawnPerFrame = 2;
    static constexpr core::IVec2 kPictureSize{256, 128};
    // Pictures that nobody shows, kept in case they are asked for again: about two screens of cards, at 256 KiB of
    // device memory each (colour and depth).
    static constexpr std::size_t kKeptUnheld = 48;

    // The world's pictures, made on first use.
    static WeaponPictures& of(scene::World& world);

    render::Sprite card(const WeaponGenerated& record);
    render::Sprite card(const WeaponVisualData& entry);
    render::Sprite icon(WeaponModel model, SubWeaponModel kind = SubWeaponModel::None);
    // `table` is the tables' weapon name ("Glock", "Bajonett", "Hand"); clear for a name that no model has.
    render::Sprite skin(std::string_view table, std::string_view skinName);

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

    // Pictures in memory, held or kept.
    std::size_t pictureCount() const { return made_.size(); }

protected:
    void onUpdate() override;

private:
    struct Look {
        WeaponModel model = WeaponModel::None;
        SubWeaponModel kind = SubWeaponModel::None;
        std::optional<WeaponGenerated> record; // A catalogue look; none for the bare model or a table skin.
        std::string table, skinName;           // A table skin, when `skinName` is set.
    };
    struct Job {
        std::string key;
        Look look;
        render::RenderTexturePtr target;
    };
    // What every copy of a picture's sprite shares: the picture is held while one exists.
    struct Lease {
        render::RenderTexturePtr target;
    };
    struct Made {
        render::RenderTexturePtr target;
        std::weak_ptr<Lease> lease;
        std::uint64_t lastAsked = 0;
    };
    struct Staged {
        Job job;
        core::Handle<scene::Object> studio;
    };

    render::Sprite ask(std::string key, Look look);
    bool stage(Job& job, int slot);
    // Lets go of the least recently asked pictures that nobody holds, beyond `kKeptUnheld` of them.
    void trim();

    std::map<std::string, Made, std::less<>> made_;
    std::deque<Job> queue_;
    std::vector<Staged> staged_;
    int nextSlot_ = 0;
    std::uint64_t asked_ = 0;
};

} // namespace weapons
