// Movement state machine, switch smoother, joint servo and the control module.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "control/ControlImpl.h"
#include "control/ControlStateMachine.h"
#include "control/IdleState.h"
#include "control/JointsController.h"
#include "control/KeyframeMovementState.h"
#include "control/KeyframeRequest.h"
#include "control/KickMovementState.h"
#include "control/KickRequest.h"
#include "control/MovementSwitchSmoother.h"
#include "control/WalkMovementState.h"
#include "control/WalkRequest.h"
#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "decision_making/DecisionMaking.h"
#include "modeling/Modeling.h"
#include "representations/KorvaneConstants.h"
#include "representations/RobotTypeProfile.h"

namespace {

using control::ControlStateMachine;
using control_test::perceive;
using control_test::uniform;
using control_test::value;
using korvane_lib::math::Pose2D;
using representations::NaoJoints;
using walking_params = control::walking::OmnidirectionalWalkZMPParams;

constexpr double DEG = control_test::PI / 180.0;

// Captures std::cout / std::cerr for the lifetime of the object.
class Capture {
public:
    explicit Capture(std::ostream& stream) : stream(stream), saved(stream.rdbuf(buffer.rdbuf())) {}
    ~Capture() { stream.rdbuf(saved); }
    std::string text() const { return buffer.str(); }

private:
    std::ostream& stream;
    std::ostringstream buffer;
    std::streambuf* saved;
};

const char* const KEYFRAMES[][2] = {
    {"short.json", R"({"name": "short", "speedRate": 1, "interpolator": "linear",
                       "steps": [{"leftKneePitch": 0.5, "delta": 0.1}, {"leftKneePitch": 1.0, "delta": 0.1}]})"},
    // Begins by leaning the torso over the right foot.
    {"lean.json", R"({"name": "lean", "speedRate": 1, "interpolator": "linear",
                      "steps": [{"leftHipRoll": 0.25, "rightHipRoll": 0.25, "delta": 0.1}, {"leftKneePitch": 1.0, "delta": 0.1}]})"},
    {"catchLeft.json", R"({"name": "catchLeft", "speedRate": 1, "interpolator": "linear",
                       "steps": [{"leftHipRoll": 0.5, "delta": 0.1}, {"leftHipRoll": 0.0, "delta": 0.2}]})"},
};

// A machine with real walk parameters and one short keyframe page, stepped
// with a simulated clock of 20 ms cycles.
class StateMachine : public ::testing::Test {
protected:
    void SetUp() override {
        savedNormal = walking_params::normalParams;
        savedPrecise = walking_params::preciseParams;
        walking_params::normalParams = params(0.25, 0.2);
        walking_params::preciseParams = params(0.3, 0.25);
        auto branch = control_test::keyframeBranch(
            {{KEYFRAMES[0][0], KEYFRAMES[0][1]}, {KEYFRAMES[1][0], KEYFRAMES[1][1]}, {KEYFRAMES[2][0], KEYFRAMES[2][1]}});
        machine = std::make_unique<ControlStateMachine>();
        machine->getKeyframePlayer().setParameter(*branch);
        machine->initiate();
    }
    void TearDown() override {
        machine.reset();
        walking_params::normalParams = savedNormal;
        walking_params::preciseParams = savedPrecise;
    }

    static walking_params params(double period, double doubleSupport) {
        walking_params p{};
        p.period = period;
        p.zCom = 0.3;
        p.zStep = 0.02;
        p.doubleSupportRatio = doubleSupport;
        p.ySeparation = 0.055;
        p.armsCompensationFactor = 0.5;
        return p;
    }

    // One cycle: the request (empty for none) as the control module hands it over.
    void cycle(const std::shared_ptr<control::MovementRequest>& request) {
        time += 0.02;
        perceive(perception, time, measured);
        machine->setMovementRequest(request);
        machine->process_event(control::SetMovementEvent(request));
        machine->control(perception);
    }

    // Measured pose := the machine's output (a body that follows exactly).
    void follow() { measured = machine->getJointsOutput() * NaoJoints::getNaoDirectionsFixing(); }

    template <typename State>
    bool in() const {
        return machine->state_cast<const State*>() != nullptr;
    }

    static std::shared_ptr<control::MovementRequest> walk(double vx, control::WalkMode mode = control::NORMAL) {
        return std::make_shared<control::WalkRequest>(Pose2D(0.0, vx, 0.0), mode);
    }

    std::unique_ptr<ControlStateMachine> machine;
    perception::Perception perception;
    NaoJoints measured;
    double time = 10.0;
    walking_params savedNormal{}, savedPrecise{};
};

TEST_F(StateMachine, WalkStartsInTheSameCycleWithASmoothMoveAndEndsOnlyAfterWalkingToAStop) {
    EXPECT_TRUE(in<control::IdleState>());
    cycle(walk(0.3));
    EXPECT_TRUE(in<control::WalkMovementState>());
    EXPECT_TRUE(machine->isSmoothing());
    // The first output lies one smoothing move (10 degrees) from the measured pose (all 0).
    EXPECT_NEAR(machine->getJointsOutput().lInfiniteNorm(), control::MovementSwitchSmoother::MAXIMUM_JOINT_DISPLACEMENT, 1e-9);

    int cycles = 0;
    while (machine->isSmoothing() && cycles++ < 50) {
        follow();
        cycle(walk(0.3));
    }
    EXPECT_FALSE(machine->isSmoothing());
    EXPECT_LT(cycles, 50);
    double forward = 0.0;
    for (int i = 0; i < 50; ++i) {
        follow();
        cycle(walk(0.3));
        forward += machine->getWalkEngine().getOdometry().translation.x;
    }
    EXPECT_TRUE(in<control::WalkMovementState>());
    EXPECT_GT(forward, 0.05); // one second of walking at up to 0.3 m/s

    // A keyframe request stops the walk; it is not queued. At this speed the
    // walk stops with its two steps on the spot, so the stop takes cycles
    // whatever phase the request comes in.
    auto keyframe = std::make_shared<control::KeyframeRequest>("short", false);
    cycle(keyframe);
    int stopping = 0;
    while (in<control::WalkMovementState>() && stopping++ < 100) {
        EXPECT_FALSE(machine->isSmoothing());
        follow();
        auto again = walk(0.3);
        cycle(again); // a walk request while stopping does not resume the walk
        EXPECT_EQ(machine->getCurrentRequest(), again);
    }
    EXPECT_TRUE(in<control::IdleState>());
    EXPECT_LT(stopping, 100);
    // From idle the request of the next cycle starts: here a walk, not the earlier keyframe.
    cycle(walk(0.1));
    EXPECT_TRUE(in<control::WalkMovementState>());
}

