/*
 * Checks that the 22 values of a NaoJoints set follow one common order whether they are reached by
 * index, named member, list or map, and that arithmetic, norm, mirroring and text output keep to
 * it. Indices 0 and 1 are the neck, 2 to 11 the left side and 12 to 21 the right. Several tests
 * start from numbered(), so a wrong result tells which joint it came from. The neck is a special
 * case: direction fixing and mirroring set it to 0, and the norm leaves it out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "representations/NaoJoints.h"

using representations::NaoJoints;

namespace {

// Lets loops address joints by plain number. It checks no range, which the tests need in order to
// pass indices such as 22 or -1.
NaoJoints::HINGE_JOINTS joint(int index) { return static_cast<NaoJoints::HINGE_JOINTS>(index); }

// A set whose joint i holds 100 + i, so every misplaced index shows.
NaoJoints numbered() {
    NaoJoints joints;
    for (int i = 0; i < 22; ++i) {
        // Writing by index and later reading the named members shows that both reach the same
        // values.
        joints.setValue(joint(i), 100.0 + i);
    }
    return joints;
}

}  // namespace

// Every joint table of the agent (server names, effectors, keyframe keys)
// follows this index order; a slip here scrambles the whole body.
TEST(NaoJoints, IndexOrderTables) {
    struct Row {
        NaoJoints::HINGE_JOINTS index;
        // A pointer to a data member, read as set.*row.member, so that each named field can be
        // matched to its index inside a loop.
        double NaoJoints::*member;
        std::string label;
        std::string key;
        double direction;
    };
    // The position of a row is its expected index. Texts must match to the character, including
    // two irregular forms: the label "rightShoulderYaw: " ends in a space, and the hip keys spell
    // "Yawpitch" where the labels have "YawPitch". Left and right directions agree except for the
    // hip yaw pitch, -1 on the left and 1 on the right.
    const std::vector<Row> rows = {
        {NaoJoints::NECK_YAW, &NaoJoints::neckYaw, "neckYaw:", "neckYaw", 0},
        {NaoJoints::NECK_PITCH, &NaoJoints::neckPitch, "neckPitch:", "neckPitch", 0},
        {NaoJoints::LEFT_SHOULDER_PITCH, &NaoJoints::leftShoulderPitch, "leftShoulderPitch:", "leftShoulderPitch", -1},
        {NaoJoints::LEFT_SHOULDER_YAW, &NaoJoints::leftShoulderYaw, "leftShoulderYaw:", "leftShoulderYaw", 1},
        {NaoJoints::LEFT_ARM_ROLL, &NaoJoints::leftArmRoll, "leftArmRoll:", "leftArmRoll", 1},
        {NaoJoints::LEFT_ARM_YAW, &NaoJoints::leftArmYaw, "leftArmYaw:", "leftArmYaw", 1},
        {NaoJoints::LEFT_HIP_YAWPITCH, &NaoJoints::leftHipYawPitch, "leftHipYawPitch:", "leftHipYawpitch", -1},
        {NaoJoints::LEFT_HIP_ROLL, &NaoJoints::leftHipRoll, "leftHipRoll:", "leftHipRoll", 1},
        {NaoJoints::LEFT_HIP_PITCH, &NaoJoints::leftHipPitch, "leftHipPitch:", "leftHipPitch", -1},
        {NaoJoints::LEFT_KNEE_PITCH, &NaoJoints::leftKneePitch, "leftKneePitch:", "leftKneePitch", -1},
        {NaoJoints::LEFT_FOOT_PITCH, &NaoJoints::leftFootPitch, "leftFootPitch:", "leftFootPitch", -1},
        {NaoJoints::LEFT_FOOT_ROLL, &NaoJoints::leftFootRoll, "leftFootRoll:", "leftFootRoll", 1},
        {NaoJoints::RIGHT_SHOULDER_PITCH, &NaoJoints::rightShoulderPitch, "rightShoulderPitch:", "rightShoulderPitch", -1},
        {NaoJoints::RIGHT_SHOULDER_YAW, &NaoJoints::rightShoulderYaw, "rightShoulderYaw: ", "rightShoulderYaw", 1},
        {NaoJoints::RIGHT_ARM_ROLL, &NaoJoints::rightArmRoll, "rightArmRoll:", "rightArmRoll", 1},
        {NaoJoints::RIGHT_ARM_YAW, &NaoJoints::rightArmYaw, "rightArmYaw:", "rightArmYaw", 1},
        {NaoJoints::RIGHT_HIP_YAWPITCH, &NaoJoints::rightHipYawPitch, "rightHipYawPitch:", "rightHipYawpitch", 1},
        {NaoJoints::RIGHT_HIP_ROLL, &NaoJoints::rightHipRoll, "rightHipRoll:", "rightHipRoll", 1},
        {NaoJoints::RIGHT_HIP_PITCH, &NaoJoints::rightHipPitch, "rightHipPitch:", "rightHipPitch", -1},
        {NaoJoints::RIGHT_KNEE_PITCH, &NaoJoints::rightKneePitch, "rightKneePitch:", "rightKneePitch", -1},
        {NaoJoints::RIGHT_FOOT_PITCH, &NaoJoints::rightFootPitch, "rightFootPitch:", "rightFootPitch", -1},
        {NaoJoints::RIGHT_FOOT_ROLL, &NaoJoints::rightFootRoll, "rightFootRoll:", "rightFootRoll", 1},
    };
    // The loop indexes rows 0 to 21, so a missing row has to end the test first.
    ASSERT_EQ(22u, rows.size());
    const NaoJoints set = numbered();
    const NaoJoints directions = NaoJoints::getNaoDirectionsFixing();
    std::string listing;
    for (int i = 0; i < 22; ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(i, static_cast<int>(row.index));
        EXPECT_EQ(100.0 + i, set.*row.member) << row.label;
        EXPECT_EQ(row.label, NaoJoints::getLabel(row.index));
        EXPECT_EQ(row.key, NaoJoints::getKeyframeKey(row.index));
        EXPECT_EQ(row.direction, directions.getValue(row.index)) << row.label;
        // The values have no fraction and print as 100, not 100.0. Row 13 adds "rightShoulderYaw:
        // 113" with the space from its label.
        listing += row.label + std::to_string(100 + i) + "\n";
    }
    EXPECT_EQ(listing, set.toString());
    // An index that names no joint gives an empty text, checked at both ends of the table.
    EXPECT_EQ("", NaoJoints::getLabel(NaoJoints::NUM_HINGE_JOINTS));
    EXPECT_EQ("", NaoJoints::getKeyframeKey(joint(-1)));
}

TEST(NaoJoints, OutOfRangeIndicesAreSafe) {
    NaoJoints set = numbered();
    // Besides the nearest misses, the extreme int values expose a range check that overflows or
    // tests only one end.
    for (int index : {22, 100, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(0.0, set.getValue(joint(index))) << index;
        // This write must be dropped. The loop below finds the old values, so it has not landed in
        // another joint either.
        set.setValue(joint(index), 7.0);
    }
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(100.0 + i, set.getValue(joint(i)));
    }
}

TEST(NaoJoints, ConstructionFromList) {
    // Values beyond the 22nd are ignored, and joints the list does not reach stay 0. With three
    // values, index 2 is the last one set, which is the left shoulder pitch.
    NaoJoints longer(std::vector<double>(25, 1.5));
    NaoJoints shorter(std::vector<double>{1.0, 2.0, 3.0});
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(1.5, longer.getValue(joint(i)));
        EXPECT_EQ(i < 3 ? i + 1.0 : 0.0, shorter.getValue(joint(i))) << i;
    }
    EXPECT_EQ(3.0, shorter.leftShoulderPitch);
    NaoJoints cleared = numbered();
    cleared.clear();
    EXPECT_EQ(0.0, cleared.lInfiniteNorm());
    // The norm above skips the neck and would be 0 even with a neck value left over, so the neck
    // yaw is read directly.
    EXPECT_EQ(0.0, cleared.getValue(NaoJoints::NECK_YAW));
}

TEST(NaoJoints, ElementWiseArithmetic) {
    // Exact comparison works here because these whole numbers, their doubles and their halves are
    // all exact in a double. The in-place operations run on copies, so the expected values can
    // still be derived from the index.
    const NaoJoints a = numbered();
    const NaoJoints b(std::vector<double>(22, 2.0));
    const NaoJoints sum = a + b;
    const NaoJoints difference = a - b;
    const NaoJoints product = a * b;
    const NaoJoints scaled = a * 0.5;
    NaoJoints inPlace = a;
    inPlace *= b;
    NaoJoints scaledInPlace = a;
    scaledInPlace.scale(-1.0);
    for (int i = 0; i < 22; ++i) {
        const double v = 100.0 + i;
        EXPECT_EQ(v + 2.0, sum.getValue(joint(i)));
        EXPECT_EQ(v - 2.0, difference.getValue(joint(i)));
        EXPECT_EQ(v * 2.0, product.getValue(joint(i)));
        EXPECT_EQ(v * 2.0, inPlace.getValue(joint(i)));
        EXPECT_EQ(v * 0.5, scaled.getValue(joint(i)));
        EXPECT_EQ(-v, scaledInPlace.getValue(joint(i)));
    }

    // Fixing the directions zeroes the neck.
    const NaoJoints fixed = a * NaoJoints::getNaoDirectionsFixing();
    EXPECT_EQ(0.0, fixed.neckYaw);
    EXPECT_EQ(0.0, fixed.neckPitch);
    // Joint 2 holds 102 and its direction is -1.
    EXPECT_EQ(-102.0, fixed.leftShoulderPitch);
}

TEST(NaoJoints, InfiniteNormIgnoresTheNeck) {
    NaoJoints set;
    set.neckYaw = 5.0;
    set.neckPitch = -6.0;
    // The neck holds the only values so far; if it counted, the norm would be 6.
    EXPECT_EQ(0.0, set.lInfiniteNorm());
    set.leftFootRoll = -0.5;
    set.rightKneePitch = 0.3;
    set.leftHipYawPitch = 0.4999;
    // -0.5 wins by its absolute value. A maximum over the signed values would return 0.4999.
    EXPECT_EQ(0.5, set.lInfiniteNorm());
    set.rightFootRoll = -0.7;
    // The right foot roll is the last joint, so this also shows that the search reaches the end.
    EXPECT_EQ(0.7, set.lInfiniteNorm());
}

// Mirrored keyframe motions rest on this table. Every pair is treated alike
// in both directions, so mirroring twice is the identity.
TEST(NaoJoints, MirrorTable) {
    struct Pair {
        NaoJoints::HINGE_JOINTS left;
        NaoJoints::HINGE_JOINTS right;
        double factor;
    };
    // Each side receives the other side's value times the factor. The shoulder yaws, 103 on the
    // left and 113 on the right, become -113 on the left and -103 on the right.
    const std::vector<Pair> pairs = {
        {NaoJoints::LEFT_SHOULDER_PITCH, NaoJoints::RIGHT_SHOULDER_PITCH, 1},
        {NaoJoints::LEFT_SHOULDER_YAW, NaoJoints::RIGHT_SHOULDER_YAW, -1},
        {NaoJoints::LEFT_ARM_ROLL, NaoJoints::RIGHT_ARM_ROLL, 1},
        {NaoJoints::LEFT_ARM_YAW, NaoJoints::RIGHT_ARM_YAW, 1},
        {NaoJoints::LEFT_HIP_YAWPITCH, NaoJoints::RIGHT_HIP_YAWPITCH, -1},
        {NaoJoints::LEFT_HIP_ROLL, NaoJoints::RIGHT_HIP_ROLL, -1},
        {NaoJoints::LEFT_HIP_PITCH, NaoJoints::RIGHT_HIP_PITCH, 1},
        {NaoJoints::LEFT_KNEE_PITCH, NaoJoints::RIGHT_KNEE_PITCH, 1},
        {NaoJoints::LEFT_FOOT_PITCH, NaoJoints::RIGHT_FOOT_PITCH, 1},
        {NaoJoints::LEFT_FOOT_ROLL, NaoJoints::RIGHT_FOOT_ROLL, -1},
    };
    const NaoJoints set = numbered();
    const NaoJoints mirrored = NaoJoints::getSimetricPositions(set);
    EXPECT_EQ(0.0, mirrored.neckYaw);
    EXPECT_EQ(0.0, mirrored.neckPitch);
    for (const Pair& p : pairs) {
        EXPECT_EQ(p.factor * set.getValue(p.right), mirrored.getValue(p.left)) << p.left;
        EXPECT_EQ(p.factor * set.getValue(p.left), mirrored.getValue(p.right)) << p.right;
    }
    const NaoJoints twice = NaoJoints::getSimetricPositions(mirrored);
    // Starts at 2 because the first mirroring set the neck to 0 and its values cannot come back.
    // Elsewhere the factor applies twice, and both 1 * 1 and -1 * -1 give 1.
    for (int i = 2; i < 22; ++i) {
        EXPECT_EQ(set.getValue(joint(i)), twice.getValue(joint(i))) << i;
    }

    NaoJoints neckOnly;
    neckOnly.neckYaw = 1.0;
    neckOnly.neckPitch = 1.0;
    // As the norm skips the neck, 0 means that no neck value has spilled into a body joint.
    EXPECT_EQ(0.0, NaoJoints::getSimetricPositions(neckOnly).lInfiniteNorm());
    NaoJoints knee;
    knee.leftKneePitch = 0.3;
    knee.leftHipRoll = 0.1;
    const NaoJoints kneeMirrored = NaoJoints::getSimetricPositions(knee);
    EXPECT_EQ(0.3, kneeMirrored.rightKneePitch);
    // The left knee takes over the 0 of the right one: the value changes sides and does not end up
    // on both.
    EXPECT_EQ(0.0, kneeMirrored.leftKneePitch);
    EXPECT_EQ(-0.1, kneeMirrored.rightHipRoll);
}

TEST(NaoJoints, MapHasAllJointsInIndexOrder) {
    // Joints that were never set are in the map too.
    const auto zeros = NaoJoints().getAsMap();
    EXPECT_EQ(22u, zeros.size());
    const auto values = numbered().getAsMap();
    ASSERT_EQ(22u, values.size());
    // Counts along with the map's own iteration order, so a key out of index order fails at its
    // place.
    int expected = 0;
    for (const auto& entry : values) {
        EXPECT_EQ(expected, static_cast<int>(entry.first));
        EXPECT_EQ(100.0 + expected, entry.second);
        ++expected;
    }
}

TEST(NaoJoints, Listings) {
    NaoJoints set;
    set.neckYaw = 0.1;
    set.neckPitch = -std::numeric_limits<double>::infinity();
    set.rightFootRoll = 1234567.0;
    const std::string text = set.toString();
    // toString writes 17 significant digits, enough to restore a double exactly, which turns 0.1
    // into 0.10000000000000001. A find result of 0 means the text starts with these lines.
    EXPECT_EQ(0u, text.find("neckYaw:0.10000000000000001\nneckPitch:-inf\nleftShoulderPitch:0\n"));
    EXPECT_NE(std::string::npos, text.find("rightShoulderYaw: 0\n"));
    // The last match begins exactly its own length before the end, so the text ends with this
    // line.
    EXPECT_EQ(text.size() - std::string("rightFootRoll:1234567\n").size(), text.rfind("rightFootRoll:1234567\n"));

    std::string simple = "0.1 -inf";
    // Nineteen zeros for joints 2 to 20, between the two neck values and the last joint.
    for (int i = 2; i < 21; ++i) {
        simple += " 0";
    }
    // toSimpleString keeps six significant digits, so 1234567 becomes 1.23457e+06 and cannot be
    // restored exactly from this form. A space follows the last value too.
    simple += " 1.23457e+06 ";
    EXPECT_EQ(simple, set.toSimpleString());
}
