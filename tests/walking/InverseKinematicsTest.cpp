#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "walking/WalkingTestSupport.h"

using control::walking::InverseKinematics;
using control::walking::RobotPhysicalParameters;
using representations::NaoJoints;
using namespace walking_test;

namespace {

const RobotPhysicalParameters NAO = RobotPhysicalParameters::getNaoPhysicalParameters();

struct FootTarget {
    const char* name;
    double x, y, h, psi;
};

// Reachable placements of the left foot; the right foot gets the mirror image.
// Yaws turn the foot outward (the direction the hip yaw-pitch joint allows).
const std::vector<FootTarget> REACHABLE = {
    {"under the hip, crouched", -0.01, 0.055, 0.30, 0.0},
    {"under the torso centre line", 0.0, 0.055, 0.31, 0.0},
    {"ahead", 0.06, 0.055, 0.30, 0.0},
    {"behind", -0.07, 0.055, 0.32, 0.0},
    {"outward", 0.0, 0.10, 0.30, 0.0},
    {"inward", 0.0, 0.01, 0.30, 0.0},
    {"lifted and ahead", 0.08, 0.06, 0.25, 0.0},
    {"turned outward", 0.0, 0.06, 0.30, 0.3},
    {"turned and ahead", 0.05, 0.08, 0.29, 0.5},
    {"turned, behind and inward", -0.05, 0.03, 0.31, 0.2},
    {"nearly stretched", 0.02, 0.055, 0.36, 0.0},
    {"crouched and turned", 0.0, 0.055, 0.29, 0.1},
};

void expectReaches(const FootPose& reached, double x, double y, double h, double psi, const char* name) {
    EXPECT_NEAR(reached.x, x, 1e-9) << name;
    EXPECT_NEAR(reached.y, y, 1e-9) << name;
    EXPECT_NEAR(reached.h, h, 1e-9) << name;
    EXPECT_NEAR(reached.psi, psi, 1e-9) << name;
    EXPECT_NEAR(reached.tilt, 0.0, 1e-7) << name;
}

} // namespace

TEST(InverseKinematics, ForwardKinematicsOfTheSolutionReachesEveryTarget) {
    const InverseKinematics ik(NAO);
    for (const FootTarget& t : REACHABLE) {
        NaoJoints joints;
        ik.computeJointsTargets(t.x, t.y, t.h, t.psi, t.x, -t.y, t.h, -t.psi, joints);
        expectReaches(forwardKinematics(joints, true), t.x, t.y, t.h, t.psi, t.name);
        expectReaches(forwardKinematics(joints, false), t.x, -t.y, t.h, -t.psi, t.name);
        // Mirror-image targets give mirror-image legs.
        const NaoJoints mirrored = NaoJoints::getSimetricPositions(joints);
        for (int i = NaoJoints::LEFT_HIP_YAWPITCH; i <= NaoJoints::RIGHT_FOOT_ROLL; ++i) {
            if (i >= NaoJoints::RIGHT_SHOULDER_PITCH && i <= NaoJoints::RIGHT_ARM_YAW)
                continue;
            if (i > NaoJoints::LEFT_FOOT_ROLL && i < NaoJoints::RIGHT_HIP_YAWPITCH)
                continue;
            const J joint = static_cast<J>(i);
            EXPECT_NEAR(mirrored.getValue(joint), joints.getValue(joint), 1e-12) << t.name << " " << i;
        }
        EXPECT_EQ(jointsOutsideRanges(joints), "") << t.name;
    }
    // The same leg solution holds beyond the robot's joint ranges (a deep crouch
    // needs more ankle than the Nao has); callers keep their targets inside.
    NaoJoints deep;
    ik.computeJointsTargets(0.0, 0.055, 0.21, 0.1, 0.0, -0.055, 0.21, -0.1, deep);
    expectReaches(forwardKinematics(deep, true), 0.0, 0.055, 0.21, 0.1, "deep crouch");
    EXPECT_NE(jointsOutsideRanges(deep), "");
}