// From a slow walk a keyframe motion does not wait for the two steps on the
// spot: the walk ends with the step that lands the foot the motion leans over
// first (any step for a motion that starts between the feet); from a faster
// walk it stops as before. Either way the motion plays its first cycle in the
// cycle the walk stops. Asked for at every cycle of a step, so both feet are
// swinging in some of the cases.
TEST_F(StateMachine, KeyframeFromASlowWalkStartsWhenItsSupportFootHasLanded) {
    struct Case {
        const char* name;
        const char* page;
        bool inverted;
        double speed;
        int expectLanded; // 1 right foot, -1 left foot, 0 either
        double longest;   // periods from the request to the end of the walk
    };
    const double period = 0.25;
    const std::vector<Case> cases = {
        {"leaning right", "lean", false, 0.1, 1, 2.0},
        {"leaning right, mirrored", "lean", true, 0.1, -1, 2.0},
        {"between the feet", "short", false, 0.1, 0, 1.0},
        {"fast walk", "lean", false, 0.5, 0, 3.0},
    };
    for (const Case& c : cases) {
        for (int offset = 0; offset < static_cast<int>(period / 0.02) + 1; ++offset) {
            SCOPED_TRACE(std::string(c.name) + ", request after " + std::to_string(offset) + " cycles");
            machine = std::make_unique<ControlStateMachine>();
            auto branch = control_test::keyframeBranch(
                {{KEYFRAMES[0][0], KEYFRAMES[0][1]}, {KEYFRAMES[1][0], KEYFRAMES[1][1]}});
            machine->getKeyframePlayer().setParameter(*branch);
            machine->initiate();
            for (int i = 0; i < 100 + offset; ++i) {
                follow();
                cycle(walk(c.speed));
            }
            ASSERT_TRUE(in<control::WalkMovementState>());
            const auto keyframe = std::make_shared<control::KeyframeRequest>(c.page, c.inverted);
            int cycles = 0;
            while (in<control::WalkMovementState>() && cycles < 100) {
                follow();
                cycle(keyframe);
                ++cycles;
            }
            // The motion takes over in the cycle the walk stops, without a cycle in idle.
            ASSERT_TRUE(in<control::KeyframeMovementState>());
            EXPECT_TRUE(machine->getWalkEngine().hasStopped());
            EXPECT_EQ(machine->getKeyframePlayer().getCurrentPage()->getName(), c.page);
            EXPECT_LE(cycles * 0.02, c.longest * period + 0.02 + 1e-9);
            // The next step would swing the other foot: the landed one supports.
            if (c.expectLanded != 0) {
                EXPECT_EQ(machine->getWalkEngine().isLeftSwing(), c.expectLanded > 0);
            }
            if (c.speed > control::WalkMovementState::QUICK_STOP_FORWARD_SPEED) {
                EXPECT_GT(cycles * 0.02, 2.0 * period); // the two steps on the spot
            }
            // That cycle's output is the page's: the start of its blend, the measured pose.
            EXPECT_LT((machine->getJointsOutput() - measured * NaoJoints::getNaoDirectionsFixing()).lInfiniteNorm(),
                      1e-9);
            cycle(keyframe);
            EXPECT_TRUE(in<control::KeyframeMovementState>());
        }
    }
}

// A shot passes the goalkeeper in about the time a walk takes to stop: its catch
// ends the walk in the cycle it is asked for and plays from there, in the same
// cycle, to its end (the kick approach's motions still wait for the stop, above).
TEST_F(StateMachine, ACatchEndsAWalkAtOnce) {
    cycle(walk(0.2));
    for (int i = 0; i < 60; ++i) {
        follow();
        cycle(walk(0.2));
    }
    ASSERT_TRUE(in<control::WalkMovementState>());
    ASSERT_FALSE(machine->isSmoothing());
    auto catchLeft = std::make_shared<control::KeyframeRequest>("catchLeft", false);
    follow();
    cycle(catchLeft);
    ASSERT_TRUE(in<control::KeyframeMovementState>());
    EXPECT_EQ("catchLeft", machine->getKeyframePlayer().getCurrentPage()->getName());
    int cycles = 0;
    while (in<control::KeyframeMovementState>() && cycles++ < 100) {
        follow();
        cycle(walk(0.2)); // ignored while the catch plays
    }
    EXPECT_TRUE(in<control::IdleState>());
    EXPECT_GE(cycles, 14); // 0.3 s of page
    EXPECT_LT(cycles, 100);
    // The next walk starts afresh, with a smooth move into its start pose.
    cycle(walk(0.2));
    EXPECT_TRUE(in<control::WalkMovementState>());
    EXPECT_TRUE(machine->isSmoothing());
}

