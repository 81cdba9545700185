#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DecisionTestSupport.h"
#include "control/KeyframeRequest.h"
#include "control/MovementRequest.h"
#include "control/WalkRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "decision_making/DecisionMakingImpl.h"
#include "decision_making/RoleStrategyImpl.h"
#include "decision_making/behavior/Say.h"
#include "decision_making/role/AttackingRole.h"
#include "decision_making/role/DefensiveRole.h"
#include "decision_making/role/GoalieRole.h"
#include "representations/HearData.h"
#include "representations/NavigationParams.h"

using decision_making::DecisionMakingImpl;
using decision_making::RoleStrategyImpl;
using decision_test::ModelingHarness;

namespace {

// Counts how often decision making asks for the role, and hands out a real one.
class CountingStrategy : public decision_making::RoleStrategy {
public:
    decision_making::role::Role* getRole(modeling::Modeling& modeling) override {
        ++calls;
        return strategy.getRole(modeling);
    }
    int calls = 0;
    RoleStrategyImpl strategy;
};

std::string keyframeName(const std::shared_ptr<control::MovementRequest>& request) {
    auto keyframe = std::dynamic_pointer_cast<control::KeyframeRequest>(request);
    return keyframe ? keyframe->getName() : "";
}

// Enough cycles of a steady reading for the filtered acceleration to pass the fall threshold.
void lie(ModelingHarness& harness, double ax, double ay, double az) {
    for (int k = 0; k < 15; ++k) {
        harness.cycle("PlayOn", ax, ay, az);
    }
}

} // namespace

TEST(DecisionCycle, FallenAgentAsksForTheMatchingStandUpWithTheHeadStraight) {
    struct Case {
        const char* what;
        double ax, ay;
        const char* motion;
        bool mirrored;
    };
    // Lying on the left side reads the up direction along +x (the right
    // side faces up); the roll is played mirrored on the right side.
    const std::vector<Case> cases = {
        {"front", 0.0, -9.81, "standUpFromFront", false},
        {"back", 0.0, 9.81, "standUpFromBack", false},
        {"left side", 9.81, 0.0, "moveArmToFallBack", false},
        {"right side", -9.81, 0.0, "moveArmToFallBack", true},
        {"front with a large sideways reading", 9.0, -9.0, "standUpFromFront", false},
        {"back, diagonally", -6.0, 6.0, "standUpFromBack", false},
    };
    for (const Case& c : cases) {
        ModelingHarness harness(5);
        auto strategy = std::make_shared<CountingStrategy>();
        DecisionMakingImpl decisionMaking(strategy);
        lie(harness, c.ax, c.ay, 0.0);
        for (int cycle = 0; cycle < 3; ++cycle) {
            harness.cycle("PlayOn", c.ax, c.ay, 0.0);
            decisionMaking.decide(harness.modeling);
            EXPECT_EQ(keyframeName(decisionMaking.getMovementRequest()), c.motion) << c.what;
            ASSERT_TRUE(decisionMaking.getLookRequest()) << c.what;
            EXPECT_DOUBLE_EQ(decisionMaking.getLookRequest()->getPan(), 0.0);
            EXPECT_DOUBLE_EQ(decisionMaking.getLookRequest()->getTilt(), 0.0);
            EXPECT_FALSE(decisionMaking.getBeamRequest()) << c.what;
            auto keyframe = std::dynamic_pointer_cast<control::KeyframeRequest>(decisionMaking.getMovementRequest());
            ASSERT_TRUE(keyframe);
            EXPECT_EQ(keyframe->isInverted(), c.mirrored) << c.what;
        }
        // No role while lying: it is created at the first cycle upright.
        EXPECT_EQ(strategy->calls, 0) << c.what;
    }
}