TEST(InverseKinematics, FeetBelowTheHipsGiveAStraightSymmetricStance) {
    const InverseKinematics ik(NAO);
    NaoJoints joints;
    ik.computeJointsTargets(NAO.hipOffsetX, NAO.hipOffsetY, 0.3, 0.0, NAO.hipOffsetX, -NAO.hipOffsetY, 0.3, 0.0,
                            joints);
    for (double v : {joints.leftHipYawPitch, joints.rightHipYawPitch, joints.leftHipRoll, joints.rightHipRoll,
                     joints.leftFootRoll, joints.rightFootRoll})
        EXPECT_NEAR(v, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(joints.leftHipPitch, joints.rightHipPitch);
    EXPECT_DOUBLE_EQ(joints.leftKneePitch, joints.rightKneePitch);
    EXPECT_DOUBLE_EQ(joints.leftFootPitch, joints.rightFootPitch);
    // A bent knee, and pitches that keep the sole flat.
    EXPECT_GT(joints.leftKneePitch, 0.5);
    EXPECT_NEAR(joints.leftHipPitch + joints.leftKneePitch + joints.leftFootPitch, 0.0, 1e-12);
}

TEST(InverseKinematics, WithoutYawTheRollIsTheLateralAngleOfTheLeg) {
    const InverseKinematics ik(NAO);
    NaoJoints joints;
    const double yL = 0.09, yR = -0.03, h = 0.3;
    ik.computeJointsTargets(0.02, yL, h, 0.0, -0.02, yR, h, 0.0, joints);
    const double Z = h + NAO.hipOffsetZ + NAO.footOffsetZ;
    // The hip conversion reproduces the roll up to rounding.
    EXPECT_NEAR(joints.leftHipRoll, std::atan2(yL - NAO.hipOffsetY, Z), 1e-12);
    EXPECT_DOUBLE_EQ(joints.leftFootRoll, -std::atan2(yL - NAO.hipOffsetY, Z));
    EXPECT_NEAR(joints.rightHipRoll, std::atan2(yR + NAO.hipOffsetY, Z), 1e-12);
    EXPECT_DOUBLE_EQ(joints.rightFootRoll, -std::atan2(yR + NAO.hipOffsetY, Z));
    EXPECT_DOUBLE_EQ(joints.leftHipYawPitch, 0.0);
    EXPECT_DOUBLE_EQ(joints.rightHipYawPitch, 0.0);
}

TEST(InverseKinematics, WritesTheTwelveLegJointsOnly) {
    const InverseKinematics ik(NAO);
    NaoJoints joints;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
        joints.setValue(static_cast<J>(i), 7.0);
    ik.computeJointsTargets(0.0, 0.055, 0.3, 0.0, 0.0, -0.055, 0.3, 0.0, joints);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const bool leg = (i >= NaoJoints::LEFT_HIP_YAWPITCH && i <= NaoJoints::LEFT_FOOT_ROLL) ||
                         i >= NaoJoints::RIGHT_HIP_YAWPITCH;
        if (leg)
            EXPECT_NE(joints.getValue(static_cast<J>(i)), 7.0) << i;
        else
            EXPECT_EQ(joints.getValue(static_cast<J>(i)), 7.0) << i;
    }
}

// A target out of reach gives the leg stretched (or folded) as far as it goes
// toward it: finite angles, the same direction from the hip, the nearest length.
TEST(InverseKinematics, UnreachableTargetsAreClampedToTheLegsReach) {
    struct Case {
        const char* name;
        double x, y, h;
        double expectedLength; // hip to ankle
    };
    const double stretched = NAO.thighLength + NAO.tibiaLength;
    const double folded = NAO.thighLength - NAO.tibiaLength;
    const std::vector<Case> cases = {
        {"far below", 0.0, 0.055, 1.0, stretched},
        {"far ahead", 0.5, 0.055, 0.3, stretched},
        {"far outward", 0.0, 0.6, 0.3, stretched},
        {"at the hip", NAO.hipOffsetX + NAO.footOffsetX, NAO.hipOffsetY, 0.155, folded},
        {"above the torso", 0.0, 0.055, -0.3, stretched},
    };
    const InverseKinematics ik(NAO);
    for (const Case& c : cases) {
        NaoJoints joints;
        ik.computeJointsTargets(c.x, c.y, c.h, 0.0, c.x, -c.y, c.h, 0.0, joints);
        ASSERT_TRUE(allFinite(joints)) << c.name;
        const FootPose reached = forwardKinematics(joints, true);
        // Hip-to-ankle vectors of the target and of the reached pose.
        const Eigen::Vector3d target(c.x - NAO.footOffsetX - NAO.hipOffsetX, c.y - NAO.hipOffsetY,
                                     -(c.h + NAO.hipOffsetZ + NAO.footOffsetZ));
        const Eigen::Vector3d got(reached.x - NAO.footOffsetX - NAO.hipOffsetX, reached.y - NAO.hipOffsetY,
                                  -(reached.h + NAO.hipOffsetZ + NAO.footOffsetZ));
        EXPECT_NEAR(got.norm(), c.expectedLength, 1e-9) << c.name;
        if (target.norm() > 1e-9) {
            EXPECT_NEAR(got.normalized().dot(target.normalized()), 1.0, 1e-9) << c.name;
        }
        EXPECT_NEAR(reached.tilt, 0.0, 1e-7) << c.name;
    }
}

TEST(InverseKinematics, ZeroGeometryGivesFiniteAngles) {
    const InverseKinematics ik{RobotPhysicalParameters()};
    NaoJoints joints;
    ik.computeJointsTargets(0.0, 0.0, 0.0, 0.0, 0.1, -0.1, 0.3, 0.2, joints);
    EXPECT_TRUE(allFinite(joints));
}

TEST(InverseKinematics, HipRotationMatrixIsYawThenRollThenPitch) {
    double m[3][3];
    const double a = 0.3, b = -0.2, c = 0.7;
    InverseKinematics::getHipRotationMatrix(a, b, c, m);
    const Eigen::Matrix3d expected = (Eigen::AngleAxisd(a, Eigen::Vector3d::UnitZ()) *
                                      Eigen::AngleAxisd(b, Eigen::Vector3d::UnitX()) *
                                      Eigen::AngleAxisd(c, Eigen::Vector3d::UnitY()))
                                         .toRotationMatrix();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m[i][j], expected(i, j), 1e-12) << i << j;
}