// A robot that falls while walking has no step to finish: a get-up from the
// ground ends the walk in the cycle it arrives and its page plays from that
// cycle on (any other keyframe still waits for the walk to stop, above), and the
// next walk starts afresh with its smooth move.
TEST_F(StateMachine, GetUpFromTheGroundEndsAWalkAtOnce) {
    const std::vector<std::string> getUps = {"standUpFromFront", "standUpFromBack", "rollFromBackToFront",
                                             "moveArmToFallBack"};
    std::vector<std::pair<std::string, std::string>> files = {{KEYFRAMES[0][0], KEYFRAMES[0][1]}};
    for (const std::string& name : getUps)
        files.emplace_back(name + ".json", R"({"name": ")" + name + R"(", "speedRate": 1, "interpolator": "linear",
            "steps": [{"leftKneePitch": 0.7, "delta": 0.1}, {"leftKneePitch": 0.2, "delta": 0.1}]})");
    machine->getKeyframePlayer().setParameter(*control_test::keyframeBranch(files));
    for (const std::string& name : getUps) {
        SCOPED_TRACE(name);
        cycle(walk(0.2));
        ASSERT_TRUE(in<control::WalkMovementState>());
        EXPECT_TRUE(machine->isSmoothing());
        for (int i = 0; i < 60 && machine->isSmoothing(); ++i) {
            follow();
            cycle(walk(0.2));
        }
        for (int i = 0; i < 17; ++i) { // in mid-step
            follow();
            cycle(walk(0.2));
        }
        ASSERT_FALSE(machine->getWalkEngine().hasStopped());
        auto getUp = std::make_shared<control::KeyframeRequest>(name, false);
        follow();
        cycle(getUp);
        ASSERT_TRUE(in<control::KeyframeMovementState>());
        EXPECT_EQ(machine->getKeyframePlayer().getCurrentPage()->getName(), name);
        int cycles = 0;
        while (in<control::KeyframeMovementState>() && cycles++ < 50) {
            follow();
            cycle(getUp);
        }
        EXPECT_TRUE(in<control::IdleState>());
        EXPECT_NEAR(machine->getJointsOutput().leftKneePitch, 0.2, 1e-9); // the page ran to its end
    }
}

TEST_F(StateMachine, AnotherWalkModeRestartsWithSmoothingAndANewVelocityDoesNot) {
    cycle(walk(0.2));
    for (int i = 0; i < 40; ++i) {
        follow();
        cycle(walk(0.2));
    }
    ASSERT_FALSE(machine->isSmoothing());
    cycle(walk(0.1));
    EXPECT_FALSE(machine->isSmoothing());
    EXPECT_DOUBLE_EQ(machine->getWalkEngine().getDesiredVelocity().translation.x, 0.1);
    EXPECT_DOUBLE_EQ(machine->getWalkEngine().getWalkParams().period, 0.25);
    cycle(walk(0.1, control::PRECISE));
    EXPECT_TRUE(machine->isSmoothing());
    EXPECT_DOUBLE_EQ(machine->getWalkEngine().getWalkParams().period, 0.3);
}

