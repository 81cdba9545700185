#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <sstream>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "control/kick/KickZMP.h"
#include "control/kick/KickZMPParams.h"
#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "walking/WalkingTestSupport.h"

using control::kick::KickZMP;
using control::kick::KickZMPParams;
using control::walking::InverseKinematics;
using control::walking::RobotPhysicalParameters;
using representations::NaoJoints;
using namespace walking_test;

namespace {

const RobotPhysicalParameters NAO = RobotPhysicalParameters::getNaoPhysicalParameters();

std::unique_ptr<KickZMP> makeKick(const KickZMPParams& params, bool left = false) {
    return std::make_unique<KickZMP>(params, left, NAO, new InverseKinematics(NAO));
}

} // namespace

// The phases follow one another on the first update after each has lasted its
// duration: 0.2, 0.5, 0.2, 0.5 s, then the shift back until 1.6 s.
TEST(KickZMP, FivePhasesInOrderWithTheirDurations) {
    auto kick = makeKick(KickZMPParams::getDefaultKickZMPParams());
    EXPECT_DOUBLE_EQ(kick->getTotalDuration(), 1.6);
    NaoJoints joints;
    const double dt = 0.01;
    std::vector<double> changes;
    int phase = kick->getPhase();
    EXPECT_EQ(phase, 0);
    for (int i = 1; i <= 200; ++i) {
        kick->update(dt, joints);
        if (kick->getPhase() != phase) {
            EXPECT_EQ(kick->getPhase(), phase + 1);
            phase = kick->getPhase();
            changes.push_back(kick->getElapsed());
        }
    }
    ASSERT_EQ(changes.size(), 4u);
    const std::vector<double> begins = {0.2, 0.7, 0.9, 1.4};
    for (std::size_t k = 0; k < begins.size(); ++k) {
        EXPECT_GT(changes[k], begins[k] - 1e-9) << k;
        EXPECT_LE(changes[k], begins[k] + dt + 1e-9) << k;
    }
    EXPECT_EQ(kick->getPhase(), 4);
}

TEST(KickZMP, HasKickedOnlyAfterTheTotalDuration) {
    auto kick = makeKick(KickZMPParams::getDefaultKickZMPParams());
    NaoJoints joints;
    const double total = kick->getTotalDuration();
    kick->update(total / 2.0, joints);
    kick->update(total / 2.0, joints);
    EXPECT_EQ(kick->getElapsed(), total);
    EXPECT_FALSE(kick->hasKicked());
    kick->update(1e-9, joints);
    EXPECT_TRUE(kick->hasKicked());
    // Later updates hold the final pose: feet back, torso centred.
    kick->update(1.0, joints);
    const FootPose left = forwardKinematics(joints, true);
    const FootPose right = forwardKinematics(joints, false);
    EXPECT_NEAR(left.x, 0.0, 1e-9);
    EXPECT_NEAR(right.x, 0.0, 1e-9);
    EXPECT_NEAR(left.y, 0.06, 1e-6);
    EXPECT_NEAR(right.y, -0.06, 1e-6);
    kick->reset();
    EXPECT_FALSE(kick->hasKicked());
    EXPECT_EQ(kick->getPhase(), 0);
}

TEST(KickZMP, ALongUpdateChangesThePhaseOnlyOnce) {
    auto kick = makeKick(KickZMPParams::getDefaultKickZMPParams());
    NaoJoints joints;
    kick->update(1.0, joints);
    EXPECT_EQ(kick->getPhase(), 1);
    EXPECT_TRUE(allFinite(joints));
    // The lift is held at its end rather than run past it.
    EXPECT_DOUBLE_EQ(kick->getKickingFootX(), -0.1);
    kick->update(0.0, joints);
    EXPECT_EQ(kick->getPhase(), 2);
}

// During the swing the foot goes from 0.1 m behind to 0.1 m ahead of the torso
// with the torso 0.25 m above its sole, at constant speed over the middle 80 %.
TEST(KickZMP, SwingAcceleratesCruisesAndDecelerates) {
    auto kick = makeKick(KickZMPParams::getDefaultKickZMPParams());
    NaoJoints joints;
    const double dt = 0.001;
    std::vector<double> x, t;
    for (int i = 0; i < 1700; ++i) {
        kick->update(dt, joints);
        if (kick->getPhase() == 2) {
            x.push_back(kick->getKickingFootX());
            t.push_back(kick->getPhaseTime());
            EXPECT_DOUBLE_EQ(kick->getKickingFootHeight(), 0.25);
            const FootPose right = forwardKinematics(joints, false);
            EXPECT_NEAR(right.h, 0.25, 1e-9);
            EXPECT_NEAR(right.x, kick->getKickingFootX(), 1e-9);
        }
    }
    ASSERT_GT(x.size(), 150u);
    EXPECT_NEAR(x.front(), -0.1, 1e-3);
    EXPECT_NEAR(x.back(), 0.1, 1e-3);
    const double cruise = 0.2 / 0.2 / 0.9; // amplitude 0.2 m over 0.2 s, with 10 % spent at each end
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double speed = (x[i] - x[i - 1]) / (t[i] - t[i - 1]);
        EXPECT_GE(speed, -1e-9);
        const double f = t[i] / 0.2;
        if (f > 0.11 && f < 0.89) {
            EXPECT_NEAR(speed, cruise, 1e-6) << f;
        }
    }
}