TEST(DecisionCycle, FallenAgentTellsTheTeamOnceARoundThatItIsDown) {
    // The ball lies at the agent's feet: upright it would claim it.
    ModelingHarness harness(5);
    DecisionMakingImpl decisionMaking(std::make_shared<CountingStrategy>());
    lie(harness, 0.0, -9.81, 0.0);
    int said = 0;
    for (int cycle = 0; cycle < 2 * decision_making::behavior::Say::CYCLES_PER_ROUND; ++cycle) {
        harness.cycle("PlayOn", 0.0, -9.81, 0.0);
        harness.world().getBall().setPosition(harness.world().getSelf().getPosition());
        harness.world().getBall().setRelevant(true);
        decisionMaking.decide(harness.modeling);
        ASSERT_TRUE(decisionMaking.decideFall(harness.modeling));
        EXPECT_FALSE(decisionMaking.getBeamRequest());
        const std::shared_ptr<std::string> text = decisionMaking.getSayMessage();
        if (!text) {
            continue;
        }
        ++said;
        representations::HearData heard("Korvane", 1.0, false, 0.0, *text);
        heard.decode("Korvane");
        EXPECT_EQ(heard.getUniformNumber(), 5);
        EXPECT_TRUE(heard.isFallen());
        EXPECT_NE(heard.getPlayerClosestToBall(), 5);
    }
    EXPECT_EQ(said, 2);
}

TEST(DecisionCycle, GetUpNeverRepeatsOneMotionForEverAndEndsUpright) {
    struct Case {
        const char* what;
        double ax, ay, az;
        std::vector<std::string> motions; // in the order they are asked for
    };
    // A robot that stays in one pose whatever it plays: on its side, on its
    // back, and crouched (tilted 30 degrees forward after a fall: down but not lying).
    const std::vector<Case> cases = {
        {"side", 9.81, 0.3, 0.0, {"moveArmToFallBack", "standUpFromBack"}},
        {"back", 0.0, 9.81, 0.0, {"standUpFromBack", "rollFromBackToFront"}},
        {"side, leaning to the front", 9.81, -0.3, 0.0, {"moveArmToFallBack", "standUpFromFront"}},
        {"crouched", 0.0, -4.9, 8.5, {"getReady", "standUpFromFront"}},
    };
    for (const Case& c : cases) {
        ModelingHarness harness(5);
        DecisionMakingImpl decisionMaking(std::make_shared<CountingStrategy>());
        lie(harness, 0.0, -9.81, 0.0);
        std::vector<std::string> asked;
        double since = 0.0;
        double longest = 0.0;
        const double dt = 0.02;
        for (int cycle = 0; cycle < 1000; ++cycle) {
            harness.cycle("PlayOn", c.ax, c.ay, c.az);
            ASSERT_TRUE(decisionMaking.decideFall(harness.modeling)) << c.what;
            const std::string name = keyframeName(decisionMaking.getMovementRequest());
            if (cycle >= 60 && (asked.empty() || asked.back() != name)) {
                asked.push_back(name);
                since = 0.0;
            }
            since += dt;
            longest = std::max(longest, since);
        }
        // 20 s: the two motions take turns, each at most one attempt window long.
        ASSERT_GE(asked.size(), 4u) << c.what;
        for (std::size_t k = 0; k < asked.size(); ++k) {
            EXPECT_EQ(asked[k], c.motions[k % 2]) << c.what << " " << k;
        }
        EXPECT_LE(longest, DecisionMakingImpl::GET_UP_ATTEMPT_TIME + 0.05) << c.what;

        // Upright again: the role runs, and a new fall starts over with the
        // motion made for the pose.
        for (int cycle = 0; cycle < 40; ++cycle) {
            harness.cycle("PlayOn");
        }
        EXPECT_FALSE(decisionMaking.decideFall(harness.modeling)) << c.what;
        lie(harness, 9.81, 0.3, 0.0);
        ASSERT_TRUE(decisionMaking.decideFall(harness.modeling));
        EXPECT_EQ(keyframeName(decisionMaking.getMovementRequest()), "moveArmToFallBack") << c.what;
    }
}

