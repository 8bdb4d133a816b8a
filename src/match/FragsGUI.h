#pragma once

#include "match/FragInfo.h"
#include "platform/scene/Behaviour.h"

#include <array>
#include <string>
#include <vector>

// The kill feed on the HUD root "RootUI": at most five kills, newest at the top, each dropped 10 s after it happened.
// Writers insert at the head of `fragsArray`; the feed rebuilds its rows in the frames in which their number differs
// from the entries'.
namespace match {

class FragHolder;

class FragsGUI : public scene::Behaviour {
public:
    std::vector<core::Handle<FragHolder>> fragHolderArr;
    std::vector<FragInfo> fragsArray;
    float deleteFragsAfterSeconds = 10;

    static constexpr std::array<std::string_view, 27> weaponNamesArr{
        "Knife",    "Glock",      "Fiveseven",   "USP",  "Deagle",        "M3Super90", "BM4",
        "Mac10",    "P90",        "UMP45",       "AUG",  "FrenchAssault", "AK47",      "M4A1",
        "Magnum",   "Scout",      "FragGrenade", "Tec9", "Suicide",       "Molotov",   "Bajonett",
        "Karambit", "PushKnives", "Huntsman",    "MP5S", "SG556",         "Butterfly"};

    void add(FragInfo entry) { fragsArray.insert(fragsArray.begin(), std::move(entry)); }

    // The first listed name that the text contains; "" when none is.
    static std::string findWeaponName(std::string_view nameOfWeapon);

    // The silhouette of that name in the catalogue; "" when none matches.
    static std::string findGunSprite(std::string_view nameOfGun);

    // The feed on "RootUI" of the running scene, or null.
    static FragsGUI* ofScene();

protected:
    void onUpdate() override;

private:
    void hideRows();
    void fillRows();
};

} // namespace match
