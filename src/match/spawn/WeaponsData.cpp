/*
 * Builds the table of guns that bots buy from and picks the row for a given sum of money. The
 * three difficulty functions go through one builder, which joins the shared rows with that
 * difficulty's damage and recoil by index and replaces the static table. The table has to be
 * filled before a row is asked for, and a row pointer is good only until the next fill.
 */
#include "match/spawn/WeaponsData.h"

#include "state/Vocabulary.h"

#include <array>

namespace match {
namespace {

using state::WeaponModel;

// The columns that every table shares; damage and recoil differ by difficulty.
struct Row {
    std::string_view name;
    int price;
    int maxDistance;
    int magazine;
    float secondsBetweenShots;
    float reloadSeconds;
    int weaponNum;
    WeaponModel model;
};

// Rows must stay in rising price, because rowFor takes the first affordable one from the back. The
// damage and recoil arrays pair with these rows by position, so a row moved or added here needs
// the same change in each of them. The weaponNum column does not follow the row order: P90 is row
// 4 but has number 9.
constexpr std::array<Row, 12> kRows{{
    {"Glock", 50, 50, 17, 0.45f, 1, 0, WeaponModel::Glock},
    {"USP", 150, 50, 13, 0.4f, 1, 1, WeaponModel::USP},
    {"Deagle", 550, 70, 7, 0.6f, 1, 2, WeaponModel::Deagle},
    {"Mac10", 600, 70, 20, 0.15f, 1.5f, 3, WeaponModel::Mac10},
    {"P90", 650, 70, 50, 0.15f, 1.5f, 9, WeaponModel::P90},
    {"UMP45", 750, 75, 30, 0.18f, 1.5f, 4, WeaponModel::UMP45},
    {"FrenchAssault", 900, 85, 30, 0.18f, 2.5f, 6, WeaponModel::FrenchAssault},
    {"AK47", 1200, 100, 30, 0.18f, 2.5f, 7, WeaponModel::AK47},
    {"AUG", 1800, 100, 30, 0.15f, 2.5f, 5, WeaponModel::AUG},
    {"M4A1", 1900, 70, 20, 0.15f, 2.5f, 10, WeaponModel::M4A1},
    {"Scout", 3500, 150, 6, 3, 3, 8, WeaponModel::Scout},
    {"Magnum", 4000, 150, 6, 3, 3, 11, WeaponModel::Magnum},
}};

// Entry i belongs to kRows[i]. Against a full health of 1, the Glock's 0.02 is a fiftieth and the
// Magnum's 0.2 a fifth.
constexpr std::array<float, 12> kEasyDamage{0.02f, 0.03f, 0.04f, 0.035f, 0.035f, 0.035f,
                                            0.04f, 0.05f, 0.05f, 0.045f, 0.1f,   0.2f};
constexpr std::array<float, 12> kMediumDamage{0.06f, 0.07f, 0.09f, 0.08f, 0.085f, 0.09f,
                                              0.09f, 0.09f, 0.09f, 0.09f, 0.2f,   0.4f};
// Damage does not rise with price here: the Deagle's 0.55 is above the AK47's 0.3.
constexpr std::array<float, 12> kHardDamage{0.3f,  0.35f, 0.55f, 0.25f, 0.3f,  0.3f,
                                            0.35f, 0.3f,  0.4f,  0.35f, 0.55f, 1.0f};
// Easy guns kick: pistols least, rifles and long guns most. Medium and hard guns hold still.
constexpr std::array<float, 12> kEasyRecoil{1, 1, 1, 2, 2, 2, 2, 3, 3, 2, 4, 4};
constexpr std::array<float, 12> kEasyRecoilAmount{0.3f, 0.3f, 0.3f, 0.4f, 0.4f, 0.4f,
                                                  0.4f, 0.5f, 0.5f, 0.4f, 0.4f, 0.4f};
constexpr int kSpareMagazines = 5;

void populate(const std::array<float, 12>& damage, bool kicks) {
    // The table is filled locally and moved in whole, so a second call replaces the rows instead
    // of adding twelve more.
    std::vector<WeaponInfoClass> table;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        // The same recoil goes to all three axes: an easy AK47 gets {3, 3, 3}, a medium or hard
        // one zeros.
        const float recoil = kicks ? kEasyRecoil[i] : 0;
        table.push_back({.priceOfTheWeapon = row.price,
                         .weaponType = 0,
                         .maxDistToShoot = row.maxDistance,
                         .ammoInMag = row.magazine,
                         .ammoPerMag = row.magazine,
                         .ammountOfMag = kSpareMagazines,
                         .timeBetweenShots = row.secondsBetweenShots,
                         .damage = damage[i],
                         .recoilVector = {recoil, recoil, recoil},
                         .recoilAmmount = kicks ? kEasyRecoilAmount[i] : 0,
                         .reloadTime = row.reloadSeconds,
                         .ikType = 3,
                         .weaponNum = row.weaponNum,
                         .weaponName = std::string{row.name},
                         .modelOfWeapon = static_cast<int>(row.model)});
    }
    WeaponsData::weaponsArr = std::move(table);
}

} // namespace

void WeaponsData::populateWeaponsArr_easy() { populate(kEasyDamage, true); }
void WeaponsData::populateWeaponsArr_medium() { populate(kMediumDamage, false); }
void WeaponsData::populateWeaponsArr_hard() { populate(kHardDamage, false); }

// A difficulty outside 1 to 3 matches no branch and leaves weaponsArr as it stands.
void WeaponsData::populateFor(int difficulty) {
    if (difficulty == 1) populateWeaponsArr_easy();
    if (difficulty == 2) populateWeaponsArr_medium();
    if (difficulty == 3) populateWeaponsArr_hard();
}

// Null comes back only for an empty table. With 1000 to spend, the walk from the back passes the
// AK47 at 1200 and stops at the FrenchAssault at 900.
const WeaponInfoClass* WeaponsData::rowFor(int money) {
    if (weaponsArr.empty()) return nullptr;
    // Money equal to the first price skips the loop and gets the first row anyway. Once the loop
    // is entered it finds a row, at the latest the first.
    if (weaponsArr.front().priceOfTheWeapon < money) {
        for (auto row = weaponsArr.rbegin(); row != weaponsArr.rend(); ++row)
            if (row->priceOfTheWeapon <= money) return &*row;
    }
    return &weaponsArr.front();
}

} // namespace match
