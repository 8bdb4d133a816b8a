#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

namespace weapons {

// Which record is in use for an in-match weapon slot, the weapons picked up in a match, and the writing of records.
// All of it is static; the component only stands in the first scene, kept across scenes.
class ReturnWeaponURLforCurrentWeapon : public scene::Behaviour {
public:
    // The full record text. The record itself is left as it is.
    static std::string generateURLfromWeaponGeneratedData(const WeaponGenerated& weaponToGenerate);

    // For the slot's model: a picked-up record (or "Base"), else the chosen owned or rented one, else "" for the
    // base weapon.
    static std::string returnWeaponURLfromIndex(int indexForWpn);
    static void saveWeaponURLforIndex(int indexForWpn, const std::string& wpnURL);
    static void removeWeaponIfPicked(int indexForWpn);
    static WeaponModel returnWeaponModelFromIndex(int indexForWpn);
    static WeaponModel returnWeaponModelFromWpnURL(std::string_view wpnURL);

    // A new Common weapon of the model for a bot's gun; "" where the catalogue has no Common entry of the model.
    static std::string generateWeaponURLfromWeaponModel(WeaponModel modelOfwpn);
    static std::string generateWeaponURLfromIndex(int indexForWpn);

protected:
    void onCreate() override;
};

} // namespace weapons
