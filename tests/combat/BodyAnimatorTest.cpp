/*
 * Turns the rig's Rotation, a pitch and yaw pair, and reads what the animator on its Body child
 * makes of it. The fixture settles the rig for five frames, and each test then sets a rotation,
 * runs frames and compares fields.
 */
#include "combat/body/qv_BodyAnimator.h"
#include "platform/first_person/FirstPersonTest.h"

namespace combat {
namespace {

class BodyAnimator : public first_person::FirstPersonTest {
protected:
    BodyAnimator() {
        spawn();
        body = &rig.hub->object().root().addChild("Body").add<qv_BodyAnimator>();
        runFrames(5);
    }
    qv_BodyAnimator* body = nullptr;
};

TEST_F(BodyAnimator, TurnsOnlyForAYawChangeAboveSevenTenthsOfADegree) {
    struct Case {
        float from, to;
        bool turning;
        float turn;
    };
    // The last case crosses north: the raw difference is 1 - 359 = -358, so the expected turn is
    // -1 although the short way round is +2.
    for (const Case& test :
         {Case{10, 10.5f, false, 0}, Case{10, 10.8f, true, 1}, Case{10, 9.2f, true, -1}, Case{359, 1, true, -1}}) {
        rig.hub->Rotation.set({0, test.from});
        runFrames(2);
        // Cleared after the starting yaw has settled, so the value read below belongs to the one
        // measured frame.
        body->m_CurrentTurn = 0;
        rig.hub->Rotation.set({0, test.to});
        runFrames(1);
        EXPECT_EQ(body->isPlayerTurning, test.turning) << test.from << " to " << test.to;
        EXPECT_EQ(body->m_CurrentTurn, test.turn) << test.from << " to " << test.to;
    }
}

TEST_F(BodyAnimator, FollowsThePitchWithinARightAngleAndAnswersTheBodyYaw) {
    rig.hub->Rotation.set({45, 30});
    runFrames(2);
    EXPECT_FLOAT_EQ(body->turn_Y_degrees, 45);
    rig.hub->Rotation.set({-80, 30});
    runFrames(2);
    EXPECT_FLOAT_EQ(body->turn_Y_degrees, -80);
    EXPECT_NEAR(rig.hub->BodyYaw.get(), 30, 0.01f) << "the body turns with the root";
    EXPECT_GT(body->m_MaxWalkSpeed, 1) << "normalised by the motor's own top speed";
}

} // namespace
} // namespace combat
