/*
 * Checks how the set-play behaviour turns a play mode, the ball, the agent's number and the heard
 * votes into a beam or a walking request. Each test builds a ModelingHarness for one number,
 * brings it to a mode, places ball and agent, calls behave and then reads the request. The
 * BehaviorFactory matters as much as the harness: the behaviours it hands out are the ones the set
 * play used, so a test can ask them for their target or compare their request with the set play's.
 * The point calculations and the start places are also called directly, with numbers worked out by
 * hand.
 */
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DecisionTestSupport.h"
#include "TeamMessageText.h"
#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/SetPlay.h"

using decision_making::behavior::BeamBehavior;
using decision_making::behavior::BehaviorFactory;
using decision_making::behavior::SetPlay;
using decision_test::ModelingHarness;

namespace {

// The agent plays on the left: "_Left"/"_left" modes are the own team's.
struct ModeCase {
    const char* serverName;
    // The mode number getPlayMode must give once the name is settled. Several names may share one:
    // direct_free_kick_left gives 15 like free_kick_left, and pass_left gives 3 like PlayOn.
    int relativeMode;
    // Whether a beam request, and below it a movement request, must exist after behave. No row
    // expects both, and PlayOn and pass_left expect neither.
    bool beam;
    bool movement;
};

// The order of the rows matters a little, because one SetPlay runs through them in turn:
// KickOff_Left after BeforeKickOff also shows that the earlier beam request is gone. The last row
// pins the unknown name to mode 17, which still asks for a movement.
const std::vector<ModeCase> MODES = {
    {"BeforeKickOff", 0, true, false},     {"KickOff_Left", 1, false, true},
    {"KickOff_Right", 2, false, true},     {"PlayOn", 3, false, false},
    {"KickIn_Left", 4, false, true},       {"KickIn_Right", 5, false, true},
    {"corner_kick_left", 6, false, true},  {"corner_kick_right", 7, false, true},
    {"goal_kick_left", 8, false, true},    {"goal_kick_right", 9, false, true},
    {"offside_left", 10, false, true},     {"offside_right", 11, false, true},
    {"GameOver", 12, false, true},         {"Goal_Left", 13, true, false},
    {"Goal_Right", 14, true, false},       {"free_kick_left", 15, false, true},
    {"free_kick_right", 16, false, true},  {"direct_free_kick_left", 15, false, true},
    {"direct_free_kick_right", 16, false, true}, {"pass_left", 3, false, false},
    {"pass_right", 16, false, true},       {"no_such_mode", 17, false, true},
};

// A world in which the agent stands far from every target, so each walking
// behaviour asks for a walk.
void prepare(ModelingHarness& harness, const std::string& mode, double ballX = 3.0, double ballY = 2.0) {
    // The mode is settled first and the places are set afterwards, so behave works on exactly
    // these values. With the default ball at (3, 2) the agent at (-13, -8) is about 18.9 away from
    // it.
    harness.settle(mode);
    harness.setBall(ballX, ballY);
    harness.world().getBall().setRelevant(true);
    harness.setSelf(-13.0, -8.0);
}

} // namespace

TEST(SetPlay, EachPlayModeGivesExactlyTheRequestOfItsSetPlay) {
    for (int number : {5, 10, 11}) {
        // One harness and one SetPlay serve the whole table for a number, so a request left over
        // from the row before would fail the next row.
        ModelingHarness harness(number);
        BehaviorFactory factory;
        SetPlay* setPlay = factory.getSetPlay();
        for (const ModeCase& c : MODES) {
            prepare(harness, c.serverName);
            // An assertion, because the expectations below mean nothing in another mode. It stands
            // before the capture starts, so its early return cannot leave a capture open, and
            // googletest allows only one at a time.
            ASSERT_EQ(harness.world().getPlayMode(), c.relativeMode) << c.serverName;
            testing::internal::CaptureStdout();
            setPlay->behave(harness.modeling);
            const std::string printed = testing::internal::GetCapturedStdout();
            EXPECT_EQ(static_cast<bool>(setPlay->getBeamRequest()), c.beam) << c.serverName << " number " << number;
            EXPECT_EQ(static_cast<bool>(setPlay->getMovementRequest()), c.movement)
                << c.serverName << " number " << number;
            EXPECT_EQ(printed, "") << c.serverName;
        }
    }
}