TEST(WalkMovementState, ElapsedTimeCountsWholeServerCycles) {
    // The server's clock reads in steps of 0.01 s and drifts against the
    // cycles: one cycle may read 0.01 or 0.03 s, two missed messages 0.05 s.
    const struct {
        double reading;
        double elapsed;
    } cases[] = {
        {0.02, 0.02}, {0.0199999, 0.02}, {0.03, 0.02}, {0.01, 0.02}, {0.04, 0.04}, {0.05, 0.04},
        {0.06, 0.06}, {0.0, 0.0},        {0.004, 0.0}, {-0.02, 0.0}, {std::nan(""), 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(control::WalkMovementState::wholeCycles(c.reading), c.elapsed, 1e-12) << c.reading;
}

TEST_F(StateMachine, ClockReadingsOffTheCyclesKeepTheStepsOnTheCycles) {
    // A period of six cycles: every step boundary falls on a cycle, and stays
    // there when the clock reads one cycle as 0.03 s and a later one as 0.01 s.
    walking_params::normalParams.period = 0.12;
    cycle(walk(0.3));
    for (int i = 0; i < 40 && machine->isSmoothing(); ++i) {
        follow();
        cycle(walk(0.3));
    }
    ASSERT_FALSE(machine->isSmoothing());
    const control::walking::OmnidirectionalWalkZMP& engine = machine->getWalkEngine();
    for (int i = 0; i < 60; ++i) {
        if (i == 7)
            time += 0.01;
        if (i == 31)
            time -= 0.01;
        follow();
        cycle(walk(0.3));
        const double cycles = engine.getPhaseTime() / 0.02;
        EXPECT_NEAR(cycles, std::round(cycles), 1e-6) << "cycle " << i;
    }
    EXPECT_GT(engine.getStepVelocity().translation.x, 0.0);
}

TEST_F(StateMachine, KeyframeRunsToItsEndIgnoringRequestsThenReturnsToIdleWithItsPageReset) {
    Capture out(std::cout);
    auto keyframe = std::make_shared<control::KeyframeRequest>("short", false);
    cycle(keyframe);
    EXPECT_TRUE(in<control::KeyframeMovementState>());
    int cycles = 1;
    while (in<control::KeyframeMovementState>() && cycles < 100) {
        follow();
        cycle(walk(0.3)); // ignored, but remembered as the newest request
        ++cycles;
        EXPECT_NE(machine->getCurrentRequest(), keyframe);
    }
    EXPECT_TRUE(in<control::IdleState>());
    // 0.1 s transition and 0.1 s of steps at 20 ms per cycle.
    EXPECT_GE(cycles, 10);
    EXPECT_LE(cycles, 13); // a cycle more where 20 ms steps land just short of a step time
    // The last output is the page's last step; the page is reset for the next play.
    EXPECT_NEAR(machine->getJointsOutput().leftKneePitch, 1.0, 1e-9);
    EXPECT_FALSE(machine->getKeyframePlayer().getCurrentPage()->hasFinished());
    // The idle state keeps the output.
    EXPECT_NEAR(machine->getJointsOutput().leftKneePitch, 1.0, 1e-9);
    EXPECT_EQ(out.text(), ""); // keyframes and walks print nothing
}

// A get-up page with a give-up time ends early when the body lies flat again
// past that time; before it, or with the body not flat, it plays to its end,
// and a page without one always does.
TEST(StateMachineGiveUp, AGetUpThatLiesFlatAgainPastItsGiveUpTimeEndsAtOnce) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"getUp.json", R"({"name": "getUp", "speedRate": 1, "giveUpLyingAfter": 0.3, "interpolator": "linear",
                         "steps": [{"leftKneePitch": 0.5, "delta": 0.2}, {"leftKneePitch": 1.0, "delta": 0.4},
                                   {"leftKneePitch": 1.5, "delta": 0.4}]})"},
        {"plain.json", R"({"name": "plain", "speedRate": 1, "interpolator": "linear",
                         "steps": [{"leftKneePitch": 0.5, "delta": 0.2}, {"leftKneePitch": 1.0, "delta": 0.4},
                                   {"leftKneePitch": 1.5, "delta": 0.4}]})"}};
    struct Case {
        const char* page;
        double flatFrom; // seconds after the first cycle from which the body lies flat; < 0: never
        double endsBy;   // the machine is idle again by this time, and not before endsAfter
        double endsAfter;
    };
    const std::vector<Case> cases = {
        {"getUp", -1.0, 1.06, 0.96},  // never flat: the whole page (1.0 s)
        {"getUp", 0.0, 0.36, 0.28},   // flat all along: ends at its give-up time
        {"getUp", 0.5, 0.54, 0.48},   // flat again later: ends then
        {"plain", 0.0, 1.06, 0.96},   // no give-up time: the whole page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " flat from " + std::to_string(c.flatFrom));
        ControlStateMachine machine;
        machine.getKeyframePlayer().setParameter(*control_test::keyframeBranch(files));
        machine.initiate();
        perception::Perception perception;
        NaoJoints measured;
        const double start = 10.0;
        double time = start;
        double ended = -1.0;
        for (int cycles = 0; cycles < 80 && ended < 0.0; ++cycles) {
            auto request = std::make_shared<control::KeyframeRequest>(c.page, false);
            time += 0.02;
            control_test::perceive(perception, time, measured);
            machine.setLyingFlat(c.flatFrom >= 0.0 && time - start - 0.02 >= c.flatFrom - 1e-9);
            machine.setMovementRequest(request);
            machine.process_event(control::SetMovementEvent(request));
            machine.control(perception);
            if (cycles > 0 && machine.state_cast<const control::IdleState*>() != nullptr)
                ended = time - start - 0.02;
            measured = machine.getJointsOutput() * NaoJoints::getNaoDirectionsFixing();
        }
        EXPECT_GE(ended, c.endsAfter);
        EXPECT_LE(ended, c.endsBy);
        // Reset for the next play, which starts from the page's beginning.
        EXPECT_FALSE(machine.getKeyframePlayer().getCurrentPage()->hasFinished());
        EXPECT_DOUBLE_EQ(machine.getKeyframePlayer().getCurrentPage()->getMotionTime(), 0.0);
    }
}

// A page named after the requested one plus "Type" and the body type is played
// instead of it on that body type only; the request keeps its common name.
TEST(StateMachineBodyType, OwnPageOfTheBodyTypeReplacesTheCommonOne) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {KEYFRAMES[0][0], KEYFRAMES[0][1]},
        {"shortType4.json", R"({"name": "shortType4", "speedRate": 1, "interpolator": "linear",
                              "steps": [{"leftKneePitch": 0.2, "delta": 0.1}, {"leftKneePitch": 0.4, "delta": 0.1}]})"}};
    for (int type : {0, 2, 4}) {
        ControlStateMachine machine(static_cast<representations::RobotType::ROBOT_TYPE>(type));
        machine.getKeyframePlayer().setParameter(*control_test::keyframeBranch(files));
        machine.initiate();
        EXPECT_EQ(machine.keyframePageFor("short"), type == 4 ? "shortType4" : "short");
        EXPECT_EQ(machine.keyframePageFor("noSuchMotion"), "noSuchMotion");
        perception::Perception perception;
        NaoJoints measured;
        double time = 10.0;
        double played = -1.0;
        bool playing = false;
        for (int cycles = 0; cycles < 20; ++cycles) {
            // The request once, then none: the page runs to its end and the machine rests.
            std::shared_ptr<control::MovementRequest> request;
            if (cycles == 0)
                request = std::make_shared<control::KeyframeRequest>("short", false);
            time += 0.02;
            control_test::perceive(perception, time, measured);
            machine.setMovementRequest(request);
            machine.process_event(control::SetMovementEvent(request));
            machine.control(perception);
            // The cycle that ends the page leaves its last step as the output.
            if (playing && machine.state_cast<const control::IdleState*>() != nullptr && played < 0.0)
                played = machine.getJointsOutput().leftKneePitch;
            playing = machine.state_cast<const control::KeyframeMovementState*>() != nullptr;
            measured = machine.getJointsOutput() * NaoJoints::getNaoDirectionsFixing();
        }
        EXPECT_NE(machine.state_cast<const control::IdleState*>(), nullptr) << type;
        EXPECT_NEAR(played, type == 4 ? 0.4 : 1.0, 1e-9) << type; // the last output of the page played
    }
}

