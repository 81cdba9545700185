/*
 * Checks which opponents are picked for marking, how the eleven role values are spread over the
 * team, and which formation supplies the places. A ModelingHarness plays the world: a test settles
 * a play mode, sets the ball, then places players, and only then calls the code under test. In the
 * role tests selectRolesAndAssign writes its result into the world, where it is read back as a
 * vector with player number n at index n - 1. Values 0 to 10 stand for formation places and 10
 * plus an opponent's number for marking that opponent.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DecisionTestSupport.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "decision_making/positioning/delaunay_triangulation/DelaunayFormationFactory.h"
#include "decision_making/positioning/role_assignment/MarkingSystem.h"
#include "representations/KorvaneConstants.h"

using decision_making::positioning::DelaunayPositioning;
using decision_making::positioning::delaunay_triangulation::DelaunayFormationFactory;
using decision_making::positioning::role_assignment::MarkingSystem;
using decision_test::ModelingHarness;
using korvane_lib::math::Vector2;

namespace {

// Team-mates standing on the default formation's places for the ball, the
// agent (number 1) on place 0.
std::vector<Vector2<double>> formationPlaces(ModelingHarness& harness) {
    // The places depend on the ball, so setBall must come before this helper. It also moves the
    // agent as a side effect, which is why callers place only the ten returned team-mates.
    DelaunayPositioning positioning(representations::KorvaneConstants::FORMATION_FOLDER);
    const auto places = positioning.getTeamPosition(harness.modeling);
    std::vector<Vector2<double>> result;
    // Place 0 is left out here because the agent itself takes it below; including it would put two
    // players on one spot.
    for (std::size_t k = 1; k < places.size(); ++k) {
        result.push_back(Vector2<double>(places[k].x, places[k].y));
    }
    harness.setSelf(places[0].x, places[0].y);
    return result;
}

bool contains(const std::vector<int>& v, int value) {
    return std::find(v.begin(), v.end(), value) != v.end();
}

} // namespace

// Each case is built so that its label decides the outcome. The opponent on the side line is about
// 11.2 m from the own goal and 2 m from the ball, so distance alone would not rule it out.
TEST(MarkingSystem, ChoosesTheOpponentsThatThreatenTheOwnGoal) {
    struct Case {
        const char* what;
        double ballX, ballY;
        double x, y;
        bool closestToBall;
        bool marked;
    };
    // The own goal centre is (-15, 0), so x = -1 on the axis is exactly 14 m away and is refused,
    // while x = -1.01 is 13.99 m away and is taken. The limit ahead of the ball includes its end
    // instead: -7 - (-12) = 5 is marked, 5.01 is not. The opponent at (-9, 0.5) is about 1.12 m
    // from the ball at (-8, 0), below 4/3 m.
    const std::vector<Case> cases = {
        {"in front of the own goal", 0, 0, -11, 0, false, true},
        {"on the goal line x = 15", 10, 0, 15, 0, false, false},
        {"on the side line y = -10", -10, -8, -10, -10, false, false},
        {"exactly 5 m ahead of the ball", -12, 3, -7, 3, false, true},
        {"5.01 m ahead of the ball", -12, 3, -6.99, 3, false, false},
        {"exactly 14 m from the own goal", -3, 0, -1, 0, false, false},
        {"just inside 14 m", -3, 0, -1.01, 0, false, true},
        {"closer than 4/3 m to the ball", -8, 0, -9, 0.5, false, false},
        {"the opponent closest to the ball", -5, 0, -11, 0, true, false},
    };
    ModelingHarness harness(1);
    harness.settle("PlayOn");
    MarkingSystem marking;
    for (const Case& c : cases) {
        // Harness and marking system live through all cases, so the opponents of the previous case
        // have to go first or they would compete with the new candidate.
        harness.clearOpponents();
        harness.setBall(c.ballX, c.ballY);
        if (!c.closestToBall) {
            // Somebody else is closest to the ball.
            harness.addOpponent(7, c.ballX + 0.5, c.ballY, true);
        }
        // The returned pointer identifies the candidate in the chosen list, so the check does not
        // depend on shirt numbers or positions.
        representations::OtherPlayer* candidate = harness.addOpponent(3, c.x, c.y, c.closestToBall);
        const auto chosen = marking.decideWhoMarks(harness.modeling);
        const bool marked = std::find(chosen.begin(), chosen.end(), candidate) != chosen.end();
        EXPECT_EQ(marked, c.marked) << c.what;
        // The getter must return the latest decision, not one kept from an earlier case.
        EXPECT_EQ(marking.getOpponentToMark(), chosen) << c.what;
    }
}

// The agent is number 4 here, which shows that place 0 belongs to number 1 and not to whoever runs
// the code.
TEST(MarkingSystem, VectorIsAPermutationOfTheRolesWithTheGoalkeeperInGoal) {
    ModelingHarness harness(4);
    harness.settle("PlayOn");
    harness.setBall(0.0, 0.0);
    DelaunayPositioning positioning(representations::KorvaneConstants::FORMATION_FOLDER);
    const auto places = positioning.getTeamPosition(harness.modeling);
    // Everybody on somebody else's place: number 1 stands at the attacker's
    // place, far from goal, yet keeps place 0.
    std::vector<Vector2<double>> others;
    for (int number = 1; number <= 11; ++number) {
        if (number == 4) {
            continue;
        }
        // The shift by 8 modulo 11 gives every number a different place: 1 stands on place 9, 2 on
        // 10, 3 on 0, 5 on 2 and 11 on 8. Number 4 would get place 1, which is where setSelf puts
        // the agent.
        const auto& p = places[static_cast<std::size_t>((number + 8) % 11)];
        others.push_back(Vector2<double>(p.x, p.y));
    }
    harness.placeTeammates(others);
    harness.setSelf(places[1].x, places[1].y);
    MarkingSystem marking;
    marking.selectRolesAndAssign(harness.modeling);
    const std::vector<int> vector = harness.world().getMyRoleAssignmentVector();
    ASSERT_EQ(vector.size(), 11u);
    EXPECT_EQ(vector[0], 0);
    std::set<int> values(vector.begin(), vector.end());
    EXPECT_EQ(values, std::set<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Each of the others stands on a place of its own: it gets that place.
    for (int number = 2; number <= 11; ++number) {
        if (number == 4) {
            EXPECT_EQ(vector[3], 1);
            continue;
        }
        const int place = (number + 8) % 11;
        // Number 3 stands on place 0, which number 1 keeps. It therefore has to take place 9, the
        // one left over; the permutation check above already covers that.
        if (place != 0) {
            EXPECT_EQ(vector[number - 1], place) << number;
        }
    }
}

// Opponents 5 and 6 become the role values 15 and 16. They replace two formation places, but 0, 6
// and 9 must survive.
TEST(MarkingSystem, MarkersTakeFreePlacesButNeverTheKeyOnes) {
    ModelingHarness harness(1);
    harness.settle("PlayOn");
    harness.setBall(-3.0, 0.0);
    // The ball is already set, and the argument is evaluated before the call, so the agent is on
    // place 0 by the time the team-mates are placed.
    harness.placeTeammates(formationPlaces(harness), 2);
    harness.addOpponent(9, -2.5, 0.0, true);     // at the ball: not marked
    harness.addOpponent(5, -11.0, 0.0);          // marking point (-12.5, 0)
    harness.addOpponent(6, -9.0, 4.0);
    harness.addOpponent(0, -10.0, -3.0);         // damaged number: no role value for it
    harness.addOpponent(12, -10.0, 3.0);
    MarkingSystem marking;
    marking.selectRolesAndAssign(harness.modeling);
    const std::vector<int> vector = harness.world().getMyRoleAssignmentVector();
    ASSERT_EQ(vector.size(), 11u);
    EXPECT_EQ(vector[0], 0);
    EXPECT_TRUE(contains(vector, 15));
    EXPECT_TRUE(contains(vector, 16));
    EXPECT_TRUE(contains(vector, 6));
    EXPECT_TRUE(contains(vector, 9));
    for (int value : vector) {
        // A value of 10 from opponent number 0 would pass for a formation place, and 22 from
        // number 12 would lie beyond the marking roles.
        EXPECT_TRUE((value >= 0 && value <= 10) || value == 15 || value == 16) << value;
    }
    // Eleven different values mean that no place and no opponent is given to two players.
    EXPECT_EQ(std::set<int>(vector.begin(), vector.end()).size(), 11u);
}

// Ten threats compete for eight places, since 11 places minus the protected 0, 6 and 9 leave 8.
// Two threats stay unmarked and no protected place is given up.
TEST(MarkingSystem, MoreThreatsThanFreePlacesLeavesTheRestUnmarked) {
    ModelingHarness harness(1);
    harness.settle("PlayOn");
    harness.setBall(-2.0, 0.0);
    harness.placeTeammates(formationPlaces(harness), 2);
    harness.addOpponent(11, -1.5, 0.0, true);
    for (int id = 1; id <= 10; ++id) {
        // The ten opponents stand on a slanted line from (-11.5, -3.6) to (-7, 4.5), all behind
        // the ball and within 14 m of the own goal, so each one counts as a threat.
        harness.addOpponent(id, -12.0 + 0.5 * id, -4.5 + id * 0.9);
    }
    MarkingSystem marking;
    EXPECT_EQ(marking.decideWhoMarks(harness.modeling).size(), 10u);
    marking.selectRolesAndAssign(harness.modeling);
    const std::vector<int> vector = harness.world().getMyRoleAssignmentVector();
    int markers = 0;
    for (int value : vector) {
        markers += value > 10 ? 1 : 0;
    }
    EXPECT_EQ(markers, 8);
    EXPECT_EQ(vector[0], 0);
    EXPECT_TRUE(contains(vector, 6));
    EXPECT_TRUE(contains(vector, 9));
}

// With the agent and two team-mates only three of eleven players are known. The vector must then
// read as the identity, number k + 1 on place k.
TEST(MarkingSystem, NothingIsAssignedWithoutTheWholeTeam) {
    ModelingHarness harness(3);
    harness.settle("PlayOn");
    harness.placeTeammates({{-10, 0}, {-5, 0}});
    MarkingSystem marking;
    marking.selectRolesAndAssign(harness.modeling);
    const std::vector<int> vector = harness.world().getMyRoleAssignmentVector();
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(vector[k], k);
    }
}

TEST(DelaunayPositioning, PlayModeSelectsTheFormation) {
    struct Case {
        const char* playMode;
        int slot;
    };
    // The agent plays on the left, so "_left" modes are its own.
    const std::vector<Case> cases = {
        {"goal_kick_right", DelaunayFormationFactory::OPPONENT_GOAL_KICK_FORMATION},
        {"corner_kick_left", DelaunayFormationFactory::OWN_CORNER_KICK_FORMATION},
        {"goal_kick_left", DelaunayFormationFactory::OWN_GOAL_KICK_FORMATION},
        {"corner_kick_right", DelaunayFormationFactory::DEFAULT_FORMATION},
        {"PlayOn", DelaunayFormationFactory::DEFAULT_FORMATION},
        {"BeforeKickOff", DelaunayFormationFactory::DEFAULT_FORMATION},
    };
    // A separate factory over the same folder supplies the expected places, so the comparison does
    // not go through the positioning object.
    DelaunayFormationFactory files(representations::KorvaneConstants::FORMATION_FOLDER);
    DelaunayPositioning positioning(representations::KorvaneConstants::FORMATION_FOLDER);
    ModelingHarness harness(10);
    for (const Case& c : cases) {
        harness.settle(c.playMode);
        harness.setBall(11.0, 6.0);
        // The agent is number 10, so its place is index 9. One positioning object serves all the
        // modes, which means the formation has to be chosen afresh on each call.
        const auto expected = files.getTriangulations()[c.slot]->interpolate(Vector2<double>(11.0, 6.0));
        const korvane_lib::math::Pose2D place = positioning.getAgentPosition(harness.modeling);
        EXPECT_DOUBLE_EQ(place.psi, 0.0) << c.playMode;
        EXPECT_DOUBLE_EQ(place.translation.x, expected[9].x) << c.playMode;
        EXPECT_DOUBLE_EQ(place.translation.y, expected[9].y) << c.playMode;
        const auto team = positioning.getTeamPosition(harness.modeling);
        const auto defaults =
            files.getTriangulations()[DelaunayFormationFactory::DEFAULT_FORMATION]->interpolate(Vector2<double>(11.0, 6.0));
        ASSERT_EQ(team.size(), 11u);
        // The team's places come from the default formation in every play mode; only the agent's
        // own place follows the mode.
        EXPECT_DOUBLE_EQ(team[9].x, defaults[9].x) << c.playMode;
    }
}

// Numbers just below, just above and far from 1 to 11 must give the origin instead of being used
// as an index into eleven places.
TEST(DelaunayPositioning, NumberOutsideTheTeamHasNoPlace) {
    DelaunayPositioning positioning(representations::KorvaneConstants::FORMATION_FOLDER);
    for (int number : {0, 12, -1}) {
        ModelingHarness harness(number);
        harness.settle("PlayOn");
        harness.setBall(3.0, 2.0);
        const korvane_lib::math::Pose2D place = positioning.getAgentPosition(harness.modeling);
        EXPECT_DOUBLE_EQ(place.translation.x, 0.0) << number;
        EXPECT_DOUBLE_EQ(place.translation.y, 0.0) << number;
    }
}