// Number 10 starts at x -0.5, but at -2.5 after Goal_Left, the own team's goal. The agent itself
// is put at (-13, -8), so a pose copied from where it stands would fail.
TEST(SetPlay, BeamPoseIsTheStartPlaceOfTheNumber) {
    ModelingHarness harness(10);
    BehaviorFactory factory;
    SetPlay* setPlay = factory.getSetPlay();
    const std::vector<std::pair<const char*, double>> cases = {
        {"BeforeKickOff", -0.5}, {"Goal_Right", -0.5}, {"Goal_Left", -2.5}};
    for (const auto& c : cases) {
        prepare(harness, c.first);
        setPlay->behave(harness.modeling);
        ASSERT_TRUE(setPlay->getBeamRequest()) << c.first;
        EXPECT_DOUBLE_EQ(setPlay->getBeamRequest()->translation.x, c.second) << c.first;
        EXPECT_DOUBLE_EQ(setPlay->getBeamRequest()->translation.y, 0.0) << c.first;
        EXPECT_DOUBLE_EQ(setPlay->getBeamRequest()->psi, 0.0) << c.first;
    }
}

// The modes 0, 13 and 14 are those that ask for a beam in MODES. The bounds are strict, and number
// 1 at x -14.9 comes within 0.1 of the lower one.
TEST(BeamBehavior, StartPlacesLieInTheOwnHalfAndDiffer) {
    for (int mode : {0, 13, 14}) {
        std::set<std::pair<double, double>> places;
        for (int number = 1; number <= 11; ++number) {
            const korvane_lib::math::Pose2D pose = BeamBehavior::beamPosition(number, mode);
            EXPECT_LT(pose.translation.x, 0.0) << number;
            EXPECT_GT(pose.translation.x, -15.0) << number;
            EXPECT_LT(std::fabs(pose.translation.y), 10.0) << number;
            EXPECT_DOUBLE_EQ(pose.psi, 0.0);
            places.insert(std::make_pair(pose.translation.x, pose.translation.y));
        }
        // The set compares the exact coordinates, so two numbers sharing a place would leave fewer
        // than 11 entries. A y of -0 equals 0 here, so the sign of a zero cannot make two places
        // differ.
        EXPECT_EQ(places.size(), 11u) << mode;
    }
    // Number 2's y is written as -0 by the beam command.
    EXPECT_TRUE(std::signbit(BeamBehavior::beamPosition(2, 0).translation.y));
    EXPECT_DOUBLE_EQ(BeamBehavior::beamPosition(1, 0).translation.x, -14.9);
    // Numbers outside 1 to 11 get the origin instead of an error.
    for (int number : {0, 12, -3}) {
        EXPECT_DOUBLE_EQ(BeamBehavior::beamPosition(number, 0).translation.x, 0.0);
        EXPECT_DOUBLE_EQ(BeamBehavior::beamPosition(number, 0).translation.y, 0.0);
    }
    // Through behave: a fresh pose every time.
    ModelingHarness harness(4);
    harness.settle("BeforeKickOff");
    BeamBehavior beam;
    EXPECT_FALSE(beam.getBeamRequest());
    beam.behave(harness.modeling);
    // Kept across the second behave, so the first pose stays allocated and its address cannot be
    // used again. Only then does the comparison of addresses below prove that a new pose was made.
    const auto first = beam.getBeamRequest();
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->translation.x, -11.0);
    EXPECT_DOUBLE_EQ(first->translation.y, -2.0);
    beam.behave(harness.modeling);
    EXPECT_NE(beam.getBeamRequest().get(), first.get());
}

