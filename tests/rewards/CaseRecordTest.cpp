/*
 * Checks how a granted case is stored as text and read back. The first test grants a case through
 * the controller, counts its weapons by tier, then loads the case's own text into an empty object
 * and compares the two weapon by weapon. The second builds a record by hand with broken pieces in
 * it and checks which values survive. Both need the game running, so they start from the fixture's
 * helper, and save counts are compared with a value taken beforehand.
 */
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "weapons/WeaponURL.h"

namespace rewards {
namespace {

using weapons::WeaponTier;

class CaseRecordTest : public support::GameTest {
protected:
    CasesWithWeaponsController& cases() {
        EXPECT_TRUE(play("frames 2"));
        std::ignore = log.takeWarnings();
        return *CasesWithWeaponsController::Instance();
    }
};

TEST_F(CaseRecordTest, AGrantedCaseHoldsItsTiersCompositionAndReadsBackTheSame) {
    CasesWithWeaponsController& controller = cases();
    const int savesBefore = state::GlobalVars.savesMade;
    controller.generateNewCaseWithWeapons(CaseTier::Special, 2);
    EXPECT_EQ(state::GlobalVars.savesMade, savesBefore + 1);
    // One grant leaves two cases, so the list held one before it. The new case goes to the front,
    // which is why front() is the one examined.
    ASSERT_EQ(controller.allCasesList.size(), 2u);
    const CaseWithWeapons& granted = controller.allCasesList.front();
    ASSERT_EQ(granted.containingWeapons.size(), 15u);
    std::map<WeaponTier, int> tiers;
    for (const auto& weapon : granted.containingWeapons)
        ++tiers[weapon.tierOfWeapon];
    EXPECT_EQ(tiers,
              (std::map<WeaponTier, int>{
                  {WeaponTier::Common, 1}, {WeaponTier::Rare, 2}, {WeaponTier::Epic, 3}, {WeaponTier::Special, 9}}));

    CaseWithWeapons read;
    read.loadCaseWithWeapons(granted.caseURL);
    EXPECT_EQ(read.tierOfCase, CaseTier::Special);
    EXPECT_EQ(read.caseURL, granted.caseURL);
    ASSERT_EQ(read.containingWeapons.size(), 15u);
    for (std::size_t index = 0; index < 15; ++index) {
        EXPECT_EQ(read.containingWeapons[index].uniqueName, granted.containingWeapons[index].uniqueName);
        EXPECT_EQ(read.containingWeapons[index].attachablesOfWeaponUniqueName,
                  granted.containingWeapons[index].attachablesOfWeaponUniqueName);
        EXPECT_EQ(read.containingWeapons[index].modelOfWeapon, granted.containingWeapons[index].modelOfWeapon);
    }

    // A grant with an amount of 0 still makes exactly one save, as the grant above did.
    controller.generateNewCaseWithWeapons(CaseTier::Common, 0);
    EXPECT_EQ(state::GlobalVars.savesMade, savesBefore + 2);
}

// Damaged records are read as far as they go: a weight replaces the catalogue's, bad parts are skipped.
TEST_F(CaseRecordTest, ADamagedRecordKeepsWhatReads) {
    cases();
    using state::KriptiraneShort;
    // Of the two stickers, the overlong number is dropped and "1.3" becomes the pair {1, 3}. The
    // "?garbage" part adds no weapon, while the unknown name still gives one, with the Melee
    // model, so two weapons are expected.
    const std::string record =
        "?CaseType=" + KriptiraneShort::kriptirai("Epic") + weapons::namePart("AK47_C_Boreal") +
        "()chdr=" + KriptiraneShort::kriptirai("7") + "()stick=" + KriptiraneShort::kriptirai("123456789012345678.9") +
        "()stick=" + KriptiraneShort::kriptirai("1.3") + "?garbage" + weapons::namePart("Nothing_C_Here");
    CaseWithWeapons read;
    read.loadCaseWithWeapons(record);
    EXPECT_EQ(read.tierOfCase, CaseTier::Epic);
    ASSERT_EQ(read.containingWeapons.size(), 2u);
    EXPECT_EQ(read.containingWeapons[0].dropFactorChance, 7);
    EXPECT_EQ(read.containingWeapons[0].stickersOnWeapon, (std::vector<core::Vec2>{{1, 3}}));
    EXPECT_EQ(read.containingWeapons[1].modelOfWeapon, weapons::WeaponModel::Melee);

    CaseWithWeapons unnamed;
    unnamed.loadCaseWithWeapons("?CaseType=" + KriptiraneShort::kriptirai("Nonsense"));
    EXPECT_EQ(unnamed.tierOfCase, CaseTier::Common);
}

} // namespace
} // namespace rewards