// A robot that reads as lying on a side is often still rolling on over a
// shoulder: while its torso turns it braces, and the motion for the pose it
// comes to rest in follows; one that keeps turning rolls off the side at the
// latest SIDE_REST_WAIT after the fall.
TEST(DecisionCycle, RobotStillTumblingWaitsForRestBeforeRollingOffASide) {
    struct Case {
        const char* what;
        double ax, ay;       // lying
        double rate;         // gyroscope, degrees per second, about the forward axis
        double turnsFor;     // seconds after the fall is known
        std::string motion;  // the first motion other than the brace
        double startsAfter;  // seconds after the fall is known, within 0.1 s
    };
    const std::vector<Case> cases = {
        {"side, at rest", 9.81, 0.3, 0.0, 0.0, "moveArmToFallBack", 0.0},
        {"side, turning slowly", 9.81, 0.3, 40.0, 2.0, "moveArmToFallBack", 0.0},
        {"side, turning for 0.4 s", 9.81, 0.3, 300.0, 0.4, "moveArmToFallBack", 0.4},
        {"side, turning on", 9.81, 0.3, 300.0, 5.0, "moveArmToFallBack", DecisionMakingImpl::SIDE_REST_WAIT},
        {"back, turning", 0.0, 9.81, 300.0, 5.0, "standUpFromBack", 0.0},
        {"front, turning", 0.0, -9.81, 300.0, 5.0, "standUpFromFront", 0.0},
    };
    for (const Case& c : cases) {
        ModelingHarness harness(5);
        DecisionMakingImpl decisionMaking(std::make_shared<CountingStrategy>());
        harness.turnAt(0.0, c.rate, 0.0);
        double fallenFor = -1.0;
        std::string first;
        for (int cycle = 0; cycle < 150 && first.empty(); ++cycle) {
            if (fallenFor >= c.turnsFor) {
                harness.turnAt(0.0, 0.0, 0.0);
            }
            harness.cycle("PlayOn", c.ax, c.ay, 0.0);
            if (!decisionMaking.decideFall(harness.modeling)) {
                continue;
            }
            fallenFor = fallenFor < 0.0 ? 0.0 : fallenFor + 0.02;
            const std::string name = keyframeName(decisionMaking.getMovementRequest());
            if (name != control::keyframe::KeyframeType::BRACE) {
                first = name;
            }
        }
        EXPECT_EQ(first, c.motion) << c.what;
        EXPECT_NEAR(fallenFor, c.startsAfter, 0.1) << c.what;
    }
}

TEST(DecisionCycle, GetUpThatRisesAndDropsBackIsFollowedByTheOtherMotion) {
    struct Case {
        const char* what;
        double ax, ay;           // lying
        double riseAx, riseAy;   // the torso lifted for a moment: tilted 30 degrees, not lying
        std::string first, next; // the motion for the pose, and the one that must follow
    };
    // A stand-up that lifts the torso and then drops back where it began,
    // again and again: 1.2 s lying, 0.8 s half risen.
    const std::vector<Case> cases = {
        {"back", 0.0, 9.81, 0.0, 4.9, "standUpFromBack", "rollFromBackToFront"},
        {"side", 9.81, 0.3, 4.9, 0.0, "moveArmToFallBack", "standUpFromBack"},
    };
    for (const Case& c : cases) {
        ModelingHarness harness(5);
        DecisionMakingImpl decisionMaking(std::make_shared<CountingStrategy>());
        lie(harness, c.ax, c.ay, 0.0);
        std::vector<std::string> lyingAsks; // what is asked for while lying, in order
        double nextAskedAfter = -1.0;
        for (int cycle = 0; cycle < 500; ++cycle) {
            const bool rising = cycle % 100 >= 60;
            if (rising) {
                harness.cycle("PlayOn", c.riseAx, c.riseAy, 8.5);
            } else {
                harness.cycle("PlayOn", c.ax, c.ay, 0.0);
            }
            ASSERT_TRUE(decisionMaking.decideFall(harness.modeling)) << c.what;
            const std::string name = keyframeName(decisionMaking.getMovementRequest());
            if (harness.modeling.getAgentModel().isLying() && (lyingAsks.empty() || lyingAsks.back() != name)) {
                lyingAsks.push_back(name);
                if (name == c.next && nextAskedAfter < 0.0) {
                    nextAskedAfter = cycle * 0.02;
                }
            }
        }
        ASSERT_FALSE(lyingAsks.empty()) << c.what;
        EXPECT_EQ(lyingAsks.front(), c.first) << c.what;
        // The other motion comes once the first attempt window has passed.
        EXPECT_GE(nextAskedAfter, 0.0) << c.what;
        EXPECT_LE(nextAskedAfter, DecisionMakingImpl::GET_UP_ATTEMPT_TIME + 1.3) << c.what;
    }
}

