/*
 * Checks two rules that settle a match: which gun a bot gets for its money, and how a death is
 * booked. The guns come from a static table that must be populated for a difficulty before
 * rowFor() is asked. A death is booked on the victim's record even when there is no killer to
 * credit.
 */
#include "match/AI_DataClass.h"
#include "match/rounds/KillAccounting.h"
#include "match/spawn/WeaponsData.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

namespace match {
namespace {

using state::GlobalVars;

class MatchSettlementTest : public support::WorldTest {
protected:
    MatchSettlementTest() { GlobalVars.isSinglePlayer = true; }
    ~MatchSettlementTest() override { GlobalVars.reset(); }
};

TEST_F(MatchSettlementTest, ABotBuysTheDearestGunItCanAffordAndMayGoIntoDebt) {
    WeaponsData::populateWeaponsArr_hard();
    struct Case {
        int money;
        std::string_view gun;
    };
    // The row is the dearest one within the money: 800 gives the UMP45 and 1200 the AK47. Too
    // little money, even a debt of 300, still gives the Glock, so rowFor() has a row for these
    // too.
    for (const Case& c : {Case{800, "UMP45"}, Case{50, "Glock"}, Case{0, "Glock"}, Case{-300, "Glock"},
                          Case{1200, "AK47"}, Case{4000, "Magnum"}, Case{99999, "Magnum"}}) {
        const WeaponInfoClass* row = WeaponsData::rowFor(c.money);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->weaponName, c.gun) << c.money;
    }
    EXPECT_FLOAT_EQ(WeaponsData::rowFor(99999)->damage, 1.0f);
    // 7 is no known difficulty, so the rows of the hard table stay and 800 still gives the same
    // gun.
    WeaponsData::populateFor(7);
    EXPECT_EQ(WeaponsData::rowFor(800)->weaponName, "UMP45") << "an unknown difficulty leaves the table as it was";
}

TEST_F(MatchSettlementTest, ADeathWithAKillerThatIsGoneStillCountsAndCreditsNobody) {
    AI_DataClass victim;
    KillAccounting::account(victim, "Team2", nullptr);
    EXPECT_EQ(victim.deathTimes, 1);

    // This object has a team tag but no record component, so there is nowhere to book the kill.
    scene::Object& killer = world.create("Killer");
    killer.setTag("Team1");
    KillAccounting::account(victim, "Team2", &killer);
    EXPECT_EQ(victim.deathTimes, 2) << "a killer object without a record";
}

} // namespace
} // namespace match