TEST_F(StateMachine, UnknownKeyframeIsReportedOnceAndIgnored) {
    Capture err(std::cerr);
    machine->getJointsOutput().leftHipRoll = 0.25;
    for (int i = 0; i < 3; ++i) {
        cycle(std::make_shared<control::KeyframeRequest>("noSuchMotion", false));
        EXPECT_TRUE(in<control::IdleState>());
    }
    EXPECT_EQ(err.text(), "keyframe motion \"noSuchMotion\" is not loaded; request ignored\n");
    EXPECT_DOUBLE_EQ(machine->getJointsOutput().leftHipRoll, 0.25); // output unchanged
    cycle(walk(0.2)); // the machine still works
    EXPECT_TRUE(in<control::WalkMovementState>());
}

TEST_F(StateMachine, KickSmoothsThenKicksToItsEnd) {
    Capture out(std::cout);
    cycle(std::make_shared<control::KickRequest>());
    EXPECT_TRUE(in<control::KickMovementState>());
    int smoothing = 1;
    while (machine->isSmoothing() && smoothing < 50) {
        follow();
        cycle(walk(0.2));
        ++smoothing;
    }
    int cycles = 0;
    while (in<control::KickMovementState>() && cycles++ < 500) {
        follow();
        cycle(walk(0.2));
    }
    EXPECT_TRUE(in<control::IdleState>());
    EXPECT_LT(cycles, 500);
    EXPECT_TRUE(machine->getKickEngine().hasKicked());
    // One "smoothing" line per smoothing cycle, none afterwards.
    std::string expected;
    for (int i = 0; i < smoothing; ++i)
        expected += "smoothing\n";
    EXPECT_EQ(out.text(), expected);
}

// Cycles without a request (before kick-off, after a goal, in play modes the
// agent does not know): a walk stops on its own feet and the robot then holds
// the standing pose, with zero odometry; the next walk starts afresh from
// standing, not mid-step at its old speed.
TEST_F(StateMachine, WithoutRequestsTheWalkStopsAndTheRobotStandsThenWalksAfresh) {
    const std::shared_ptr<control::MovementRequest> none;
    for (int i = 0; i < 60; ++i) {
        follow();
        cycle(walk(0.3));
    }
    ASSERT_TRUE(in<control::WalkMovementState>());
    ASSERT_GT(machine->getWalkEngine().getStepVelocity().translation.x, 0.2);

    // The walk goes on stepping to a stop: its odometry keeps counting.
    double stopping = 0.0;
    int cycles = 0;
    while (in<control::WalkMovementState>() && cycles++ < 100) {
        follow();
        cycle(none);
        stopping += machine->getWalkOdometry().translation.x;
    }
    ASSERT_TRUE(in<control::IdleState>());
    EXPECT_LT(cycles, 100);
    EXPECT_GT(stopping, 0.003); // the rest of the step under way

    // Standing: the output is the standing pose, never the all-zero pose, and
    // nothing moves in the odometry.
    const NaoJoints stand = machine->getStandPose();
    EXPECT_GT(stand.lInfiniteNorm(), 0.5); // bent knees
    for (int i = 0; i < 50; ++i) {
        follow();
        cycle(none);
        EXPECT_EQ(machine->getWalkOdometry().translation.x, 0.0);
        EXPECT_EQ(machine->getWalkOdometry().psi, 0.0);
    }
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        EXPECT_NEAR(value(machine->getJointsOutput(), j), value(stand, j), 1e-9) << j;

    // A new walk: restarted from standing (no smoothing needed), in its first
    // step at the start ramp's first speed, not the old walk's 0.3 m/s mid-step.
    cycle(walk(0.3));
    EXPECT_TRUE(in<control::WalkMovementState>());
    follow();
    cycle(walk(0.3));
    EXPECT_FALSE(machine->isSmoothing());
    EXPECT_LE(machine->getWalkEngine().getStepVelocity().translation.x, 0.2 + 1e-6);
    EXPECT_LT(machine->getWalkEngine().getPhaseTime(), 0.05);
}

// The standing pose held while idle is the normal walk's start pose, computed
// by an engine of its own from a standing start: the same before and after a
// walk has left the machine's engine mid-stride or stopped, and a new normal
// set gives that set's pose, not the one kept from the old set.
TEST_F(StateMachine, IdleHoldsTheNormalWalksStartPoseWhateverTheEngineDidBefore) {
    const auto startPose = [](const walking_params& set) {
        const auto robot = control::walking::RobotPhysicalParameters::getNaoPhysicalParameters(0);
        control::walking::InverseKinematics ik(robot);
        control::walking::OmnidirectionalWalkZMP engine(set, robot, &ik);
        NaoJoints pose;
        engine.update(0.0, pose);
        return pose;
    };
    const auto expectPose = [](const NaoJoints& actual, const NaoJoints& expected, const char* when) {
        for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
            EXPECT_NEAR(value(actual, j), value(expected, j), 1e-12) << when << ", joint " << j;
    };
    const std::shared_ptr<control::MovementRequest> none;
    const NaoJoints first = startPose(walking_params::normalParams);
    // Idle from the start: the machine moves the measured pose onto it.
    for (int i = 0; i < 30; ++i) {
        follow();
        cycle(none);
    }
    expectPose(machine->getJointsOutput(), first, "idle from the start");
    expectPose(machine->getStandPose(), first, "asked while idle");

    // A walk leaves the engine in its own state; idle afterwards holds the same pose.
    for (int i = 0; i < 40; ++i) {
        follow();
        cycle(walk(0.3));
    }
    for (int i = 0; i < 80; ++i) {
        follow();
        cycle(none);
    }
    ASSERT_TRUE(in<control::IdleState>());
    expectPose(machine->getJointsOutput(), first, "idle after a walk");

    // Another normal set: another pose, held from the next idle cycle on.
    walking_params lower = walking_params::normalParams;
    lower.zCom = 0.27;
    lower.ySeparation = 0.045;
    walking_params::normalParams = lower;
    const NaoJoints second = startPose(lower);
    ASSERT_GT((second - first).lInfiniteNorm(), 0.05);
    for (int i = 0; i < 30; ++i) {
        follow();
        cycle(none);
    }
    expectPose(machine->getJointsOutput(), second, "idle with the new set");
    expectPose(machine->getStandPose(), second, "asked with the new set");
}

