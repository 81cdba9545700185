// Body frames against forward kinematics worked out by hand from the body
// table (turned into x forward, y left, z up).
#include <gtest/gtest.h>

#include "modeling/BodyModel.h"

using korvane_lib::math::Pose3D;
using korvane_lib::math::Vector3;
using modeling::BodyModel;
using modeling::BodyPartType;
using representations::NaoJoints;

namespace {

constexpr double PI = 3.14159265358979323846;

// Compares component by component, so a failure shows which axis is off. The default tolerance of
// 1e-9 leaves room for rounding in chained transforms, but not for a wrong offset in the body
// table.
void expectNear(const Vector3<double>& expected, const Vector3<double>& actual, double tolerance = 1e-9) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// A body part and the place its centre must have in the torso's frame while all joints are at
// zero.
struct CentreCase {
    BodyPartType part;
    Vector3<double> centre;
};

} // namespace

// With the joints at zero no link is rotated, so a centre is just the sum of the offsets from the
// torso down to the part. The head lies 0.065 above the neck, for example: 0.09 + 0.065 = 0.155.
// This relies on a default-constructed NaoJoints reading zero.
TEST(BodyModelTest, StandingPoseCentresAreSumsOfTranslations) {
    BodyModel body;
    NaoJoints zero;
    body.update(zero);
    const CentreCase cases[] = {
        {modeling::TORSO, {0, 0, 0}},
        {modeling::NECK, {0, 0, 0.09}},
        {modeling::HEAD, {0, 0, 0.155}},
        {modeling::LEFT_SHOULDER, {0, 0.098, 0.075}},
        {modeling::RIGHT_SHOULDER, {0, -0.098, 0.075}},
        {modeling::LEFT_LOWERARM, {0.14, 0.098, 0.084}},
        {modeling::RIGHT_LOWERARM, {0.14, -0.098, 0.084}},
        {modeling::LEFT_THIGH, {0, 0.055, -0.155}},
        {modeling::LEFT_SHANK, {0.005, 0.055, -0.28}},
        {modeling::LEFT_FOOT, {0.025, 0.055, -0.375}},
        {modeling::RIGHT_FOOT, {0.025, -0.055, -0.375}},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(body.getBodyPart(c.part).name);
        const Pose3D& centre = body.getTransformAtCenter(c.part);
        expectNear(c.centre, centre.translation);
        // An exact identity passes at once; otherwise the forward axis must lie within 1e-12 of
        // (1, 0, 0).
        EXPECT_TRUE(centre.rotation == korvane_lib::math::RotationMatrix() ||
                    (centre.rotation.getColumn(0) - Vector3<double>(1, 0, 0)).length() < 1e-12);
    }
    // The end effector is the sole, not the foot's centre. It lies half the box height of 0.02
    // lower: -0.375 - 0.01 = -0.385.
    expectNear(Vector3<double>(0.025, 0.055, -0.385), body.getLeftLegEndEffectorTransform().translation);
    expectNear(Vector3<double>(0.025, -0.055, -0.385), body.getRightLegEndEffectorTransform().translation);

    const Vector3<double> com = body.computeCenterOfMass();
    // The expected x and z are given to the millimetre, hence the tolerance of 1e-3. The sideways
    // part must cancel between the mirrored left and right limbs, so y is held to 1e-12.
    EXPECT_NEAR(0.016, com.x, 1e-3);
    EXPECT_NEAR(0.0, com.y, 1e-12);
    EXPECT_NEAR(-0.079, com.z, 1e-3);
}

TEST(BodyModelTest, TableIsTurnedAndLinked) {
    BodyModel body;
    EXPECT_EQ("leftShoulder", body.getBodyPart(modeling::LEFT_SHOULDER).name);
    // Turning the table's axes (right, forward, up) gives x = forward and y = -right, so a part on
    // the left gets a positive y.
    expectNear(Vector3<double>(0, 0.098, 0.075), body.getBodyPart(modeling::LEFT_SHOULDER).translation);
    // Foot box 0.08 (right) x 0.16 (forward) x 0.02 becomes 0.16 long, 0.08 wide.
    EXPECT_NEAR(0.16, body.getBodyPart(modeling::LEFT_FOOT).box.getLength(), 1e-12);
    EXPECT_NEAR(0.08, body.getBodyPart(modeling::LEFT_FOOT).box.getWidth(), 1e-12);
    EXPECT_NEAR(0.02, body.getBodyPart(modeling::LEFT_FOOT).box.getHeight(), 1e-12);
    // Comparing vectors also compares their order, so linking the same children in another
    // sequence fails here.
    const std::vector<BodyPartType> torsoChildren = {modeling::NECK, modeling::LEFT_SHOULDER,
                                                     modeling::RIGHT_SHOULDER, modeling::LEFT_HIP1,
                                                     modeling::RIGHT_HIP1};
    EXPECT_EQ(torsoChildren, body.getBodyPart(modeling::TORSO).children);
    EXPECT_EQ(NaoJoints::LEFT_KNEE_PITCH, body.getBodyPart(modeling::LEFT_SHANK).joint.joint);
    // Limits are held in radians: -130 degrees is about -2.269.
    EXPECT_NEAR(-130.0 * PI / 180.0, body.getBodyPart(modeling::LEFT_SHANK).joint.minAngle, 1e-12);

    // Before any update every transform is the identity.
    expectNear(Vector3<double>(0, 0, -0.01), body.getLeftLegEndEffectorTransform().translation);
    // With all centres at the origin the weighted mean is the origin too, whatever the masses are.
    expectNear(Vector3<double>(0, 0, 0), body.computeCenterOfMass());
}