TEST(SetPlay, BarrierAndReceiverPoints) {
    ModelingHarness harness(5);
    BehaviorFactory factory;
    SetPlay* setPlay = factory.getSetPlay();
    harness.settle("PlayOn");
    harness.setBall(0.0, 0.0);
    korvane_lib::math::Pose2D barrier = setPlay->calculateBarrierPositioning(harness.modeling);
    // The barrier point lies 2.3 from the ball on the line to the own goal's centre at (-15, 0),
    // so a ball on the origin gives (-2.3, 0).
    EXPECT_NEAR(barrier.translation.x, -2.3, 1e-12);
    EXPECT_NEAR(barrier.translation.y, 0.0, 1e-12);
    EXPECT_NEAR(barrier.psi, 0.0, 1e-12);  // facing the ball
    harness.setBall(10.0, 5.0);
    const korvane_lib::math::Pose2D receiver = setPlay->calculateReceiverPositioning(harness.modeling);
    // The receiver stands 2 from the ball towards the goal at (15, 0). From (10, 5) that direction
    // is (0.707, -0.707), which gives (10 + 1.414, 5 - 1.414).
    EXPECT_NEAR(receiver.translation.x, 11.414, 1e-3);
    EXPECT_NEAR(receiver.translation.y, 3.586, 1e-3);
    // The ball on the goal's centre: no direction, the point is the ball.
    harness.setBall(15.0, 0.0);
    const korvane_lib::math::Pose2D onGoal = setPlay->calculateReceiverPositioning(harness.modeling);
    EXPECT_DOUBLE_EQ(onGoal.translation.x, 15.0);
    // Normalising a vector of length zero would give NaN, so the angle is checked as well as the
    // point. The barrier gets the same check with the ball on the own goal's centre.
    EXPECT_TRUE(std::isfinite(onGoal.psi));
    harness.setBall(-15.0, 0.0);
    barrier = setPlay->calculateBarrierPositioning(harness.modeling);
    EXPECT_DOUBLE_EQ(barrier.translation.x, -15.0);
    EXPECT_TRUE(std::isfinite(barrier.psi));
}

// Two rules are tested: x may not exceed KICK_OFF_MAX_X at either side's kick-off, and at the
// opponent's a place near the centre is pushed straight outwards to the clearance k. The centre
// itself has no direction and goes to (-k, 0).
TEST(SetPlay, KickOffPlacesStayWhereTheServerLetsRobotsStand) {
    struct Case {
        const char* what;
        double x, y;
        bool ownKickOff;
        double expectedX, expectedY;
    };
    // The expected places are written with the constants of SetPlay, so they follow a change of
    // value. For (-1.2, 1.6) the distance is 2, and scaling both parts by k / 2 puts the place at
    // distance k. The place 2.285 from the centre must move too, while the one at 3.905 keeps its
    // y.
    const double k = SetPlay::KICK_OFF_CIRCLE_CLEARANCE;
    const std::vector<Case> cases = {
        {"deep in the own half: unchanged", -6.0, 2.0, false, -6.0, 2.0},
        {"own kick-off, at the halfway line", -0.2, -3.9, true, SetPlay::KICK_OFF_MAX_X, -3.9},
        {"own kick-off, in the opponent half", 3.0, 1.0, true, SetPlay::KICK_OFF_MAX_X, 1.0},
        {"own kick-off, in the circle but in the own half: unchanged", -1.5, 0.5, true, -1.5, 0.5},
        {"their kick-off, in the circle", -1.5, 0.0, false, -k, 0.0},
        {"their kick-off, at the centre", 0.0, 0.0, false, -k, 0.0},
        {"their kick-off, in the circle off the axis", -1.2, 1.6, false, -1.2 * k / 2.0, 1.6 * k / 2.0},
        {"their kick-off, just outside the circle", -2.1, -0.9, false, -2.1 * k / std::hypot(2.1, 0.9),
         -0.9 * k / std::hypot(2.1, 0.9)},
        {"their kick-off, beside the circle at the line", -0.2, -3.9, false, SetPlay::KICK_OFF_MAX_X, -3.9},
    };
    for (const Case& c : cases) {
        const korvane_lib::math::Vector2<double> p =
            SetPlay::kickOffPlace(korvane_lib::math::Vector2<double>(c.x, c.y), c.ownKickOff);
        EXPECT_NEAR(p.x, c.expectedX, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.expectedY, 1e-9) << c.what;
    }
}