TEST(DecisionCycle, RoleIsFixedAtTheFirstDecisionUpright) {
    struct Case {
        int number;
        const char* role;
    };
    // The agreed vector is 0, 1, ..., 10 until team messages arrive: number
    // 10 holds the attacker's place 9.
    const std::vector<Case> cases = {{1, "goalie"}, {10, "attacker"}, {2, "defender"}, {9, "defender"}, {11, "defender"}};
    for (const Case& c : cases) {
        ModelingHarness harness(c.number);
        harness.settle("BeforeKickOff");
        RoleStrategyImpl strategy;
        decision_making::role::Role* role = strategy.getRole(harness.modeling);
        ASSERT_NE(role, nullptr);
        const std::string kind = dynamic_cast<decision_making::role::GoalieRole*>(role)      ? "goalie"
                                 : dynamic_cast<decision_making::role::AttackingRole*>(role) ? "attacker"
                                 : dynamic_cast<decision_making::role::DefensiveRole*>(role) ? "defender"
                                                                                             : "?";
        EXPECT_EQ(kind, c.role) << c.number;
        // Later changes of the vector do not change the role.
        std::vector<int> vector = {0, 9, 9, 9, 9, 9, 9, 9, 9, 0, 9};
        harness.world().updateMyRoleAssignmentVector(vector);
        EXPECT_EQ(strategy.getRole(harness.modeling), role) << c.number;
    }
    for (int number : {0, 12, -1}) {
        ModelingHarness harness(number);
        harness.settle("PlayOn");
        RoleStrategyImpl strategy;
        EXPECT_EQ(strategy.getRole(harness.modeling), nullptr) << number;
        DecisionMakingImpl decisionMaking(std::make_shared<RoleStrategyImpl>());
        decisionMaking.decide(harness.modeling);
        EXPECT_FALSE(decisionMaking.getMovementRequest());
        EXPECT_FALSE(decisionMaking.getBeamRequest());
    }
}

TEST(DecisionCycle, GoalkeeperBeamsOnlyWhileTheServerAcceptsIt) {
    ModelingHarness harness(1);
    DecisionMakingImpl decisionMaking;
    decisionMaking = DecisionMakingImpl();  // as the agent does after the first message
    harness.settle("BeforeKickOff");
    harness.world().getBall().setRelevant(true);
    decisionMaking.decide(harness.modeling);
    ASSERT_TRUE(decisionMaking.getBeamRequest());
    EXPECT_DOUBLE_EQ(decisionMaking.getBeamRequest()->translation.x, -14.9);
    EXPECT_FALSE(decisionMaking.getMovementRequest());
    ASSERT_TRUE(decisionMaking.getLookRequest());
    // The server has moved on to the kick-off; the world model still reads
    // "before kick-off" for one cycle, but no beam goes out.
    harness.cycle("KickOff_Left");
    harness.world().getBall().setRelevant(true);
    ASSERT_EQ(harness.world().getPlayMode(), 0);
    decisionMaking.decide(harness.modeling);
    EXPECT_FALSE(decisionMaking.getBeamRequest());
    // After a goal the server accepts beams again.
    harness.settle("Goal_Right");
    harness.world().getBall().setRelevant(true);
    decisionMaking.decide(harness.modeling);
    EXPECT_TRUE(decisionMaking.getBeamRequest());
    // The same getter twice in a cycle gives the same request.
    EXPECT_EQ(decisionMaking.getBeamRequest(), decisionMaking.getBeamRequest());
}