// A motion that ignores requests is not frozen by cycles without one either.
TEST_F(StateMachine, KeyframeMotionRunsOnThroughCyclesWithoutRequests) {
    cycle(std::make_shared<control::KeyframeRequest>("short", false));
    int cycles = 1;
    while (in<control::KeyframeMovementState>() && cycles < 100) {
        follow();
        cycle(nullptr);
        ++cycles;
    }
    EXPECT_TRUE(in<control::IdleState>());
    EXPECT_LE(cycles, 13);
}

// A body that does not follow (held by the ground, a joint at its stop) keeps
// being smoothed, each output one move from the measured pose, but only for a
// bounded time; then the engine runs from its start pose.
TEST_F(StateMachine, SmoothingEndsAfterItsTimeoutWhenTheBodyDoesNotFollow) {
    cycle(walk(0.2));
    int cycles = 1;
    while (machine->isSmoothing() && cycles < 100) {
        EXPECT_NEAR(machine->getJointsOutput().lInfiniteNorm(),
                    control::MovementSwitchSmoother::MAXIMUM_JOINT_DISPLACEMENT, 1e-9);
        cycle(walk(0.2)); // measured pose stays all 0
        ++cycles;
    }
    EXPECT_EQ(cycles, ControlStateMachine::MAX_SMOOTHING_CYCLES);
    cycle(walk(0.2));
    EXPECT_TRUE(in<control::WalkMovementState>());
    EXPECT_GT(machine->getWalkEngine().getPhaseTime(), 0.0);
}

TEST(MovementSwitchSmoother, MovesAtMostTenDegreesAlongAStraightLine) {
    control::MovementSwitchSmoother smoother;
    NaoJoints target;
    target.leftKneePitch = 25 * DEG;
    target.rightHipRoll = -5 * DEG;
    target.neckYaw = 50 * DEG; // the neck does not count for the limit
    smoother.set(target);
    NaoJoints current;
    const NaoJoints next = smoother.smooth(current);
    EXPECT_NEAR(next.leftKneePitch, 10 * DEG, 1e-12);
    EXPECT_NEAR(next.rightHipRoll, -2 * DEG, 1e-12); // the same fraction 0.4
    EXPECT_NEAR(next.neckYaw, 20 * DEG, 1e-12);
    for (double largest : {10.0, 3.0, 0.0}) {
        NaoJoints near;
        near.leftKneePitch = target.leftKneePitch - largest * DEG;
        near.rightHipRoll = target.rightHipRoll;
        near.neckYaw = target.neckYaw;
        const NaoJoints reached = smoother.smooth(near);
        for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
            EXPECT_NEAR(value(reached, j), value(target, j), 1e-12) << largest;
    }
}

TEST(JointsController, ProportionalWithinEachJointsSpeedLimit) {
    using representations::KorvaneConstants;
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE(type);
        control::JointsController servo(type, control::ControlImpl::SERVO_GAIN);
        const auto profile = representations::RobotTypeProfile::getRobotTypeProfile(
            static_cast<representations::RobotType::ROBOT_TYPE>(type));
        NaoJoints measured = uniform(0.2);
        NaoJoints targets = measured;
        targets.leftHipPitch += 3.5 * DEG;  // 1 rad/s
        targets.rightHipPitch -= 3.5 * DEG; // mirrored
        targets.leftKneePitch += 1.0;       // saturated
        targets.leftFootPitch += 1.0;
        targets.rightFootRoll -= 1.0;
        targets.neckYaw = std::nan("");     // no full-speed jerk on a broken target
        servo.update(targets, measured);
        NaoJoints& commands = servo.getCommands();
        EXPECT_EQ(commands.leftArmRoll, 0.0);
        EXPECT_NEAR(commands.leftHipPitch, 1.0, 1e-9);
        EXPECT_NEAR(commands.rightHipPitch, -1.0, 1e-9);
        EXPECT_DOUBLE_EQ(commands.leftKneePitch, KorvaneConstants::DEFAULT_JOINT_MAX_SPEED);
        EXPECT_DOUBLE_EQ(commands.leftFootPitch, profile.getFootPitchMaxSpeed());
        EXPECT_DOUBLE_EQ(commands.rightFootRoll, -profile.getFootRollMaxSpeed());
        EXPECT_EQ(commands.neckYaw, 0.0);
    }
    // A type outside the profile table keeps the common limit on the feet.
    control::JointsController unknown(99, control::ControlImpl::SERVO_GAIN);
    EXPECT_DOUBLE_EQ(unknown.getMaxSpeed(NaoJoints::LEFT_FOOT_ROLL), KorvaneConstants::DEFAULT_JOINT_MAX_SPEED);
}

