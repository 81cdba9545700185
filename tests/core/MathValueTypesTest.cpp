/*
 * Pins down the numeric conventions of the pose, vector and rotation types: storage order,
 * handedness, multiplication order, angle signs and what degenerate input yields. Most tests walk
 * a table of cases and compare each result with a value worked out by hand or by a second route
 * through the same types. Results that involve sines, cosines or a normalised axis are compared
 * within a tolerance through the two helpers, while defaults and small whole numbers are compared
 * exactly. The tests share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Pose3D.h"
#include "korvane_lib/math/RotationMatrix.h"
#include "korvane_lib/math/Vector2.h"
#include "korvane_lib/math/Vector3.h"

using korvane_lib::math::Pose2D;
using korvane_lib::math::Pose3D;
using korvane_lib::math::RotationMatrix;
using korvane_lib::math::Vector2;
using korvane_lib::math::Vector3;

namespace {

const double PI = 3.141592653589793;

// The checks are non-fatal, so one failure still reports the other components, and the label tells
// which table entry or identity was being tested.
void expectVectorNear(const Vector3<double>& expected, const Vector3<double>& actual, double tol,
                      const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, tol) << what;
    EXPECT_NEAR(expected.y, actual.y, tol) << what;
    EXPECT_NEAR(expected.z, actual.z, tol) << what;
}

void expectMatrixNear(const RotationMatrix& expected, const RotationMatrix& actual, double tol,
                      const std::string& what) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(expected(r, c), actual(r, c), tol) << what << " element " << r << "," << c;
        }
    }
}

// The constructor takes columns, but a diagonal matrix equals its transpose, so values built here
// hold whichever way the storage runs.
RotationMatrix diag(double a, double b, double c) {
    return RotationMatrix(Vector3<double>(a, 0, 0), Vector3<double>(0, b, 0), Vector3<double>(0, 0, c));
}

}  // namespace

TEST(MathValueTypes, DefaultsAreZeroAndIdentity) {
    Pose2D pose;
    EXPECT_EQ(0.0, pose.psi);
    EXPECT_EQ(0.0, pose.translation.x);
    EXPECT_EQ(0.0, pose.translation.y);
    // Three different values, so a swap of the angle and the two coordinates would show.
    Pose2D built(0.5, 1.0, -2.0);
    EXPECT_EQ(0.5, built.psi);
    EXPECT_EQ(1.0, built.translation.x);
    EXPECT_EQ(-2.0, built.translation.y);

    EXPECT_EQ(Vector3<double>(0, 0, 0), Vector3<double>());
    EXPECT_EQ(Vector2<double>(0, 0), Vector2<double>());
    EXPECT_EQ(diag(1, 1, 1), RotationMatrix());
    Pose3D identity;
    EXPECT_EQ(diag(1, 1, 1), identity.rotation);
    EXPECT_EQ(Vector3<double>(), identity.translation);
}

TEST(MathValueTypes, StorageIsColumnByColumn) {
    // Nine different elements make any mix-up of rows and columns visible; a symmetric matrix
    // would pass either way.
    RotationMatrix m(Vector3<double>(1, 2, 3), Vector3<double>(4, 5, 6), Vector3<double>(7, 8, 9));
    // Row 0 reads the first element of each column.
    EXPECT_EQ(1, m(0, 0));
    EXPECT_EQ(4, m(0, 1));
    EXPECT_EQ(7, m(0, 2));
    EXPECT_EQ(2, m(1, 0));
    // Column numbers start at 0, so column 1 is the second constructor argument.
    EXPECT_EQ(Vector3<double>(4, 5, 6), m.getColumn(1));
    // Matrix times vector: x = r11 px + r12 py + r13 pz.
    EXPECT_EQ(Vector3<double>(1 + 8 + 21, 2 + 10 + 24, 3 + 12 + 27), m * Vector3<double>(1, 2, 3));
    // Column 0 of the transpose is row 0 of m, made of the first element of each column: 1, 4, 7.
    EXPECT_EQ(Vector3<double>(1, 4, 7), m.transpose().getColumn(0));
}

TEST(MathValueTypes, VectorArithmeticAndLengths) {
    Vector2<double> a(3, 4);
    Vector2<double> b(1, -1);
    EXPECT_EQ(Vector2<double>(4, 3), a + b);
    EXPECT_EQ(Vector2<double>(2, 5), a - b);
    EXPECT_EQ(Vector2<double>(6, 8), a * 2.0);
    EXPECT_EQ(Vector2<double>(1.5, 2), a / 2.0);
    EXPECT_DOUBLE_EQ(5.0, a.length());
    // a - b is (2, 5), so the distance is sqrt(4 + 25).
    EXPECT_DOUBLE_EQ(std::sqrt(29.0), a.distance(b));
    Vector2<double> unit = a.normalized();
    EXPECT_DOUBLE_EQ(0.6, unit.x);
    EXPECT_DOUBLE_EQ(0.8, unit.y);
    // A zero vector has no direction. Normalising it must leave it at zero, where a plain division
    // by its length would give NaN.
    Vector2<double> zero;
    zero.normalize();
    EXPECT_EQ(Vector2<double>(0, 0), zero);

    // The spatial length is rounded to single precision: sqrt(2) as a float.
    Vector3<double> c(1, 1, 0);
    // The exact comparison is deliberate: the next check shows that the double-precision root is a
    // different number, so a change of the rounding fails here.
    EXPECT_EQ(static_cast<double>(std::sqrt(2.0f)), c.length());
    EXPECT_NE(std::sqrt(2.0), c.length());
    EXPECT_EQ(Vector3<double>(2, 1, 3), Vector3<double>(1, 0, 1) + Vector3<double>(1, 1, 2));
    EXPECT_EQ(Vector3<double>(0, -1, -1), Vector3<double>(1, 0, 1) - Vector3<double>(1, 1, 2));
    // sqrt(1 + 4 + 4) is 3, which single precision holds exactly, so this check does not depend on
    // how the distance is rounded.
    EXPECT_DOUBLE_EQ(3.0, Vector3<double>(0, 0, 0).distance(Vector3<double>(1, 2, 2)));
}

// Right-handed: a positive rotation about z turns x towards y, about x turns y
// towards z, about y turns z towards x. Getting one of these backwards breaks
// every body-chain and camera transform downstream.
TEST(MathValueTypes, AxisAngleRotationIsRightHanded) {
    // The axis may have any non-zero length; image is where the rotation must carry point.
    struct Case {
        Vector3<double> axis;
        double angle;
        Vector3<double> point;
        Vector3<double> image;
    };
    // The first four turn entries cover the three coordinate axes and an unnormalised one, the
    // fifth a negative angle. The last is a third of a turn about the space diagonal, which cycles
    // the axes: x goes to y, y to z and z to x.
    const std::vector<Case> cases = {
        {{0, 0, 1}, PI / 2, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 2}, PI / 2, {1, 0, 0}, {0, 1, 0}},  // the axis is normalised first
        {{1, 0, 0}, PI / 2, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, PI / 2, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, -PI / 2, {1, 0, 0}, {0, -1, 0}},
        {{1, 1, 1}, 2 * PI / 3, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        RotationMatrix m(c.axis, c.angle);
        expectVectorNear(c.image, m * c.point, 1e-6, "axis-angle");
        // The rotation vector form agrees with axis and angle.
        Vector3<double> rotationVector = c.axis * (c.angle / c.axis.length());
        expectMatrixNear(m, RotationMatrix(rotationVector), 1e-6, "rotation vector");
    }
}

TEST(MathValueTypes, RotationEdgeCases) {
    // The matrix comes from a callable because rotateX, rotateY and rotateZ change a matrix in
    // place and so need several statements.
    struct Case {
        std::string name;
        std::function<RotationMatrix()> build;
        RotationMatrix expected;
    };
    // With a zero axis, the sine and axis-product terms of the axis-angle formula vanish and only
    // cos(angle) on the diagonal remains, about 0.765 here. The result is therefore not a
    // rotation, unlike that of a zero rotation vector.
    const double c = std::cos(0.7);
    RotationMatrix turnedHalf;
    turnedHalf.rotateZ(PI / 2);
    // Expected matrices are written column by column, and each column is the image of one
    // coordinate axis. For rotateZ(pi/2), x goes to (0, 1, 0) and y to (-1, 0, 0).
    const std::vector<Case> cases = {
        {"zero axis is cos(angle) times the identity", [] { return RotationMatrix(Vector3<double>(), 0.7); },
         diag(c, c, c)},
        {"zero rotation vector is the identity", [] { return RotationMatrix(Vector3<double>()); }, diag(1, 1, 1)},
        {"rotateZ(pi/2) of the identity",
         [] {
             RotationMatrix m;
             m.rotateZ(PI / 2);
             return m;
         },
         RotationMatrix(Vector3<double>(0, 1, 0), Vector3<double>(-1, 0, 0), Vector3<double>(0, 0, 1))},
        {"rotateX(pi/2) of the identity",
         [] {
             RotationMatrix m;
             m.rotateX(PI / 2);
             return m;
         },
         RotationMatrix(Vector3<double>(1, 0, 0), Vector3<double>(0, 0, 1), Vector3<double>(0, -1, 0))},
        {"rotateY(pi/2) of the identity",
         [] {
             RotationMatrix m;
             m.rotateY(PI / 2);
             return m;
         },
         RotationMatrix(Vector3<double>(0, 0, -1), Vector3<double>(0, 1, 0), Vector3<double>(1, 0, 0))},
        {"rotations multiply on the right",
         [] {
             // Starts from a turn about x, because on the identity a left and a right
             // multiplication would give the same matrix.
             RotationMatrix m(Vector3<double>(1, 0, 0), 0.3);
             m.rotateZ(0.4);
             return m;
         },
         RotationMatrix(Vector3<double>(1, 0, 0), 0.3) * RotationMatrix(Vector3<double>(0, 0, 1), 0.4)},
        {"three angles give the transpose of Rz Ry Rx", [] { return RotationMatrix(0.1, 0.2, 0.3); },
         (RotationMatrix(Vector3<double>(0, 0, 1), 0.3) * RotationMatrix(Vector3<double>(0, 1, 0), 0.2) *
          RotationMatrix(Vector3<double>(1, 0, 0), 0.1))
             .transpose()},
    };
    for (const Case& testCase : cases) {
        expectMatrixNear(testCase.expected, testCase.build(), 1e-6, testCase.name);
    }
}

TEST(MathValueTypes, ZAngleSignAndEnds) {
    struct Case {
        std::string name;
        RotationMatrix matrix;
        double expected;
    };
    RotationMatrix quarter;
    quarter.rotateZ(PI / 2);
    RotationMatrix half;
    half.rotateZ(PI);
    // The three-angle constructor yields a transposed product, so its z angle comes back with the
    // opposite sign: 0.5 reads as -0.5. In the second entry the first column is (0, 0, 1), which
    // has no direction in the x-y plane, and the angle must then be 0.
    const std::vector<Case> cases = {
        {"rotateZ(pi/2)", quarter, PI / 2},
        {"r11 and r21 zero", RotationMatrix(Vector3<double>(0, 0, 1), Vector3<double>(0, 1, 0),
                                            Vector3<double>(1, 0, 0)),
         0.0},
        {"diag(-1,-1,1)", diag(-1, -1, 1), PI},
        {"rotateZ(pi)", half, PI},
        {"axis-angle about z by -1", RotationMatrix(Vector3<double>(0, 0, 1), -1.0), -1.0},
        {"three angles (0,0,0.5)", RotationMatrix(0, 0, 0.5), -0.5},
        {"three angles (0,0,-2)", RotationMatrix(0, 0, -2.0), 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.expected, c.matrix.getZAngle(), 1e-6) << c.name;
    }
    // A half turn could be reported as pi or -pi; the positive one is the convention, even where
    // rounding leaves r21 only near zero.
    EXPECT_GT(diag(-1, -1, 1).getZAngle(), 0.0);
    EXPECT_GT(half.getZAngle(), 0.0);

    RotationMatrix aboutX(Vector3<double>(1, 0, 0), 0.4);
    EXPECT_NEAR(0.4, aboutX.getXAngle(), 1e-6);
    RotationMatrix aboutY(Vector3<double>(0, 1, 0), 0.4);
    EXPECT_NEAR(0.4, aboutY.getYAngle(), 1e-6);
}

TEST(MathValueTypes, AngleAxisExtraction) {
    // Both outputs start with values that no case expects, so a call that failed to write them
    // would be noticed.
    Vector3<double> axis(5, 5, 5);
    double angle = 5;
    // The identity has no definite axis; the convention is angle 0 with the x axis, and a zero
    // rotation vector.
    RotationMatrix().getAngleAxis(axis, angle);
    EXPECT_EQ(0.0, angle);
    EXPECT_EQ(Vector3<double>(1, 0, 0), axis);
    EXPECT_EQ(Vector3<double>(0, 0, 0), RotationMatrix().getAngleAxis());

    // This matrix is symmetric, so the differences of mirrored elements, which carry the axis
    // direction at other angles, are all zero. The expected answer is angle pi with a zero axis,
    // and callers have to treat that case separately.
    diag(-1, -1, 1).getAngleAxis(axis, angle);
    EXPECT_DOUBLE_EQ(PI, angle);
    EXPECT_EQ(Vector3<double>(0, 0, 0), axis);

    // The axis has length 5, so it comes back as (0, 0.6, 0.8); scaled by the angle 0.8 it gives
    // (0, 0.48, 0.64).
    RotationMatrix m(Vector3<double>(0, 3, 4), 0.8);
    m.getAngleAxis(axis, angle);
    EXPECT_NEAR(0.8, angle, 1e-6);
    expectVectorNear(Vector3<double>(0, 0.6, 0.8), axis, 1e-6, "unit axis");
    expectVectorNear(Vector3<double>(0, 0.48, 0.64), m.getAngleAxis(), 1e-6, "rotation vector");
}

// A pose maps p to R p + t; composing relates child to parent; the inverse
// undoes it. The body model and the camera transform rest on these identities.
TEST(MathValueTypes, Pose3DTransformCompositionAndInverse) {
    struct Case {
        Pose3D pose;
        Vector3<double> point;
    };
    RotationMatrix tilted(Vector3<double>(1, -2, 0.5), 1.1);
    const std::vector<Case> cases = {
        {Pose3D(), {1, 2, 3}},
        {Pose3D(RotationMatrix(), Vector3<double>(1, 0, -2)), {0.5, 0.5, 0.5}},
        {Pose3D(RotationMatrix(Vector3<double>(0, 0, 1), PI / 2), Vector3<double>(1, 2, 3)), {1, 0, 0}},
        {Pose3D(tilted, Vector3<double>(-0.3, 0.2, 0.1)), {-4, 7, 0.25}},
    };
    for (const Case& c : cases) {
        const RotationMatrix& r = c.pose.rotation;
        const Vector3<double>& t = c.pose.translation;
        const Vector3<double>& p = c.point;
        // Written out element by element, so the expectation does not rely on the multiplication
        // operators under test.
        Vector3<double> expected(r(0, 0) * p.x + r(0, 1) * p.y + r(0, 2) * p.z + t.x,
                                 r(1, 0) * p.x + r(1, 1) * p.y + r(1, 2) * p.z + t.y,
                                 r(2, 0) * p.x + r(2, 1) * p.y + r(2, 2) * p.z + t.z);
        expectVectorNear(expected, c.pose * p, 1e-12, "R p + t");
        // Axis-angle rotations are orthonormal only to single precision (the
        // axis is normalised with a float length), hence the tolerance.
        expectVectorNear(p, c.pose.inverse() * (c.pose * p), 1e-6, "inverse after pose");
        expectVectorNear(p, (c.pose * c.pose.inverse()) * p, 1e-6, "pose composed with inverse");

        // The child has both a rotation and an offset, so composing in the wrong order changes the
        // result.
        Pose3D child(RotationMatrix(Vector3<double>(0, 1, 0), 0.3), Vector3<double>(0, 0, 0.1));
        Pose3D composed = c.pose * child;
        // The right-hand pose acts first: (pose * child) * p equals pose * (child * p).
        expectVectorNear(c.pose * (child * p), composed * p, 1e-9, "composition");
        expectMatrixNear(r * child.rotation, composed.rotation, 1e-12, "composed rotation");
    }
    // The quarter turn takes (1, 0, 0) to (0, 1, 0), and adding (1, 2, 3) gives (1, 3, 3). The
    // axis already has length 1, so the tight tolerance holds.
    Pose3D turned(RotationMatrix(Vector3<double>(0, 0, 1), PI / 2), Vector3<double>(1, 2, 3));
    expectVectorNear(Vector3<double>(1, 3, 3), turned * Vector3<double>(1, 0, 0), 1e-12, "turned");
}