TEST(BodyModelTest, BentKneeMovesShankAndFootBackward) {
    // Knee at (-0.005, 0.055, -0.235); a knee pitch of -90 degrees turns
    // the lower leg about the robot's y axis so that it points backward.
    BodyModel body;
    NaoJoints joints;
    joints.setValue(NaoJoints::LEFT_KNEE_PITCH, -PI / 2);
    body.update(joints);
    // About the knee this turn takes an offset (x, z) to (z, -x). The shank's centre stands at
    // (0.01, -0.045) from the knee, which becomes (-0.045, -0.01) and thus (-0.05, -0.245) from
    // the torso. The foot's (0.03, -0.14) becomes (-0.14, -0.03) in the same way.
    expectNear(Vector3<double>(-0.05, 0.055, -0.245), body.getTransformAtCenter(modeling::LEFT_SHANK).translation);
    expectNear(Vector3<double>(-0.105, 0.055, -0.235), body.getTransformAtCenter(modeling::LEFT_ANKLE).translation);
    expectNear(Vector3<double>(-0.145, 0.055, -0.265), body.getTransformAtCenter(modeling::LEFT_FOOT).translation);
    expectNear(Vector3<double>(-0.155, 0.055, -0.265), body.getLeftLegEndEffectorTransform().translation);
    // The sole faces backward, along the lower leg: its normal points forward.
    expectNear(Vector3<double>(1, 0, 0), body.getLeftLegEndEffectorTransform().rotation.getColumn(2));
    // The other leg and the torso are untouched.
    expectNear(Vector3<double>(0.025, -0.055, -0.385), body.getRightLegEndEffectorTransform().translation);
    // The torso is the root of the chain, so its rotation is compared exactly: no joint may add
    // even a rounding error.
    EXPECT_TRUE(body.getTransformAtCenter(modeling::TORSO).rotation == korvane_lib::math::RotationMatrix());
    expectNear(Vector3<double>(0, 0, 0), body.getTransformAtCenter(modeling::TORSO).translation);
}

TEST(BodyModelTest, NeckYawTurnsHeadAboutTorsoZ) {
    BodyModel body;
    NaoJoints joints;
    const double angle = 0.7;
    joints.setValue(NaoJoints::NECK_YAW, angle);
    body.update(joints);
    const Pose3D& head = body.getTransformAtCenter(modeling::HEAD);
    // The head's centre lies on the yaw axis, so the turn changes its orientation but not its
    // place.
    expectNear(Vector3<double>(0, 0, 0.155), head.translation);
    expectNear(Vector3<double>(std::cos(angle), std::sin(angle), 0), head.rotation.getColumn(0));
    // Angles beyond the joint's limits are used as given.
    joints.setValue(NaoJoints::NECK_YAW, 3.0);
    // 3.0 rad is about 172 degrees, so the head faces almost backward. Clamping the angle to the
    // limit would give another forward axis and fail.
    body.update(joints);
    expectNear(Vector3<double>(std::cos(3.0), std::sin(3.0), 0),
               body.getTransformAtCenter(modeling::HEAD).rotation.getColumn(0));
}

// The whole-body update gives exactly the transforms of the walk down the
// child lists from the torso, for bent joints on every limb, and a record
// changed through getBodyPart is used from the next update on.
TEST(BodyModelTest, UpdateEqualsTheWalkFromTheTorsoAndSeesChangedRecords) {
    BodyModel whole;
    BodyModel walked;
    NaoJoints joints;
    // Every joint gets its own angle, in steps of 0.37 rad from -3.1, and none is zero (-0.14 is
    // followed by 0.23). A swapped or skipped joint therefore shows up in the result.
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        joints.setValue(static_cast<NaoJoints::HINGE_JOINTS>(j), 0.37 * j - 3.1);
    // Captures both models by reference, so each call compares their state at that moment.
    auto expectSame = [&]() {
        for (int part = 0; part < modeling::NUM_BODY_PARTS; ++part) {
            const auto type = static_cast<BodyPartType>(part);
            SCOPED_TRACE(whole.getBodyPart(type).name);
            for (const Pose3D* pose : {&whole.getTransformAtCenter(type), &whole.getTransformAtJoint(type)}) {
                // The address tells which of the two transforms is being looked at, so that the
                // same one is taken from the other model.
                const Pose3D& other = pose == &whole.getTransformAtCenter(type) ? walked.getTransformAtCenter(type)
                                                                                 : walked.getTransformAtJoint(type);
                // Equality without tolerance: both ways of updating must round alike, not merely
                // agree closely.
                EXPECT_EQ(other.translation.x, pose->translation.x);
                EXPECT_EQ(other.translation.y, pose->translation.y);
                EXPECT_EQ(other.translation.z, pose->translation.z);
            }
            EXPECT_TRUE(walked.getTransformAtJoint(type).rotation == whole.getTransformAtJoint(type).rotation);
        }
    };
    whole.update(joints);
    // Starting at the torso reaches the other parts through the child lists.
    walked.updateBodyPart(modeling::TORSO, joints);
    expectSame();

    // Both models get the same change, 5 cm further down, so they must still agree after the next
    // update.
    whole.getBodyPart(modeling::LEFT_SHANK).translation.z -= 0.05;
    walked.getBodyPart(modeling::LEFT_SHANK).translation.z -= 0.05;
    whole.update(joints);
    walked.updateBodyPart(modeling::TORSO, joints);
    expectSame();
    // Two models that both ignored the change would also agree. A third one with the original
    // table shows that the change really reached the foot, further down the chain.
    BodyModel unchanged;
    unchanged.update(joints);
    EXPECT_NE(unchanged.getTransformAtCenter(modeling::LEFT_FOOT).translation.z,
              whole.getTransformAtCenter(modeling::LEFT_FOOT).translation.z);
}