// Decision making with fixed requests.
class FixedDecisions : public decision_making::DecisionMaking {
public:
    std::shared_ptr<std::string> getSayMessage() override { return nullptr; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return look; }
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return movement; }
    std::shared_ptr<Pose2D> getBeamRequest() override { return nullptr; }

    std::shared_ptr<control::LookRequest> look;
    std::shared_ptr<control::MovementRequest> movement;
};

TEST(ControlImpl, LyingFlatIsGravityMoreThanSixtyDegreesFromTheTorsosAxis) {
    using korvane_lib::math::Vector3;
    const double g = 9.81;
    struct Case {
        const char* what;
        Vector3<double> acceleration;
        bool flat;
    };
    const std::vector<Case> cases = {
        {"upright", Vector3<double>(0.0, 0.0, g), false},
        {"leaning 50 degrees forward", Vector3<double>(0.0, -g * std::sin(50 * DEG), g * std::cos(50 * DEG)), false},
        {"tilted 70 degrees to a side", Vector3<double>(g * std::sin(70 * DEG), 0.0, g * std::cos(70 * DEG)), true},
        {"face down", Vector3<double>(0.0, -g, 0.0), true},
        {"on the back", Vector3<double>(0.0, g, 0.3), true},
        {"upside down", Vector3<double>(0.0, 0.0, -g), true},
        {"falling freely", Vector3<double>(0.5, -1.0, 0.2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(control::ControlImpl::isLyingFlat(c.acceleration), c.flat) << c.what;
}

// While walking, a lean beyond the walk set's dead band pitches both feet by
// the set's gain times the excess (server signs), at most by the set's limit
// when it has one; within the band, with no gain, with a reading far below
// gravity, or in any other movement the targets are the walk's or the page's
// own. Two controls run the same
// requests in lockstep, one of them seeing the lean.
TEST(ControlImpl, WalkingFeetPitchWithTheLeanBeyondTheDeadBand) {
    using korvane_lib::math::Vector3;
    const double g = 9.81;
    walking_params saved = walking_params::normalParams;
    struct Case {
        const char* what;
        double gain;
        double limit;
        Vector3<double> reading;
        double correction;
    };
    const Case cases[] = {
        {"leaning 0.3 rad forward", 0.5, 0.0, Vector3<double>(0.0, -g * std::sin(0.3), g * std::cos(0.3)), 0.1},
        {"leaning 0.3 rad back", 0.5, 0.0, Vector3<double>(0.0, g * std::sin(0.3), g * std::cos(0.3)), -0.1},
        {"leaning 0.3 rad forward, within the limit", 0.5, 0.15, Vector3<double>(0.0, -g * std::sin(0.3), g * std::cos(0.3)), 0.1},
        {"toppling forward, held to the limit", 0.5, 0.15, Vector3<double>(0.0, -g * std::sin(0.9), g * std::cos(0.9)), 0.15},
        {"toppling back, held to the limit", 0.5, 0.15, Vector3<double>(0.0, g * std::sin(0.9), g * std::cos(0.9)), -0.15},
        {"within the dead band", 0.5, 0.0, Vector3<double>(0.0, -g * std::sin(0.08), g * std::cos(0.08)), 0.0},
        {"tilted to a side only", 0.5, 0.0, Vector3<double>(g * std::sin(0.3), 0.0, g * std::cos(0.3)), 0.0},
        {"no gain in the set", 0.0, 0.15, Vector3<double>(0.0, -g * std::sin(0.3), g * std::cos(0.3)), 0.0},
        {"a knock far below gravity", 0.5, 0.0, Vector3<double>(0.0, -2.0, 1.0), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walking_params::normalParams = walking_params(0.2, 0.3, 0.02, 0.2, 0.055, 0.5);
        walking_params::normalParams.leanFeedbackGain = c.gain;
        walking_params::normalParams.leanDeadband = 0.1;
        walking_params::normalParams.leanFeedbackLimit = c.limit;
        control::ControlImpl plain(0);
        control::ControlImpl leaning(0);
        for (control::ControlImpl* each : {&plain, &leaning}) {
            auto branch = control_test::keyframeBranch({{KEYFRAMES[0][0], KEYFRAMES[0][1]}});
            each->getKeyframePlayer().setParameter(*branch);
        }
        modeling::Modeling upright(1, "korvane");
        modeling::Modeling tilted(1, "korvane");
        upright.getAgentModel().getFilteredTorsoAcceleration() = Vector3<double>(0.0, 0.0, g);
        tilted.getAgentModel().getFilteredTorsoAcceleration() = c.reading;
        perception::Perception perception;
        FixedDecisions decisions;
        decisions.movement = std::make_shared<control::WalkRequest>(Pose2D(0.0, 0.2, 0.0));
        const NaoJoints measured;
        double t = 1.0;
        auto step = [&]() {
            perceive(perception, t += 0.02, measured);
            plain.control(perception, upright, decisions);
            leaning.control(perception, tilted, decisions);
        };
        for (int i = 0; i < 10; ++i)
            step();
        ASSERT_NE(leaning.getStateMachine().state_cast<const control::WalkMovementState*>(), nullptr);
        const NaoJoints& a = plain.getJointsTargets();
        const NaoJoints& b = leaning.getJointsTargets();
        EXPECT_NEAR(b.leftFootPitch - a.leftFootPitch, c.correction, 1e-9);
        EXPECT_NEAR(b.rightFootPitch - a.rightFootPitch, c.correction, 1e-9);
        EXPECT_DOUBLE_EQ(b.leftHipPitch, a.leftHipPitch);
        EXPECT_DOUBLE_EQ(b.leftFootRoll, a.leftFootRoll);

        // Walked to a stop, a keyframe page plays the same targets either way.
        decisions.movement.reset();
        for (int i = 0; i < 40 && leaning.getStateMachine().state_cast<const control::IdleState*>() == nullptr; ++i)
            step();
        decisions.movement = std::make_shared<control::KeyframeRequest>("short", false);
        step();
        ASSERT_NE(leaning.getStateMachine().state_cast<const control::KeyframeMovementState*>(), nullptr);
        EXPECT_DOUBLE_EQ(leaning.getJointsTargets().leftFootPitch, plain.getJointsTargets().leftFootPitch);
    }
    walking_params::normalParams = saved;
}

TEST(ControlImpl, LookRequestSetsTheNeckAndMovementTargetsGetTheServerSigns) {
    walking_params saved = walking_params::normalParams;
    control::ControlImpl control(0);
    auto branch = control_test::keyframeBranch({{KEYFRAMES[0][0], KEYFRAMES[0][1]}});
    control.getKeyframePlayer().setParameter(*branch);
    modeling::Modeling modeling(1, "korvane");
    perception::Perception perception;
    FixedDecisions decisions;

    // No requests: every target 0, the servo drives toward 0.
    perceive(perception, 1.0, uniform(0.1));
    control.control(perception, modeling, decisions);
    EXPECT_EQ(control.getJointsTargets().lInfiniteNorm(), 0.0);
    EXPECT_NEAR(control.getJointsCommands().leftKneePitch, -0.1 * control::ControlImpl::SERVO_GAIN, 1e-9);

    decisions.look = std::make_shared<control::LookRequest>(0.7, -0.3);
    decisions.movement = std::make_shared<control::KeyframeRequest>("short", false);
    NaoJoints measured;
    for (int i = 0; i < 8; ++i) {
        perceive(perception, 1.02 + 0.02 * i, measured);
        control.control(perception, modeling, decisions);
        EXPECT_DOUBLE_EQ(control.getJointsTargets().neckYaw, 0.7);
        EXPECT_DOUBLE_EQ(control.getJointsTargets().neckPitch, -0.3);
    }
    // The page's knee value (keyframe convention, positive = bent) reaches the server negated.
    EXPECT_LT(control.getJointsTargets().leftKneePitch, -0.4);
    EXPECT_LT(control.getJointsCommands().leftKneePitch, 0.0);
    EXPECT_NEAR(control.getJointsCommands().neckYaw, std::min(0.7 * control::ControlImpl::SERVO_GAIN, 6.1395), 1e-9);

    decisions.look.reset();
    perceive(perception, 2.0, measured);
    control.control(perception, modeling, decisions);
    EXPECT_EQ(control.getJointsTargets().neckYaw, 0.0);
    EXPECT_EQ(control.getJointsTargets().neckPitch, 0.0);
    walking_params::normalParams = saved;
}

// The toes of body type 4 are driven by no motion: the servo holds them at 0
// whenever the server reports them, and nothing is commanded without them.
TEST(ControlImpl, ToesAreHeldStraightWhileTheServerReportsThem) {
    control::ControlImpl control(4);
    modeling::Modeling modeling(1, "korvane");
    perception::Perception perception;
    FixedDecisions decisions;
    auto perceiveToes = [&perception](const std::string& toes) {
        utils::parser::Parser parser;
        std::unique_ptr<utils::parser::ParserTreeNode> root(
            parser.parseMessage("(time (now 1.00))(HJ (n llj1) (ax 10.00))" + toes));
        perception::PerceptorFactory factory;
        factory.update(*root);
        perception.getAgentPerception().update(factory.getPerceptors());
    };
    double left = 1.0;
    double right = 1.0;
    perceiveToes("(HJ (n llj7) (ax 32.22))(HJ (n RLJ7) (ax -0.50))");
    control.control(perception, modeling, decisions);
    ASSERT_TRUE(control.getToeCommands(left, right));
    EXPECT_DOUBLE_EQ(left, -6.1395); // bent far: back at the speed limit
    EXPECT_NEAR(right, 0.5 * M_PI / 180.0 * control::ControlImpl::SERVO_GAIN, 1e-9);
    // Only one toe, or none (the other body types): no toe commands.
    for (const char* toes : {"(HJ (n llj7) (ax 5.00))", "", "(HJ (n lj7) (ax 5.00))(HJ (n rlj70) (ax 5.00))"}) {
        perceiveToes(toes);
        control.control(perception, modeling, decisions);
        EXPECT_FALSE(control.getToeCommands(left, right)) << toes;
    }
}

// With a configured walk, a cycle without a movement request holds the robot in
// the walk's standing pose (server signs), not in the all-zero pose from which
// the robot falls.
TEST(ControlImpl, NoMovementRequestHoldsTheStandingPose) {
    walking_params saved = walking_params::normalParams;
    walking_params::normalParams = walking_params(0.2, 0.3, 0.02, 0.2, 0.055, 0.5);
    control::ControlImpl control(0);
    modeling::Modeling modeling(1, "korvane");
    perception::Perception perception;
    FixedDecisions decisions;
    NaoJoints measured;
    for (int i = 0; i < 30; ++i) {
        perceive(perception, 1.0 + 0.02 * i, measured);
        control.control(perception, modeling, decisions);
        measured = control.getJointsTargets();
    }
    const NaoJoints stand = control.getStateMachine().getStandPose() * NaoJoints::getNaoDirectionsFixing();
    for (int j = 2; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        EXPECT_NEAR(value(control.getJointsTargets(), j), value(stand, j), 1e-9) << j;
    EXPECT_LT(control.getJointsTargets().leftKneePitch, -0.5); // knees bent, in the server's sign
    EXPECT_EQ(control.getWalkOdometry().translation.x, 0.0);
    walking_params::normalParams = saved;
}

} // namespace