// The torso moves over the support foot during the first shift, stays there (the
// zero-moment point on the support foot) while the other foot is in the air,
// and moves back at the end.
TEST(KickZMP, CentreOfMassShiftsOntoTheSupportFootAndBack) {
    auto kick = makeKick(KickZMPParams::getDefaultKickZMPParams());
    const double ySep = 0.06, T = 1.6, b = 0.2 / 1.6;
    EXPECT_NEAR(kick->getCoM(0.0), ySep, 1e-12);
    EXPECT_NEAR(kick->getCoM(1.0), ySep, 1e-12);
    const double tz2 = 0.3 / static_cast<double>(9.80665f);
    const double h = 1e-4;
    for (double ph = b + 0.001; ph < 1.0 - b - 0.001; ph += 0.01) {
        const double y = kick->getCoM(ph);
        const double acc = (kick->getCoM(ph + h) - 2.0 * y + kick->getCoM(ph - h)) / (h * T * h * T);
        EXPECT_NEAR(y - tz2 * acc, 0.0, 1e-4) << ph;
        EXPECT_LT(std::fabs(y), ySep) << ph;
    }
}

TEST(KickZMP, LeftKickMirrorsTheRightKick) {
    auto right = makeKick(KickZMPParams::getDefaultKickZMPParams(), false);
    auto left = makeKick(KickZMPParams::getDefaultKickZMPParams(), true);
    NaoJoints r, l;
    for (int i = 0; i < 60; ++i) {
        right->update(0.02, r);
        left->update(0.02, l);
        const NaoJoints mirrored = NaoJoints::getSimetricPositions(r);
        for (int j = NaoJoints::LEFT_HIP_YAWPITCH; j <= NaoJoints::RIGHT_FOOT_ROLL; ++j) {
            if (j > NaoJoints::LEFT_FOOT_ROLL && j < NaoJoints::RIGHT_HIP_YAWPITCH)
                continue;
            EXPECT_NEAR(l.getValue(static_cast<J>(j)), mirrored.getValue(static_cast<J>(j)), 1e-9) << i << " " << j;
        }
    }
}

TEST(KickZMP, ConfigurationTakesEffectAtTheNextReset) {
    KickZMPParams params = KickZMPParams::getDefaultKickZMPParams();
    auto kick = makeKick(params);
    const double before = kick->getTZmp();
    EXPECT_DOUBLE_EQ(before, std::sqrt(0.3 / static_cast<double>(9.80665f)));
    auto leaf = std::make_shared<korvane_lib::utils::patterns::LeafParameter<boost::property_tree::ptree, std::string>>();
    std::istringstream text(R"({"zCom": 0.28, "kickDuration": 0.3})");
    boost::property_tree::read_json(text, leaf->getContent());
    kick->setParameter(*leaf);
    EXPECT_DOUBLE_EQ(kick->getTZmp(), before);
    EXPECT_DOUBLE_EQ(kick->getTotalDuration(), 1.6);
    kick->reset();
    EXPECT_DOUBLE_EQ(kick->getTZmp(), std::sqrt(0.28 / static_cast<double>(9.80665f)));
    EXPECT_DOUBLE_EQ(kick->getTotalDuration(), 1.7);
}

// The whole kick with the configured values keeps every joint inside the Nao's
// ranges. (The built-in defaults draw the lifted foot 0.1 m back at a torso
// height of 0.25 m, which needs more ankle than the Nao has; the file replaces them.)
TEST(KickZMP, JointsStayInsideTheNaosRangesThroughoutTheKick) {
    const KickZMPParams params = configuredKickParams();
    for (bool left : {false, true}) {
        {
            auto kick = makeKick(params, left);
            NaoJoints joints;
            kick->update(0.0, joints);
            EXPECT_EQ(jointsOutsideRanges(joints), "") << "start";
            int cycles = 0;
            while (!kick->hasKicked() && cycles < 1000) {
                kick->update(0.02, joints);
                EXPECT_EQ(jointsOutsideRanges(joints), "") << "phase " << kick->getPhase() << " t " << kick->getElapsed();
                ++cycles;
            }
            EXPECT_TRUE(kick->hasKicked());
        }
    }
}

// An unconfigured record (all zero) or a zero acceleration ratio must not make
// the pendulum or the profiles divide by zero.
TEST(KickZMP, DegenerateParametersGiveFiniteAngles) {
    KickZMPParams noRatio = KickZMPParams::getDefaultKickZMPParams();
    noRatio.accelerationMoveRatio = 0.0;
    KickZMPParams noShift = KickZMPParams::getDefaultKickZMPParams();
    noShift.moveZmpDuration = 0.0;
    KickZMPParams noHeight = KickZMPParams::getDefaultKickZMPParams();
    noHeight.zCom = 0.0;
    for (const KickZMPParams& params : {KickZMPParams(), noRatio, noShift, noHeight}) {
        auto kick = makeKick(params);
        NaoJoints joints;
        for (int i = 0; i < 120; ++i) {
            kick->update(i % 4 == 0 ? 0.0 : 0.02, joints);
            ASSERT_TRUE(allFinite(joints)) << i;
        }
        EXPECT_TRUE(kick->hasKicked());
    }
}
