#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "modeling/BodyModel.h"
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

// The solution through the body model, whose axes and offsets are the
// simulator's robot description, with the server's joint signs applied: the
// sole lands where it was asked for and turned by the asked yaw, so the hip
// yaw-pitch turns the foot the way the walk means (and a left turn is a left
// turn on the field).
TEST(InverseKinematics, SolutionThroughTheServersBodyModelPlacesAndTurnsTheSoles) {
    const InverseKinematics ik(NAO);
    struct Placement {
        const char* name;
        double xL, yL, hL, psiL, xR, yR, hR, psiR;
    };
    const std::vector<Placement> placements = {
        {"standing", -0.01, 0.055, 0.325, 0.0, -0.01, -0.055, 0.325, 0.0},
        {"stride, right foot lifted", 0.04, 0.055, 0.325, 0.0, -0.04, -0.055, 0.30, 0.0},
        {"both feet turned outward", -0.01, 0.055, 0.325, 0.3, -0.01, -0.055, 0.325, -0.3},
        {"turning left", 0.03, 0.07, 0.325, 0.3, -0.01, -0.055, 0.32, 0.0},
        {"turning right", -0.01, 0.055, 0.32, 0.0, 0.02, -0.06, 0.325, -0.25},
        {"sideways", -0.01, 0.09, 0.325, 0.0, -0.01, -0.02, 0.31, 0.0},
    };
    modeling::BodyModel body;
    for (const Placement& p : placements) {
        NaoJoints joints;
        ik.computeJointsTargets(p.xL, p.yL, p.hL, p.psiL, p.xR, p.yR, p.hR, p.psiR, joints);
        NaoJoints server = joints * NaoJoints::getNaoDirectionsFixing();
        body.update(server);
        const double asked[2][4] = {{p.xL, p.yL, p.hL, p.psiL}, {p.xR, p.yR, p.hR, p.psiR}};
        const korvane_lib::math::Pose3D soles[2] = {body.getLeftLegEndEffectorTransform(),
                                                    body.getRightLegEndEffectorTransform()};
        for (int leg = 0; leg < 2; ++leg) {
            const auto& sole = soles[leg];
            const auto& r = sole.rotation;
            EXPECT_NEAR(sole.translation.x, asked[leg][0], 1e-6) << p.name << " leg " << leg;
            EXPECT_NEAR(sole.translation.y, asked[leg][1], 1e-6) << p.name << " leg " << leg;
            // The height is measured to the foot point 1 cm above the sole.
            EXPECT_NEAR(-sole.translation.z, asked[leg][2] + 0.01, 1e-6) << p.name << " leg " << leg;
            EXPECT_NEAR(std::atan2(r(1, 0), r(0, 0)), asked[leg][3], 1e-6) << p.name << " leg " << leg;
            // The sole stays parallel to the torso's ground plane.
            EXPECT_NEAR(r(2, 2), 1.0, 1e-9) << p.name << " leg " << leg;
        }
        // The simulator's hip yaw-pitch joints only turn their foot outward.
        EXPECT_LE(server.leftHipYawPitch, deg(1.0)) << p.name;
        EXPECT_LE(server.rightHipYawPitch, deg(1.0)) << p.name;
    }
}

// Body types 1 and 3 have longer legs (type 3 also a wider hip); types 0, 2
// and 4 have the standard legs. The stretched leg reaches from the hip to the
// ankle over the thigh and shank drops of the robot description.
TEST(RobotPhysicalParameters, BodyTypesHaveTheirOwnLegs) {
    struct Type {
        int type;
        double hipToKnee, kneeToAnkle, hipY;
    };
    for (const Type& t : std::vector<Type>{{0, 0.12, 0.1, 0.055},
                                           {1, 0.13832, 0.11832, 0.055},
                                           {2, 0.12, 0.1, 0.055},
                                           {3, 0.147868424, 0.127868424, 0.072954143},
                                           {4, 0.12, 0.1, 0.055},
                                           {7, 0.12, 0.1, 0.055}}) {
        const RobotPhysicalParameters p = RobotPhysicalParameters::getNaoPhysicalParameters(t.type);
        EXPECT_NEAR(p.thighLength, std::hypot(t.hipToKnee, 0.005), 1e-12) << t.type;
        EXPECT_NEAR(p.tibiaLength, t.kneeToAnkle, 1e-12) << t.type;
        EXPECT_NEAR(p.hipOffsetY, t.hipY, 1e-12) << t.type;
        EXPECT_NEAR(p.kneePitchOffset, std::atan2(0.005, t.hipToKnee), 1e-12) << t.type;
        EXPECT_NEAR(p.hipPitchOffset, -p.kneePitchOffset, 1e-12) << t.type;
        // A leg that is stretched out straight below the hip.
        const InverseKinematics ik(p);
        double out[6];
        const double reach = p.thighLength + p.tibiaLength;
        ik.computeJointsTargetsOneLeg(0.0, 0.0, reach, 0.0, out);
        EXPECT_NEAR(out[1] + p.kneePitchOffset, 0.0, 1e-6) << t.type; // knee straight
    }
    EXPECT_EQ(RobotPhysicalParameters::getNaoPhysicalParameters(0).thighLength, NAO.thighLength);
}