// Who goes where: the walking target of the navigation the set play used, or
// the kick behaviour's request.
TEST(SetPlay, RestartRolesFollowTheVoteAndTheNumber) {
    // Number 11 has named itself closest to the ball (its own echo heard).
    {
        ModelingHarness harness(11);
        BehaviorFactory factory;
        // Queued before prepare, so that the vote is waiting when the mode is settled.
        harness.hearNext(team_message_text::ownVote(11, 11));
        prepare(harness, "KickIn_Right", 0.0, 0.0);
        factory.getSetPlay()->behave(harness.modeling);
        EXPECT_NEAR(factory.getNavigatePosition()->getTarget().translation.x, -2.3, 1e-12);
        // Compares the two requests themselves, not their contents: the set play must pass on the
        // very request of the behaviour it chose. The checks against the kick and static position
        // behaviours work the same way.
        EXPECT_EQ(factory.getSetPlay()->getMovementRequest(), factory.getNavigatePosition()->getMovementRequest());
    }
    {
        ModelingHarness harness(11);
        BehaviorFactory factory;
        harness.hearNext(team_message_text::ownVote(11, 11));
        // The vote queued above has to last through all four modes, as none is queued again inside
        // the loop.
        for (const char* mode : {"KickIn_Left", "corner_kick_left", "free_kick_left", "offside_left"}) {
            prepare(harness, mode, 8.0, 6.0);
            factory.getSetPlay()->behave(harness.modeling);
            EXPECT_EQ(factory.getSetPlay()->getMovementRequest(), factory.getKickBehavior()->getMovementRequest())
                << mode;
        }
        // Own kick-off: number 11 is closest but number 10, heard on the
        // team, kicks off; number 11 walks to its place, kept in the own half.
        harness.hearNext(team_message_text::hear(
            1.0, team_message_text::playerMessage(10, -0.5, 0.0, false, 0.0, 0.0, 11)));
        prepare(harness, "KickOff_Left", 0.0, 0.0);
        factory.getSetPlay()->behave(harness.modeling);
        EXPECT_EQ(factory.getSetPlay()->getMovementRequest(), factory.getNavigatePosition()->getMovementRequest());
        // The expected target is built from the same two steps the set play must combine: the
        // usual place for the current ball, then the kick-off limit with the own kick-off flag
        // set.
        const korvane_lib::math::Vector2<double> kickOffPlace =
            SetPlay::kickOffPlace(factory.getNavigateToStaticPosition()->computeGoalPoint(harness.modeling), true);
        EXPECT_NEAR(factory.getNavigatePosition()->getTarget().translation.x, kickOffPlace.x, 1e-9);
        EXPECT_NEAR(factory.getNavigatePosition()->getTarget().translation.y, kickOffPlace.y, 1e-9);
        // Own goal kick: nobody goes to the ball.
        prepare(harness, "goal_kick_left", -14.0, 0.0);
        factory.getSetPlay()->behave(harness.modeling);
        EXPECT_EQ(factory.getSetPlay()->getMovementRequest(),
                  factory.getNavigateToStaticPosition()->getMovementRequest());
        // The ball is at (-14, 0), so adding 14 to x gives the distance of the target from the
        // ball. It must be more than 2.
        EXPECT_GT(std::hypot(factory.getNavigatePosition()->getTarget().translation.x + 14.0,
                             factory.getNavigatePosition()->getTarget().translation.y),
                  2.0);
    }
    {
        // No vote is queued here, so at the own kick-off the number 10 alone is enough to get the
        // kick.
        ModelingHarness harness(10);
        BehaviorFactory factory;
        prepare(harness, "KickOff_Left", 0.0, 0.0);
        factory.getSetPlay()->behave(harness.modeling);
        EXPECT_EQ(factory.getSetPlay()->getMovementRequest(), factory.getKickBehavior()->getMovementRequest());
    }
    {
        // Own kick-in, not closest: with no team-mate nearer to the ball the
        // agent is second closest and goes to the receiver point.
        ModelingHarness harness(5);
        BehaviorFactory factory;
        prepare(harness, "KickIn_Left", 10.0, 5.0);
        factory.getSetPlay()->behave(harness.modeling);
        EXPECT_NEAR(factory.getNavigatePosition()->getTarget().translation.x, 11.414, 1e-3);
        // At an opponent kick-in everybody but the closest walks to its place.
        prepare(harness, "KickIn_Right", 10.0, 5.0);
        // Same agent and same ball as before; only the side of the kick-in has changed, and with
        // it the role.
        factory.getSetPlay()->behave(harness.modeling);
        EXPECT_EQ(factory.getSetPlay()->getMovementRequest(),
                  factory.getNavigateToStaticPosition()->getMovementRequest());
        // Asked after behave, while ball and agent are unchanged, so it must name the point the
        // navigation was given.
        const korvane_lib::math::Vector2<double> place =
            factory.getNavigateToStaticPosition()->computeGoalPoint(harness.modeling);
        EXPECT_NEAR(factory.getNavigatePosition()->getTarget().translation.x, place.x, 1e-9);
        EXPECT_NEAR(factory.getNavigatePosition()->getTarget().translation.y, place.y, 1e-9);
    }
}