TEST(DecisionCycle, LostBallTurnsTheAgentOnTheSpot) {
    for (int number : {1, 6, 10}) {
        ModelingHarness harness(number);
        DecisionMakingImpl decisionMaking;
        harness.settle("BeforeKickOff");
        harness.world().getBall().setRelevant(false);
        decisionMaking.decide(harness.modeling);
        auto walk = std::dynamic_pointer_cast<control::WalkRequest>(decisionMaking.getMovementRequest());
        ASSERT_TRUE(walk) << number;
        const double maxTurn = representations::NavigationParams::getNavigationParams(control::walking::NORMAL_PARAMS)->max_vpsi;
        EXPECT_DOUBLE_EQ(walk->getVelocity().psi, 0.25 * maxTurn);
        EXPECT_DOUBLE_EQ(walk->getVelocity().translation.x, 0.0);
        EXPECT_DOUBLE_EQ(walk->getVelocity().translation.y, 0.0);
        EXPECT_TRUE(decisionMaking.getLookRequest());
        // Before kick-off the beam stays.
        EXPECT_TRUE(decisionMaking.getBeamRequest()) << number;
    }
}

TEST(DecisionCycle, RolesAreAssignedOnlyWithTheWholeTeamKnown) {
    ModelingHarness harness(3);
    DecisionMakingImpl decisionMaking;
    harness.settle("PlayOn");
    harness.setBall(0.0, 0.0);
    harness.world().getBall().setRelevant(true);
    harness.setSelf(14.0, 9.0);
    // Nine team-mates, all crowded at the attacker's end: nothing assigned.
    std::vector<korvane_lib::math::Vector2<double>> crowd(9, korvane_lib::math::Vector2<double>(12.0, -9.0));
    harness.placeTeammates(crowd);
    decisionMaking.decide(harness.modeling);
    std::vector<int> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(harness.world().getMyRoleAssignmentVector(), identity);
    crowd.push_back(korvane_lib::math::Vector2<double>(-14.0, 0.0));
    harness.placeTeammates(crowd);
    decisionMaking.decide(harness.modeling);
    const std::vector<int> assigned = harness.world().getMyRoleAssignmentVector();
    EXPECT_EQ(assigned[0], 0);
    EXPECT_NE(assigned, identity);
}

TEST(DefensiveRole, KicksOnlyWithRoomAroundIt) {
    struct Case {
        const char* what;
        int number;
        std::vector<std::pair<double, bool>> opponents;  // distance, fallen
        bool kickable;
    };
    const std::vector<Case> cases = {
        {"nearest standing opponent at 2.5 m", 6, {{2.5, false}}, true},
        {"nearest standing opponent at 2.49 m", 6, {{2.49, false}}, false},
        {"number 4 never kicks", 4, {{5.0, false}}, false},
        {"number 5 never kicks", 5, {{5.0, false}}, false},
        {"no opponent", 6, {}, false},
        {"only fallen opponents", 6, {{1.0, true}, {3.0, true}}, false},
        {"a fallen one nearer does not count", 7, {{1.0, true}, {2.6, false}}, true},
    };
    for (const Case& c : cases) {
        ModelingHarness harness(c.number);
        harness.settle("PlayOn");
        decision_making::role::DefensiveRole role;
        std::vector<std::shared_ptr<representations::OtherPlayer>> records;
        harness.world().getOpponentsFromSelf().clear();
        for (const auto& o : c.opponents) {
            auto record = std::make_shared<representations::OtherPlayer>();
            record->setIsFallen(o.second);
            records.push_back(record);
            harness.world().getOpponentsFromSelf().push_back(std::make_pair(o.first, record.get()));
        }
        EXPECT_EQ(role.isKickable(harness.modeling), c.kickable) << c.what;
    }
}
