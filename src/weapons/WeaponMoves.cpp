/*
 * Chooses, by weapon model and knife kind, the names of the clips and sounds that a weapon uses.
 * Nothing is loaded here: the result is plain strings, which addMoves in the model builder turns
 * into clips through clipPath. Classes share move names such as "wield" and differ by folder, and
 * a field left empty means that the weapon has no such move or sound.
 */
#include "weapons/WeaponMoves.h"

#include "platform/core/EnumNames.h"

#include <fmt/format.h>

namespace weapons {
namespace {

// Only the folder, the shot and the silenced shot differ between classes of gun, so each folder
// needs the same four clips: wield, put_away, fire and reload, plus inspect.
WeaponMoves gun(std::string set, std::string shot, std::string silenced) {
    WeaponMoves moves;
    moves.set = std::move(set);
    moves.wield = {"wield"};
    moves.wieldSounds = {"weapons/draw"};
    moves.putAway = "put_away";
    moves.attacks = {"fire"};
    moves.attackSounds = {std::move(shot)};
    moves.reload = "reload";
    moves.inspect = {"inspect"};
    moves.inspectSounds = {"weapons/inspect"};
    moves.silencedShot = std::move(silenced);
    moves.dryFire = "weapons/dry_fire";
    return moves;
}

WeaponMoves knife(SubWeaponModel kind) {
    WeaponMoves moves;
    moves.set = fmt::format("knives/{}", core::nameOf(kind));
    moves.wield = {"wield"};
    moves.wieldSounds = {"knives/draw"};
    moves.putAway = "put_away";
    // Attacks and their sounds are listed in the same order, so "backhand" stands beside
    // "knives/swing_low"; change both lists together.
    moves.attacks = {"slash", "backhand", "stab"};
    moves.attackSounds = {"knives/swing", "knives/swing_low", "knives/stab"};
    moves.inspect = {"inspect"};
    moves.inspectSounds = {kind == SubWeaponModel::Butterfly ? "knives/flip" : "knives/inspect"};
    return moves;
}

} // namespace

// The move is not checked: an empty one gives "animations/weapons/grenade/.json", so callers test
// optional moves first.
std::string WeaponMoves::clipPath(std::string_view move) const {
    return fmt::format("animations/weapons/{}/{}.json", set, move);
}

WeaponMoves WeaponMoves::of(WeaponModel model, SubWeaponModel kind) {
    switch (model) {
    // None names no knife, so it takes the Bajonett's folder. Models other than Melee ignore the
    // kind.
    case WeaponModel::Melee: return knife(kind == SubWeaponModel::None ? SubWeaponModel::Bajonett : kind);
    case WeaponModel::Glock:
    case WeaponModel::USP:
    case WeaponModel::Fiveseven:
    case WeaponModel::Tec9:
    case WeaponModel::Deagle: return gun("pistol", "shots/pistol", "shots/silenced");
    // The empty last argument leaves silencedShot empty.
    case WeaponModel::M3Super90: return gun("pump", "shots/shotgun", "");
    case WeaponModel::BM4: return gun("autoshotgun", "shots/shotgun", "");
    case WeaponModel::Mac10:
    case WeaponModel::UMP45:
    case WeaponModel::P90:
    case WeaponModel::MP5S: return gun("smg", "shots/smg", "shots/silenced");
    case WeaponModel::Scout:
    case WeaponModel::Magnum: return gun("sniper", "shots/sniper", "shots/silenced_rifle");
    case WeaponModel::FragGrenade:
    case WeaponModel::SmokeGrenade:
    case WeaponModel::FlashGrenade:
    case WeaponModel::MolotovGrenade: {
        // Reload, inspect and dry fire stay empty for grenades.
        WeaponMoves moves;
        moves.set = "grenade";
        moves.wield = {"wield"};
        moves.wieldSounds = {"weapons/pin"};
        moves.putAway = "put_away";
        moves.attacks = {"throw"};
        moves.attackSounds = {"weapons/throw"};
        return moves;
    }
    case WeaponModel::CT_Hands:
    case WeaponModel::T_Hands: {
        WeaponMoves moves;
        moves.set = "hands";
        moves.wield = {"wield"};
        moves.wieldSounds = {"weapons/cloth"};
        moves.putAway = "put_away";
        return moves;
    }
    // Any model without a case above gets the rifle set, including one newly added to the enum.
    default: return gun("rifle", "shots/rifle", "shots/silenced_rifle");
    }
}

} // namespace weapons
